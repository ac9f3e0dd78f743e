/*
 * Builds from the knowledge base a trie of the objects' lower-case names and, for each object, its
 * members grouped by kind, matched through the owner text. Then it drives the linking of a text.
 * The trie picks the objects that the text names. After each link, only the stretch that changed
 * is searched again, widened backwards by the longest name less one, and only for objects after
 * the one just linked.
 */
#include "docs/object_link_index.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "docs/knowledge_bases.h"
#include "generation/code_run_driver.h"

namespace vt::docs {

ObjectLinkIndex::ObjectLinkIndex(const OpmecKnowledgeBase& base) {
    // Only positions present in both lists become objects: with 3 names and 2 indexes, the third
    // name is left out.
    const std::size_t objects = std::min(base.ObjectNames.size(), base.ObjectIndexes.size());
    members_.resize(objects);
    // Owners are matched as texts, as the members' owner entries are.
    std::unordered_map<std::string, std::vector<std::size_t>> objectsByOwner;
    for (std::size_t o = 0; o < objects; ++o) {
        if (base.ObjectNames[o].empty()) {
            emptyNamed_.push_back(o);
        } else {
            names_.Add(generation::AnsiLowerCase(base.ObjectNames[o]), o);
        }
        // Several objects may share one owner text, and each of them then receives the same
        // members.
        objectsByOwner[base.ObjectIndexes[o]].push_back(o);
    }
    for (std::size_t kind = 0; kind < kMemberKinds; ++kind) {
        const text::StringList& names = base.MemberNames(static_cast<MemberKind>(kind));
        const text::StringList& owners = base.MemberOwners(static_cast<MemberKind>(kind));
        for (std::size_t m = 0; m < names.size() && m < owners.size(); ++m) {
            const auto found = objectsByOwner.find(owners[m]);
            if (found == objectsByOwner.end()) continue;
            // Members are appended in member order, so each object's lists keep knowledge-base
            // order.
            for (const std::size_t o : found->second) members_[o][kind].push_back(m);
        }
    }
}

void ObjectLinkIndex::ForEachNamedObject(LinkableText& text, const std::function<void(std::size_t)>& link) const {
    // Empty-named objects seed the set, since no text can match an empty name.
    std::set<std::size_t> due(emptyNamed_.begin(), emptyNamed_.end());
    names_.Collect(text.Lower(), 0, text.Lower().size(), 0, due);
    text.TakeChanged();
    // A name that reaches into what a link put in starts at most this far before it.
    const std::size_t reach = names_.Longest() > 0 ? names_.Longest() - 1 : 0;
    while (!due.empty()) {
        const std::size_t object = *due.begin();
        due.erase(due.begin());
        link(object);
        const auto [begin, end] = text.TakeChanged();
        // Searching from object + 1 keeps the calls ascending and never repeats one. With a
        // longest name of 6 letters and a change at [20, 30), reach is 5 and starts 15 to 29 are
        // read; the min keeps begin - reach from wrapping below 0.
        if (begin < end) names_.Collect(text.Lower(), begin - std::min(begin, reach), end, object + 1, due);
    }
}

bool NamesMembersOf(const LinkableText& text, const std::string& object) {
    return text.Find(object + "::") != std::string::npos;
}

}  // namespace vt::docs
