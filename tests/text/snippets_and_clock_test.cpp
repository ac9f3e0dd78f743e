// The ancestor-keyed code pieces and the settable year source.
#include <gtest/gtest.h>

#include <ctime>

#include "text/clock.h"
#include "text/snippets.h"
#include "text/text_helpers.h"

namespace vt::text {
namespace {

// Only the exact spelling "TPersistent" gives empty constructor parameters and arguments; lower
// case, another class, an empty name and a trailing blank all get the Owner parameter and
// argument.
TEST(AncestorSnippets, OnlyTPersistentSpelledExactlyDropsTheOwner) {
    EXPECT_EQ(AncestorConstructorParams("TPersistent"), "");
    EXPECT_EQ(AncestorConstructorArgs("TPersistent"), "");
    // For "TPersistent" the header includes are the single VCL line, not the four lines other
    // ancestors get.
    EXPECT_EQ(AncestorHeaderIncludes("TPersistent"), "#include <vcl\\vcl.h>");
    for (const std::string other : {"tpersistent", "TComponent", "", "TPersistent "}) {
        EXPECT_EQ(AncestorConstructorParams(other), "TComponent* Owner") << other;
        EXPECT_EQ(AncestorConstructorArgs(other), "Owner") << other;
        // The source includes are that same single VCL line for every name tried here,
        // "TPersistent" included.
        EXPECT_EQ(AncestorSourceIncludes(other), "#include <vcl\\vcl.h>") << other;
    }
    EXPECT_EQ(AncestorSourceIncludes("TPersistent"), "#include <vcl\\vcl.h>");
}

TEST(AncestorSnippets, HeaderIncludesBecomeFourHeaderLines) {
    StringList header;
    AddTextLines(header, AncestorHeaderIncludes("TComponent"));
    EXPECT_EQ(header, (StringList{"#include <vcl\\SysUtils.hpp>", "#include <vcl\\Controls.hpp>",
                                  "#include <vcl\\Classes.hpp>", "#include <vcl\\Forms.hpp>"}));
    // The includes text does not end in LF, so it can be placed before other text without an extra
    // empty line.
    EXPECT_NE(AncestorHeaderIncludes("TComponent").back(), '\n');
}

TEST(CurrentYearText, ReadsTheSetSourceAndFallsBackToTheLocalDate) {
    // A set source takes the place of the clock, so the year text is fixed for the test.
    SetYearSource([] { return 1999; });
    EXPECT_EQ(CurrentYearText(), "1999");
    // Passing nullptr goes back to the local date; tm_year counts from 1900, hence the added 1900.
    SetYearSource(nullptr);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(CurrentYearText(), std::to_string(local.tm_year + 1900));
}

}  // namespace
}  // namespace vt::text
