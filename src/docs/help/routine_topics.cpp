// The method, event and callback topics of an object: one topic per documented
// member with its parameters and their flags, and the member's see-also list.
// The three kinds share one writer; the table of each kind holds what differs.
#include "docs/help/help_writers.h"
#include "docs/help/list_topics.h"
#include "docs/help/member_topics.h"
#include "generation/code_run.h"

namespace vt::docs::help {

namespace {

struct RoutineKind {
    const char* table;        // "Methods"
    const char* prefix;       // "Method": field names Method_Index, Method_Name, ...
    const char* paramPrefix;  // "MethodParam": MethodParam_Index, MethodParam_Name, ...
    const char* titleKind;    // "Method", "Event", "Callback"
    const char* aKeywordKind; // the middle A-keyword's suffix
    const char* descriptionField;
    std::vector<std::string> definitionFields;
    std::string components;        // the bar's first entry
    const char* seeAlsoBackEnd;    // after the see-also list's back jump
    std::string (*seeAlsoRow)(const std::string&, const std::string&);
    bool mustBeFilter;             // method parameters with a fixed value are left out
    const char* paramGroupOpen;
    const char* flagEnd;
};

std::string CallbackSeeAlsoRow(const std::string& line, const std::string& target) {
    return "{\\f0\\fs20" + Jump("", line, target, "Main") + "\\par}";
}

std::string Text(data::Query& query, const std::string& field) { return query.FieldByName(field).AsString(); }
std::string Number(data::Query& query, const std::string& field) {
    return std::to_string(query.FieldByName(field).AsInteger());
}

void AddParameterFlags(HelpRun& run, const RoutineKind& kind, const StringList& where, const std::string& self,
                       StringList& out) {
    const std::string flag = std::string(kind.paramPrefix) + "Flag";
    data::Query& flags = run.FlagsQuery;
    StringList sql = {"select * from " + std::string(kind.prefix) + "ParameterFlags"};
    sql.insert(sql.end(), where.begin(), where.end());
    sql.insert(sql.end(), {" and Do_Not_Generate=0", " order by " + flag + "_Name, " + flag + "_Index"});
    data::Requery(flags, sql);
    if (!flags.IsEmpty()) {
        out.insert(out.end(), {kSpacer, "{\\pard\\li600\\widctlpar", SectionHeading("Flags")});
        for (flags.First(); !flags.Eof(); flags.Next()) {
            out.insert(out.end(), {kSpacer, "{\\f0\\fs20\\b " + Text(flags, flag + "_Name") + "\\par}", "{\\f0\\fs20 ",
                                   run.LinkDescription(Text(flags, flag + "_Desc"), self), kind.flagEnd});
        }
        out.push_back("}");
    }
    flags.Close();
}

void AddParameters(HelpRun& run, const RoutineKind& kind, data::Query& routine, const std::string& objectIndex,
                   const std::string& self, StringList& out) {
    if (routine.FieldByName("Num_Parameters").AsInteger() <= 0) return;
    const std::string param = kind.paramPrefix;
    const std::string ownerKey = std::string(kind.prefix) + "_Index";
    const std::string routineWhere = " and " + ownerKey + "=" + Number(routine, ownerKey);
    data::Query& params = run.ParamsQuery;
    StringList sql = {"select * from " + std::string(kind.prefix) + "Parameters", " where Object_Index=" + objectIndex,
                      routineWhere, " and Do_Not_Generate=0"};
    if (kind.mustBeFilter) sql.push_back(" and Must_Be=0");
    sql.push_back(" order by LinkedParam_Index, " + param + "_Index");
    data::Requery(params, sql);
    if (!params.IsEmpty()) {
        out.insert(out.end(), {kSpacer, SectionHeading("Parameters"), kind.paramGroupOpen});
        for (params.First(); !params.Eof(); params.Next()) {
            out.insert(out.end(), {kSpacer, "{\\f0\\fs20\\b " + Text(params, param + "_Name") + "\\par}", "{\\f0\\fs20 ",
                                   run.LinkDescription(Text(params, param + "_Desc"), self), "\\par}"});
            AddParameterFlags(run, kind,
                              {" where Object_Index=" + objectIndex, routineWhere,
                               " and " + param + "_Index=" + Number(params, param + "_Index")},
                              self, out);
        }
        out.push_back("}");
    }
    params.Close();
}

void AddRoutineTopics(HelpRun& run, data::Query& routine, const RoutineKind& kind, StringList& lines,
                      StringList& scratch) {
    run.HelpTopicCounter = 0;
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    const std::string objectIndex = std::to_string(run.ObjectsQuery.FieldByName("Object_Index").AsInteger());
    const std::string prefix = kind.prefix;
    const std::string location = prefix + "_Location";
    data::Requery(
        routine,
        {"select * from " + std::string(kind.table), " where Object_Index=" + objectIndex, " and Do_Not_Generate=0",
         " and (" + location + "='__published:' or " + location + "='public:' or " + location + "='protected:')",
         " order by " + prefix + "_Name, " + prefix + "_Index"});
    for (routine.First(); !routine.Eof(); routine.Next()) {
        const std::string n = Text(routine, prefix + "_Name");
        const std::string context = o + "::" + n;
        const std::string self = context + "()";
        const std::string seeAlso = Text(routine, "See_Also");
        const std::string seeAlsoContext = o + "_" + n + "_See_Also";
        const std::string kindName = kind.titleKind;
        MemberTopic topic;
        topic.section = "[SECTION: Object " + kindName + ": " + self + "]";
        topic.keywords = context;
        topic.aKeywords = o + "_" + n + ";" + n + kind.aKeywordKind + ";" + n;
        topic.context = context;
        topic.title = self + " " + kindName;
        topic.browse = NextBrowse(run, o + "_" + std::string(kind.table));
        topic.heading = self;
        topic.components = kind.components;
        if (!seeAlso.empty()) topic.seeAlsoTarget = seeAlsoContext;
        topic.location = Text(routine, location);
        for (const std::string& field : kind.definitionFields) {
            topic.definitions.push_back(run.LinkDefinition(Text(routine, field)));
        }
        topic.description = run.LinkDescription(Text(routine, kind.descriptionField), self);
        AddMemberTopic(run, topic, scratch, lines);
        AddParameters(run, kind, routine, objectIndex, self, lines);
        if (!seeAlso.empty()) {
            AddMemberSeeAlso(run,
                             {"[SECTION: Object " + kindName + " See-Also: " + self + "]", seeAlsoContext,
                              self + " See Also", Jump("\\f0\\fs20", n, context, "Main") + kind.seeAlsoBackEnd,
                              seeAlso, kind.seeAlsoRow},
                             scratch, lines);
        }
    }
    routine.Close();
}

const std::string kComponents = "{\\f0\\fs15\\uldb Components}{\\v Components>Links}    ";

}  // namespace

void GenerateObjectMethodsHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    AddRoutineTopics(run, run.MethodsQuery,
                     {"Methods", "Method", "MethodParam", "Method", "_Method", "Method_Description", {"H_Definition"},
                      kComponents, " ", SeeAlsoRow, true, "{\\pard\\li300\\widctlpar", "\\par}"},
                     lines, scratch);
}

void GenerateObjectEventsHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    AddRoutineTopics(run, run.EventsQuery,
                     {"Events", "Event", "EventParam", "Event", "_Event", "Event_Description",
                      {"H_Definition", "Original_Function_Defn"}, kComponents + " ", " ", SeeAlsoRow, false,
                      "{\\pard\\li300\\widctlpar ", "\\par}"},
                     lines, scratch);
}

void GenerateObjectCallbacksHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    AddRoutineTopics(run, run.CallbacksQuery,
                     {"Callbacks", "Callback", "CallbackParam", "Callback", "_Event", "Callback_Description",
                      {"H_Definition", "Original_Function_Defn"}, kComponents, "", CallbackSeeAlsoRow, false,
                      "{\\pard\\li300\\widctlpar ", "\\par\\par}"},
                     lines, scratch);
}

}  // namespace vt::docs::help
