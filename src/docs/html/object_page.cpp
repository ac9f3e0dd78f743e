// The reference page of one object: title block, links to the sub-project and
// the neighbouring objects, class lines, section list, linked description,
// member lists and see-also links; then the object's member pages.
#include "docs/html/html_pages.h"
#include "docs/html/member_kinds.h"
#include "docs/html/neighbours.h"
#include "docs/html/page_frame.h"
#include "text/line_wrap.h"

namespace vt::docs::html {

namespace {

const std::string Rule = "\t<BR><HR WIDTH=100% COLOR=\"0030D0\">";
const std::string Gap = "&nbsp;&nbsp;&nbsp;&nbsp;";

// Which sections the object page writes. Has is indexed by the integer value of MemberKind, the
// same index NamesOf uses into MemberKinds.
struct Sections {
    bool Has[4];  // by MemberKind
    bool HasSeeAlso;
};

// Maps an access label to the word in its logo image name, e.g. public: gives Public_Logo.gif. Any
// other label gives an empty word and so _Logo.gif.
std::string LocationWord(const std::string& location) {
    if (location == "__published:") return "Published";
    if (location == "public:") return "Public";
    if (location == "protected:") return "Protected";
    return "";
}

// Writes Top, then one link per present section in MemberKinds order, then See Also. Every link
// except See Also ends with a gap.
void AddLinkBar(text::StringList& lines, const Sections& sections) {
    lines.push_back("\t<A HREF=\"#Top\">Top</A>" + Gap);
    for (const MemberKindNames& kind : MemberKinds) {
        if (sections.Has[static_cast<int>(kind.Kind)]) {
            lines.push_back("\t<A HREF=\"#" + kind.Anchor + "\">" + kind.Anchor + "</A>" + Gap);
        }
    }
    if (sections.HasSeeAlso) lines.push_back("\t<A HREF=\"#SeeAlso\">See Also</A>");
}

// Every section on the object page repeats the full link bar under its heading.
void AddSectionHead(text::StringList& lines, const std::string& comment, const std::string& anchor,
                    const std::string& heading, const Sections& sections) {
    lines.insert(lines.end(), {"    <!-- " + comment + " -->", "    <A NAME=\"" + anchor + "\"></A>", Rule,
                               "\t" + heading, Rule});
    AddLinkBar(lines, sections);
    lines.insert(lines.end(), {"    <P>", "    <FONT FACE=\"Arial\" SIZE=-3 COLOR=\"NAVY\">"});
}

// Closes a section. Its leading blank line pairs with the blank pushed after the member and
// see-also heads; the description skips it.
const text::StringList SectionEnd = {"", "    </FONT>", "    <BR>", "    <BR>", ""};

void AddMemberList(const MemberKindNames& kind, const std::vector<MemberRecord>& members,
                   const std::string& objectName, text::StringList& lines) {
    // The routines' links end with a blank.
    const std::string linkEnd = kind.Kind == MemberKind::Property ? "" : " ";
    for (const MemberRecord& member : members) {
        const std::string page = objectName + "_" + member.name + ".htm";
        // Each member gets a logo link and a name link to the same page, e.g. TFoo_Run.htm, the
        // file MemberPage::Write saves.
        lines.insert(lines.end(), {"    &nbsp;&nbsp;<A HREF=\"" + FileUrl(page) + "\"><IMG SRC=\"../../Images/" +
                                       LocationWord(member.location) + "_Logo.gif\" BORDER=0 ALIGN=TEXTTOP ALT=\"" +
                                       member.location + "\"></A>",
                                   "    &nbsp;" + HtmlLink(page, member.name) + linkEnd, "    <BR>"});
    }
}

void AddTitleCell(text::StringList& lines, const std::string& name) {
    lines.insert(lines.end(),
                 {"\t\t\t    <FONT SIZE=-1>C</FONT>OMPONENT", "\t\t\t    <FONT SIZE=-1>R</FONT>EFERENCE",
                  "\t\t\t</B></FONT>", "\t\t\t<HR WIDTH=95% COLOR=\"0030D0\">", "", "\t\t\t<BR>",
                  "\t\t\t<A HREF=\"#Description\"><IMG SRC=\"" + FileUrl("Images/" + name + "_Logo.gif") +
                      "\" ALIGN=TOP ALT=\"Go to the description\" BORDER=0></A>",
                  "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"0030D0\"><B>", "\t\t\t&nbsp;&nbsp;",
                  "\t\t\t" + SmallCapsText(name), "            </B></FONT>", "\t\t\t<P>", "\t\t</TD>"});
}

}  // namespace

void GenerateObjectHTML(const HtmlRun& run) {
    data::Query& object = run.ObjectsQuery;
    // FindNeighbours steps the objects query and returns it to this record. The fields read below,
    // and the object index the member pages read, therefore still come from this object.
    const Neighbours neighbours = FindNeighbours(object, "Object_Name");
    const std::string name = run.Field(object, "Object_Name");
    // members is indexed by MemberKind as an int, the same way as sections.Has.
    const ListedMembers members =
        ReadListedMembers(run, object.FieldByName("Object_Index").AsInteger(), MemberOrder::Name);
    const std::string subProject = run.SubProjectName();
    const std::string seeAlso = run.Field(object, "See_Also");
    // Sections follow the object's stored counts, not the member lists just read.
    const Sections sections{{object.FieldByName("Num_Properties").AsInteger() > 0,
                             object.FieldByName("Num_Methods").AsInteger() > 0,
                             object.FieldByName("Num_Events").AsInteger() > 0,
                             object.FieldByName("Num_Callbacks").AsInteger() > 0},
                            !seeAlso.empty()};
    // The ../../ prefix makes every frame link point two folders up.
    const FrameItems items{name + ".htm", name + " Reference", "noindex,nofollow", "../../", "", "0030D0"};

    text::StringList lines;
    AddPageHead(lines, items);
    AddTitleCell(lines, name);
    AddContentStart(lines, items);
    lines.push_back("\t\t\t[ " + HtmlLink("../../Reference.htm", subProject, subProject) + " ]" + Gap);
    if (!neighbours.Next.empty()) {
        lines.push_back("\t\t    [ next: " + HtmlLink(neighbours.Next + ".htm", neighbours.Next) + " ]" + Gap);
    }
    if (!neighbours.Previous.empty()) {
        lines.push_back("           [ prev: " + HtmlLink(neighbours.Previous + ".htm", neighbours.Previous) + " ]");
    }
    // The name is escaped once, for both class lines.
    const std::string shownName = HtmlEscaped(name);
    lines.insert(lines.end(),
                 {"\t\t</B><FONT SIZE=+0>", "\t\t\t<P>",
                  "\t\t\t<CODE><B>class</B> " + shownName + " : <B>public</B> TComponent</CODE>", "\t\t        <BR>",
                  "\t\t        <CODE><B>class</B> <B>PACKAGE</B> " + shownName + " : <B>public</B> TComponent</CODE>",
                  "\t\t        <BR>", "\t\t</FONT><B>", "", "\t\t\t<BR>", "\t\t\t<UL TYPE=circle>",
                  "\t\t            <LI><A HREF=\"#Description\">Description</A></LI>"});
    for (const MemberKindNames& kind : MemberKinds) {
        if (sections.Has[static_cast<int>(kind.Kind)]) {
            lines.push_back("\t\t            <LI><A HREF=\"#" + kind.Anchor + "\">" + kind.Anchor + "</A></LI>");
        }
    }
    if (sections.HasSeeAlso) lines.push_back("\t\t            <LI><A HREF=\"#SeeAlso\">See-Also's</A></LI>");
    lines.insert(lines.end(),
                 {"\t\t\t</UL>", "", "\t\t\t<P>", "\t\t<FONT COLOR=\"NAVY\">",
                  MailLine("If you would like to submit additions or improvements to this page,",
                           "Component Reference - update attached - " + subProject + "::" + name),
                  "\t\t    <BR>", "\t\t</FONT>", ""});

    AddSectionHead(lines, "Description", "Description", "DESCRIPTION", sections);
    // The description keeps each line of the stored text on its own page line, with known names
    // linked.
    text::AddPrefixedText(lines, run.Linked(run.Field(object, "Object_Description"), name), 0, "    ", "    ");
    // Skips SectionEnd's first, blank line, since no blank was added after the description head.
    lines.insert(lines.end(), SectionEnd.begin() + 1, SectionEnd.end());

    for (const MemberKindNames& kind : MemberKinds) {
        if (!sections.Has[static_cast<int>(kind.Kind)]) continue;
        // The HTML comment reads, for example, Method Links; the anchor and heading read Methods
        // and METHODS.
        AddSectionHead(lines, kind.Singular + " Links", kind.Anchor, AnsiUpperCase(kind.Anchor), sections);
        lines.push_back("");
        AddMemberList(kind, members[static_cast<int>(kind.Kind)], name, lines);
        lines.insert(lines.end(), SectionEnd.begin(), SectionEnd.end());
    }
    if (sections.HasSeeAlso) {
        AddSectionHead(lines, "See Also Links", "SeeAlso", "SEE ALSO", sections);
        lines.push_back("");
        for (const std::string& line : text::TextToLines(seeAlso).value_or(text::StringList{})) {
            if (!line.empty()) lines.push_back("    " + SeeAlsoLink(line) + "<BR>");
        }
        lines.insert(lines.end(), SectionEnd.begin(), SectionEnd.end());
    }
    AddPageFoot(lines, items);
    // The object page is saved before any member page is written.
    run.Save(lines, run.SubProjectFolder(), name + ".htm");

    // The line list is passed on for reuse; each member page clears it before writing. The run
    // decides which kinds get pages.
    for (const MemberKindNames& kind : MemberKinds) {
        if (run.MemberPagesWanted(kind.Kind)) {
            GenerateMemberPagesHTML(run, kind.Kind, members[static_cast<int>(kind.Kind)], lines);
        }
    }
}

}  // namespace vt::docs::html
