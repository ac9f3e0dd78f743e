// The object knowledge base arranged for linking description texts: object
// names in a trie of their lower-case forms, so that the objects a text names
// are found by reading the text once, and each object's members by kind, so
// that an object's own members are at hand without a walk over all members.
// A text then costs what its own words cost, however many objects there are.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "docs/linkable_text.h"
#include "docs/term_trie.h"

namespace vt::docs {

struct OpmecKnowledgeBase;

enum class MemberKind { Property, Method, Event, Callback };
constexpr std::size_t kMemberKinds = 4;

class ObjectLinkIndex {
public:
    explicit ObjectLinkIndex(const OpmecKnowledgeBase& base);

    // Calls link(object) with the position of each object in the knowledge
    // base, in that order, whose name occurs in the text ignoring case when its
    // turn comes, as earlier links left it. These are the only objects whose
    // links can change the text: every link term of an object holds its name.
    // An object with an empty name is always called.
    void ForEachNamedObject(LinkableText& text, const std::function<void(std::size_t)>& link) const;

    // The positions of the members of `kind` owned by the object at `object`,
    // in knowledge-base order.
    const std::vector<std::size_t>& Members(MemberKind kind, std::size_t object) const {
        return members_[object][static_cast<std::size_t>(kind)];
    }

private:
    TermTrie names_;  // the lower-case names, numbered by position
    std::vector<std::size_t> emptyNamed_;
    std::vector<std::array<std::vector<std::size_t>, kMemberKinds>> members_;
};

// Whether `object` + "::" occurs in the text ignoring case. Every reference to
// one of the object's members starts so, and only a member link can bring it
// in: when it does not occur, none of the object's members is linked.
bool NamesMembersOf(const LinkableText& text, const std::string& object);

}  // namespace vt::docs
