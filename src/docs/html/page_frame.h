// The frame every HTML documentation page shares: the document head and left
// navigation column (PageHead), the splash cell that opens the content
// (ContentStart) and the footer (PageFoot), plus the small-capitals headings.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/text_helpers.h"

namespace vt::docs::html {

// What differs between the kinds of page. The file name and title are plain
// texts (record names among them); the frame escapes them.
struct FrameItems {
    std::string PageFileName;
    std::string PageTitle;
    std::string RobotsValue = "noindex,nofollow";
    std::string PathPrefix = "../../";
    std::string OnLoadExtra;
    std::string ContentColour = "0030D0";
};

// Appends the lines; each is copied once, also one made for the call.
void AddLines(text::StringList& lines, std::initializer_list<std::string_view> more);

// Ends with the opening font line of the page's title cell.
void AddPageHead(text::StringList& lines, const FrameItems& items);
void AddContentStart(text::StringList& lines, const FrameItems& items);
// Ends with an empty line, so the file ends with an empty line.
void AddPageFoot(text::StringList& lines, const FrameItems& items);

// A plain text as HTML shows it, in an element or an attribute value: "&",
// "<", ">" and '"' written as entities. Record names go into the pages
// through this; texts the author wrote as HTML go in as they are.
std::string HtmlEscaped(const std::string& text);

// The relative URL of a file, with `anchor` after a "#" when it is not
// empty, as an attribute value: every byte a URL cannot carry as it is
// (blanks, '"', '#', '%', '?', bytes above 127 and the like) percent-encoded,
// then the result entity-escaped. Both are plain texts; "/" separates folders.
std::string FileUrl(const std::string& path, const std::string& anchor = "");

// "<A HREF=\"" + FileUrl(file, anchor) + "\">" + shown + "</A>", all plain texts.
std::string HtmlLink(const std::string& file, const std::string& shown, const std::string& anchor = "");

// The link of a see-also line ("Obj", "Obj::Prop", "Obj::Method()") to its
// page beside the object pages.
std::string SeeAlsoLink(const std::string& line);

// A mail link to the site's contact address after `request`, its subject a
// plain text.
std::string MailLine(const std::string& request, const std::string& subject);

// Runs of capitals one font size up, everything else upper-cased; the text is
// plain: "MyWidgets" -> "<FONT SIZE=-1>M</FONT>Y<FONT SIZE=-1>W</FONT>IDGETS".
std::string SmallCapsText(const std::string& text);

// Upper-cases letters of the Windows-1252 character set, accented ones too.
std::string AnsiUpperCase(std::string text);

}  // namespace vt::docs::html
