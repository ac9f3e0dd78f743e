// A set of terms, each with a number, arranged so that every term occurring
// in a stretch of a text is found by reading that stretch once: at each start
// the walk goes only as deep as some term begins with what stands there.
#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vt::docs {

class TermTrie {
public:
    TermTrie() : nodes_(1) {}

    // `term` must not be empty; a term may carry several numbers.
    void Add(const std::string& term, std::size_t number);
    std::size_t Longest() const { return longest_; }

    // Adds to `found` the numbers from `first` on of the terms that start at a
    // position in [from, to) of `text`.
    void Collect(const std::string& text, std::size_t from, std::size_t to, std::size_t first,
                 std::set<std::size_t>& found) const;

private:
    struct Node {
        std::vector<std::pair<char, std::size_t>> children;  // character, node position; the root's are below
        std::vector<std::size_t> numbers;                    // of the terms that end here
    };
    std::size_t Child(std::size_t node, char ch) const;  // 0 when there is none

    std::vector<Node> nodes_;
    // The root's children by character: most starts in a text go no further.
    std::array<std::size_t, 256> rootChildren_{};
    std::size_t longest_ = 0;
};

}  // namespace vt::docs
