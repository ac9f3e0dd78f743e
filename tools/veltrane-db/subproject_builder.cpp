// Filling a sub-project database record by record, with parent keys copied in
// and the owners' counters raised as children are added.
#include "subproject_builder.h"

#include <algorithm>

#include "model/schema.h"

namespace vt::dbtool {
namespace {

bool Names(const FieldValues& fields, const std::string& name) {
    return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
}

// Do_Not_Generate false and counters 0, for the fields the caller left out.
void AddDefaults(const std::string& table, FieldValues& fields) {
    for (const data::FieldInfo& field : model::FindTable(table)->fields) {
        if (Names(fields, field.name)) continue;
        if (field.name == "Do_Not_Generate") {
            fields.emplace_back(field.name, false);
        } else if (field.kind == data::FieldKind::Integer && field.name.starts_with("Num_")) {
            fields.emplace_back(field.name, 0);
        }
    }
}

}  // namespace

std::int64_t SubProjectBuilder::Add(const std::string& table, FieldValues parentKeys,
                                    const FieldValues& fields, const Counted* owner) {
    FieldValues all = std::move(parentKeys);
    all.insert(all.end(), fields.begin(), fields.end());
    AddDefaults(table, all);
    std::int64_t key = InsertRecord(db_, table, all);
    if (owner) AddToCounter(db_, owner->table, owner->counter, owner->keyField, owner->key);
    return key;
}

ObjectRef SubProjectBuilder::AddObject(const FieldValues& fields) {
    ++objects_;
    return {Add("Objects", {}, fields, nullptr)};
}

PropertyRef SubProjectBuilder::AddProperty(ObjectRef owner, const FieldValues& fields) {
    Counted counted{"Objects", "Object_Index", owner.object, "Num_Properties"};
    return {owner.object, Add("Properties", {{"Object_Index", owner.object}}, fields, &counted)};
}

void SubProjectBuilder::AddPropertyFlag(PropertyRef owner, const FieldValues& fields) {
    Counted counted{"Properties", "Property_Index", owner.property, "Num_Flags"};
    Add("PropertyFlags", {{"Object_Index", owner.object}, {"Property_Index", owner.property}}, fields,
        &counted);
}

MethodRef SubProjectBuilder::AddMethod(ObjectRef owner, const FieldValues& fields) {
    Counted counted{"Objects", "Object_Index", owner.object, "Num_Methods"};
    return {owner.object, Add("Methods", {{"Object_Index", owner.object}}, fields, &counted)};
}

MethodParamRef SubProjectBuilder::AddMethodParameter(MethodRef owner, const FieldValues& fields) {
    Counted counted{"Methods", "Method_Index", owner.method, "Num_Parameters"};
    std::int64_t key = Add("MethodParameters",
                           {{"Object_Index", owner.object}, {"Method_Index", owner.method}}, fields,
                           &counted);
    return {owner.object, owner.method, key};
}

void SubProjectBuilder::AddMethodParameterFlag(MethodParamRef owner, const FieldValues& fields) {
    Counted counted{"MethodParameters", "MethodParam_Index", owner.param, "Num_Flags"};
    Add("MethodParameterFlags",
        {{"Object_Index", owner.object}, {"Method_Index", owner.method}, {"MethodParam_Index", owner.param}},
        fields, &counted);
}

EventRef SubProjectBuilder::AddEvent(ObjectRef owner, const FieldValues& fields) {
    Counted counted{"Objects", "Object_Index", owner.object, "Num_Events"};
    return {owner.object, Add("Events", {{"Object_Index", owner.object}}, fields, &counted)};
}

EventParamRef SubProjectBuilder::AddEventParameter(EventRef owner, const FieldValues& fields) {
    Counted counted{"Events", "Event_Index", owner.event, "Num_Parameters"};
    std::int64_t key = Add("EventParameters",
                           {{"Object_Index", owner.object}, {"Event_Index", owner.event}}, fields,
                           &counted);
    return {owner.object, owner.event, key};
}

void SubProjectBuilder::AddEventParameterFlag(EventParamRef owner, const FieldValues& fields) {
    Counted counted{"EventParameters", "EventParam_Index", owner.param, "Num_Flags"};
    Add("EventParameterFlags",
        {{"Object_Index", owner.object}, {"Event_Index", owner.event}, {"EventParam_Index", owner.param}},
        fields, &counted);
}

CallbackRef SubProjectBuilder::AddCallback(ObjectRef owner, const FieldValues& fields) {
    Counted counted{"Objects", "Object_Index", owner.object, "Num_Callbacks"};
    return {owner.object, Add("Callbacks", {{"Object_Index", owner.object}}, fields, &counted)};
}

CallbackParamRef SubProjectBuilder::AddCallbackParameter(CallbackRef owner, const FieldValues& fields) {
    Counted counted{"Callbacks", "Callback_Index", owner.callback, "Num_Parameters"};
    std::int64_t key = Add("CallbackParameters",
                           {{"Object_Index", owner.object}, {"Callback_Index", owner.callback}}, fields,
                           &counted);
    return {owner.object, owner.callback, key};
}

void SubProjectBuilder::AddCallbackParameterFlag(CallbackParamRef owner, const FieldValues& fields) {
    Counted counted{"CallbackParameters", "CallbackParam_Index", owner.param, "Num_Flags"};
    Add("CallbackParameterFlags",
        {{"Object_Index", owner.object},
         {"Callback_Index", owner.callback},
         {"CallbackParam_Index", owner.param}},
        fields, &counted);
}

void SubProjectBuilder::AddVariable(ObjectRef owner, const FieldValues& fields) {
    Add("Variables", {{"Variable_Index", nextVariableIndex_++}, {"Object_Index", owner.object}}, fields,
        nullptr);
}

void SubProjectBuilder::AddGlossaryEntry(const FieldValues& fields) {
    Add("Glossary", {}, fields, nullptr);
}

void SubProjectBuilder::AddExample(const FieldValues& fields) {
    Add("Examples", {}, fields, nullptr);
}

}  // namespace vt::dbtool
