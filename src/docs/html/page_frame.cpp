// The lines of the shared page frame. The site's script, images and pages
// that the frame refers to are not produced by the tool.
#include "docs/html/page_frame.h"

#include "app/settings.h"
#include "text/clock.h"

namespace vt::docs::html {

namespace {

const std::string CommentRule =
    "<!-- ----------------------------------------------------------------------------------- -->";

// Builds a navigation image button whose mouse handlers receive the button name. For example, News
// gives News.htm and Images/News_Lo.gif under the prefix. The total length is summed first so the
// string is allocated once.
std::string NavButton(std::string_view prefix, std::string_view name, std::string_view alt) {
    const std::initializer_list<std::string_view> parts = {
        "\t<A HREF=\"", prefix, name, ".htm\" OnMouseOver=\"HiButton('", name, "')\" OnMouseOut=\"LoButton('", name,
        "')\"><IMG WIDTH=80 HEIGHT=20 SRC=\"", prefix, "Images/", name, "_Lo.gif\" ALIGN=TOP NAME=\"", name,
        "\" ALT='", alt, "' BORDER=0></A>"};
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string button;
    button.reserve(size);
    for (const std::string_view part : parts) button += part;
    return button;
}

// Plain character pointers let the link rows be static constant tables.
struct TextLink {
    const char* target;
    const char* label;
};

// One line per link, all but the last of a row followed by the separator.
template <std::size_t N>
void AddTextLinkRow(text::StringList& lines, const std::string& prefix, const TextLink (&row)[N]) {
    // N links give N lines and N-1 separators; the eight-link first row, for example, gets seven.
    for (std::size_t i = 0; i < N; ++i) {
        lines.push_back("\t\t<A HREF=\"" + prefix + row[i].target + "\">" + row[i].label + "</A>" +
                        (i + 1 < N ? "&nbsp;|&nbsp;" : ""));
    }
}

// Letters, digits and the marks a relative URL's path carries as they are;
// not ":", which in a first segment would be read as a scheme's end.
bool UrlCarries(unsigned char ch) {
    static const std::string_view marks = "-._~!$&'()*+,;=@/";
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           marks.find(static_cast<char>(ch)) != std::string_view::npos;
}

// Percent-encodes each byte that UrlCarries rejects as two upper-case hex digits: a space gives
// %20 and : gives %3A. Multi-byte characters are encoded byte by byte. Reserving the input size is
// only a lower bound, since an encoded byte takes three characters.
std::string UrlEncoded(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // Converted to unsigned so bytes above 0x7F give hex indexes from 8 to F instead of
        // negative values when shifted.
        const auto code = static_cast<unsigned char>(ch);
        if (UrlCarries(code)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += hex[code >> 4];
            encoded += hex[code & 0xF];
        }
    }
    return encoded;
}

}  // namespace

// The views point into the caller's temporaries, which live until the caller's full expression
// ends, so each one is copied into a string here before returning.
void AddLines(text::StringList& lines, std::initializer_list<std::string_view> more) {
    lines.reserve(lines.size() + more.size());
    for (const std::string_view line : more) lines.emplace_back(line);
}

// Writes the frame up to the open title cell. The caller must then add its title cell lines, call
// AddContentStart, add the content and finish with AddPageFoot, which closes the tags opened here
// and in AddContentStart.
void AddPageHead(text::StringList& lines, const FrameItems& items) {
    const std::string& prefix = items.PathPrefix;
    const std::string& site = app::SiteName;
    // The page title and file name are escaped; the robots value, site texts and keywords are
    // written as given.
    AddLines(lines, {"<HTML>", "", CommentRule, "<!-- File:        " + HtmlEscaped(items.PageFileName) + " -->",
                   "<!-- Copyright:   (c) " + text::CurrentYearText() + " " + app::CompanyLine + ". -->",
                   "<!--              All Rights Reserved.                                                   -->",
                   CommentRule, "", "<HEAD>", "", "\t<TITLE>" + HtmlEscaped(items.PageTitle) + " - " + site + "</TITLE>", "",
                   "\t<META \tHTTP-EQUIV\t= \"robots\" ", "\t\t\tCONTENT\t\t= \"" + items.RobotsValue + "\">", "",
                   "\t<META \tHTTP-EQUIV\t= \"description\"", "\t\t    CONTENT\t\t= \"" + app::SiteDescription + "\">",
                   "", "\t<META \tHTTP-EQUIV\t= \"author\"",
                   "\t\t    CONTENT\t\t= \"" + app::AuthorName + ", " + app::ProgramTitle + "\">", "",
                   "\t<META \tHTTP-EQUIV\t= \"keywords\"", "\t\t    CONTENT\t\t= \"" + app::SiteKeywords[0]});
    // Keyword 0 ends the CONTENT line, keywords 1 to 8 take a line each, and keyword 9 closes the
    // quote, so SiteKeywords needs at least ten entries.
    for (int i = 1; i < 9; ++i) lines.push_back(app::SiteKeywords[i]);
    // The onload handler receives the path prefix first, then the page's extra script.
    AddLines(lines,
           {app::SiteKeywords[9] + "\">", "", "\t<STYLE>", "\t<--",
            "\t\ta:link { color: #0030D0; font: 7.5pt arial; font-weight: none; text-decoration: underlined}",
            "\t\ta:visited { color: #0030D0; font: 7.5pt arial; font-weight: none; text-decoration: underlined }",
            "\t\ta:active { color: #0030D0; font: 7.5pt arial; font-weight: none; text-decoration: underlined }",
            "\t\ta:hover { color: #0030D0; font: 7.5pt arial; font-weight: none; text-decoration: none }",
            "\t\tbody { color: #000000; font: 7.5pt arial; font-weight: none; text-decoration: none }", "\t-->",
            "\t</STYLE>", "", "</HEAD>", "", CommentRule, "<!-- javascript classes required by this page -->",
            CommentRule, "", "<SCRIPT LANGUAGE\t= \"JavaScript\"",
            "\t\tSRC\t\t    = \"" + prefix + "harrowmark.js\">", "</SCRIPT>", "", CommentRule,
            "<!-- Begin HTML Body -->", CommentRule, "", "<BASEFONT   FACE = \"Arial\"", "\t\t\tSIZE = \"10pt\"",
            "\t\t\tCOLOR = \"BLACK\">", "", "<BODY \tBACKGROUND= \"\"", "\t\tBGCOLOR=\"WHITE\"", "\t\tTEXT=\"BLACK\"",
            "\t\tLINK=\"BLUE\"", "\t\tALINK=\"BLUE\"", "\t\tVLINK=\"NAVY\"", "\t\tTOPMARGIN=\"0\"",
            "\t\tLEFTMARGIN=\"0\"", "\t\tMARGINWIDTH=\"0\"", "\t\tMARGINHEIGHT=\"0\"",
            "\t\tOnLoad=\"SetRelativePath('" + prefix + "');LoadAll();" + items.OnLoadExtra + "\"", ">", "",
            CommentRule, "<!-- Entire Page in a Table -->", CommentRule, "", "<A NAME=\"Top\"></A>",
            "<TABLE\tWIDTH=100%", "\t\tHEIGHT=100%", "\t\tROWS=1", "\t\tCOLS=2", "\t\tCELLSPACING=0",
            "\t\tCELLPADDING=0", "\t\tBORDERCOLOR=\"GREEN\"", "\t\tBORDER=0>", "", "<TR>", "", "", "<!-- --- -->",
            "<!-- LHS -->", "<!-- --- -->", "<TD WIDTH=120 HEIGHT=1 VALIGN=TOP ALIGN=CENTER>", "", "\t<!-- Logo -->",
            "\t<BR>",
            "\t<IMG SRC=\"" + prefix +
                "Images/Harrowmark_Anim.gif\" WIDTH=80 HEIGHT=80 WRAP=1 ALIGN=TEXTTOP BORDERCOLOR=\"BLACK\" "
                "ALT=\"BCB Components rotating around DirectX\" BORDER=0>",
            "\t<BR>", "", "\t<!-- NavBar -->", "\t<BR>", NavButton(prefix, "Welcome", "Welcome to " + site),
            NavButton(prefix, "News", "Latest News"), "\t<P>", NavButton(prefix, "Tools", "Development Tools"),
            NavButton(prefix, "Demos", "Demo Applications"), NavButton(prefix, "Tutorials", "Step-by-Step Tutorials"),
            NavButton(prefix, "Reference", "Component Reference"), "\t<P>",
            NavButton(prefix, "Register", "Register Here!"), NavButton(prefix, "Downloads", "Available Downloads"),
            "\t<P>", NavButton(prefix, "FAQ", "Frequently Asked Questions"),
            NavButton(prefix, "Forums", "Discussion Forums"),
            NavButton(prefix, "Mailing_List", "Receive emails from " + site),
            NavButton(prefix, "Feedback", "Send us some Feedback"), "\t<P>",
            NavButton(prefix, "Links", "Links to other sites"),
            NavButton(prefix, "Site_Info", "Information about the " + site + " website"), "\t<BR>", "", "</TD>", "",
            "", "<!-- --- -->", "<!-- RHS -->", "<!-- --- -->", "<TD WIDTH=100% VALIGN=TOP ALIGN=LEFT><UL>", "",
            "\t<!-- Title -->", "\t<BR>",
            "\t<TABLE COLS=2 ROWS=3 WIDTH=90% HEIGHT=1 VALIGN=TOP ALIGN=LEFT CELLPADDING=0 CELLSPACING=0 "
            "BORDERCOLOR=\"GREEN\" BORDER=0>",
            "\t<TR>", "\t\t<TD WIDTH=75% ALIGN=LEFT>", "", "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"0030D0\"><B>"});
}

// Closes the title row with the splash image cell and opens the content cell in the page's content
// colour. Its font and bold tags stay open until AddPageFoot.
void AddContentStart(text::StringList& lines, const FrameItems& items) {
    const std::string& prefix = items.PathPrefix;
    AddLines(lines, {"\t\t<TD WIDTH=25% ALIGN=LEFT VALIGN=TOP>",
                   "\t\t\t<A HREF=\"" + prefix + "Welcome.htm\"><IMG WIDTH=200 HEIGHT=62 SRC=\"" + prefix +
                       "Images/Splash/Harrowmark_Splash_2.jpg\" BORDERCOLOR=\"0030D0\" BORDER=0  "
                       "ALT=\"Go to the Welcome Page\" ALIGN=CENTER></A>",
                   "\t\t</TD>", "\t</TR>", "", "\t<!-- ------- -->", "\t<!-- Content -->", "\t<!-- ------- -->",
                   "\t<TR>", "\t<TD COLSPAN=2 ALIGN=LEFT>",
                   "\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"" + items.ContentColour + "\"><B>", ""});
}

// The link targets are relative to the site root, so each one gets the page's prefix.
void AddPageFoot(text::StringList& lines, const FrameItems& items) {
    static const TextLink firstRow[] = {{"Welcome.htm", "Welcome"},     {"News.htm", "Latest News"},
                                        {"Tools.htm", "Tools"},         {"Demos.htm", "Demos"},
                                        {"Tutorials.htm", "Tutorials"}, {"Reference.htm", "Reference"},
                                        {"Register.htm", "Register"},   {"Downloads.htm", "Downloads"}};
    static const TextLink secondRow[] = {{"FAQ.htm", "FAQ"},
                                         {"Forums/Forum_Index.php3", "Forums"},
                                         {"Feedback.htm", "Feedback"},
                                         {"Mailing_List.htm", "Mailing List"},
                                         {"Links.htm", "Links"},
                                         {"Site_Info.htm", "Site Information"}};
    const std::string& prefix = items.PathPrefix;
    // First closes the content font, cell, row and inner table opened by AddContentStart and
    // AddPageHead, then the outer table.
    AddLines(lines, {"\t<!-- -------------- -->", "\t<!-- End of Content -->", "\t<!-- -------------- -->",
                   "    <BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR>",
                   "\t</B></FONT>", "\t</TD>", "\t</TR>", "\t</TABLE>", "", "</UL></TD>", "",
                   "<!-- ------------------------ -->", "<!-- End of Entire Page Table -->",
                   "<!-- ------------------------ -->", "</TR>", "</TABLE>", "<BR>", "", "<!-- ----------- -->",
                   "<!-- Page Footer -->", "<!-- ----------- -->", "<A NAME=\"Bottom\"></A>", "<CENTER>", "",
                   "\t<BR>", "\t<BR>", "\t<BR>", "\t<BR>", "", "\t<!-- Goto Top -->", "\t<A HREF=\"#Top\">Top</A>", "",
                   "\t<!-- ---------- -->", "\t<!-- Text Links -->", "\t<!-- ---------- -->", "\t<BR>",
                   "\t<HR WIDTH=90% COLOR=\"0030D0\">", "\t\t<FONT FACE=\"Arial\" SIZE=-3>"});
    AddTextLinkRow(lines, prefix, firstRow);
    lines.push_back("\t\t<BR>");
    AddTextLinkRow(lines, prefix, secondRow);
    // Shared start of both trademark lines; each one appends its own site address and closes the
    // anchor.
    const std::string trademarks = "<A HREF=\"" + prefix + "Copyright.htm#Trademarks\">Trademarks</A> of <A HREF=\"";
    // The year is read at write time, so pages written in different years show different years.
    AddLines(lines, {"\t</FONT>", "", "\t<!-- --------- -->", "\t<!-- Copyright -->", "\t<!-- --------- -->",
                   "\t<HR WIDTH=90% COLOR=\"0030D0\">", "\t<FONT FACE=\"ARIAL\" SIZE=-3 COLOR=\"NAVY\">",
                   "\t\tThis page is <A HREF=\"" + prefix + "Copyright.htm\">Copyright</A> &copy; " +
                       text::CurrentYearText() + " " + app::CompanyLine + ". All Rights Reserved.",
                   "\t\t<BR>",
                   "\t\tBorland C++ Builder, CBuilder, etc are " + trademarks + app::BorlandSiteAddress +
                       "\" TARGET=\"_new\">Borland Corporation</A>.",
                   "\t\t<BR>",
                   "\t\tDirectX, DirectDraw, Windows, etc are " + trademarks + app::MicrosoftSiteAddress +
                       "\" TARGET=\"_new\">Microsoft Corporation</A>.",
                   "\t</FONT>", "\t<HR WIDTH=90% COLOR=\"0030D0\">", "", "</CENTER>", "", CommentRule,
                   "<!-- End HTML Body -->", CommentRule, "", "</BODY>", "</HTML>", ""});
}

// Returns the text unchanged when it has none of the four characters. Otherwise each one is
// replaced: a<b & c gives a&lt;b &amp; c.
std::string HtmlEscaped(const std::string& text) {
    if (text.find_first_of("&<>\"") == std::string::npos) return text;
    std::string escaped;
    escaped.reserve(text.size() + 16);
    for (const char ch : text) {
        switch (ch) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += ch;
        }
    }
    return escaped;
}

std::string FileUrl(const std::string& path, const std::string& anchor) {
    // Path and anchor are percent-encoded separately so the # joining them stays literal; the
    // whole is then escaped for the attribute. For example, A&B.htm with anchor Methods gives
    // A&amp;B.htm#Methods.
    return HtmlEscaped(anchor.empty() ? UrlEncoded(path) : UrlEncoded(path) + "#" + UrlEncoded(anchor));
}

std::string HtmlLink(const std::string& file, const std::string& shown, const std::string& anchor) {
    return "<A HREF=\"" + FileUrl(file, anchor) + "\">" + HtmlEscaped(shown) + "</A>";
}

std::string SeeAlsoLink(const std::string& line) {
    // Turns a see-also line into its page file: TFoo::Run() becomes TFoo::Run().htm, then
    // TFoo_Run().htm, then TFoo_Run.htm, matching the member page's file name. A line without ::
    // such as TBar gives TBar.htm, an object page.
    return HtmlLink(text::ReplaceAll(text::ReplaceAll(line + ".htm", "::", "_"), "()", ""), line);
}

std::string MailLine(const std::string& request, const std::string& subject) {
    // The subject is escaped for the attribute; the request text is written as given.
    return "       \t\t" + request + " click: <A HREF=\"mailto:" + app::ContactMailAddress + "?subject=" +
           HtmlEscaped(subject) + "\">" + app::ContactMailAddress + "</A>.";
}

// Takes the text by value and returns the changed copy. The letters a to z become A to Z, and the
// listed high codes move by the offsets shown; every other byte, digits and punctuation included,
// is kept, so Flags gives FLAGS.
std::string AnsiUpperCase(std::string text) {
    for (char& ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7)) {
            ch = static_cast<char>(code - 32);
        } else if (code == 0x9A || code == 0x9C || code == 0x9E) {
            ch = static_cast<char>(code - 16);
        } else if (code == 0xFF) {
            ch = static_cast<char>(0x9F);
        }
    }
    return text;
}

// Each run of A to Z is set one size smaller, and every other character is upper-cased at full
// size. For example, TFoo gives TF in the smaller font followed by OO at full size.
std::string SmallCapsText(const std::string& text) {
    std::string result;
    bool inCapitals = false;
    for (const char ch : text) {
        if (ch >= 'A' && ch <= 'Z') {
            if (!inCapitals) result += "<FONT SIZE=-1>";
            result += ch;
            inCapitals = true;
        } else {
            if (inCapitals) result += "</FONT>";
            // Non-letters also pass through AnsiUpperCase and are then escaped, so :: and () come
            // out unchanged and & becomes &amp;.
            result += HtmlEscaped(AnsiUpperCase(std::string(1, ch)));
            inCapitals = false;
        }
    }
    // Closes the smaller font when the text ends on a capital.
    if (inCapitals) result += "</FONT>";
    return result;
}

}  // namespace vt::docs::html
