// The HTML-to-RTF description converter as a table of texts and the RTF they
// become, with the messages a malformed image map or anchor produces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docs/help/html_to_rtf.h"

namespace vt::docs::help {
namespace {

// The RTF a full-width rule becomes; the cases concatenate it, so a change to how a rule is
// written is made here once.
const std::string kRule = "{\\f0\\fs15\\par}{\\f0\\fs1\\pard\\par\\brdrb\\par\\pard}{\\f0\\fs15\\par}";

// One row of the table: the HTML given, the RTF expected back, and every message the converter
// reports through its callback, in the order reported.
struct Case {
    std::string html;
    std::string rtf;
    std::vector<std::string> messages;
};

// Lets gtest name a failing row by its HTML rather than dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.html; }

class HtmlToRtf : public ::testing::TestWithParam<Case> {};

TEST_P(HtmlToRtf, Converts) {
    // Filled by the callback during the call below, so an empty vector means the converter
    // reported nothing.
    std::vector<std::string> messages;
    EXPECT_EQ(HTMLToHLPDescription(GetParam().html, [&](const std::string& m) { messages.push_back(m); }),
              GetParam().rtf);
    EXPECT_EQ(messages, GetParam().messages);
}

// Converted forms sit beside forms left as they stand: uppercase <P> is converted but lowercase
// <p> is kept, a quoted 50% rule is converted but an unquoted one is kept, and a MAP block is
// dropped only when it closes. A broken MAP or anchor returns the input unchanged, with messages
// that quote the text before each position searched.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlToRtf,
    ::testing::Values(
        Case{"", "", {}},
        Case{"a<BR>b", "a{\\par}b", {}},
        Case{"a&nbsp;&nbsp;b", "a  b", {}},
        Case{"one\r\ntwo\n", "one\rtwo", {}},  // line feeds go, carriage returns stay
        Case{"<B><I>word</I></B>", "{\\b {\\i word}}", {}},
        Case{"<UL><LI>x</LI></UL>",
             "{\\par}{\\pard\\li360 {\\pard\\li360{\\pard\\li180\\fi-360{\\*\\pn\\pnlvlblt\\pnf1\\pnindent180"
             "{\\pntxtb\\'b7}} {\\pard\\plain\\f0\\fs18  x{\\par}}}}{\\par}}",
             {}},
        Case{"<FONT COLOR=\"GREEN\">t</FONT>", "{\\pard\\plain\\f0\\fs20\\b\\cf3 t}{\\pard\\plain\\f0\\fs20\\cf1}", {}},
        Case{"<FONT SIZE=+1 COLOR=\"DARKGREEN\">t", "{\\pard\\plain\\f0\\fs24\\b\\cf3 t", {}},
        Case{"a<P><HR WIDTH=100%><P>b", "a" + kRule + "b", {}},
        Case{"a<P>b<p>c</P>", "a{\\par\\par}b<p>c</P>", {}},
        Case{"<HR WIDTH=\"50%\"><HR WIDTH=50%>", kRule + "<HR WIDTH=50%>", {}},
        Case{"x<MAP NAME=m><AREA></MAP>y<MAP>z</MAP>", "xy<MAP>z</MAP>", {}},
        Case{"x<MAP NAME=m>y", "x<MAP NAME=m>y",
             {"ERROR: HTMLToHLPDescription found a <MAP ...> without corresponding </MAP>"}},
        Case{"</MAP>x<MAP>", "</MAP>x<MAP>", {"ERROR: HTMLToHLPDescription found a </MAP> before a <MAP ...>"}},
        Case{"x</MAP>", "x</MAP>", {"ERROR: HTMLToHLPDescription found a </MAP> without a <MAP ...>"}},
        Case{"see <A HREF=\"a.htm\">this</A> and <A HREF=\"#top\">top</A>.", "see this and .", {}},
        Case{"1 > 0 <A HREF=\"a.htm\">x</A>", "1 > 0 <A HREF=\"a.htm\">x</A>",
             {"A problem occurred within HTMLtoHELP()... caused by an incorrect <A HREF=></A> block in the "
              "subproject description... detail follows.",
              "result == '1 > 0 <A HREF=\"a.htm\">x</A>'", "before alink_start_pos = '1 > 0 <'",
              "before alink_end_pos = '1 >'", "before alink_terminator_pos = '1 > 0 <A HREF=\"a.htm\">x<'"}},
        Case{"x</A>", "x</A>",
             {"A problem occurred within HTMLtoHELP()... caused by an incorrect <A HREF=></A> block in the "
              "subproject description... detail follows.",
              "result == 'x</A>'", "before alink_start_pos = ''", "before alink_end_pos = 'x</A>'",
              "before alink_terminator_pos = 'x<'"}}));

// Each anchor below is 17 characters (12 for the opening tag, 1 for the letter, 4 for the closing
// tag), so a prefix of 999 * 17 holds exactly 999 whole anchors.
TEST(HtmlToRtfAnchors, AThousandthAnchorStopsThePassesWithAMessage) {
    std::string many;
    for (int i = 0; i < 1000; ++i) many += "<A HREF=\"p\">a</A>";
    std::vector<std::string> messages;
    const auto record = [&](const std::string& m) { messages.push_back(m); };
    // 999 anchors are all replaced by their texts, and nothing is reported.
    EXPECT_EQ(HTMLToHLPDescription(many.substr(0, 999 * 17), record), std::string(999, 'a'));
    EXPECT_TRUE(messages.empty());
    // With 1001 anchors, the first 1000 are replaced, the last is left as HTML, and one message is
    // recorded.
    EXPECT_EQ(HTMLToHLPDescription(many + "<A HREF=\"p\">b</A>", record), std::string(1000, 'a') + "<A HREF=\"p\">b</A>");
    EXPECT_EQ(messages, (std::vector<std::string>{"Error: Infinite loop encountered in HTMLToHelpDescription(). Aborted"}));
}

}  // namespace
}  // namespace vt::docs::help
