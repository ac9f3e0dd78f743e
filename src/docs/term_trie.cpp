/*
 * Keeps terms in a trie whose root is node 0. The root's children sit in a table indexed by byte,
 * and each deeper node keeps a list of its children. Collect walks from every start until no child
 * matches.
 */
#include "docs/term_trie.h"

#include <algorithm>

namespace vt::docs {

std::size_t TermTrie::Child(std::size_t node, char ch) const {
    // The byte is taken as unsigned, so characters above 127 still index inside the table.
    if (node == 0) return rootChildren_[static_cast<unsigned char>(ch)];
    for (const auto& [character, child] : nodes_[node].children) {
        if (character == ch) return child;
    }
    return 0;
}

void TermTrie::Add(const std::string& term, std::size_t number) {
    longest_ = std::max(longest_, term.size());
    std::size_t node = 0;
    for (const char ch : term) {
        std::size_t child = Child(node, ch);
        if (child == 0) {
            child = nodes_.size();
            if (node == 0) {
                rootChildren_[static_cast<unsigned char>(ch)] = child;
            } else {
                nodes_[node].children.emplace_back(ch, child);
            }
            // The new node's position is the size before this push, which the link stored above
            // already names.
            nodes_.emplace_back();
        }
        node = child;
    }
    nodes_[node].numbers.push_back(number);
}

void TermTrie::Collect(const std::string& text, std::size_t from, std::size_t to, std::size_t first,
                       std::set<std::size_t>& found) const {
    for (std::size_t start = from; start < to && start < text.size(); ++start) {
        std::size_t node = 0;
        // A result of 0 ends the walk, because no node but the root has position 0.
        for (std::size_t at = start; at < text.size() && (node = Child(node, text[at])) != 0; ++at) {
            for (const std::size_t number : nodes_[node].numbers) {
                if (number >= first) found.insert(number);
            }
        }
    }
}

}  // namespace vt::docs
