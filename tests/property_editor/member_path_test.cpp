// The member a property's reference reaches within its object's structure,
// as the room of a text running on into the structure's block is measured.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "editors/properties/member_path.h"

namespace vt::editors::properties {
namespace {

// The table pairs each reference with the member path expected within z_dictionary, and the
// structure is reached only through fz_dictionary. A nullopt row is one the reader must refuse: a
// cast, an arithmetic tail, a bracket left open, a second "->" step or a star outside the
// brackets.
TEST(MemberPathTest, ReadsThePathThroughEveryWayOfReachingTheStructure) {
    const struct {
        const char* reference;
        // Expected paths lose the spaces around "->" and "." and inside brackets, so "parts[ 2 ]"
        // comes back as "parts[2]", while a nested index such as "pIndex[1]" is kept whole.
        std::optional<std::string> path;
    } cases[] = {
        {"fz_dictionary->szTag", "szTag"},
        {"fz_dictionary.szTag", "szTag"},
        {"fz_dictionary[pArrayIndex].szTag", "szTag"},
        {"fz_dictionary->inner.szTag", "inner.szTag"},
        {"fz_dictionary -> inner . szTag", "inner.szTag"},
        {"(*fz_dictionary).inner.szTag", "inner.szTag"},
        {"( * fz_dictionary ).inner.szTag", "inner.szTag"},
        {"(fz_dictionary)->inner.szTag", "inner.szTag"},
        {"((fz_dictionary))->inner.szTag", "inner.szTag"},
        {"(fz_dictionary->inner).szTag", "inner.szTag"},
        {"fz_dictionary[ pArrayIndex ].top.a.b.c.szTag", "top.a.b.c.szTag"},
        {"fz_dictionary->parts[ 2 ].szTag", "parts[2].szTag"},
        {"fz_dictionary->parts[pIndex[1]].szTag", "parts[pIndex[1]].szTag"},
        // Nothing within the structure, or not reached from it.
        {"fz_dictionary", std::nullopt},
        {"*fz_dictionary", std::nullopt},
        {"fz_dictionary->", std::nullopt},
        {"fz_dictionary->inner->szTag", std::nullopt},
        {"(*fz_dictionary)->szTag", std::nullopt},
        {"*fz_dictionary->szTag", std::nullopt},
        {"fz_dictionaryX->szTag", std::nullopt},
        {"fOther->szTag", std::nullopt},
        {"((z_dictionary*)fz_dictionary)->szTag", std::nullopt},
        {"fz_dictionary->szTag + 1", std::nullopt},
        {"(fz_dictionary->szTag", std::nullopt},
        {"fz_dictionary[pArrayIndex.szTag", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The reference is streamed on failure so that the failing row can be told apart from the
        // others.
        EXPECT_EQ(MemberPathInStructure(c.reference, "z_dictionary"), c.path) << c.reference;
    }
    // Nested deeper than any reference a person writes.
    const std::string deep(100000, '(');
    // A hundred thousand brackets around the name must still give a plain nullopt answer.
    EXPECT_EQ(MemberPathInStructure(deep + "fz_dictionary" + std::string(100000, ')') + "->szTag", "z_dictionary"),
              std::nullopt);
    // The same holds for a hundred thousand stars before the name.
    EXPECT_EQ(MemberPathInStructure(std::string(100000, '*') + "fz_dictionary", "z_dictionary"), std::nullopt);
    // Twenty brackets are within reach and give "szTag", so the limit lies somewhere between 20
    // and 100000.
    EXPECT_EQ(MemberPathInStructure(std::string(20, '(') + "fz_dictionary" + std::string(20, ')') + "->szTag",
                                    "z_dictionary"),
              "szTag");
}

}  // namespace
}  // namespace vt::editors::properties
