// The glossary pages of the current sub-project: an index that lists every
// entry, and one page per entry with its linked description and links to the
// neighbouring entries not marked Do_Not_Generate.
#include "docs/html/html_pages.h"
#include "docs/html/neighbours.h"
#include "docs/html/page_frame.h"
#include "generation/code_run.h"
#include "text/line_wrap.h"

namespace vt::docs::html {

namespace {

// Indentation that leads the lines written under the mail line, including the entry list.
const std::string MailIndent = "       \t\t";

// Spaces become underscores for file names and links: "Object Index" gives "Object_Index" and the
// file "Glossary_Object_Index.htm".
std::string PageReferenceOf(const std::string& reference) { return text::ReplaceAll(reference, " ", "_"); }

// Index and entry pages share the same frame values apart from file name and title.
FrameItems GlossaryFrame(const std::string& fileName, const std::string& title) {
    return {fileName, title, "noindex,nofollow", "../../../", "", "NAVY"};
}

// Walks GlossaryQuery from First to Eof and leaves it there, which is why GenerateGlossaryHTML
// requeries before writing the entry pages.
void AddIndexPage(const HtmlRun& run, text::StringList& lines) {
    const std::string subProject = run.SubProjectName();
    const FrameItems items = GlossaryFrame("Glossary.htm", "Glossary");
    AddPageHead(lines, items);
    lines.insert(lines.end(), {"\t\t\t    <FONT SIZE=-1>G</FONT>LOSSARY", "\t\t\t    <FONT SIZE=-1>R</FONT>EFERENCES",
                               "\t\t\t    <FONT SIZE=-1>L</FONT>IST", "\t\t\t</B></FONT>",
                               "\t\t\t<HR WIDTH=95% COLOR=\"0030D0\">", "            <BR>",
                               "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"NAVY\"><B>",
                               "            Below you will find the complete list of " + HtmlEscaped(subProject) +
                                   " glossary references.",
                               "            </B></FONT>", "\t\t</TD>", ""});
    AddContentStart(lines, items);
    // The mail subject joins the sub-project name and the request, e.g.
    // "Core::Add_New_Glossary_Reference".
    lines.insert(lines.end(),
                 {MailLine("If you would like to add a new reference,", subProject + "::Add_New_Glossary_Reference"),
                  MailIndent + "<BR>", MailIndent + "<BR>", "", MailIndent + "<UL TYPE=circle>"});
    data::Query& query = run.GlossaryQuery;
    for (query.First(); !query.Eof(); query.Next()) {
        const std::string reference = run.Field(query, "Glossary_Reference");
        // The link text shows the reference as written; only the file name uses the underscored
        // form.
        lines.push_back("            <LI>" + HtmlLink("Glossary_" + PageReferenceOf(reference) + ".htm", reference) +
                        "</LI>");
    }
    lines.push_back(MailIndent + "</UL>");
    AddPageFoot(lines, items);
}

// Writes the page of the record GlossaryQuery stands on; the neighbours are found beforehand and
// arrive already in page form.
void AddEntryPage(const HtmlRun& run, text::StringList& lines, const Neighbours& neighbours) {
    data::Query& query = run.GlossaryQuery;
    const std::string subProject = run.SubProjectName();
    const std::string reference = run.Field(query, "Glossary_Reference");
    const std::string pageReference = PageReferenceOf(reference);
    // The page title is the underscored form, while the heading and lead sentence use the
    // reference as written.
    const FrameItems items = GlossaryFrame("Glossary_" + pageReference + ".htm", pageReference);
    const std::string rule = "\t        <BR><HR WIDTH=100% COLOR=\"0030D0\">";
    AddPageHead(lines, items);
    lines.insert(lines.end(), {"\t\t\t    <FONT SIZE=-1>G</FONT>LOSSARY", "\t\t\t    <FONT SIZE=-1>R</FONT>EFERENCE",
                               "\t\t\t</B></FONT>", "\t\t\t<HR WIDTH=95% COLOR=\"0030D0\">", "            <BR>",
                               "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"NAVY\"><B>",
                               "            Below you will find the glossary reference for '" +
                                   HtmlEscaped(reference) + "'",
                               "            </B></FONT>", "\t\t</TD>", ""});
    AddContentStart(lines, items);
    lines.insert(lines.end(),
                 {MailLine("If you would like to submit additions or improvements to this page,",
                           subProject + "::Glossary_" + pageReference),
                  MailIndent + "<BR>", MailIndent + "<BR>", "            <!-- Description -->",
                  "            <A NAME=\"Description\"></A>", rule, "\t\t\t<FONT FACE=\"Arial\" SIZE=-3 COLOR=\"0030D0\"><B>",
                  "\t\t\t" + SmallCapsText(reference), "            </B></FONT>", rule,
                  "\t\t\t[ " + HtmlLink("../../../Reference.htm", subProject, subProject) +
                      " ]&nbsp;&nbsp;&nbsp;&nbsp;"});
    // Neighbour names come in page form, so underscores turn back into spaces for the link text:
    // "Object_Index" shows as "Object Index", and a reference holding its own underscores shows
    // them as spaces too.
    const auto shown = [](const std::string& neighbour) { return text::ReplaceAll(neighbour, "_", " "); };
    // Each neighbour link is left out when that neighbour is empty; next is written before prev.
    if (!neighbours.Next.empty()) {
        lines.push_back("        [ next: " + HtmlLink("Glossary_" + neighbours.Next + ".htm", shown(neighbours.Next)) +
                        " ]&nbsp;&nbsp;&nbsp;&nbsp;");
    }
    if (!neighbours.Previous.empty()) {
        lines.push_back("        [ prev: " +
                        HtmlLink("Glossary_" + neighbours.Previous + ".htm", shown(neighbours.Previous)) + " ]");
    }
    lines.insert(lines.end(), {"    <P>", "    <FONT FACE=\"Arial\" SIZE=-3 COLOR=\"NAVY\">"});
    // The glossary links name their sibling pages; object and member pages
    // lie one folder up.
    std::string description = run.Linked(run.Field(query, "Glossary_Description"), reference, "../");
    // The glossary links come back as "Glossary/Glossary_X.htm"; this page already lives in the
    // Glossary folder, so dropping the prefix leaves "Glossary_X.htm".
    description = text::ReplaceAll(description, "Glossary/", "");
    text::AddPrefixedText(lines, description, 0, "    ", "    ");
    lines.insert(lines.end(), {"    </FONT>", "    <BR>", "    <BR>", ""});
    AddPageFoot(lines, items);
}

}  // namespace

// Writes the index page, then one page per entry, in reference order, into the sub-project's
// Glossary folder.
void GenerateGlossaryHTML(const HtmlRun& run) {
    run.AddStatus("Generating HTML Glossary Files");
    run.ShowProgress("Generating HTML Glossary Files");
    // The glossary's lists come and go together, so either all four are missing or none.
    if (run.Glossary == nullptr) {
        for (const char* missing : {"No glossary references", "No glossary keywords", "No glossary references index",
                                    "No glossary keywords index"}) {
            run.ShowMessage(missing);
        }
        return;
    }
    // Built on SubProjectFolder, so it is refused in the same way when SubProject_Name is not a
    // plain file name.
    const text::Folder folder = run.SubProjectFolder().Append("Glossary\\");
    data::Query& query = run.GlossaryQuery;
    // Ordering by reference fixes both the index list order and which entries count as neighbours.
    const text::StringList sql = {"select * from Glossary", " order by Glossary_Reference"};
    text::StringList lines;
    data::Requery(query, sql);
    // No index page for an empty glossary; the entry loop below then writes nothing either.
    if (query.RecordCount() > 0) {
        AddIndexPage(run, lines);
        run.Save(lines, folder, "Glossary.htm");
    }
    // Save takes lines by const reference and leaves them as they are, so they are cleared before
    // the entry pages append to them.
    lines.clear();
    // Requeried because the index page left the cursor at Eof.
    data::Requery(query, sql);
    for (query.First(); !query.Eof(); query.Next()) {
        const Neighbours neighbours = FindNeighboursBy(
            query, [&](data::DataSet& set) { return PageReferenceOf(run.Field(set, "Glossary_Reference")); });
        AddEntryPage(run, lines, neighbours);
        run.Save(lines, folder, "Glossary_" + PageReferenceOf(run.Field(query, "Glossary_Reference")) + ".htm");
        // Each entry page starts from an empty list, since AddEntryPage only appends.
        lines.clear();
    }
    // Closes the query once every page is written.
    query.Close();
}

}  // namespace vt::docs::html
