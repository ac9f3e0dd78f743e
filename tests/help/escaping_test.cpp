// Record names holding RTF's special characters: the topics show them
// escaped, and the context strings that topics, jumps, popups and contents
// share stay plain and agree.
#include <filesystem>

#include "docs/help/help_topics.h"
#include "help_fixture.h"

namespace vt::docs::help {
namespace {

// Only backslashes and braces get a backslash in front; other characters such as <, & and quotes
// pass through unchanged, and an empty text stays empty.
TEST(RtfEscaped, EscapesBackslashesAndBraces) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"TZStream_2", "TZStream_2"},
        {"a{b", "a\\{b"},
        {"a}b", "a\\}b"},
        {"a\\b", "a\\\\b"},
        {"\\par}{\\v x", "\\\\par\\}\\{\\\\v x"},
        {"<a & \"b\">", "<a & \"b\">"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RtfEscaped(c.text), c.escaped) << c.text;
}

// Spaces, braces, backslashes and # = + @ * % ! > become underscores, while ':', '-', '<', '&' and
// '"' are kept.
TEST(ContextString, ReplacesWhatRtfOrTheHelpCompilerWouldRead) {
    const struct {
        const char* name;
        const char* context;
    } cases[] = {
        {"TZStream::Level", "TZStream::Level"},
        {"Adler-32", "Adler-32"},
        {"Preset Dictionary", "Preset_Dictionary"},
        {"a{b}c\\d", "a_b_c_d"},
        {"a#b=c+d@e*f%g!h>i", "a_b_c_d_e_f_g_h_i"},
        {"a<b&c\"d", "a<b&c\"d"},
    };
    for (const auto& c : cases) EXPECT_EQ(ContextString(c.name), c.context) << c.name;
    EXPECT_EQ(Footnote('#', "a{b c"), "#{\\footnote a_b_c}");
    // The '#' footnote holds the context string and the '$' footnote holds the escaped title.
    EXPECT_EQ(Footnote('$', "a{b c"), "${\\footnote a\\{b c}");
    // The visible jump text is escaped and the hidden target becomes a context string, so "a{b>c"
    // turns into "a_b_c" before ">Main" is appended.
    EXPECT_EQ(Jump("\\f0", "a{b", "a{b>c", "Main"), "{\\f0\\uldb a\\{b}{\\v a_b_c>Main}");
}

}  // namespace
}  // namespace vt::docs::help

namespace vt::test {
namespace {

class HelpEscapingTest : public HelpRunTest, public ::testing::WithParamInterface<char> {};

TEST_P(HelpEscapingTest, NamesAreEscapedInTopicsAndPlainInContextStrings) {
    // For '{' the name is "Odd{Name" and the form shown in the RTF is "Odd\{Name".
    const std::string name = std::string("Odd") + GetParam() + "Name";
    const std::string shown = std::string("Odd\\") + GetParam() + "Name";
    // The fixture renames one object, property, property flag, parameter and glossary entry, so
    // every kind of topic holds the name.
    RenameOneRecordOfEachKind(name);
    Select({"TZStream"});
    TickHelp(true, true, true);
    RunHelp();
    ASSERT_TRUE(Messages().empty()) << Messages().front();

    const auto holds = [&](const std::string& file, const std::string& part) {
        EXPECT_NE(ReadFile(HelpFile(file)).find(part), std::string::npos) << file << " lacks " << part;
    };
    holds("ZLib_Information.rtf", "{\\f0\\fs20\\uldb TZ" + shown + "}{\\v TZOdd_Name>Main}");
    holds("TZStream.rtf", "{\\f0\\fs20\\uldb " + shown + "}{\\v TZStream::Odd_Name>Main}{\\par}");
    holds("TZStream.rtf", "K{\\footnote TZStream::" + shown);
    holds("TZStream.rtf", "#{\\footnote TZStream::Odd_Name}");
    holds("TZStream.rtf", "{\\f0\\cf2\\fs35   TZStream::" + shown + "\\pard\\fs15\\par}");
    holds("TZStream.rtf", "{\\f0\\fs20\\li300\\widctlpar\\b " + shown + "\\par}");
    holds("TZStream.rtf", "{\\f0\\fs20\\b " + shown + "\\par}");
    holds("TZStream.rtf", "}{\\v Odd_Name}");
    holds("Glossary.rtf", "#{\\footnote Odd_Name}");
    holds("Glossary.rtf", "{\\f0\\fs15\\par\\pard\\f0\\fs24\\b\\cf2 " + shown + "}");
    // The contents file is not RTF, so it carries the raw name next to the plain context string.
    holds("ZLib.cnt", "\r\n5 " + name + "=TZStream::Odd_Name@");
    holds("ZLib.cnt", "\r\n2 " + name + "=Odd_Name@ZLib.hlp>Main\r\n");

    for (const std::string file : {"ZLib_Information.rtf", "TZStream.rtf", "Glossary.rtf"}) {
        // The raw name must never appear in the RTF files, which means every occurrence there is
        // escaped.
        EXPECT_EQ(ReadFile(HelpFile(file)).find(name), std::string::npos) << file;
    }
}

// One run for each character that RTF escapes.
INSTANTIATE_TEST_SUITE_P(Specials, HelpEscapingTest, ::testing::Values('{', '}', '\\'));

}  // namespace
}  // namespace vt::test
