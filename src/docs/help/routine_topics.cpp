// The method, event and callback topics of an object: one topic per documented
// member with its parameters and their flags, and the member's see-also list.
// The three kinds share one writer; the table of each kind holds what differs.
#include <algorithm>

#include "docs/help/help_writers.h"
#include "docs/help/list_topics.h"
#include "docs/help/member_topics.h"

namespace vt::docs::help {

namespace {

// What the three kinds of routine topic differ in; each public generator below fills one and
// passes it to AddRoutineTopics and, through it, to RoutineParameters.
struct RoutineKind {
    MemberKind kind;
    const char* titleKind;    // "Method", "Event", "Callback"
    const char* aKeywordKind; // the middle A-keyword's suffix
    bool originalDefinition;  // the topic shows Original_Function_Defn after H_Definition
    // Method and callback topics take kComponents as it stands; the event topic takes it with one
    // extra trailing space.
    std::string components;        // the bar's first entry
    const char* seeAlsoBackEnd;    // after the see-also list's back jump
    // Builds each row of the see-also topic from a line and its target; methods and events use
    // SeeAlsoRow, callbacks CallbackSeeAlsoRow.
    std::string (*seeAlsoRow)(const std::string&, const std::string&);
    // Opens the indented group of the Parameters section, which Add closes with its final "}"; the
    // method variant has no trailing space, the other two have one.
    const char* paramGroupOpen;
    // Closes each flag's description group; callbacks use "\\par\\par}", an extra paragraph end,
    // where methods and events use "\\par}".
    const char* flagEnd;
};

// One callback see-also row: a jump to target in the Main window, showing line, inside a font-0,
// 20-half-point group that ends the paragraph.
std::string CallbackSeeAlsoRow(const std::string& line, const std::string& target) {
    return "{\\f0\\fs20" + Jump("", line, target, "Main") + "\\par}";
}

// The parameters of the object's routines of one kind with their flags, each
// table read once for the object, and only when a topic shows parameters.
class RoutineParameters {
public:
    // Reads the parameter and flag tables only if some documented routine has parameters.
    // Otherwise both groups stay unread, and Add, as AddRoutineTopics calls it, only sees
    // documented routines whose count is then zero, so it returns before any lookup.
    RoutineParameters(HelpRun& run, MemberKind kind, const std::vector<MemberRecord>& routines) : run_(run) {
        const auto shown = [](const MemberRecord& routine) { return routine.Documented() && routine.parameters > 0; };
        if (std::none_of(routines.begin(), routines.end(), shown)) return;
        // The object index comes from the current ObjectsQuery record, so that query must stay on
        // the object whose routines are passed in.
        const std::int64_t objectIndex = run.ObjectsQuery.FieldByName("Object_Index").AsInteger();
        // The kind's parameter prefix names the columns of both reads, so each kind reads its own
        // parameters and flags.
        const std::string& param = TableNamesOf(kind).paramPrefix;
        parameters_ = ReadParameters(run.ParamsQuery, kind, objectIndex, "LinkedParam_Index, " + param + "_Index");
        flags_ = ReadParameterFlags(run.FlagsQuery, kind, objectIndex, param + "Flag_Name, " + param + "Flag_Index");
    }

    // Writes the Parameters section: spacer, heading and the group kind.paramGroupOpen opens, then
    // per parameter its heading, linked description and flags, and a final "}" that closes the
    // group. A positive count with an empty group writes nothing.
    void Add(const RoutineKind& kind, const MemberRecord& routine, const std::string& self, StringList& out) const {
        if (routine.parameters <= 0) return;
        const std::vector<ParameterRecord>& parameters = parameters_.Of(routine.index);
        if (parameters.empty()) return;
        out.insert(out.end(), {kSpacer, SectionHeading("Parameters"), kind.paramGroupOpen});
        for (const ParameterRecord& parameter : parameters) {
            out.insert(out.end(), {kSpacer, SectionHeading(parameter.name), "{\\f0\\fs20 ",
                                   run_.LinkDescription(parameter.description, self), "\\par}"});
            // Flags are grouped by the pair of routine index and parameter index, so equal
            // parameter indexes of different routines never share flags.
            AddFlags(kind, flags_.Of({routine.index, parameter.index}), self, out);
        }
        out.push_back("}");
    }

private:
    // Writes a Flags subsection nested inside the parameter group with a deeper left indent, 600
    // against the group's 300, closed by its own "}" before the next parameter.
    void AddFlags(const RoutineKind& kind, const std::vector<FlagRecord>& flags, const std::string& self,
                  StringList& out) const {
        if (flags.empty()) return;
        out.insert(out.end(), {kSpacer, "{\\pard\\li600\\widctlpar", SectionHeading("Flags")});
        for (const FlagRecord& flag : flags) {
            out.insert(out.end(), {kSpacer, SectionHeading(flag.name), "{\\f0\\fs20 ",
                                   run_.LinkDescription(flag.description, self), kind.flagEnd});
        }
        out.push_back("}");
    }

    HelpRun& run_;
    ParameterGroups parameters_;
    ParameterFlagGroups flags_;
};

// Appends, in list order, one topic per documented routine of the kind, each followed by its
// Parameters section and, when it has a see-also list, a separate see-also topic.
void AddRoutineTopics(HelpRun& run, const ListedMembers& members, const RoutineKind& kind, StringList& lines) {
    run.HelpTopicCounter = 0;
    // The member lists are indexed by the kind's numeric value.
    const std::vector<MemberRecord>& routines = members[static_cast<std::size_t>(kind.kind)];
    // Built once before the loop, so the tables are read at most once per object and kind however
    // many routines there are.
    const RoutineParameters parameters(run, kind.kind, routines);
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    const std::string& table = TableNamesOf(kind.kind).table;
    for (const MemberRecord& routine : routines) {
        if (!routine.Documented()) continue;
        const std::string& n = routine.name;
        // For object "Grid" and routine "Sort": context "Grid::Sort", self "Grid::Sort()",
        // see-also context "Grid_Sort_See_Also".
        const std::string context = o + "::" + n;
        const std::string self = context + "()";
        const std::string seeAlsoContext = o + "_" + n + "_See_Also";
        const std::string kindName = kind.titleKind;
        MemberTopic topic;
        topic.section = "[SECTION: Object " + kindName + ": " + self + "]";
        topic.keywords = context;
        // For a Grid method Sort this gives "Grid_Sort;Sort_Method;Sort"; callbacks take the
        // "_Event" suffix as events do.
        topic.aKeywords = o + "_" + n + ";" + n + kind.aKeywordKind + ";" + n;
        topic.context = context;
        topic.title = self + " " + kindName;
        topic.browse = NextBrowse(run, o + "_" + table);
        topic.heading = self;
        topic.components = kind.components;
        // Set only when the see-also topic below is written under that context, so the topic never
        // points at one that is absent.
        if (!routine.seeAlso.empty()) topic.seeAlsoTarget = seeAlsoContext;
        topic.location = routine.location;
        topic.definitions.push_back(run.LinkDefinition(routine.definition));
        // Event and callback topics list the original definition after the definition.
        if (kind.originalDefinition) topic.definitions.push_back(run.LinkDefinition(routine.originalDefinition));
        topic.description = run.LinkDescription(routine.description, self);
        AddMemberTopic(run, topic, lines);
        // Follows AddMemberTopic so the Parameters section lands after the topic's own lines and
        // before the see-also topic.
        parameters.Add(kind, routine, self, lines);
        if (!routine.seeAlso.empty()) {
            // The see-also topic's back jump returns to the routine topic's context, followed by
            // the kind's seeAlsoBackEnd.
            AddMemberSeeAlso(run,
                             {"[SECTION: Object " + kindName + " See-Also: " + self + "]", seeAlsoContext,
                              self + " See Also", Jump("\\f0\\fs20", n, context, "Main") + kind.seeAlsoBackEnd,
                              routine.seeAlso, kind.seeAlsoRow}, lines);
        }
    }
}

// The Components hotspot: double-underlined text followed by the hidden jump target
// "Components>Links"; only the generators below use it.
const std::string kComponents = "{\\f0\\fs15\\uldb Components}{\\v Components>Links}    ";

}  // namespace

// Methods: no original definition, and a space after the see-also back jump.
void GenerateObjectMethodsHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    AddRoutineTopics(run, members,
                     {MemberKind::Method, "Method", "_Method", false, kComponents, " ", SeeAlsoRow,
                      "{\\pard\\li300\\widctlpar", "\\par}"},
                     lines);
}

// Events: original definition shown, and the components entry ends with one more space than the
// methods'.
void GenerateObjectEventsHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    AddRoutineTopics(run, members,
                     {MemberKind::Event, "Event", "_Event", true, kComponents + " ", " ", SeeAlsoRow,
                      "{\\pard\\li300\\widctlpar ", "\\par}"},
                     lines);
}

// Callbacks: the "_Event" keyword suffix, nothing after the back jump, their own see-also row and
// a doubled paragraph end after each flag.
void GenerateObjectCallbacksHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    AddRoutineTopics(run, members,
                     {MemberKind::Callback, "Callback", "_Event", true, kComponents, "", CallbackSeeAlsoRow,
                      "{\\pard\\li300\\widctlpar ", "\\par\\par}"},
                     lines);
}

}  // namespace vt::docs::help
