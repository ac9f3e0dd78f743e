// The shared frame of the member topics and of their see-also lists.
#include "docs/help/member_topics.h"

#include "docs/help/list_topics.h"

namespace vt::docs::help {

// Two empty lines come before the page break. With no definitions, the Definition block holds only
// the location paragraph. Each definition is followed by a spacer.
void AddMemberTopic(const HelpRun& run, const MemberTopic& topic, StringList& out) {
    out.insert(out.end(), {"", "", kPageBreak, Footnote('@', topic.section), Footnote('K', topic.keywords),
                           Footnote('A', topic.aKeywords), Footnote('#', topic.context), Footnote('$', topic.title),
                           Footnote('>', "Main"), Footnote('+', topic.browse), kSpacer});
    AppendLogo(run, run.ObjectsQuery.FieldByName("Object_Name").AsString() + "_Logo.txt", out);
    out.push_back(TitleLine(topic.heading));
    NavigationBar bar;
    bar.components = topic.components;
    bar.objectJump = true;
    bar.seeAlsoTarget = topic.seeAlsoTarget;
    AddNavigationBar(run, bar, out);
    out.insert(out.end(), {SectionHeading("Definition"), kSpacer, BodyParagraph(topic.location)});
    for (const std::string& definition : topic.definitions) {
        out.push_back(IndentedParagraph(definition));
        out.push_back(kSpacer);
    }
    out.insert(out.end(), {SectionHeading("Description"), kSpacer, BodyParagraph(topic.description), kSpacer});
}

void AddMemberSeeAlso(const HelpRun& run, const MemberSeeAlso& list, StringList& out) {
    // A member's see-also list always opens in Links, under the heading "See Also:", with backLine
    // as its only back line.
    AddListTopicHead(run, {list.section, list.context, list.title, "Links", "See Also:", {list.backLine}},
                     out);
    AddSeeAlsoRows(list.seeAlso, list.row, out);
}

std::string NextBrowse(const HelpRun& run, const std::string& group) {
    // Post-increment returns the current number and then raises it. For group "Grid_Properties"
    // and counter 2, the text is "Grid_Properties:" + BrowseNumber(2) and the counter becomes 3.
    return group + ":" + BrowseNumber(run.HelpTopicCounter++);
}

}  // namespace vt::docs::help
