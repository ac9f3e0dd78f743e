// The member names of a component class, read per object and kept.
#include "editors/methods/component_member_names.h"

#include <vector>

namespace vt::editors {

namespace {

// A name the component header declares for each generated row of a member
// table, as an expression over the row, and whether it names a member function.
struct DeclaredName {
    std::string expression;
    bool function;
};

// A member table, the names declared for each of its rows and the columns they are read from.
struct DeclaredNames {
    const char* table;
    std::vector<DeclaredName> names;
    std::vector<std::string> columns;  // keys and Do_Not_Generate included
};

const std::vector<DeclaredNames> kDeclared = {
    {"Methods", {{"Method_Name", true}}, {"Method_Index", "Object_Index", "Method_Name", "Do_Not_Generate"}},
    {"Properties",
     {{"Property_Name", false},
      {"'FGet'||Property_Name", true},
      {"'FSet'||Property_Name", true},
      {"Generated_Variable_Name", false}},
     {"Property_Index", "Object_Index", "Property_Name", "Generated_Variable_Name", "Do_Not_Generate"}},
    {"Events",
     {{"Event_Name", false}, {"'F'||Event_Name", false}},
     {"Event_Index", "Object_Index", "Event_Name", "Do_Not_Generate"}},
    {"Callbacks",
     {{"Callback_Name", false}, {"'F'||Callback_Name", false}},
     {"Callback_Index", "Object_Index", "Callback_Name", "Do_Not_Generate"}},
    {"Variables", {{"Variable_Name", false}}, {"Variable_Index", "Object_Index", "Variable_Name", "Do_Not_Generate"}},
};

std::vector<ReadColumns> ReadSources() {
    std::vector<ReadColumns> sources;
    for (const DeclaredNames& d : kDeclared) sources.push_back({d.table, d.columns});
    return sources;
}

// One selection of every name with 1 for a member function, each table's rows
// found through its Object_Index.
std::vector<std::string> Selection() {
    std::vector<std::string> lines;
    for (const DeclaredNames& d : kDeclared) {
        for (const DeclaredName& name : d.names) {
            lines.push_back(std::string(lines.empty() ? "" : " union all ") + "select " + name.expression + ", " +
                            (name.function ? "1" : "0") + " from " + d.table +
                            " where Object_Index=:Object and Do_Not_Generate=0");
        }
    }
    return lines;
}

}  // namespace

ComponentMemberNames::ComponentMemberNames(data::Query& query) : query_(query), names_(ReadSources()) {}

MemberKind ComponentMemberNames::KindOf(std::int64_t object, const std::string& name) {
    const std::map<std::string, MemberKind>& names =
        names_.Get(*query_.GetDatabase(), object, [&] { return Read(object); });
    const auto found = names.find(name);
    return found == names.end() ? MemberKind::None : found->second;
}

std::map<std::string, MemberKind> ComponentMemberNames::Read(std::int64_t object) {
    data::Requery(query_, Selection(), {{"Object", object}});
    std::map<std::string, MemberKind> names;
    for (std::vector<data::Value>& row : query_.TakeRowsAndClose()) {
        MemberKind& kind = names.try_emplace(row[0].AsString(), MemberKind::Other).first->second;
        if (row[1].AsInteger() != 0) kind = MemberKind::Function;
    }
    return names;
}

}  // namespace vt::editors
