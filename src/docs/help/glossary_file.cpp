// The glossary file: one topic per glossary entry, in reference order, shown
// in the Glossary window; the targets of the descriptions' glossary popups.
#include "docs/help/help_topics.h"
#include "docs/help/help_writers.h"
#include "generation/code_run.h"
#include "platform/fs/paths.h"

namespace vt::docs::help {

// The file is chosen only when the glossary check box is ticked, the reference and keyword lists
// exist and the glossary has at least one entry. The index lists are not required here. The query
// reads only Glossary_Index, since it only has to tell whether the table is empty, and it is
// closed again so that GenerateGlossaryHLP can requery it.
bool GlossaryFileInRun(HelpRun& run) {
    if (!run.GlossaryFileChosen()) return false;
    const std::array<bool, 4> present = run.GlossaryListsPresent();
    if (!present[0] || !present[1]) return false;
    data::Requery(run.GlossaryQuery, {"select Glossary_Index from Glossary"});
    const bool entries = !run.GlossaryQuery.IsEmpty();
    run.GlossaryQuery.Close();
    return entries;
}

// A refused output folder counts as holding no glossary file, so only a file that a writable
// folder really holds counts from an earlier run.
bool GlossaryFileAfterRun(HelpRun& run) {
    if (GlossaryFileInRun(run)) return true;
    const text::Folder folder = HelpOutputFolder(run);
    return !folder.Refused() && fs::FileExists(folder.Path() + kGlossaryFile);
}

void GenerateGlossaryHLP(HelpRun& run) {
    run.AddStatus("Generating RTF Glossary Files");
    run.ShowProgress("Generating RTF Glossary Files", ui::colors::Green);
    const std::array<bool, 4> present = run.GlossaryListsPresent();
    // Only references and keywords are required to go on. When either is missing, every absent
    // list is reported, the index lists included, and nothing is written.
    if (!present[0] || !present[1]) {
        const char* const messages[] = {"No glossary references", "No glossary keywords",
                                        "No glossary references index", "No glossary keywords index"};
        for (int i = 0; i < 4; ++i) {
            if (!present[i]) run.ShowMessage(messages[i]);
        }
        return;
    }
    StringList lines;
    data::Query& glossary = run.GlossaryQuery;
    // Sorting by reference and then by index gives the topics in reference order, and the browse
    // numbers follow that same order.
    data::Requery(glossary, {"select * from Glossary", " order by Glossary_Reference, Glossary_Index"});
    if (!glossary.IsEmpty()) {
        AddGlossaryFileHeader(lines);
        int counter = 0;
        // Each entry becomes one topic closed by a page break. The counter starts at 0, so the
        // first topic browses as "Glossary:" plus 0 padded to at least three digits.
        for (glossary.First(); !glossary.Eof(); glossary.Next()) {
            const std::string r = glossary.FieldByName("Glossary_Reference").AsString();
            const std::string context = ContextString(r);
            // Passing r as the self reference keeps an entry from putting a popup to itself into
            // its own description.
            const std::string description =
                run.LinkDescription(glossary.FieldByName("Glossary_Description").AsString(), r);
            lines.insert(lines.end(),
                         {Footnote('@', "[SECTION: Glossary Reference: " + r + "]"), Footnote('K', context),
                          Footnote('A', context), Footnote('#', context), Footnote('$', context + " Glossary Reference"),
                          Footnote('>', "Glossary"), Footnote('+', "Glossary:" + BrowseNumber(counter++)), "",
                          "{\\f0\\fs15\\par\\pard\\f0\\fs24\\b\\cf2 " + RtfEscaped(r) + "}", "",
                          "{\\f0\\fs15\\par}{\\f0\\fs1\\pard\\par\\brdrb\\par\\pard}{\\f0\\fs15\\par}", "",
                          "{\\par\\pard\\plain\\f0\\fs20 " + description + "}", "", "{\\par}", "{\\page}"});
        }
        // This brace closes the "{\rtf1" group that the header left open.
        lines.push_back("}");
        // An empty glossary writes nothing, so any file an earlier run left stays in the folder.
        SaveHelpFile(run, lines, kGlossaryFile);
    }
    glossary.Close();
}

}  // namespace vt::docs::help
