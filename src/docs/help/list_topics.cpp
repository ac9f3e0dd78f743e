// The shared frame of link lists and see-also lists.
#include "docs/help/list_topics.h"

namespace vt::docs::help {

// The page break makes each list its own topic. There are no K or A footnotes, so lists are not
// indexed. The logo is the object logo read from ObjectsQuery's current row.
void AddListTopicHead(const HelpRun& run, const ListTopic& topic, StringList& out) {
    out.insert(out.end(), {kPageBreak, "", Footnote('@', topic.section), Footnote('#', topic.context),
                           Footnote('$', topic.title), Footnote('>', topic.window), kSpacer});
    AppendLogo(run, run.ObjectsQuery.FieldByName("Object_Name").AsString() + "_Logo.txt", out);
    out.push_back(TitleLine(topic.heading));
    out.insert(out.end(), topic.backLines.begin(), topic.backLines.end());
    AddBarEnd(out);
}

void AddSeeAlsoRows(const std::string& seeAlso,
                    const std::function<std::string(const std::string&, const std::string&)>& row,
                    StringList& out) {
    // If no value comes back, nothing is written. Empty lines are skipped, so "A", "", "B" gives
    // two rows.
    const std::optional<StringList> lines = text::TextToLines(seeAlso);
    if (!lines) return;
    for (const std::string& line : *lines) {
        if (!line.empty()) out.push_back(row(line, ReferencedTopic(line)));
    }
}

std::string SeeAlsoRow(const std::string& line, const std::string& target) {
    return Jump("\\f0\\fs20", line, target, "Main") + "{\\par}";
}

}  // namespace vt::docs::help
