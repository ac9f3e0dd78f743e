// The frame every HTML documentation page shares: the document head and left
// navigation column (PageHead), the splash cell that opens the content
// (ContentStart) and the footer (PageFoot), plus the small-capitals headings.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/text_helpers.h"

namespace vt::docs::html {

// What differs between the kinds of page.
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

// Runs of capitals one font size up, everything else upper-cased:
// "MyWidgets" -> "<FONT SIZE=-1>M</FONT>Y<FONT SIZE=-1>W</FONT>IDGETS".
std::string SmallCapsText(const std::string& text);

// Upper-cases letters of the Windows-1252 character set, accented ones too.
std::string AnsiUpperCase(std::string text);

}  // namespace vt::docs::html
