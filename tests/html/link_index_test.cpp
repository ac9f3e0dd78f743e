// The indexes the description and declaration links read: which objects a
// text names, in what order, also when a link brings a name into the text;
// each object's own members; and the "Name*" replacement of declarations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "docs/definition_links.h"
#include "docs/knowledge_bases.h"
#include "docs/linkable_text.h"
#include "docs/object_link_index.h"

namespace vt::docs {
namespace {

OpmecKnowledgeBase Objects() {
    OpmecKnowledgeBase base;
    base.ObjectNames = {"Alpha", "Beta", "Gamma", "", "AlphaBeta"};
    base.ObjectIndexes = {"10", "20", "30", "40", "50"};
    base.PropertyNames = {"P1", "P2", "P3", "P4"};
    base.PropertyObjectIndexes = {"20", "10", "20", "99"};
    base.MethodNames = {"M1"};
    base.MethodObjectIndexes = {"20"};
    return base;
}

// The objects called for a text, when the call for `wrapping` puts `opening`
// before its first occurrence.
std::vector<std::size_t> Called(const std::string& text, std::size_t wrapping = 99, const std::string& opening = "") {
    const OpmecKnowledgeBase base = Objects();
    LinkableText linkable(text);
    std::vector<std::size_t> called;
    base.LinkIndex().ForEachNamedObject(linkable, [&](std::size_t object) {
        called.push_back(object);
        if (object == wrapping) linkable.Wrap(linkable.Find(base.ObjectNames[object]), 0, opening, "");
    });
    return called;
}

TEST(ObjectLinkIndex, CallsTheObjectsTheTextNamesInKnowledgeBaseOrder) {
    const struct {
        std::string text;
        std::vector<std::size_t> called;
    } cases[] = {
        {"nothing here", {3}},  // an empty name stands in every text
        {"GAMMA and beta::P1", {1, 2, 3}},
        {"alphabet", {0, 3}},
        {"AlphaBeta", {0, 1, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(Called(c.text), c.called) << c.text;
}

TEST(ObjectLinkIndex, FindsNamesThatLinksBringIn) {
    // A later object's name put in by a link is called; an earlier one is not called again.
    EXPECT_EQ(Called("Alpha", 0, "gam"), (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(Called("Alpha mma", 0, "Gam"), (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(Called("x ma Beta", 1, "Gam"), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(Called("GamBeta", 1, "ma"), (std::vector<std::size_t>{1, 2, 3}));  // across the edge
    EXPECT_EQ(Called("Beta", 1, "Alpha"), (std::vector<std::size_t>{1, 3, 4}));
}

TEST(ObjectLinkIndex, HoldsEachObjectsOwnMembersInOrder) {
    const OpmecKnowledgeBase base = Objects();
    const ObjectLinkIndex& index = base.LinkIndex();
    EXPECT_EQ(index.Members(MemberKind::Property, 1), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(index.Members(MemberKind::Property, 0), (std::vector<std::size_t>{1}));
    EXPECT_EQ(index.Members(MemberKind::Method, 1), (std::vector<std::size_t>{0}));
    EXPECT_TRUE(index.Members(MemberKind::Property, 2).empty());
    EXPECT_TRUE(index.Members(MemberKind::Event, 1).empty());
}

TEST(LinkableText, KeepsTheLowerCaseFormAndTheChangedSpan) {
    LinkableText text("a Foo b FOO");
    EXPECT_EQ(text.Find("foo"), 2u);
    text.Wrap(8, 3, "[X", "]");
    text.Wrap(2, 3, "<", ">");
    EXPECT_EQ(text.Text(), "a <Foo> b [XFOO]");
    EXPECT_EQ(text.Lower(), "a <foo> b [xfoo]");
    const auto [begin, end] = text.TakeChanged();
    EXPECT_LE(begin, 2u);
    EXPECT_GE(end, text.Text().size());
    EXPECT_EQ(text.TakeChanged(), (std::pair<std::size_t, std::size_t>{0, 0}));
}

}  // namespace
}  // namespace vt::docs
