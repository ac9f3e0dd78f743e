/*
 * Pairs each glossary keyword with its index value and each reference with the keywords whose
 * value equals its own. It also puts the lower-cased keywords into a trie. ForEachOccurringKeyword
 * reads the text once and then calls link reference by reference. After each call it reads again
 * only the changed span, widened at the front by the longest keyword minus one.
 */
#include "docs/glossary_link_index.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "docs/knowledge_bases.h"
#include "generation/code_run_driver.h"

namespace vt::docs {

GlossaryLinkIndex::GlossaryLinkIndex(const GlossaryKnowledgeBase& base) {
    // strtoll compares by number, so "07" and "7" match, and text that is not a number counts as
    // 0.
    const auto value = [](const std::string& index) { return std::strtoll(index.c_str(), nullptr, 10); };
    std::map<long long, std::vector<std::size_t>> keywordsByValue;
    // Only pairs present in both lists count. Empty keywords are grouped but not put in the trie,
    // so they are never found and never linked.
    for (std::size_t k = 0; k < base.GlossaryKeywords.size() && k < base.GlossaryKeywordIndexes.size(); ++k) {
        keywordsByValue[value(base.GlossaryKeywordIndexes[k])].push_back(k);
        if (!base.GlossaryKeywords[k].empty()) keywords_.Add(generation::AnsiLowerCase(base.GlossaryKeywords[k]), k);
    }
    for (std::size_t r = 0; r < base.GlossaryReferences.size() && r < base.GlossaryReferenceIndexes.size(); ++r) {
        // A reference whose value no keyword has gets an empty group from operator[], and so no
        // link calls.
        keywordsOf_.push_back(keywordsByValue[value(base.GlossaryReferenceIndexes[r])]);
    }
}

// A keyword that a link brings in reaches into the changed span from at most
// its length before it; the text is read again only there.
void GlossaryLinkIndex::ForEachOccurringKeyword(
    LinkableText& text, const std::function<bool(std::size_t, std::size_t)>& link) const {
    std::set<std::size_t> occurring;
    keywords_.Collect(text.Lower(), 0, text.Lower().size(), 0, occurring);
    // Clears any change that came before, so each later TakeChanged reports only the last link's
    // change.
    text.TakeChanged();
    // With a longest keyword of 6, a keyword reaching into the changed span starts at most 5
    // characters before its beginning.
    const std::size_t reach = keywords_.Longest() > 0 ? keywords_.Longest() - 1 : 0;
    for (std::size_t r = 0; r < keywordsOf_.size(); ++r) {
        for (const std::size_t k : keywordsOf_[r]) {
            if (occurring.count(k) == 0) continue;
            const bool linked = link(r, k);
            const auto [begin, end] = text.TakeChanged();
            // Keywords are only ever added to occurring; one that a link removes from the text
            // stays in the set.
            if (begin < end) keywords_.Collect(text.Lower(), begin - std::min(begin, reach), end, 0, occurring);
            if (linked) break;
        }
    }
}

}  // namespace vt::docs
