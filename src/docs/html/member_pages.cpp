// The pages of an object's properties, methods, events and callbacks: one
// page per listed member with its declaration, linked description, flags or
// parameters with their flags, see-also links and links to its neighbours.
#include <algorithm>

#include "docs/html/description_links.h"
#include "docs/html/html_pages.h"
#include "docs/html/member_kinds.h"
#include "docs/html/neighbours.h"
#include "docs/html/page_frame.h"
#include "text/line_wrap.h"

namespace vt::docs::html {

namespace {

// The horizontal rule drawn above and below each section heading.
const std::string Rule = "\t<BR><HR WIDTH=100% COLOR=\"0030D0\">";
// Four non-breaking spaces written after a link to keep it apart from the link that follows on the
// rendered line.
const std::string Gap = "&nbsp;&nbsp;&nbsp;&nbsp;";
// Indent for the declaration lines in the page header.
const std::string Code = "                ";

// The bold blue name that heads a flag or parameter.
std::string NameHeading(const std::string& name) {
    // The name is escaped, so a name holding < or & still shows as written. The heading ends with
    // its own line break.
    return "<B><FONT COLOR=\"0030D0\">" + HtmlEscaped(name) + "</FONT></B><BR>";
}

// Whether a member's page has a Flags or Parameters section.
bool HasDetails(const MemberRecord& member, MemberKind kind) {
    // A property gets a Flags section when it counts any flags or carries duplicate-flags text. A
    // method, event or callback gets a Parameters section only when its parameter count is above
    // zero.
    if (kind == MemberKind::Property) return member.flags > 0 || !member.duplicateFlags.empty();
    return member.parameters > 0;
}

// The flags and parameters an object's member pages of one kind show, each
// table read once for the object, and only when a page shows it.
class PageDetails {
public:
    // Built once per object and kind, before any page is written, so each table is read at most
    // once however many pages there are. The object index comes from the objects query's current
    // record, so that query must stand on the object whose members these are.
    PageDetails(const HtmlRun& run, MemberKind kind, const std::vector<const MemberRecord*>& pages) {
        const auto showsDetails = [&](const MemberRecord* page) { return HasDetails(*page, kind); };
        // When no page will show a details section, every group stays empty and no table is read.
        if (std::none_of(pages.begin(), pages.end(), showsDetails)) return;
        const std::int64_t objectIndex = run.ObjectsQuery.FieldByName("Object_Index").AsInteger();
        // Properties need only their flags. The other kinds read their parameters, ordered by the
        // kind's ParamOrder field, and the flags of those parameters.
        if (kind == MemberKind::Property) {
            propertyFlags_ = ReadPropertyFlags(run.FlagsQuery, objectIndex, "PropertyFlag_Name");
            return;
        }
        parameters_ = ReadParameters(run.ParamsQuery, kind, objectIndex, NamesOf(kind).ParamOrder);
        // The flag name field is the kind's parameter prefix followed by Flag_Name.
        parameterFlags_ =
            ReadParameterFlags(run.FlagsQuery, kind, objectIndex, TableNamesOf(kind).paramPrefix + "Flag_Name");
    }

    // Lookups use the member's index; parameter flags are keyed by the routine's index and the
    // parameter's index together.
    const std::vector<FlagRecord>& PropertyFlags(std::int64_t property) const { return propertyFlags_.Of(property); }
    const std::vector<ParameterRecord>& Parameters(std::int64_t routine) const { return parameters_.Of(routine); }
    const std::vector<FlagRecord>& ParameterFlags(std::int64_t routine, std::int64_t parameter) const {
        return parameterFlags_.Of({routine, parameter});
    }

private:
    // Only the groups for the kind given at construction are filled; the others stay empty.
    PropertyFlagGroups propertyFlags_;
    ParameterGroups parameters_;
    ParameterFlagGroups parameterFlags_;
};

// One member's page.
class MemberPage {
public:
    // Everything is held by reference, so the run, names, member, neighbours, details and line
    // list must outlive the page; GenerateMemberPagesHTML builds and writes each page within one
    // expression. self_ is the qualified name used in the title, header and link text: for
    // example, object TFoo and method Run give TFoo::Run().
    MemberPage(const HtmlRun& run, const MemberKindNames& kind, const MemberRecord& member,
               const Neighbours& neighbours, const PageDetails& details, text::StringList& lines)
        : run_(run), kind_(kind), member_(member), neighbours_(neighbours), details_(details), lines_(lines),
          object_(run.Field(run.ObjectsQuery, "Object_Name")), brackets_(kind.HasBrackets ? "()" : ""),
          self_(object_ + "::" + member.name + brackets_), hasDetails_(HasDetails(member, kind.Kind)),
          detailsAnchor_(IsProperty() ? "Flags" : "Parameters") {}

    // Lines are assembled in frame order: head, title cell, content start, body sections, foot.
    // The page is then saved as Object_Member.htm in the sub-project folder, e.g. TFoo_Run.htm,
    // the same name SeeAlsoLink derives from TFoo::Run().
    void Write() {
        const std::string& name = member_.name;
        const FrameItems items{object_ + "_" + name + ".htm", self_ + "  Reference", "noindex,nofollow", "../../",
                               "", "0030D0"};
        // The list is shared by every page of the run, so it is emptied before each page.
        lines_.clear();
        AddPageHead(lines_, items);
        AddTitleCell();
        AddContentStart(lines_, items);
        AddHeader();
        AddDescription();
        // At most one details section is written, chosen by kind.
        if (hasDetails_ && IsProperty()) AddFlags();
        if (hasDetails_ && !IsProperty()) AddParameters();
        if (!member_.seeAlso.empty()) AddSeeAlso();
        AddPageFoot(lines_, items);
        run_.Save(lines_, run_.SubProjectFolder(), object_ + "_" + name + ".htm");
    }

private:
    bool IsProperty() const { return kind_.Kind == MemberKind::Property; }
    void Add(std::initializer_list<std::string_view> lines) { AddLines(lines_, lines); }

    // Fills the title cell that the page head leaves open; the logo image is named after the
    // object, so all member pages of one object show that object's logo.
    void AddTitleCell() {
        Add({"\t\t\t    <FONT SIZE=-1>C</FONT>OMPONENT", "\t\t\t    <FONT SIZE=-1>R</FONT>EFERENCE", "\t\t\t</B></FONT>",
             "\t\t\t<HR WIDTH=95% COLOR=\"0030D0\">", "", "\t\t\t<BR>",
             "\t\t\t<A HREF=\"#Description\"><IMG SRC=\"" + FileUrl("Images/" + object_ + "_Logo.gif") +
                 "\" ALIGN=TOP ALT=\"Go to the description\" BORDER=0></A>",
             "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"0030D0\"><B>", "\t\t\t&nbsp;&nbsp;",
             "\t\t\t" + SmallCapsText(self_), "            </B></FONT>", "\t\t\t<P>", "\t\t</TD>"});
    }

    void AddHeader() {
        // The back link points at the object page's section for this kind, e.g. TFoo.htm#Methods.
        Add({"\t\t\t[ " + HtmlLink(object_ + ".htm", object_, kind_.Anchor) + " ]" + Gap});
        // Next is listed before previous, and a missing neighbour leaves its link out. Neighbour
        // names get the kind's brackets so they read like this page's own title.
        if (!neighbours_.Next.empty()) {
            Add({"        [ next: " + HtmlLink(object_ + "_" + neighbours_.Next + ".htm", neighbours_.Next + brackets_) +
                 " ]" + Gap});
        }
        if (!neighbours_.Previous.empty()) {
            Add({"        [ prev: " +
                 HtmlLink(object_ + "_" + neighbours_.Previous + ".htm", neighbours_.Previous + brackets_) + " ]"});
        }
        // The declaration block: the member's location line, then its definition with known names
        // turned into links.
        Add({"\t\t\t<P>", "\t\t\t<FONT COLOR=\"NAVY\">", Code + member_.location + "<BR>",
             Code + "&nbsp;&nbsp;&nbsp;&nbsp;", Code + run_.LinkedDefinition(member_.definition),
             "\t\t\t</FONT>", "", "\t\t\t<BR>", "\t\t\t<UL TYPE=circle>",
             "\t\t            <LI><A HREF=\"#Description\">Description</A></LI>"});
        // The section list names only the sections this page will write, using the same tests as
        // Write.
        if (hasDetails_) {
            Add({(IsProperty() ? "                    " : "            ") + std::string("<LI><A HREF=\"#") +
                 detailsAnchor_ + "\">" + detailsAnchor_ + "</A></LI>"});
        }
        if (!member_.seeAlso.empty()) {
            Add({(IsProperty() ? "\t\t            " : "            ") +
                 std::string("<LI><A HREF=\"#SeeAlso\">See Also</A></LI>")});
        }
        Add({"\t\t\t</UL>", "", "\t\t\t<P>", "\t\t<FONT COLOR=\"NAVY\">",
             MailLine("If you would like to submit additions or improvements to this page,",
                      "Component Reference - update attached - " + run_.SubProjectName() + "::" + self_),
             "\t\t    <BR>", "\t\t</FONT>", ""});
    }

    // Comment, anchor, ruled heading, the links to the other sections, and the font.
    // The description's link to the details ends with a gap, the see-also section's does not.
    void AddSectionHead(const std::string& comment, const std::string& anchor, const std::string& heading,
                        bool linkDetails, bool linkSeeAlso, const std::string& detailsGap = "") {
        // Every section starts with a link back to the top, ahead of its links to the other
        // sections.
        Add({"    <!-- " + comment + " -->", "    <A NAME=\"" + anchor + "\"></A>", Rule, "\t" + heading, Rule,
             "\t<A HREF=\"#Top\">Top</A>" + Gap});
        if (linkDetails) Add({"\t<A HREF=\"#" + detailsAnchor_ + "\">" + detailsAnchor_ + "</A>" + detailsGap});
        if (linkSeeAlso) Add({"\t<A HREF=\"#SeeAlso\">See Also</A>"});
        Add({"    <P>", "    <FONT FACE=\"Arial\" SIZE=-3 COLOR=\"NAVY\">"});
    }

    void AddDescription() {
        AddSectionHead("Description", "Description", "DESCRIPTION", hasDetails_, !member_.seeAlso.empty(), Gap);
        const std::string description = run_.Linked(member_.description, self_);
        // Property pages keep each line of the text on one page line; the
        // others write one word per line.
        if (IsProperty()) {
            text::AddPrefixedText(lines_, description, 0, "    ", "    ");
        } else {
            text::AddWrappedText(lines_, description, 0, "    ", "    ");
        }
        Add({"    </FONT>", "    <BR>", "    <BR>", ""});
    }

    void AddDetailsHead() {
        // A details section links onward only to See Also. Its heading is the anchor in capitals,
        // FLAGS or PARAMETERS.
        AddSectionHead(detailsAnchor_, detailsAnchor_, AnsiUpperCase(detailsAnchor_), false,
                       !member_.seeAlso.empty());
        Add({"        <UL>"});
    }

    void AddDetailsEnd() { Add({"        </UL>", "    </FONT>", "    <BR>", "    <BR>", ""}); }

    void AddFlags() {
        AddDetailsHead();
        // Flags are looked up by the member's FlagsOwner index, not by its own index.
        for (const FlagRecord& flag : details_.PropertyFlags(member_.FlagsOwner())) {
            Add({"        " + NameHeading(flag.name), run_.Linked(flag.description, self_), "        <P>"});
        }
        AddDetailsEnd();
    }

    void AddParameters() {
        AddDetailsHead();
        // Each parameter is followed by its own flags, nested one list deeper.
        for (const ParameterRecord& parameter : details_.Parameters(member_.index)) {
            Add({"    " + NameHeading(parameter.name), run_.Linked(parameter.description, self_), "    <P>"});
            AddParameterFlags(details_.ParameterFlags(member_.index, parameter.index));
        }
        AddDetailsEnd();
    }

    void AddParameterFlags(const std::vector<FlagRecord>& flags) {
        if (flags.empty()) return;
        Add({"    <UL>"});
        for (const FlagRecord& flag : flags) {
            // Parameter flag texts are not passed through the linker; each newline only gains a
            // line break so the text keeps its lines on the page.
            Add({"    " + NameHeading(flag.name), text::ReplaceAll(flag.description, "\n", "<BR>\n"), "    <P>"});
        }
        Add({"    </UL>"});
    }

    void AddSeeAlso() {
        AddSectionHead("See Also", "SeeAlso", "SEE ALSO", hasDetails_, false);
        Add({"        <UL>"});
        // A see-also text that cannot be split into lines yields no links, and blank lines are
        // skipped. SeeAlsoLink maps each remaining line to a page file.
        for (const std::string& line : text::TextToLines(member_.seeAlso).value_or(text::StringList{})) {
            if (!line.empty()) Add({"         " + SeeAlsoLink(line) + "<BR>"});
        }
        // Reuses the details end to close the list and the font.
        AddDetailsEnd();
    }

    const HtmlRun& run_;
    const MemberKindNames& kind_;
    const MemberRecord& member_;
    const Neighbours& neighbours_;
    const PageDetails& details_;
    text::StringList& lines_;
    // The constructor builds self_ from object_ and brackets_, and reads kind_ for detailsAnchor_.
    // Members are initialised in declaration order, so moving these declarations above the ones
    // they read would use them before they are set.
    std::string object_, brackets_, self_;
    bool hasDetails_;
    std::string detailsAnchor_;
};

}  // namespace

void GenerateMemberPagesHTML(const HtmlRun& run, MemberKind kind, const std::vector<MemberRecord>& members,
                             text::StringList& lines) {
    // Only documented members get pages, and neighbours come from this filtered list, so next and
    // previous links skip undocumented members. The pages keep the order in which members arrive.
    std::vector<const MemberRecord*> documented;
    for (const MemberRecord& member : members) {
        if (member.Documented()) documented.push_back(&member);
    }
    // Built before the loop so the tables are read once for all pages of this kind.
    const PageDetails details(run, kind, documented);
    for (std::size_t at = 0; at < documented.size(); ++at) {
        // The first page has no previous page and the last has no next one; with a single page
        // both are empty.
        const Neighbours neighbours{at > 0 ? documented[at - 1]->name : "",
                                    at + 1 < documented.size() ? documented[at + 1]->name : ""};
        MemberPage(run, NamesOf(kind), *documented[at], neighbours, details, lines).Write();
    }
}

}  // namespace vt::docs::html
