// "Verify Params": the method's parameter rows against the parameter list of
// its original definition, by name and by link position; the verdict is left
// in ParamsValid and every finding is reported in one message.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "editors/common/param_insertion.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

// ParamsValid is cleared first and set from the report only at the end. Every finding (count
// mismatch, names without a matching row, names matching with THE, position errors) goes into one
// report, so a single message lists them all rather than stopping at the first.
void TMethodsForm::VerifyButtonClick() {
    ParamsValid = false;
    const std::vector<vt::text::Declaration>& params = OriginalParams();
    // With no declared parameters the stored rows are not looked at; the method counts as valid
    // and ParamsQuery is closed.
    if (params.empty()) {
        ParamsValid = true;
        ParamsQuery.Close();
        return;
    }
    const int declared = static_cast<int>(params.size());
    std::string report;

    HoldVerifiedRows();
    // The count comes from the held copy, so it is the same set of rows that the name and position
    // checks walk.
    const int rows = VerifiedRows.RecordCount();
    // A count mismatch adds one line, but the per-name and position checks still run.
    if (rows != declared) {
        report = rows > declared ? "ERROR: There are too many parameters in the DB.\n"
                                 : "ERROR: There are not enough parameters in the DB.\n";
    }
    for (const vt::text::Declaration& param : params) {
        const std::string& name = param.name;
        // Both forms of the name go to FindParamRow, so a row can match either the full name or
        // the form StripLowerPrefix returns.
        const std::string shortName = vt::text::StripLowerPrefix(name);
        switch (vt::editors::FindParamRow(VerifiedRows, "MethodParam_Name", name, shortName)) {
            case vt::editors::ParamMatch::None: report += "'" + name + "' did not have a matching DB entry\n"; break;
            case vt::editors::ParamMatch::The: report += "'" + name + "' contains THE\n"; break;
            case vt::editors::ParamMatch::Plain: break;
        }
    }
    // Each declared position must be claimed by exactly one row.
    report += vt::editors::CheckLinkPositions(VerifiedRows, "MethodParam_Name", params.size());
    // Any line at all in the report, even a single count line, makes the parameters invalid.
    const bool ok = report.empty();
    if (!ok) {
        vt::ui::ShowMessage(report + "\nNum Original Params == " + std::to_string(declared) +
                            "\nNum DB Entries == " + std::to_string(rows) + "\n");
    }
    VerifiedRows.Close();
    ParamsValid = ok;
}

// Parsing is redone only when the definition text differs from the last one parsed.
// ParsedDefinition starts empty, so the first call always parses, even for an empty definition.
// The returned reference stays valid until a later call parses again.
const std::vector<vt::text::Declaration>& TMethodsForm::OriginalParams() {
    const std::string definition = Field("Original_Function_Defn");
    if (definition != ParsedDefinition) {
        ParsedParams = vt::editors::DeclaredParams(definition, 1);
        ParsedDefinition = definition;
    }
    return ParsedParams;
}

// The rows verification walks, in the order of a selection without an order clause.
void TMethodsForm::HoldVerifiedRows() {
    // Each row is copied as name, linked name and linked index, in ParamRowsByKey order, into a
    // held three-column set that the verification reads.
    std::vector<std::vector<vt::data::Value>> values;
    for (const vt::editors::MethodParamRow& row : ParamRowsByKey()) {
        values.push_back({row.name, row.linkedName, row.linkedIndex});
    }
    VerifiedRows.OpenOn({{"MethodParam_Name", vt::data::FieldKind::Text},
                         {"LinkedParam_Name", vt::data::FieldKind::Text},
                         {"LinkedParam_Index", vt::data::FieldKind::Integer}},
                        std::move(values));
}

// Both row lists are keyed on the current object's Object_Index and the current method's
// Method_Index; they differ only in which ParamRows accessor supplies them.
const std::vector<vt::editors::MethodParamRow>& TMethodsForm::ParamRowsByLink() {
    return ParamRows.ByLink(ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsInteger(),
                            Table.FieldByName("Method_Index").AsInteger());
}

const std::vector<vt::editors::MethodParamRow>& TMethodsForm::ParamRowsByKey() {
    return ParamRows.ByKey(ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsInteger(),
                           Table.FieldByName("Method_Index").AsInteger());
}
