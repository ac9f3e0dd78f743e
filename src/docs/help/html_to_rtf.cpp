// The HTML-to-RTF description converter. Tags are recognised only in their
// exact upper-case form; everything else passes through unchanged.
#include "docs/help/html_to_rtf.h"

#include <utility>

#include "text/text_helpers.h"

namespace vt::docs::help {

namespace {

using Message = std::function<void(const std::string&)>;

// The rule block is spacer, rule and spacer, the same lines that AddBarEnd appends.
const std::string kRuleBlock = "{\\f0\\fs15\\par}{\\f0\\fs1\\pard\\par\\brdrb\\par\\pard}{\\f0\\fs15\\par}";
const std::string kGreenTitle = "{\\pard\\plain\\f0\\fs24\\b\\cf3 ";
const std::string kGreenText = "{\\pard\\plain\\f0\\fs20\\b\\cf3 ";

// The replacements run in table order. The combined "<P><HR WIDTH=100%>" forms come before the
// bare "<HR WIDTH=100%>" and before "<P>", because replacing "<P>" first would stop them from
// matching.
std::vector<std::pair<std::string, std::string>> FixedReplacements() {
    std::vector<std::pair<std::string, std::string>> table = {
        {"<BR>", "{\\par}"},
        {"&nbsp;", " "},
        {"<LI>", "{\\pard\\li360{\\pard\\li180\\fi-360{\\*\\pn\\pnlvlblt\\pnf1\\pnindent180{\\pntxtb\\'b7}} "
                 "{\\pard\\plain\\f0\\fs18  "},
        {"</LI>", "{\\par}}}}"},
        {"<I>", "{\\i "},
        {"</I>", "}"},
        {"<B>", "{\\b "},
        {"</B>", "}"},
        {"<UL>", "{\\par}{\\pard\\li360 "},
        {"</UL>", "{\\par}}"},
        {"<FONT SIZE=-2>", kGreenTitle},
    };
    // There are two colours, each with a plain form and four sizes written in either order, which
    // makes 18 entries. A colour with a size becomes a green title, and a colour alone becomes
    // green text.
    for (const char* colour : {"GREEN", "DARKGREEN"}) {
        const std::string c = std::string("COLOR=\"") + colour + "\"";
        table.emplace_back("<FONT " + c + ">", kGreenText);
        for (const char* size : {"+2", "+1", "-1", "-2"}) table.emplace_back("<FONT " + c + " SIZE=" + size + ">", kGreenTitle);
        for (const char* size : {"+2", "+1", "-1", "-2"}) table.emplace_back("<FONT SIZE=" + std::string(size) + " " + c + ">", kGreenTitle);
    }
    // "</FONT>" closes the green group and goes back to black, which is \cf1.
    table.insert(table.end(), {{"</FONT>", "}{\\pard\\plain\\f0\\fs20\\cf1}"},
                               {"<P><HR WIDTH=100%><P>", kRuleBlock},
                               {"<P><HR WIDTH=100%>", kRuleBlock},
                               {"<HR WIDTH=100%><P>", kRuleBlock},
                               {"<HR WIDTH=100%>", kRuleBlock},
                               {"<P>", "{\\par\\par}"}});
    return table;
}

void RemoveImageMap(std::string& text, const Message& showMessage) {
    // Only the first "<MAP" and the first "</MAP>" are looked at. 6 is the length of "</MAP>", so
    // the erase takes everything from "<MAP" through "</MAP>". On any error the text is left
    // unchanged.
    const std::size_t a = text.find("<MAP");
    const std::size_t b = text.find("</MAP>");
    if (a == std::string::npos) {
        if (b != std::string::npos) showMessage("ERROR: HTMLToHLPDescription found a </MAP> without a <MAP ...>");
    } else if (b == std::string::npos) {
        showMessage("ERROR: HTMLToHLPDescription found a <MAP ...> without corresponding </MAP>");
    } else if (b < a) {
        showMessage("ERROR: HTMLToHLPDescription found a </MAP> before a <MAP ...>");
    } else {
        text.erase(a, b + 6 - a);
    }
}

// The text up to and including a position; empty when it was not found.
std::string UpTo(const std::string& text, std::size_t position) {
    // Example: UpTo("ab>c", 2) gives "ab>".
    return position == std::string::npos ? "" : text.substr(0, position + 1);
}

void UnwrapAnchors(std::string& text, const Message& showMessage) {
    for (int pass = 0; pass < 1000; ++pass) {
        // g is the first ">" anywhere in the text, not the first one after a, so a ">" before the
        // anchor makes g smaller than a and ends the loop with the error report. An anchor whose
        // tag holds "#" is dropped together with its text. Any other anchor keeps its text: 'x<A
        // HREF="t">y</A>z' becomes "xyz".
        const std::size_t a = text.find("<A ");
        const std::size_t g = text.find('>');
        const std::size_t e = text.find("</A>");
        if (a != std::string::npos && g != std::string::npos && e != std::string::npos && g > a && e > g) {
            const bool local = text.substr(a, g + 1 - a).find('#') != std::string::npos;
            text = text.substr(0, a) + (local ? "" : text.substr(g + 1, e - g - 1)) + text.substr(e + 4);
            continue;
        }
        if (a != std::string::npos || e != std::string::npos) {
            showMessage("A problem occurred within HTMLtoHELP()... caused by an incorrect <A HREF=></A> block in the "
                        "subproject description... detail follows.");
            showMessage("result == '" + text + "'");
            showMessage("before alink_start_pos = '" + UpTo(text, a) + "'");
            showMessage("before alink_end_pos = '" + UpTo(text, g) + "'");
            showMessage("before alink_terminator_pos = '" + UpTo(text, e) + "'");
        }
        return;
    }
    // This is reached only when 1000 passes have each removed an anchor.
    showMessage("Error: Infinite loop encountered in HTMLToHelpDescription(). Aborted");
}

}  // namespace

std::string HTMLToHLPDescription(std::string text, const Message& showMessage) {
    RemoveImageMap(text, showMessage);
    // Every newline is dropped, so line breaks in the result come only from tags such as <BR> and
    // <P>.
    text = text::ReplaceAll(text, "\n", "");
    // The table is built once, on the first call.
    static const std::vector<std::pair<std::string, std::string>> replacements = FixedReplacements();
    for (const auto& [search, replacement] : replacements) text = text::ReplaceAll(text, search, replacement);
    // Widths from 0 to 100 are tried only in the quoted form, such as "<HR WIDTH=\"50%\">". The
    // unquoted 100% forms were already handled by the table.
    if (text.find("<HR WIDTH=") != std::string::npos) {
        for (int n = 0; n <= 100; ++n) {
            text = text::ReplaceAll(text, "<HR WIDTH=\"" + std::to_string(n) + "%\">", kRuleBlock);
        }
    }
    // Anchors are unwrapped last, after the tags in the table have become RTF.
    UnwrapAnchors(text, showMessage);
    return text;
}

}  // namespace vt::docs::help
