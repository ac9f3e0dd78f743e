// The property topics of an object: one per documented property with its
// Flags block, and the property's see-also list. Properties with flags that
// the Object Inspector offers are also indexed under their companion name P_.
#include <algorithm>
#include <functional>

#include "docs/help/help_writers.h"
#include "docs/help/list_topics.h"
#include "docs/help/member_topics.h"

namespace vt::docs::help {

namespace {

// The block is written only when the property has a positive flag count or duplicate flags. The
// group shown is the one FlagsOwner names, which need not be property.index. An empty group writes
// nothing. One \li720 group wraps all the flags and is closed by the final "}".
void AddFlagsBlock(HelpRun& run, const MemberRecord& property, const PropertyFlagGroups& flags,
                   const std::string& context, StringList& out) {
    if (property.flags <= 0 && property.duplicateFlags.empty()) return;
    const std::vector<FlagRecord>& shown = flags.Of(property.FlagsOwner());
    if (shown.empty()) return;
    out.insert(out.end(), {kSpacer, SectionHeading("Flags"), kSpacer, "{\\li720\\widctlpar"});
    for (const FlagRecord& flag : shown) {
        // The flag name is escaped, and its description is linked with the property's context
        // string.
        out.insert(out.end(), {"{\\f0\\fs20\\li300\\widctlpar\\b " + RtfEscaped(flag.name) + "\\par}",
                               "{\\f0\\fs20\\li300\\widctlpar ", run.LinkDescription(flag.description, context),
                               "\\par}"});
    }
    out.push_back("}");
}

// Whether the Object Inspector offers one of the property's own flags.
bool HasInspectorFlags(const PropertyFlagGroups& flags, const MemberRecord& property) {
    // Only the property's own index is looked up here, unlike the Flags block, which uses
    // FlagsOwner.
    const std::vector<FlagRecord>& own = flags.Of(property.index);
    return std::any_of(own.begin(), own.end(), [](const FlagRecord& flag) { return flag.offeredInInspector; });
}

}  // namespace

void GenerateObjectPropertiesHLP(HelpRun& run, const ListedMembers& members, StringList& lines) {
    // Resetting the counter starts each object's property browse numbers at 0.
    run.HelpTopicCounter = 0;
    const std::vector<MemberRecord>& properties = members[static_cast<std::size_t>(MemberKind::Property)];
    // If no property is documented, nothing is written and the flags are never queried.
    if (std::none_of(properties.begin(), properties.end(), std::mem_fn(&MemberRecord::Documented))) return;
    const std::string o = run.ObjectsQuery.FieldByName("Object_Name").AsString();
    const std::int64_t objectIndex = run.ObjectsQuery.FieldByName("Object_Index").AsInteger();
    // The flags are read once for the whole object, ordered by flag name then index.
    const PropertyFlagGroups flags =
        ReadPropertyFlags(run.FlagsQuery, objectIndex, "PropertyFlag_Name, PropertyFlag_Index");
    for (const MemberRecord& property : properties) {
        if (!property.Documented()) continue;
        const std::string& p = property.name;
        const std::string context = o + "::" + p;
        const std::string seeAlsoContext = o + "_" + p + "_See_Also";
        MemberTopic topic;
        topic.section = "[SECTION: Object Property: " + context + "]";
        topic.keywords = context;
        topic.title = context + " Property";
        topic.aKeywords = o + "_" + p + ";" + p + "_Property;" + p;
        // For o "Grid" and p "Color", this gives keywords "Grid::Color;Grid::Color_", title
        // "Grid::Color Property;Grid::Color_ Property" and A-keywords
        // "Grid_Color;Color_Property;Color;Grid_Color_;Color__Property;Color_".
        if (HasInspectorFlags(flags, property)) {
            topic.keywords += ";" + context + "_";
            topic.title += ";" + context + "_ Property";
            topic.aKeywords += ";" + o + "_" + p + "_;" + p + "__Property;" + p + "_";
        }
        topic.context = context;
        topic.browse = NextBrowse(run, o + "_Properties");
        topic.heading = context;
        // The same non-empty test guards writing the see-also list below, so the jump's target
        // topic is always written.
        if (!property.seeAlso.empty()) topic.seeAlsoTarget = seeAlsoContext;
        topic.location = property.location;
        topic.definitions = {run.LinkDefinition(property.definition)};
        topic.description = run.LinkDescription(property.description, context);
        AddMemberTopic(run, topic, lines);
        // The Flags block follows the Description inside the same topic, before the see-also
        // list's page break.
        AddFlagsBlock(run, property, flags, context, lines);
        if (!property.seeAlso.empty()) {
            AddMemberSeeAlso(run,
                             {"[SECTION: Object Property See Also: " + context + "]", seeAlsoContext,
                              context + " - See Also", Jump("\\f0\\fs20", p, context, "Main") + " ", property.seeAlso,
                              SeeAlsoRow}, lines);
        }
    }
}

}  // namespace vt::docs::help
