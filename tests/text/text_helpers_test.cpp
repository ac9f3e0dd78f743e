// The string helpers at their edges: empty inputs, separators on the ends,
// partial separator matches, CR and LF handling.
#include "text/text_helpers.h"

#include <gtest/gtest.h>

namespace vt::text {
namespace {

using Lines = std::optional<StringList>;

// Tab, CR, LF, NUL and the byte 0xE9 are dropped, while 127 and '~' stay.
TEST(Cleaning, StripControlCharsKeepsOnlyCodes32To127) {
    EXPECT_EQ(StripControlChars("a\tb"), "ab");
    EXPECT_EQ(StripControlChars("one\r\ntwo"), "onetwo");
    EXPECT_EQ(StripControlChars("caf\xE9 \x7F~"), "caf \x7F~");
    // The string is built with length 3 so the NUL byte is part of the input and not its end.
    EXPECT_EQ(StripControlChars(std::string("a\0b", 3)), "ab");
}

TEST(Cleaning, CollapseSpacesWritesOneBlankBeforeTheNextWord) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"  a  b  ", " a b"}, {"   ", ""}, {"a b", "a b"}, {"a\t\tb", "a\t\tb"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CollapseSpaces(c.text), c.expected) << c.text;
}

TEST(Cleaning, RemoveCharsAndRemoveText) {
    EXPECT_EQ(RemoveChars("a-b_c", "-_"), "abc");
    // An empty character set removes nothing.
    EXPECT_EQ(RemoveChars("a-b_c", ""), "a-b_c");
    EXPECT_EQ(RemoveChars("", "-"), "");

    // In "aabb" removing the middle "ab" joins the outer letters into a new "ab", which goes too,
    // leaving nothing.
    EXPECT_EQ(RemoveText("aabb", "ab"), "");  // deletions bring new occurrences together
    EXPECT_EQ(RemoveText("xaabbx", "ab"), "xx");
    EXPECT_EQ(RemoveText("abcabc", "bc"), "aa");
    EXPECT_EQ(RemoveText("abc", ""), "abc");
    EXPECT_EQ(RemoveText("", "a"), "");
}

// Deleting the first occurrence again and again, as a person would.
std::string RemoveFirstOccurrencesOneByOne(std::string text, const std::string& part) {
    // Each search restarts from the front, so an occurrence formed by an earlier deletion is
    // found.
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}

TEST(Cleaning, RemoveTextDeletesAsRepeatedFirstDeletionsDo) {
    // Every text of up to ten characters over "ab", with parts that overlap
    // themselves and each other in every way.
    for (const std::string part : {"a", "ab", "aa", "aba", "aab", "abb", "abab", "baab"}) {
        for (int length = 0; length <= 10; ++length) {
            // Bit i of bits picks 'b' or 'a' for position i, so each length gives all 2^length
            // texts: 2047 texts for each part.
            for (int bits = 0; bits < (1 << length); ++bits) {
                std::string text;
                for (int i = 0; i < length; ++i) text += (bits >> i & 1) != 0 ? 'b' : 'a';
                ASSERT_EQ(RemoveText(text, part), RemoveFirstOccurrencesOneByOne(text, part))
                    << "text " << text << " part " << part;
            }
        }
    }
}

TEST(Cleaning, StripLowerPrefixStartsAtTheFirstCapitalBeforeTheLastCharacter) {
    struct Case {
        std::string name, expected;
    } cases[] = {
        {"dwSize", "Size"}, {"lpszName", "Name"}, {"hWnd", "Wnd"}, {"Size", "Size"},
        {"cx", "cx"},       {"nX", "nX"},         {"", ""},        {"X", "X"},
    };
    // Leading lower-case letters go only when a capital follows before the last character: "cx"
    // has no capital, and the capital of "nX" is its last character, so both stay whole.
    for (const auto& c : cases) EXPECT_EQ(StripLowerPrefix(c.name), c.expected) << c.name;
}

TEST(Cleaning, UpperCaseRaisesOnlyTheLettersAToZ) {
    EXPECT_EQ(UpperCase("const char FAR* lpName_9;"), "CONST CHAR FAR* LPNAME_9;");
    // The byte 0xE9 is kept as it is; only ASCII letters are raised.
    EXPECT_EQ(UpperCase("caf\xE9"), "CAF\xE9");
    EXPECT_EQ(UpperCase(""), "");
}

TEST(Replacing, ReplaceAllNeverSearchesWhatItInserted) {
    struct Case {
        std::string text, search, replacement, expected;
    } cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaa", "", "b", "aaa"},
        {"Abc abc", "abc", "x", "Abc x"},
        {"abab", "ab", "ab", "abab"},
        {"a--b--", "--", "-", "a-b-"},
        {"", "a", "b", ""},
        {"TObj::Get TObj", "TObj", "TNew", "TNew::Get TNew"},
    };
    // The search goes on after the inserted text, so "aaa" with "a" to "aa" gives six letters, and
    // "a--b--" gives "a-b-". Matching is case-sensitive, and an empty search text changes nothing.
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.expected) << c.text;
}

TEST(Replacing, ReplaceAllStopsAtOneMillionOccurrences) {
    const std::string text(1'000'005, 'a');
    const std::string result = ReplaceAll(text, "a", "b");
    // With 1,000,005 letters the first million are replaced and the last five are left.
    EXPECT_EQ(result, std::string(1'000'000, 'b') + "aaaaa");
}

TEST(Splitting, SplitTextMatchesTheSeparatorCharacterByCharacter) {
    struct Case {
        std::string text, separator;
        Lines expected;
    } cases[] = {
        {"a,b,c", ",", StringList{"a", "b", "c"}},
        {"a,,b", ",", StringList{"a", "", "b"}},
        {",a,", ",", StringList{"", "a"}},
        {",", ",", StringList{""}},
        {"", ",", std::nullopt},
        {"a,, b", ", ", StringList{"a,, b"}},  // the breaking comma is not tried again
        {"x:", "::", StringList{"x:"}},
        {"a::b", "::", StringList{"a", "b"}},
        {"a b", "", StringList{"a b"}},
        {"int  x", " ", StringList{"int", "", "x"}},
    };
    // A separator at the end adds no empty last part, so ",a," gives "" and "a". An empty text
    // gives no list. In "a,, b" a partial match of ", " fails at the second comma and is not tried
    // again from there, so nothing splits.
    for (const auto& c : cases)
        EXPECT_EQ(SplitText(c.text, c.separator), c.expected) << c.text << " at " << c.separator;
}

TEST(Splitting, TextPartAndTextPartCount) {
    EXPECT_EQ(TextPart("a,b", ",", 0), "a");
    EXPECT_EQ(TextPart("a,b", ",", 1), "b");
    EXPECT_EQ(TextPart("a,b", ",", 2), "");
    // An index past the last part or below zero gives an empty text rather than failing.
    EXPECT_EQ(TextPart("a,b", ",", -1), "");
    EXPECT_EQ(TextPart("", ",", 0), "");
    EXPECT_EQ(TextPartCount("", ","), 0);
    EXPECT_EQ(TextPartCount("a", ","), 1);
    // The count agrees with SplitText: no trailing empty part, and zero for an empty text.
    EXPECT_EQ(TextPartCount(",a,", ","), 2);
}

TEST(Lines, AddTextLinesDropsCrAndKeepsEmptyLinesButNoEmptyEnd) {
    struct Case {
        std::string text;
        StringList expected;
    } cases[] = {
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\n", {""}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"ab"}},
        {"\r", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        StringList list{"kept"};
        // The lines are appended after "kept". CR is removed wherever it stands, so "a\rb" joins
        // into "ab" and a lone "\r" adds nothing.
        AddTextLines(list, c.text);
        StringList expected{"kept"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list, expected) << c.text;
    }
}

TEST(Lines, TextToLinesGivesNoListOnlyForAnEmptyText) {
    EXPECT_EQ(TextToLines(""), std::nullopt);
    // An empty text gives no list, but a text that cleans down to nothing gives an empty list.
    EXPECT_EQ(TextToLines("\r"), StringList{});
    EXPECT_EQ(TextToLines("a\r\nb"), (StringList{"a", "b"}));
}

TEST(Lines, LinesToTextEndsEveryLineWithLf) {
    EXPECT_EQ(LinesToText({"a", "b"}), "a\nb\n");
    EXPECT_EQ(LinesToText({""}), "\n");
    EXPECT_EQ(LinesToText({}), "");
}

TEST(Lines, WithLastLineSeparatesByOneLfWhateverTheTextEndsWith) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", "x"},
        {"a", "a\nx"},
        {"a\n", "a\nx"},
        {"a\r\n", "a\r\nx"},
        {"a\nb", "a\nb\nx"},
    };
    for (const auto& c : cases) {
        // An LF is added only when the text does not already end in one, so "a\r\n" keeps its CRLF
        // and gains nothing.
        EXPECT_EQ(WithLastLine(c.text, "x"), c.expected) << c.text;
    }
}

TEST(Lines, IsNewEntryComparesExactlyAndRefusesAnEmptyText) {
    const StringList includes{"#include \"A.H\"", ""};
    EXPECT_FALSE(IsNewEntry(includes, "#include \"A.H\""));
    EXPECT_TRUE(IsNewEntry(includes, "#include \"a.h\""));
    // The comparison is case-sensitive, and an empty text is never new, even in a list that does
    // not hold one.
    EXPECT_FALSE(IsNewEntry(includes, ""));
    EXPECT_FALSE(IsNewEntry({}, ""));
    EXPECT_TRUE(IsNewEntry({}, "x"));
}

TEST(Numbers, PadNumberPadsTheMagnitudeAndNeverCuts) {
    struct Case {
        long long value;
        int width;
        std::string expected;
    } cases[] = {
        {7, 3, "007"},  {-5, 3, "-05"}, {1234, 3, "1234"}, {0, 3, "000"},
        {-1234, 3, "-1234"}, {5, 0, "5"}, {-5, 1, "-5"},
        {std::numeric_limits<long long>::min(), 3, "-9223372036854775808"},
        {-5, std::numeric_limits<int>::min(), "-5"}, {5, std::numeric_limits<int>::min(), "5"},
        {-5, -1, "-5"},
    };
    // The width counts the sign, so -5 at width 3 is "-05". Longer numbers, the smallest long long
    // among them, come out whole, and a width of zero or below adds no padding.
    for (const auto& c : cases) EXPECT_EQ(PadNumber(c.value, c.width), c.expected) << c.value;
}

}  // namespace
}  // namespace vt::text
