// The object file: the object topic with its definition and description,
// followed by the link lists, the see-also list and the member topics.
#include "docs/help/help_topics.h"
#include "docs/help/help_writers.h"

namespace vt::docs::help {

// Everything is read from ObjectsQuery's current row, and run.Logos is emptied for each object
// file. The Objects browse number is HelpObjectOrdinal, which the walk sets to the object's
// position in name order, counting skipped rows too.
void GenerateObjectHLP(HelpRun& run) {
    data::Query& object = run.ObjectsQuery;
    const std::string o = object.FieldByName("Object_Name").AsString();
    const std::string ancestor = object.FieldByName("Object_Ancestor").AsString();
    const std::string seeAlso = object.FieldByName("See_Also").AsString();
    run.Logos.clear();
    StringList lines;
    AddObjectFileHeader(lines);
    lines.insert(lines.end(), {Footnote('@', "[SECTION: Object: " + o + "]"), Footnote('K', o),
                               Footnote('A', o + "_Object;" + o), Footnote('#', o), Footnote('$', o + " Component"),
                               Footnote('>', "Main"), Footnote('+', "Objects:" + BrowseNumber(run.HelpObjectOrdinal)),
                               kSpacer});
    AppendLogo(run, o + "_Logo.txt", lines);
    lines.push_back(TitleLine(o));
    NavigationBar bar;
    // The see-also jump is set only for a non-empty See_Also, and its target matches the context
    // GenerateObjectSeeAlsoLinksHLP writes.
    if (!seeAlso.empty()) bar.seeAlsoTarget = o + "_See_Also";
    AddNavigationBar(run, bar, lines);
    lines.insert(lines.end(), {SectionHeading("Definition"), kSpacer});
    const std::string head = "\\b0   class ";
    // For "Grid" with ancestor "TControl", the BCB1 line ends "BCB1:\b0   class Grid : public
    // TControl\par}". The BCB3 to BCB5 lines put "PACKAGE " before "Grid".
    const std::string tail = RtfEscaped(o + " : public " + ancestor) + "\\par}";
    lines.push_back("{\\f0\\fs20\\b     BCB1:" + head + tail);
    for (const char* version : {"BCB3:", "BCB4:", "BCB5:"}) {
        lines.push_back(std::string("{\\f0\\fs20\\b     ") + version + head + "PACKAGE " + tail);
    }
    lines.insert(lines.end(), {kSpacer, SectionHeading("Description"), kSpacer,
                               BodyParagraph(run.LinkDescription(object.FieldByName("Object_Description").AsString(), o)),
                               kSpacer});
    // The members are read once, ordered by name then key, and shared by all nine writers.
    const ListedMembers members =
        ReadListedMembers(run, object.FieldByName("Object_Index").AsInteger(), MemberOrder::NameThenKey);
    // This order fixes the topic order in the file: four link lists, the object's see-also list,
    // then the property, method, event and callback topics.
    for (ObjectTopicWriter writer :
         {GenerateObjectPropertyLinksHLP, GenerateObjectMethodLinksHLP, GenerateObjectEventLinksHLP,
          GenerateObjectCallbackLinksHLP, GenerateObjectSeeAlsoLinksHLP, GenerateObjectPropertiesHLP,
          GenerateObjectMethodsHLP, GenerateObjectEventsHLP, GenerateObjectCallbacksHLP}) {
        writer(run, members, lines);
    }
    // The closing brace ends the file before it is saved as "<Object_Name>.rtf".
    lines.push_back("}");
    SaveHelpFile(run, lines, o + ".rtf");
}

}  // namespace vt::docs::help
