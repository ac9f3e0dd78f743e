// Turning the demo's member descriptions into records: the member, then its
// parameters in declaration order (their position is LinkedParam_Index), then
// each parameter's flags.
#include "demo_helpers.h"

#include <algorithm>

namespace vt::dbtool::demo {
namespace {

// Builds a flag record's name and description fields. Only the name field is built from the
// prefix; the description field name is passed whole because property flags use
// "PropertyFlag_Description" while parameter flags use prefix + "Flag_Desc".
FieldValues FlagFields(const std::string& prefix, const std::string& descField, const FlagSpec& flag) {
    return {{prefix + "_Name", flag.name}, {descField, flag.description}};
}

// The fields every kind of parameter record shares.
FieldValues ParamFields(const std::string& prefix, const ParamSpec& p, int position) {
    // LinkedParam_Index is the parameter's zero-based position in the spec's list, so a method's
    // third parameter gets 2.
    return {{prefix + "_Name", p.name},
            {prefix + "_Type", p.type},
            {prefix + "_Desc", p.description},
            {"LinkedParam_Name", p.linkedName},
            {"LinkedParam_Type", p.linkedType},
            {"LinkedParam_Index", position}};
}

// Parameters in declaration order, each followed by its flags. `prefix` is the
// parameter table's field prefix ("MethodParam"); its flags use prefix + "Flag".
template <typename AddParam, typename AddFlag>
void AddParams(const std::vector<ParamSpec>& params, const std::string& prefix, AddParam addParam,
               AddFlag addFlag) {
    // Each parameter's record is added before its flags, because addFlag needs the reference that
    // addParam returns. For params {a with two flags, b} the order is a, a's two flags, then b.
    for (std::size_t i = 0; i < params.size(); ++i) {
        auto param = addParam(params[i], ParamFields(prefix, params[i], static_cast<int>(i)));
        for (const FlagSpec& flag : params[i].flags) {
            // For the prefix "MethodParam" the flag fields are MethodParamFlag_Name and
            // MethodParamFlag_Desc.
            addFlag(param, FlagFields(prefix + "Flag", prefix + "Flag_Desc", flag));
        }
    }
}

// Events and callbacks share these fields, and their location is always "__published:". The
// parameters carry the link to the C declaration, so these fields hold none.
FieldValues ClosureFields(const std::string& prefix, const ClosureSpec& spec) {
    return {{prefix + "_Name", spec.name},
            {prefix + "_Type", spec.type},
            {prefix + "_Mode", spec.mode},
            {prefix + "_Location", "__published:"},
            {prefix + "_Description", spec.description},
            {"Original_Function_Defn", spec.defn}};
}

}  // namespace

// Member-mode property. Its default value is fixed at "nodefault", and the reference comes
// ready-made from the caller.
FieldValues MemberProperty(const std::string& name, const std::string& type, const std::string& memberName,
                           const std::string& memberType, const std::string& reference,
                           const std::string& description, const std::string& access) {
    return {{"Property_Name", name},
            {"Property_Mode", "Member"},
            {"Property_Type", type},
            {"Property_Description", description},
            {"Property_Location", "__published:"},
            {"Property_Access", access},
            {"Property_Default_Value", "nodefault"},
            {"Member_Name", memberName},
            {"Member_Type", memberType},
            {"Member_Reference", reference}};
}

// Custom-mode property backed by a generated variable named "f" + name. For example, a property
// Level of type int gets the variable fLevel of type int.
FieldValues CustomProperty(const std::string& name, const std::string& type, const std::string& description,
                           const std::string& defaultValue, const std::string& access) {
    return {{"Property_Name", name},
            {"Property_Mode", "Custom"},
            {"Property_Type", type},
            {"Property_Description", description},
            {"Property_Location", "__published:"},
            {"Property_Access", access},
            {"Property_Default_Value", defaultValue},
            {"Generated_Variable_Name", "f" + name},
            {"Generated_Variable_Type", type}};
}

// The hidden flag goes into No_IDE_Access, appended after the name and description fields.
void AddFlags(SubProjectBuilder& b, PropertyRef property, const std::vector<FlagSpec>& flags) {
    for (const FlagSpec& flag : flags) {
        FieldValues fields = FlagFields("PropertyFlag", "PropertyFlag_Description", flag);
        fields.emplace_back("No_IDE_Access", flag.hidden);
        b.AddPropertyFlag(property, fields);
    }
}

// Return_Type_Translated and Check_Error_Result are true only when the mode is exactly
// "Generated". Success_Values comes from the spec, whose default is "Z_OK".
MethodRef AddMethod(SubProjectBuilder& b, ObjectRef object, const MethodSpec& spec) {
    FieldValues fields = {{"Method_Name", spec.name},
                          {"Method_Return_Type", spec.returnType},
                          {"Method_Mode", spec.mode},
                          {"Method_Location", "public:"},
                          {"Method_Description", spec.description},
                          {"Original_Function_Defn", spec.defn},
                          {"Return_Type_Translated", spec.mode == "Generated"},
                          {"Check_Error_Result", spec.mode == "Generated"},
                          {"Success_Values", spec.successValues}};
    // A matching name is overwritten in place, so field order is kept. An unmatched name is
    // appended. If `more` names a field twice, the later entry wins because it finds the earlier
    // one.
    for (const auto& field : spec.more) {  // a further field replaces a default one
        const auto same = std::find_if(fields.begin(), fields.end(),
                                       [&](const auto& existing) { return existing.first == field.first; });
        if (same != fields.end()) *same = field;
        else fields.push_back(field);
    }
    // The method record is added before its parameters, since the parameter lambda uses `method`
    // (captured by reference) as their owner.
    MethodRef method = b.AddMethod(object, fields);
    AddParams(spec.params, "MethodParam",
              [&](const ParamSpec& p, FieldValues paramFields) {
                  // Only method parameters get these fields. Must_Be and Cannot_Be are true
                  // exactly when the matching value string is non-empty, and Internals_Adjusted
                  // always starts false.
                  paramFields.insert(paramFields.end(), {{"Must_Be", !p.mustBeValue.empty()},
                                                         {"Must_Be_Value", p.mustBeValue},
                                                         {"Cannot_Be", !p.cannotBeValue.empty()},
                                                         {"Cannot_Be_Value", p.cannotBeValue},
                                                         {"Internals_Adjusted", false}});
                  return b.AddMethodParameter(method, paramFields);
              },
              [&](MethodParamRef param, const FieldValues& flag) { b.AddMethodParameterFlag(param, flag); });
    return method;
}

EventRef AddEvent(SubProjectBuilder& b, ObjectRef object, const ClosureSpec& spec) {
    // The event record comes first so its parameters can name it. mustBeValue and cannotBeValue of
    // its ParamSpecs are not written.
    EventRef event = b.AddEvent(object, ClosureFields("Event", spec));
    AddParams(spec.params, "EventParam",
              [&](const ParamSpec&, const FieldValues& fields) { return b.AddEventParameter(event, fields); },
              [&](EventParamRef param, const FieldValues& flag) { b.AddEventParameterFlag(param, flag); });
    return event;
}

CallbackRef AddCallback(SubProjectBuilder& b, ObjectRef object, const ClosureSpec& spec) {
    // Built the same way as an event, with callback tables. Method-only fields of the ParamSpecs
    // are dropped here as well.
    CallbackRef callback = b.AddCallback(object, ClosureFields("Callback", spec));
    AddParams(spec.params, "CallbackParam",
              [&](const ParamSpec&, const FieldValues& fields) {
                  return b.AddCallbackParameter(callback, fields);
              },
              [&](CallbackParamRef param, const FieldValues& flag) { b.AddCallbackParameterFlag(param, flag); });
    return callback;
}

}  // namespace vt::dbtool::demo
