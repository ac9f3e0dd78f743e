// The member names of a component class, read per object and kept.
#include "editors/methods/component_member_names.h"

#include <vector>

namespace vt::editors {

namespace {

// A member table, the names the component header declares for each of its
// generated rows (as expressions over the row) and the columns they are read from.
struct DeclaredNames {
    const char* table;
    std::vector<std::string> names;
    std::vector<std::string> columns;  // keys and Do_Not_Generate included
};

const std::vector<DeclaredNames> kDeclared = {
    {"Methods", {"Method_Name"}, {"Method_Index", "Object_Index", "Method_Name", "Do_Not_Generate"}},
    {"Properties",
     {"Property_Name", "'FGet'||Property_Name", "'FSet'||Property_Name", "Generated_Variable_Name"},
     {"Property_Index", "Object_Index", "Property_Name", "Generated_Variable_Name", "Do_Not_Generate"}},
    {"Events", {"Event_Name", "'F'||Event_Name"}, {"Event_Index", "Object_Index", "Event_Name", "Do_Not_Generate"}},
    {"Callbacks",
     {"Callback_Name", "'F'||Callback_Name"},
     {"Callback_Index", "Object_Index", "Callback_Name", "Do_Not_Generate"}},
    {"Variables", {"Variable_Name"}, {"Variable_Index", "Object_Index", "Variable_Name", "Do_Not_Generate"}},
};

std::vector<ReadColumns> ReadSources() {
    std::vector<ReadColumns> sources;
    for (const DeclaredNames& d : kDeclared) sources.push_back({d.table, d.columns});
    return sources;
}

// One selection of every name, each table's rows found through its Object_Index.
std::vector<std::string> Selection() {
    std::vector<std::string> lines;
    for (const DeclaredNames& d : kDeclared) {
        for (const std::string& name : d.names) {
            lines.push_back(std::string(lines.empty() ? "" : " union all ") + "select " + name + " from " + d.table +
                            " where Object_Index=:Object and Do_Not_Generate=0");
        }
    }
    return lines;
}

}  // namespace

ComponentMemberNames::ComponentMemberNames(data::Query& query) : query_(query), names_(ReadSources()) {}

bool ComponentMemberNames::Has(std::int64_t object, const std::string& name) {
    return names_.Get(*query_.GetDatabase(), object, [&] { return Read(object); }).contains(name);
}

std::set<std::string> ComponentMemberNames::Read(std::int64_t object) {
    data::Requery(query_, Selection(), {{"Object", object}});
    std::set<std::string> names;
    for (std::vector<data::Value>& row : query_.TakeRowsAndClose()) names.insert(row.front().AsString());
    return names;
}

}  // namespace vt::editors
