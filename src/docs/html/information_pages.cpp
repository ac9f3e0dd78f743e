// The information pages of the project and of the current sub-project: a
// title cell with a table of contents and five sections filled from memos,
// whose HTML goes onto the page as the user wrote it.
#include "docs/html/html_pages.h"
#include "docs/html/page_frame.h"
#include "text/line_wrap.h"

namespace vt::docs::html {

namespace {

// Full-width rule written above and below each section heading.
const std::string Rule = "    \t<HR WIDTH=100% COLOR=\"#0030D0\">";
const std::string Indent = "        ";
// Two of these end each section.
const std::string SectionEnd = "    \t<BR>";

// The record the page is written for, read through its field names.
struct InformationRecord {
    // Map and the four section memos go onto the page without escaping; the name is escaped where
    // it appears as page text.
    std::string Name, Version, Map, Overview, MainFeatures, CoreFunctionality, FourthSection, Registration;
    // Also picks the fourth section's anchor, the title cell's extra <BR>, and whether the last
    // section gets navigation links.
    bool IsProject;  // the sub-project page calls its fourth section "Components"
};

// Puts a <BR> before every "Note:" so each note starts a new line: "Fast. Note: beta" becomes
// "Fast. <BR>Note: beta".
void AddMemoLines(text::StringList& lines, const std::string& memo) {
    text::AddPrefixedText(lines, text::ReplaceAll(memo, "Note:", "<BR>Note:"), 0, Indent, Indent);
}

// The table of contents links to the five section anchors; the fourth entry always reads
// "Component Libraries", and only its anchor follows IsProject.
void AddTitleCell(text::StringList& lines, const InformationRecord& record) {
    lines.insert(lines.end(),
                 {"\t\t\t" + SmallCapsText(record.Name), "\t\t\t<FONT SIZE=-1>I</FONT>NFORMATION", "\t\t\t</B></FONT>",
                  "\t\t\t<HR WIDTH=95% COLOR=\"0030D0\">", "            <BR>",
                  "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"NAVY\"><B>",
                  "            Below you will find information about the " + HtmlEscaped(record.Name) + " v" +
                      record.Version,
                  "            <UL TYPE=circle>", "                <A HREF=\"#Overview\">Overview</A><BR>",
                  "                <A HREF=\"#MainFeatures\">Main Features</A><BR>",
                  std::string("                <A HREF=\"#") + (record.IsProject ? "Libraries" : "Components") +
                      "\">Component Libraries</A><BR>",
                  "                <A HREF=\"#CoreFunctionality\">Core Functionality</A><BR>",
                  "                <A HREF=\"#MoreInfo\">More Information</A><BR>", "            </UL>"});
    if (record.IsProject) lines.push_back("            <BR>");
    lines.insert(lines.end(), {"            </B></FONT>", "\t\t</TD>", ""});
}

// Comment, anchor, ruled heading and navigation of a section.
void AddSectionHead(text::StringList& lines, const std::string& comment, const std::string& anchor,
                    const std::string& heading, const std::string& next, const std::string& previous) {
    lines.insert(lines.end(), {Indent + "<!-- " + comment + " -->", Indent + "<A NAME=\"" + anchor + "\">", Rule,
                               heading, Rule, Indent + "<A HREF=\"#Top\">Top</A>&nbsp;&nbsp;&nbsp;&nbsp;"});
    if (!next.empty()) {
        lines.push_back(Indent + "<A HREF=\"#" + next + "\">Next</A>" +
                        (previous.empty() ? "" : "&nbsp;&nbsp;&nbsp;&nbsp;"));
    }
    if (!previous.empty()) lines.push_back(Indent + "<A HREF=\"#" + previous + "\">Prev</A>");
    lines.insert(lines.end(), {Indent + "<BR>", Indent + "<BR>"});
}

// The sections chain Overview, MainFeatures, CoreFunctionality, the fourth section and MoreInfo;
// each next and previous passed below must equal an anchor written here, or its link leads nowhere
// on the page.
void AddBody(text::StringList& lines, const InformationRecord& record) {
    const std::string name = HtmlEscaped(record.Name);
    const std::string upperName = HtmlEscaped(AnsiUpperCase(record.Name));
    const std::string fourth = record.IsProject ? "Libraries" : "Components";
    AddSectionHead(lines, "Overview", "Overview", Indent + "OVERVIEW OF THE " + upperName, "MainFeatures", "");
    // For a record named "Core" the bar image is "Images/Core_Bar.gif" with USEMAP "#Core_Bar";
    // the record's Map text follows it unescaped.
    lines.push_back(Indent + "<A HREF=\"../Tools.htm\"><IMG SRC=\"" + FileUrl("Images/" + record.Name + "_Bar.gif") +
                    "\" USEMAP=\"#" + name + "_Bar\" WIDTH=550 HEIGHT=56 BORDER=0></A>");
    text::AddPrefixedText(lines, record.Map, 0, Indent, Indent);
    lines.insert(lines.end(), {Indent + "<BR>", Indent + "<BR>"});
    AddMemoLines(lines, record.Overview);
    // The Overview section alone ends with an extra empty line.
    lines.insert(lines.end(), {SectionEnd, SectionEnd, ""});

    AddSectionHead(lines, "Main Features", "MainFeatures", "    \tMAIN FEATURES OF THE " + upperName,
                   "CoreFunctionality", "Overview");
    AddMemoLines(lines, record.MainFeatures);
    lines.insert(lines.end(), {SectionEnd, SectionEnd});

    AddSectionHead(lines, "Core Functionality", "CoreFunctionality", "    \tCORE FUNCTIONALITY OF THE " + upperName,
                   fourth, "MainFeatures");
    AddMemoLines(lines, record.CoreFunctionality);
    lines.insert(lines.end(), {SectionEnd, SectionEnd});

    // On the project page the fourth section is anchored "Libraries" and headed "LIBRARIES OF THE
    // ..."; on the sub-project page it is "Components".
    AddSectionHead(lines, fourth, fourth, "    \t" + AnsiUpperCase(fourth) + " OF THE " + upperName, "MoreInfo",
                   "CoreFunctionality");
    AddMemoLines(lines, record.FourthSection);
    lines.insert(lines.end(), {SectionEnd, SectionEnd});

    // The last section has a single rule and no heading; only the project
    // page gives it navigation links.
    lines.insert(lines.end(), {Indent + "<!-- More Info -->", Indent + "<A NAME=\"MoreInfo\">", Rule});
    // The Prev link targets "Libraries", the fourth section's anchor on the project page.
    if (record.IsProject) {
        lines.insert(lines.end(), {Indent + "<A HREF=\"#Top\">Top</A>&nbsp;&nbsp;&nbsp;&nbsp;",
                                   Indent + "<A HREF=\"#Libraries\">Prev</A>", Indent + "<BR>", Indent + "<BR>"});
    }
    AddMemoLines(lines, record.Registration);
    lines.insert(lines.end(), {SectionEnd, SectionEnd});
}

// Builds the page as head, title cell, content start, body and foot, then saves it as
// "<Name>_Information.htm" directly in the HTML directory.
void WriteInformationPage(const HtmlRun& run, const InformationRecord& record, const std::string& heading) {
    run.AddStatus(heading);
    run.ShowProgress(heading);
    const FrameItems items{record.Name + "_Information.htm", record.Name + " Information", "index,nofollow", "../",
                           "SetDefault('Reference');", "NAVY"};
    text::StringList lines;
    AddPageHead(lines, items);
    AddTitleCell(lines, record);
    AddContentStart(lines, items);
    AddBody(lines, record);
    AddPageFoot(lines, items);
    run.Save(lines, run.HtmlDirectory() + "\\", record.Name + "_Information.htm");
}

}  // namespace

// The braced values follow InformationRecord's field order, so the two must stay in step; the
// project's fourth section comes from Project_Libraries.
void GenerateProjectHTML(const HtmlRun& run) {
    data::Table& project = run.ProjectsTable;
    const auto field = [&](const char* name) { return run.Field(project, name); };
    WriteInformationPage(run,
                         {field("Project_Name"), field("Project_Version"), field("Project_MAP"),
                          field("Project_Overview"), field("Project_MainFeatures"), field("Project_CoreFunctionality"),
                          field("Project_Libraries"), field("Project_Registration"), true},
                         "Generating HTML Project Files");
}

// Reads the current SubProjectsTable record; its fourth section comes from SubProject_Components
// and its core functionality from SubProject_CoreFunct.
void GenerateSubProjectHTML(const HtmlRun& run) {
    data::Table& subProject = run.SubProjectsTable;
    const auto field = [&](const char* name) { return run.Field(subProject, name); };
    WriteInformationPage(run,
                         {field("SubProject_Name"), field("SubProject_Version"), field("SubProject_MAP"),
                          field("SubProject_Overview"), field("SubProject_MainFeatures"),
                          field("SubProject_CoreFunct"), field("SubProject_Components"),
                          field("SubProject_Registration"), false},
                         "Generating HTML Sub-Project Files");
}

}  // namespace vt::docs::html
