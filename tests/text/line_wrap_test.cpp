// Wrapping into prefixed lines: the limit taken from the first prefix, words
// that reach it alone, empty lines and runs of blanks.
#include "text/line_wrap.h"

#include <gtest/gtest.h>

namespace vt::text {
namespace {

TEST(AddWrappedText, BreaksBeforeTheWordThatReachesTheLimit) {
    struct Case {
        std::string text;
        int width;
        StringList expected;
    } cases[] = {
        {"one two three", 12, {"> one two ", "  three "}},
        {"abcdefghijkl", 12, {"> ", "  abcdefghijkl "}},      // a long word stands alone
        {"abcdefghijkl x", 12, {"> ", "  abcdefghijkl ", "  x "}},
        {"one\n\ntwo\n", 12, {"> one ", "  ", "  two "}},       // no line for the LF at the end
        {"\n", 12, {"> "}},
        {"a  b", 80, {"> a  b "}},                              // runs of blanks survive
        {"a\r\nb", 80, {"> a ", "  b "}},
        {"ab cd", 0, {"> ", "  ab ", "  cd "}},                 // a width below the prefix
        {"", 80, {}},
    };
    for (const auto& c : cases) {
        StringList list;
        AddWrappedText(list, c.text, c.width, "> ", "  ");
        EXPECT_EQ(list, c.expected) << c.text;
    }
}

TEST(AddWrappedText, AppendsAfterWhatTheListHolds) {
    StringList list{"// head"};
    AddWrappedText(list, "Returns the size of the structure in bytes.", 40,
                   "// Description: ", "//              ");
    EXPECT_EQ(list, (StringList{"// head", "// Description: Returns the size of ",
                                "//              the structure in ",
                                "//              bytes. "}));
    for (const std::string& line : list) EXPECT_LT(line.size(), 40u) << line;
}

TEST(AddPrefixedText, GivesOneOutputLinePerLineWhateverTheWidth) {
    for (int width : {0, 5, 80}) {
        StringList list;
        AddPrefixedText(list, "one two\nthree", width, "    ", "    ");
        EXPECT_EQ(list, (StringList{"    one two ", "    three "})) << width;
    }
    StringList list;
    AddPrefixedText(list, "a\n\nb", 0, "1:", "2:");
    EXPECT_EQ(list, (StringList{"1:a ", "2:", "2:b "}));
}

}  // namespace
}  // namespace vt::text
