// The method parameter rows kept between the steps of a pre-generation.
#include "editors/methods/method_param_rows.h"

#include <algorithm>

namespace vt::editors {

namespace {

// Every column the selection reads, its owners' keys included: the rows held
// stand while none of these has changed.
const std::vector<std::string> kReadColumns = {
    "MethodParam_Index", "Object_Index",     "Method_Index",       "MethodParam_Name", "MethodParam_Type",
    "MethodParam_Mode",  "LinkedParam_Name", "LinkedParam_Type",   "LinkedParam_Index", "H_Includes",
    "Must_Be",           "Must_Be_Value",    "Cannot_Be",          "Cannot_Be_Value",  "Internals_Adjusted",
    "Do_Not_Generate"};

// The selected columns, in this order.
enum Column {
    // These must follow the column order of kSelection; the last three are the comparison columns.
    kKey, kName, kType, kMode, kLinkedName, kLinkedType, kLinkedIndex, kHIncludes,
    kMustBe, kMustBeValue, kCannotBe, kCannotBeValue, kInternalsAdjusted,
    kGenerated, kNotMustBe, kCannotBeSet
};

// The three comparisons are selected as columns so the engine itself decides them, a null flag
// included.
const std::vector<std::string> kSelection = {
    "select MethodParam_Index, MethodParam_Name, MethodParam_Type, MethodParam_Mode,",
    " LinkedParam_Name, LinkedParam_Type, LinkedParam_Index, H_Includes,",
    " Must_Be, Must_Be_Value, Cannot_Be, Cannot_Be_Value, Internals_Adjusted,",
    " Do_Not_Generate=0, Must_Be=0, Cannot_Be=1",
    " from MethodParameters where Object_Index=:Object and Method_Index=:Method",
    " order by LinkedParam_Index"};

// An engine comparison's verdict: 1 for true, 0 or null otherwise.
bool Holds(const data::Value& verdict) { return verdict.IsInteger() && verdict.AsInteger() == 1; }

// The aggregate's order follows MethodParamRow's fields, not the enum: the three flags come before
// mustBeValue and cannotBeValue. linkedIndex is moved out as a Value, so a null index stays null.
MethodParamRow RowOf(std::vector<data::Value>& values) {
    return {values[kKey].AsInteger(),
            values[kName].AsString(),
            values[kType].AsString(),
            values[kMode].AsString(),
            values[kLinkedName].AsString(),
            values[kLinkedType].AsString(),
            std::move(values[kLinkedIndex]),
            values[kHIncludes].AsString(),
            values[kMustBe].AsBoolean(),
            values[kCannotBe].AsBoolean(),
            values[kInternalsAdjusted].AsBoolean(),
            values[kMustBeValue].AsString(),
            values[kCannotBeValue].AsString(),
            Holds(values[kGenerated]),
            Holds(values[kNotMustBe]),
            Holds(values[kCannotBeSet])};
}

}  // namespace

// The kept rows are tied to the kReadColumns of MethodParameters.
MethodParamRows::MethodParamRows(data::Database* database)
    : query_(database), kept_("MethodParameters", kReadColumns) {}

const std::vector<MethodParamRow>& MethodParamRows::ByLink(std::int64_t object, std::int64_t method) {
    return Held(object, method).byLink;
}

const std::vector<MethodParamRow>& MethodParamRows::ByKey(std::int64_t object, std::int64_t method) {
    return Held(object, method).byKey;
}

const MethodParamRows::Rows& MethodParamRows::Held(std::int64_t object, std::int64_t method) {
    // kept_ runs the lambda only when it holds no rows still valid for this object and method
    // pair.
    return kept_.Get(*query_.GetDatabase(), {object, method}, [&] {
        Rows rows;
        data::Requery(query_, kSelection, {{"Object", object}, {"Method", method}});
        for (std::vector<data::Value>& values : query_.TakeRowsAndClose()) rows.byLink.push_back(RowOf(values));
        // The copy is sorted by the row id; the ids are distinct, so the unstable sort still gives
        // one order.
        rows.byKey = rows.byLink;
        std::sort(rows.byKey.begin(), rows.byKey.end(),
                  [](const MethodParamRow& a, const MethodParamRow& b) { return a.key < b.key; });
        return rows;
    });
}

void HeldRows::OpenOn(std::vector<data::FieldInfo> fields, std::vector<std::vector<data::Value>> rows) {
    // Closed before the held fields and rows are replaced; Open then loads through Load, which
    // returns them.
    Close();
    fields_ = std::move(fields);
    rows_ = std::move(rows);
    Open();
}

}  // namespace vt::editors
