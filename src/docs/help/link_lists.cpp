// The object's link lists, one per member kind, listing the members that are
// neither private nor left out as jumps to their topics, and its see-also list.
#include "docs/help/help_writers.h"
#include "docs/help/list_topics.h"
#include "generation/code_run.h"

namespace vt::docs::help {

namespace {

struct MemberKind {
    const char* table;     // also the SQL table
    const char* location;  // location field
    const char* name;      // name field
    const char* key;       // breaks ties between equal names
    const char* label;     // "Property", ...
    const char* plural;    // "Properties", ...
    const char* window;    // where the list opens when reached without a window
};

std::string LocationLogo(const std::string& location) {
    if (location == "__published:") return "Published_Logo.txt";
    if (location == "public:") return "Public_Logo.txt";
    if (location == "protected:") return "Protected_Logo.txt";
    return "_Logo.txt";
}

void AddLinkList(HelpRun& run, data::Query& query, const MemberKind& kind, StringList& lines, StringList& scratch) {
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    const std::string index = std::to_string(run.ObjectsQuery.FieldByName("Object_Index").AsInteger());
    data::Requery(query, {std::string("select * from ") + kind.table, " where Object_Index=" + index,
                          std::string(" and ") + kind.location + "<>'private:'", " and Do_Not_Generate=0",
                          std::string(" order by ") + kind.name + ", " + kind.key});
    if (!query.IsEmpty()) {
        const std::string plural = kind.plural;
        AddListTopicHead(run,
                         {"[SECTION: Object " + std::string(kind.label) + " Links: " + o + "]", o + "_" + plural,
                          o + " " + plural, kind.window, plural + ":",
                          {Jump("\\f0\\fs15", o, o, "Main") + " ", "{\\f0\\fs15      \\ul legend}{\\v Legend} "}},
                         scratch, lines);
        for (query.First(); !query.Eof(); query.Next()) {
            AppendLogo(run, LocationLogo(query.FieldByName(kind.location).AsString()), scratch, lines);
            const std::string n = query.FieldByName(kind.name).AsString();
            lines.push_back(Jump("\\f0\\fs20", n, o + "::" + n, "Main") + "{\\par}");
        }
    }
    query.Close();
}

}  // namespace

void GenerateObjectPropertyLinksHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    AddLinkList(run, run.PropertiesQuery,
                {"Properties", "Property_Location", "Property_Name", "Property_Index", "Property", "Properties", "Links"}, lines,
                scratch);
}

void GenerateObjectMethodLinksHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    AddLinkList(run, run.MethodsQuery, {"Methods", "Method_Location", "Method_Name", "Method_Index", "Method", "Methods", "Main"},
                lines, scratch);
}

void GenerateObjectEventLinksHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    AddLinkList(run, run.EventsQuery, {"Events", "Event_Location", "Event_Name", "Event_Index", "Event", "Events", "Main"}, lines,
                scratch);
}

void GenerateObjectCallbackLinksHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    AddLinkList(run, run.CallbacksQuery,
                {"Callbacks", "Callback_Location", "Callback_Name", "Callback_Index", "Callback", "Callbacks", "Main"}, lines, scratch);
}

void GenerateObjectSeeAlsoLinksHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    const std::string seeAlso = run.ObjectsQuery.FieldByName("See_Also").AsString();
    if (!text::TextToLines(seeAlso)) return;
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    AddListTopicHead(run,
                     {"[SECTION: Object See-Also Links: " + o + "]", o + "_See_Also", o + " - See_Also", "Links",
                      "See Also:", {Jump("\\f0\\fs15", o, o, "Main") + " "}},
                     scratch, lines);
    AddSeeAlsoRows(seeAlso, SeeAlsoRow, lines);
}

}  // namespace vt::docs::help
