// Filling a sub-project database record by record, with parent keys copied in
// and the owners' counters raised as children are added.
#include "subproject_builder.h"

#include <algorithm>

#include "model/schema.h"

namespace vt::dbtool {
namespace {

// Fills the sub-project tables one record per call through InsertRecord. Each builder method
// passes the parent keys from the reference it was given, the caller's fields, and sometimes the
// parent record whose counter to raise. Add puts the parent keys ahead of the caller's fields,
// adds defaults for fields still missing, inserts, then calls AddToCounter on that parent.
// Methods, events and callbacks share one path through MemberKind entries naming their tables,
// keys and counters, while properties, variables, glossary entries and examples are handled
// directly. A parent must be added before its children, since they need its returned key.
bool Names(const FieldValues& fields, const std::string& name) {
    return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
}

// Do_Not_Generate false and counters 0, for the fields the caller left out.
void AddDefaults(const std::string& table, FieldValues& fields) {
    // Walks the table's declared fields and skips any already named by the caller or the parent
    // keys, so a default never overrides a given value; a Methods record given only a name would
    // gain Do_Not_Generate false plus 0 for each integer Num_ field.
    for (const data::FieldInfo& field : model::FindTable(table)->fields) {
        if (Names(fields, field.name)) continue;
        if (field.name == "Do_Not_Generate") {
            fields.emplace_back(field.name, false);
        } else if (field.kind == data::FieldKind::Integer && field.name.starts_with("Num_")) {
            fields.emplace_back(field.name, 0);
        }
    }
}

// The record whose counter a new child raises.
struct Counted {
    // table and keyField find the owner row whose keyField equals key, and counter is the field
    // raised there.
    const char* table;
    const char* keyField;
    std::int64_t key;
    const char* counter;
};

std::int64_t Add(data::Database& db, const std::string& table, FieldValues parentKeys, const FieldValues& fields,
                 const Counted* owner = nullptr) {
    // The parent keys come first in the merged list, and the caller's fields follow them.
    FieldValues all = std::move(parentKeys);
    all.insert(all.end(), fields.begin(), fields.end());
    AddDefaults(table, all);
    std::int64_t key = InsertRecord(db, table, all);
    // The counter goes up by AddToCounter's default of 1, and only after the insert has returned;
    // records added with no owner raise nothing.
    if (owner) AddToCounter(db, owner->table, owner->counter, owner->keyField, owner->key);
    return key;
}

// The tables, keys and counters of one member kind and of its parameters and
// their flags. Properties have no parameters (their flags hang on them directly).
struct MemberKind {
    const char* members;
    const char* counter;  // the object's counter of these members
    const char* memberKey;
    const char* params;
    const char* paramKey;
    const char* flags;  // the parameters' flags
};

// Only members, counter and memberKey are set, so properties go through AddMember alone; their
// flags are added by AddPropertyFlag on the Properties counter.
constexpr MemberKind kProperties{"Properties", "Num_Properties", "Property_Index", nullptr, nullptr, nullptr};
constexpr MemberKind kMethods{"Methods",          "Num_Methods",       "Method_Index",
                              "MethodParameters", "MethodParam_Index", "MethodParameterFlags"};
constexpr MemberKind kEvents{"Events",          "Num_Events",       "Event_Index",
                             "EventParameters", "EventParam_Index", "EventParameterFlags"};
constexpr MemberKind kCallbacks{"Callbacks",          "Num_Callbacks",       "Callback_Index",
                                "CallbackParameters", "CallbackParam_Index", "CallbackParameterFlags"};

std::int64_t AddMember(data::Database& db, const MemberKind& kind, std::int64_t object, const FieldValues& fields) {
    // A new member raises the owning object's counter for that kind, such as Num_Methods for
    // kMethods.
    const Counted owner{"Objects", "Object_Index", object, kind.counter};
    return Add(db, kind.members, {{"Object_Index", object}}, fields, &owner);
}

std::int64_t AddParameter(data::Database& db, const MemberKind& kind, std::int64_t object, std::int64_t member,
                          const FieldValues& fields) {
    const Counted owner{kind.members, kind.memberKey, member, "Num_Parameters"};
    // A parameter carries both the object and member keys, and raises Num_Parameters on its
    // member.
    return Add(db, kind.params, {{"Object_Index", object}, {kind.memberKey, member}}, fields, &owner);
}

void AddParameterFlag(data::Database& db, const MemberKind& kind, std::int64_t object, std::int64_t member,
                      std::int64_t param, const FieldValues& fields) {
    const Counted owner{kind.params, kind.paramKey, param, "Num_Flags"};
    // A flag carries all three parent keys and raises Num_Flags on its parameter row.
    Add(db, kind.flags, {{"Object_Index", object}, {kind.memberKey, member}, {kind.paramKey, param}}, fields,
        &owner);
}

}  // namespace

ObjectRef SubProjectBuilder::AddObject(const FieldValues& fields) {
    // objects_ counts only objects added through this builder, and it goes up before the insert.
    ++objects_;
    return {Add(db_, "Objects", {}, fields)};
}

PropertyRef SubProjectBuilder::AddProperty(ObjectRef owner, const FieldValues& fields) {
    // The returned reference pairs the owner's object key with the key the database gave the new
    // property.
    return {owner.object, AddMember(db_, kProperties, owner.object, fields)};
}

void SubProjectBuilder::AddPropertyFlag(PropertyRef owner, const FieldValues& fields) {
    const Counted counted{"Properties", "Property_Index", owner.property, "Num_Flags"};
    Add(db_, "PropertyFlags", {{"Object_Index", owner.object}, {"Property_Index", owner.property}}, fields,
        &counted);
}

MethodRef SubProjectBuilder::AddMethod(ObjectRef owner, const FieldValues& fields) {
    return {owner.object, AddMember(db_, kMethods, owner.object, fields)};
}

MethodParamRef SubProjectBuilder::AddMethodParameter(MethodRef owner, const FieldValues& fields) {
    return {owner.object, owner.method, AddParameter(db_, kMethods, owner.object, owner.method, fields)};
}

void SubProjectBuilder::AddMethodParameterFlag(MethodParamRef owner, const FieldValues& fields) {
    AddParameterFlag(db_, kMethods, owner.object, owner.method, owner.param, fields);
}

EventRef SubProjectBuilder::AddEvent(ObjectRef owner, const FieldValues& fields) {
    return {owner.object, AddMember(db_, kEvents, owner.object, fields)};
}

EventParamRef SubProjectBuilder::AddEventParameter(EventRef owner, const FieldValues& fields) {
    return {owner.object, owner.event, AddParameter(db_, kEvents, owner.object, owner.event, fields)};
}

void SubProjectBuilder::AddEventParameterFlag(EventParamRef owner, const FieldValues& fields) {
    AddParameterFlag(db_, kEvents, owner.object, owner.event, owner.param, fields);
}

CallbackRef SubProjectBuilder::AddCallback(ObjectRef owner, const FieldValues& fields) {
    return {owner.object, AddMember(db_, kCallbacks, owner.object, fields)};
}

CallbackParamRef SubProjectBuilder::AddCallbackParameter(CallbackRef owner, const FieldValues& fields) {
    return {owner.object, owner.callback, AddParameter(db_, kCallbacks, owner.object, owner.callback, fields)};
}

void SubProjectBuilder::AddCallbackParameterFlag(CallbackParamRef owner, const FieldValues& fields) {
    AddParameterFlag(db_, kCallbacks, owner.object, owner.callback, owner.param, fields);
}

void SubProjectBuilder::AddVariable(ObjectRef owner, const FieldValues& fields) {
    const Counted counted{"Objects", "Object_Index", owner.object, "Num_Variables"};
    // The index comes from one counter shared across all objects of this builder, so the first
    // variable gets 1 and the next gets 2 even under a different object.
    Add(db_, "Variables", {{"Variable_Index", nextVariableIndex_++}, {"Object_Index", owner.object}}, fields,
        &counted);
}

// Glossary and example records take no parent keys and raise no counter.
void SubProjectBuilder::AddGlossaryEntry(const FieldValues& fields) { Add(db_, "Glossary", {}, fields); }

void SubProjectBuilder::AddExample(const FieldValues& fields) { Add(db_, "Examples", {}, fields); }

}  // namespace vt::dbtool
