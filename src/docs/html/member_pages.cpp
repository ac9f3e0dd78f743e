// The pages of an object's properties, methods, events and callbacks: one
// page per listed member with its declaration, linked description, flags or
// parameters with their flags, see-also links and links to its neighbours.
#include "app/settings.h"
#include "docs/html/description_links.h"
#include "docs/html/html_pages.h"
#include "docs/html/member_kinds.h"
#include "docs/html/neighbours.h"
#include "docs/html/page_frame.h"
#include "generation/code_run.h"
#include "text/line_wrap.h"

namespace vt::docs::html {

namespace {

const std::string Rule = "\t<BR><HR WIDTH=100% COLOR=\"0030D0\">";
const std::string Gap = "&nbsp;&nbsp;&nbsp;&nbsp;";
const std::string Code = "                ";

std::string Decimal(data::DataSet& set, const std::string& field) {
    return std::to_string(set.FieldByName(field).AsInteger());
}

// One member's page, built from the current record of the kind's query.
class MemberPage {
public:
    MemberPage(const HtmlRun& run, const MemberKindNames& kind, text::StringList& lines)
        : run_(run), kind_(kind), lines_(lines), member_(MemberQuery(run, kind.Kind)),
          object_(run.Field(run.ObjectsQuery, "Object_Name")),
          objectIndex_(Decimal(run.ObjectsQuery, "Object_Index")), name_(Field(kind.Prefix + "_Name")),
          brackets_(kind.HasBrackets ? "()" : ""), self_(object_ + "::" + name_ + brackets_),
          seeAlso_(Field("See_Also")) {
        if (IsProperty()) {
            hasDetails_ = member_.FieldByName("Num_Flags").AsInteger() > 0 || !Field("Duplicate_Flags").empty();
        } else {
            hasDetails_ = member_.FieldByName("Num_Parameters").AsInteger() > 0;
        }
        detailsAnchor_ = IsProperty() ? "Flags" : "Parameters";
    }

    void Write() {
        const Neighbours neighbours = FindNeighbours(member_, kind_.Prefix + "_Name");
        const FrameItems items{object_ + "_" + name_ + ".htm", self_ + "  Reference", "noindex,nofollow", "../../",
                               "", "0030D0"};
        lines_.clear();
        AddPageHead(lines_, items);
        AddTitleCell();
        AddContentStart(lines_, items);
        AddHeader(neighbours);
        AddDescription();
        if (hasDetails_ && IsProperty()) AddFlags();
        if (hasDetails_ && !IsProperty()) AddParameters();
        if (!seeAlso_.empty()) AddSeeAlso();
        AddPageFoot(lines_, items);
        run_.Save(lines_, run_.SubProjectFolder(), object_ + "_" + name_ + ".htm");
    }

private:
    bool IsProperty() const { return kind_.Kind == MemberKind::Property; }
    std::string Field(const std::string& name) const { return run_.Field(member_, name); }
    void Add(std::initializer_list<std::string> lines) { lines_.insert(lines_.end(), lines); }

    void AddTitleCell() {
        Add({"\t\t\t    <FONT SIZE=-1>C</FONT>OMPONENT", "\t\t\t    <FONT SIZE=-1>R</FONT>EFERENCE", "\t\t\t</B></FONT>",
             "\t\t\t<HR WIDTH=95% COLOR=\"0030D0\">", "", "\t\t\t<BR>",
             "\t\t\t<A HREF=\"#Description\"><IMG SRC=\"Images/" + object_ +
                 "_Logo.gif\" ALIGN=TOP ALT=\"Go to the description\" BORDER=0></A>",
             "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"0030D0\"><B>", "\t\t\t&nbsp;&nbsp;",
             "\t\t\t" + SmallCapsText(self_), "            </B></FONT>", "\t\t\t<P>", "\t\t</TD>"});
    }

    void AddHeader(const Neighbours& neighbours) {
        Add({"\t\t\t[ <A HREF=\"" + object_ + ".htm#" + kind_.Anchor + "\">" + object_ + "</A> ]" + Gap});
        if (!neighbours.Next.empty()) {
            Add({"        [ next: <A HREF=\"" + object_ + "_" + neighbours.Next + ".htm\">" + neighbours.Next +
                 brackets_ + "</A> ]" + Gap});
        }
        if (!neighbours.Previous.empty()) {
            Add({"        [ prev: <A HREF=\"" + object_ + "_" + neighbours.Previous + ".htm\">" +
                 neighbours.Previous + brackets_ + "</A> ]"});
        }
        const std::string definition = Field(IsProperty() ? "Property_Definition" : "H_Definition");
        Add({"\t\t\t<P>", "\t\t\t<FONT COLOR=\"NAVY\">", Code + Field(kind_.Prefix + "_Location") + "<BR>",
             Code + "&nbsp;&nbsp;&nbsp;&nbsp;", Code + run_.LinkedDefinition(definition),
             "\t\t\t</FONT>", "", "\t\t\t<BR>", "\t\t\t<UL TYPE=circle>",
             "\t\t            <LI><A HREF=\"#Description\">Description</A></LI>"});
        if (hasDetails_) {
            Add({(IsProperty() ? "                    " : "            ") + std::string("<LI><A HREF=\"#") +
                 detailsAnchor_ + "\">" + detailsAnchor_ + "</A></LI>"});
        }
        if (!seeAlso_.empty()) {
            Add({(IsProperty() ? "\t\t            " : "            ") +
                 std::string("<LI><A HREF=\"#SeeAlso\">See Also</A></LI>")});
        }
        Add({"\t\t\t</UL>", "", "\t\t\t<P>", "\t\t<FONT COLOR=\"NAVY\">",
             "       \t\tIf you would like to submit additions or improvements to this page, click: <A "
             "HREF=\"mailto:" +
                 app::ContactMailAddress + "?subject=Component Reference - update attached - " +
                 run_.SubProjectName() + "::" + self_ + "\">" + app::ContactMailAddress + "</A>.",
             "\t\t    <BR>", "\t\t</FONT>", ""});
    }

    // Comment, anchor, ruled heading, the links to the other sections, and the font.
    // The description's link to the details ends with a gap, the see-also section's does not.
    void AddSectionHead(const std::string& comment, const std::string& anchor, const std::string& heading,
                        bool linkDetails, bool linkSeeAlso, const std::string& detailsGap = "") {
        Add({"    <!-- " + comment + " -->", "    <A NAME=\"" + anchor + "\"></A>", Rule, "\t" + heading, Rule,
             "\t<A HREF=\"#Top\">Top</A>" + Gap});
        if (linkDetails) Add({"\t<A HREF=\"#" + detailsAnchor_ + "\">" + detailsAnchor_ + "</A>" + detailsGap});
        if (linkSeeAlso) Add({"\t<A HREF=\"#SeeAlso\">See Also</A>"});
        Add({"    <P>", "    <FONT FACE=\"Arial\" SIZE=-3 COLOR=\"NAVY\">"});
    }

    void AddDescription() {
        AddSectionHead("Description", "Description", "DESCRIPTION", hasDetails_, !seeAlso_.empty(), Gap);
        const std::string description = run_.Linked(Field(kind_.Prefix + "_Description"), self_);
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
        AddSectionHead(detailsAnchor_, detailsAnchor_, AnsiUpperCase(detailsAnchor_), false, !seeAlso_.empty());
        Add({"        <UL>"});
    }

    void AddDetailsEnd() { Add({"        </UL>", "    </FONT>", "    <BR>", "    <BR>", ""}); }

    void AddFlags() {
        AddDetailsHead();
        const std::string owner =
            Field("Duplicate_Flags").empty() ? Decimal(member_, "Property_Index") : Decimal(member_, "Duplicate_Flags_Index");
        data::Query& flags = run_.FlagsQuery;
        data::Requery(flags, {"select * from PropertyFlags", " where Object_Index=" + objectIndex_,
                              " and Property_Index=" + owner, " and Do_Not_Generate=0", " order by PropertyFlag_Name"});
        for (flags.First(); !flags.Eof(); flags.Next()) {
            Add({"        <B><FONT COLOR=\"0030D0\">" + run_.Field(flags, "PropertyFlag_Name") + "</FONT></B><BR>",
                 run_.Linked(run_.Field(flags, "PropertyFlag_Description"), self_), "        <P>"});
        }
        flags.Close();
        AddDetailsEnd();
    }

    void AddParameters() {
        AddDetailsHead();
        const std::string& param = kind_.ParamPrefix;
        const std::string memberIndex = " and " + kind_.Prefix + "_Index=" + Decimal(member_, kind_.Prefix + "_Index");
        text::StringList sql = {"select * from " + kind_.Prefix + "Parameters", " where Object_Index=" + objectIndex_,
                                memberIndex, " and Do_Not_Generate=0"};
        if (kind_.Kind == MemberKind::Method) sql.push_back(" and Must_Be=0");
        sql.push_back(" order by " + kind_.ParamOrder);
        data::Query& params = run_.ParamsQuery;
        data::Requery(params, sql);
        for (params.First(); !params.Eof(); params.Next()) {
            Add({"    <B><FONT COLOR=\"0030D0\">" + run_.Field(params, param + "_Name") + "</FONT></B><BR>",
                 run_.Linked(run_.Field(params, param + "_Desc"), self_), "    <P>"});
            AddParameterFlags(memberIndex, Decimal(params, param + "_Index"));
        }
        params.Close();
        AddDetailsEnd();
    }

    void AddParameterFlags(const std::string& memberIndex, const std::string& paramIndex) {
        const std::string flag = kind_.ParamPrefix + "Flag";
        data::Query& flags = run_.FlagsQuery;
        data::Requery(flags, {"select * from " + kind_.Prefix + "ParameterFlags", " where Object_Index=" + objectIndex_,
                              memberIndex, " and " + kind_.ParamPrefix + "_Index=" + paramIndex,
                              " and Do_Not_Generate=0", " order by " + flag + "_Name"});
        if (flags.RecordCount() > 0) {
            Add({"    <UL>"});
            for (flags.First(); !flags.Eof(); flags.Next()) {
                Add({"    <B><FONT COLOR=\"0030D0\">" + run_.Field(flags, flag + "_Name") + "</FONT></B><BR>",
                     text::ReplaceAll(run_.Field(flags, flag + "_Desc"), "\n", "<BR>\n"), "    <P>"});
            }
            Add({"    </UL>"});
        }
        flags.Close();
    }

    void AddSeeAlso() {
        AddSectionHead("See Also", "SeeAlso", "SEE ALSO", hasDetails_, false);
        Add({"        <UL>"});
        for (const std::string& line : text::TextToLines(seeAlso_).value_or(text::StringList{})) {
            if (line.empty()) continue;
            const std::string target = text::ReplaceAll(text::ReplaceAll(line + ".htm", "::", "_"), "()", "");
            Add({"         <A HREF=\"" + target + "\">" + line + "</A><BR>"});
        }
        AddDetailsEnd();
    }

    const HtmlRun& run_;
    const MemberKindNames& kind_;
    text::StringList& lines_;
    data::Query& member_;
    std::string object_, objectIndex_, name_, brackets_, self_, seeAlso_;
    bool hasDetails_ = false;
    std::string detailsAnchor_;
};

}  // namespace

void GenerateMemberPagesHTML(const HtmlRun& run, MemberKind kind, text::StringList& lines) {
    const MemberKindNames& names = NamesOf(kind);
    const std::string location = names.Prefix + "_Location";
    data::Query& query = MemberQuery(run, kind);
    data::Requery(
        query, {"select * from " + names.Table, " where Object_Index=" + Decimal(run.ObjectsQuery, "Object_Index"),
                " and Do_Not_Generate=0",
                " and (" + location + "='__published:' or " + location + "='public:' or " + location + "='protected:')",
                " order by " + names.Prefix + "_Name"});
    for (query.First(); !query.Eof(); query.Next()) MemberPage(run, names, lines).Write();
    query.Close();
}

}  // namespace vt::docs::html
