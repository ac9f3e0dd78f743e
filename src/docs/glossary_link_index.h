// The glossary knowledge base arranged for linking description texts: each
// reference's keywords, and every keyword in a trie of its lower-case form,
// so that the keywords a text holds are found by reading the text once
// instead of searching it for every keyword of every reference.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "docs/linkable_text.h"
#include "docs/term_trie.h"

namespace vt::docs {

struct GlossaryKnowledgeBase;

class GlossaryLinkIndex {
public:
    explicit GlossaryLinkIndex(const GlossaryKnowledgeBase& base);

    // For each reference in knowledge-base order, calls link(reference,
    // keyword) for its keywords in order until a call returns true (it linked
    // that keyword). A keyword that does not occur in the text ignoring case,
    // as earlier links left it, cannot be linked and is passed over.
    void ForEachOccurringKeyword(LinkableText& text,
                                 const std::function<bool(std::size_t reference, std::size_t keyword)>& link) const;

private:
    // The positions of each reference's keywords: those whose index has the
    // value of the reference's.
    std::vector<std::vector<std::size_t>> keywordsOf_;
    TermTrie keywords_;  // the non-empty lower-case keywords, numbered by position
};

}  // namespace vt::docs
