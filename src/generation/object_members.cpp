// Reading an object's generated members once for both component writers.
#include "generation/object_members.h"

#include <algorithm>

namespace vt::generation {

Rows ObjectMembers::MethodsInKeyOrder() const {
    Rows ordered = methods;
    std::sort(ordered.begin(), ordered.end(),
              [](const Row& a, const Row& b) { return a.Int("Method_Index") < b.Int("Method_Index"); });
    return ordered;
}

namespace {

// Whether a row documents flags: the sections look flags up only for these.
bool AnyWithFlags(const Rows& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const Row& row) { return row.Int("Num_Flags") > 0; });
}

}  // namespace

// A selection is skipped when no section would look at its rows: flag sets
// are dword properties, and flags are looked up only for what has Num_Flags.
// Rows listed by name and key are sorted here rather than by the engine,
// whose sorter would copy every row once more.
ObjectMembers ReadObjectMembers(CodeRun& run, std::int64_t objectIndex) {
    const text::StringList generated = {" and Do_Not_Generate=0"};
    auto byName = [&](data::Query& query, const std::string& table, const std::string& member,
                      const text::StringList& conditions) {
        Rows rows = Select(query, ObjectSelection(table, objectIndex, conditions, ""));
        SortByNameAndKey(rows, member + "_Name", member + "_Index");
        return rows;
    };
    ObjectMembers m;
    m.properties = byName(run.PropertiesQuery, "Properties", "Property", generated);
    if (!RowsHolding(m.properties, "Property_Type", "dword").empty()) {
        m.flagSetRecords = byName(run.PropertiesQuery, "Properties", "Property",
                                  {" and Property_Type='dword'", " and (Num_Flags>0 or Duplicate_Flags!='')",
                                   " and Do_Not_Generate=0"});
    }
    m.methods = byName(run.MethodsQuery, "Methods", "Method", generated);
    m.events = byName(run.EventsQuery, "Events", "Event", generated);
    m.callbacks = byName(run.CallbacksQuery, "Callbacks", "Callback", generated);
    // Variable_Index is a plain number, not a key: the engine orders these.
    m.variables = Select(run.VariablesQuery,
                         ObjectSelection("Variables", objectIndex, generated, "Variable_Name, Variable_Index"));
    if (!m.flagSetRecords.empty() || AnyWithFlags(m.properties)) {
        m.propertyFlags =
            RowGroups(byName(run.FlagsQuery, "PropertyFlags", "PropertyFlag", generated), "Property_Index");
    }
    const Rows callerParameters =
        Select(run.ParamsQuery, ObjectSelection("MethodParameters", objectIndex,
                                                {" and Do_Not_Generate=0", " and Must_Be_Value=''"},
                                                "LinkedParam_Index, MethodParam_Index"));
    m.callerParameters = RowGroups(callerParameters, "Method_Index");
    if (AnyWithFlags(callerParameters)) {
        m.parameterFlags = RowGroups(byName(run.FlagsQuery, "MethodParameterFlags", "MethodParamFlag", generated),
                                     "Method_Index", "MethodParam_Index");
    }
    return m;
}

}  // namespace vt::generation
