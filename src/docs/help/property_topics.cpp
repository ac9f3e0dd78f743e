// The property topics of an object: one per documented property with its
// Flags block, and the property's see-also list. Properties with flags that
// the Object Inspector offers are also indexed under their companion name P_.
#include "docs/help/help_writers.h"
#include "docs/help/list_topics.h"
#include "docs/help/member_topics.h"
#include "generation/code_run.h"

namespace vt::docs::help {

namespace {

bool HasInspectorFlags(HelpRun& run, const std::string& objectIndex, const std::string& propertyIndex) {
    data::Requery(run.FlagsQuery, {"select * from PropertyFlags", " where Object_Index=" + objectIndex,
                                   " and Property_Index=" + propertyIndex, " and No_IDE_Access=0",
                                   " and Do_Not_Generate=0", " order by PropertyFlag_Name, PropertyFlag_Index"});
    const bool found = !run.FlagsQuery.IsEmpty();
    run.FlagsQuery.Close();
    return found;
}

void AddFlagsBlock(HelpRun& run, data::Query& property, const std::string& objectIndex, const std::string& context,
                   StringList& out) {
    const std::string duplicate = property.FieldByName("Duplicate_Flags").AsString();
    if (property.FieldByName("Num_Flags").AsInteger() <= 0 && duplicate.empty()) return;
    const char* owner = duplicate.empty() ? "Property_Index" : "Duplicate_Flags_Index";
    data::Query& flags = run.FlagsQuery;
    data::Requery(flags, {"select * from PropertyFlags", " where Object_Index=" + objectIndex,
                          " and Property_Index=" + std::to_string(property.FieldByName(owner).AsInteger()),
                          " and Do_Not_Generate=0", " order by PropertyFlag_Name, PropertyFlag_Index"});
    if (!flags.IsEmpty()) {
        out.insert(out.end(), {kSpacer, SectionHeading("Flags"), kSpacer, "{\\li720\\widctlpar"});
        for (flags.First(); !flags.Eof(); flags.Next()) {
            out.insert(out.end(),
                       {"{\\f0\\fs20\\li300\\widctlpar\\b " + flags.FieldByName("PropertyFlag_Name").AsString() + "\\par}",
                        "{\\f0\\fs20\\li300\\widctlpar ",
                        run.LinkDescription(flags.FieldByName("PropertyFlag_Description").AsString(), context), "\\par}"});
        }
        out.push_back("}");
    }
    flags.Close();
}

}  // namespace

void GenerateObjectPropertiesHLP(HelpRun& run, StringList& lines, StringList& scratch) {
    run.HelpTopicCounter = 0;
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    const std::string objectIndex = std::to_string(run.ObjectsQuery.FieldByName("Object_Index").AsInteger());
    data::Query& property = run.PropertiesQuery;
    data::Requery(property, {"select * from Properties", " where Object_Index=" + objectIndex, " and Do_Not_Generate=0",
                             " and (Property_Location='__published:' or Property_Location='public:' or "
                             "Property_Location='protected:')",
                             " order by Property_Name, Property_Index"});
    for (property.First(); !property.Eof(); property.Next()) {
        const std::string p = property.FieldByName("Property_Name").AsString();
        const std::string context = o + "::" + p;
        const std::string seeAlso = property.FieldByName("See_Also").AsString();
        const std::string seeAlsoContext = o + "_" + p + "_See_Also";
        MemberTopic topic;
        topic.section = "[SECTION: Object Property: " + context + "]";
        topic.keywords = context;
        topic.title = context + " Property";
        topic.aKeywords = o + "_" + p + ";" + p + "_Property;" + p;
        if (HasInspectorFlags(run, objectIndex, std::to_string(property.FieldByName("Property_Index").AsInteger()))) {
            topic.keywords += ";" + context + "_";
            topic.title += ";" + context + "_ Property";
            topic.aKeywords += ";" + o + "_" + p + "_;" + p + "__Property;" + p + "_";
        }
        topic.context = context;
        topic.browse = NextBrowse(run, o + "_Properties");
        topic.heading = context;
        if (!seeAlso.empty()) topic.seeAlsoTarget = seeAlsoContext;
        topic.location = property.FieldByName("Property_Location").AsString();
        topic.definitions = {run.LinkDefinition(property.FieldByName("Property_Definition").AsString())};
        topic.description = run.LinkDescription(property.FieldByName("Property_Description").AsString(), context);
        AddMemberTopic(run, topic, scratch, lines);
        AddFlagsBlock(run, property, objectIndex, context, lines);
        if (!seeAlso.empty()) {
            AddMemberSeeAlso(run,
                             {"[SECTION: Object Property See Also: " + context + "]", seeAlsoContext,
                              context + " - See Also", Jump("\\f0\\fs20", p, context, "Main") + " ", seeAlso,
                              SeeAlsoRow},
                             scratch, lines);
        }
    }
    property.Close();
}

}  // namespace vt::docs::help
