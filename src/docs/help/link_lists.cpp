// The object's link lists, one per member kind, listing the members that are
// neither private nor left out as jumps to their topics, and its see-also list.
#include "docs/help/help_writers.h"
#include "docs/help/list_topics.h"

namespace vt::docs::help {

namespace {

// One link list is described by its ListedMembers bucket, the words used in its section, context
// and title strings, and the window its '>' footnote names.
struct LinkListKind {
    MemberKind kind;
    const char* label;   // "Property", ...
    const char* plural;  // "Properties", ...
    const char* window;  // where the list opens when reached without a window
};

// Any label other than the three known ones, including an empty one, yields "_Logo.txt".
std::string LocationLogo(const std::string& location) {
    if (location == "__published:") return "Published_Logo.txt";
    if (location == "public:") return "Public_Logo.txt";
    if (location == "protected:") return "Protected_Logo.txt";
    return "_Logo.txt";
}

// The object name comes from ObjectsQuery's current row. An empty bucket writes nothing at all,
// not even the page break. For object "Grid" with properties, the context is "Grid_Properties" and
// the title "Grid Properties". The back lines are a jump to the object and a hidden link to
// Legend.
void AddLinkList(HelpRun& run, const ListedMembers& members, const LinkListKind& list, StringList& lines) {
    const std::vector<MemberRecord>& listed = members[static_cast<std::size_t>(list.kind)];
    if (listed.empty()) return;
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    const std::string plural = list.plural;
    AddListTopicHead(run,
                     {"[SECTION: Object " + std::string(list.label) + " Links: " + o + "]", o + "_" + plural,
                      o + " " + plural, list.window, plural + ":",
                      {Jump("\\f0\\fs15", o, o, "Main") + " ", "{\\f0\\fs15      \\ul legend}{\\v Legend} "}}, lines);
    for (const MemberRecord& member : listed) {
        AppendLogo(run, LocationLogo(member.location), lines);
        // Each row targets "Object::member", the context string the member topics register.
        lines.push_back(Jump("\\f0\\fs20", member.name, o + "::" + member.name, "Main") + "{\\par}");
    }
}

}  // namespace

void GenerateObjectPropertyLinksHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    // Only the property list names the Links window; the other three name Main.
    AddLinkList(run, members, {MemberKind::Property, "Property", "Properties", "Links"}, lines);
}

void GenerateObjectMethodLinksHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    AddLinkList(run, members, {MemberKind::Method, "Method", "Methods", "Main"}, lines);
}

void GenerateObjectEventLinksHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    AddLinkList(run, members, {MemberKind::Event, "Event", "Events", "Main"}, lines);
}

void GenerateObjectCallbackLinksHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    AddLinkList(run, members, {MemberKind::Callback, "Callback", "Callbacks", "Main"}, lines);
}

// members is unused here because this list comes from the object's See_Also field. If TextToLines
// yields no value, nothing is written, and AddSeeAlsoRows converts the text again.
void GenerateObjectSeeAlsoLinksHLP(HelpRun& run, const ListedMembers& /*members*/, StringList& lines) {
    const std::string seeAlso = run.ObjectsQuery.FieldByName("See_Also").AsString();
    if (!text::TextToLines(seeAlso)) return;
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    AddListTopicHead(run,
                     {"[SECTION: Object See-Also Links: " + o + "]", o + "_See_Also", o + " - See_Also", "Links",
                      "See Also:", {Jump("\\f0\\fs15", o, o, "Main") + " "}}, lines);
    AddSeeAlsoRows(seeAlso, SeeAlsoRow, lines);
}

}  // namespace vt::docs::help
