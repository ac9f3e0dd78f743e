// "Verify Params": the method's parameter rows against the parameter list of
// its original definition, by name and by link position; the verdict is left
// in ParamsValid and every finding is reported in one message.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "editors/common/param_insertion.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

void TMethodsForm::VerifyButtonClick() {
    ParamsValid = false;
    const std::string list = vt::editors::DeclaredParamList(Field("Original_Function_Defn"), 1);
    if (list.empty()) {
        ParamsValid = true;
        ParamsQuery.Close();
        return;
    }
    auto params = vt::text::SplitText(list, ", ");
    const int declared = static_cast<int>(params->size());
    bool ok = true;
    std::string report;

    OpenParams({});
    const int rows = ParamsQuery.RecordCount();
    if (rows != declared) {
        ok = false;
        report = rows > declared ? "ERROR: There are too many parameters in the DB.\n"
                                 : "ERROR: There are not enough parameters in the DB.\n";
    }
    for (const std::string& param : *params) {
        const std::string name = vt::editors::VerifiedParamName(param);
        const std::string shortName = vt::text::StripLowerPrefix(name);
        switch (vt::editors::FindParamRow(ParamsQuery, "MethodParam_Name", name, shortName)) {
            case vt::editors::ParamMatch::None:
                ok = false;
                report += "'" + name + "' did not have a matching DB entry\n";
                break;
            case vt::editors::ParamMatch::The:
                ok = false;
                report += "'" + name + "' contains THE\n";
                break;
            case vt::editors::ParamMatch::Plain:
                break;
        }
    }
    // Each declared position must be claimed by exactly one row.
    for (ParamsQuery.First(); !ParamsQuery.Eof(); ParamsQuery.Next()) {
        const std::int64_t index = ParamsQuery.FieldByName("LinkedParam_Index").AsInteger();
        const std::string rowName = vt::editors::Text(ParamsQuery, "MethodParam_Name");
        if (index < 0 || index >= declared) {
            ok = false;
            report += "ERROR: Parameter index for '" + rowName + "' is out of bounds.\n";
            break;
        }
        std::string& claimed = (*params)[static_cast<std::size_t>(index)];
        if (claimed.empty()) {
            ok = false;
            report += "ERROR: The parameter index for '" + rowName + "' is the same as a previous index.\n";
            break;
        }
        claimed.clear();
    }
    for (const std::string& param : *params) {
        if (!param.empty()) {
            ok = false;
            report += "ERROR: Not all parameters have been linked correctly.\n";
            break;
        }
    }
    if (!ok) {
        vt::ui::ShowMessage(report + "\nNum Original Params == " + std::to_string(declared) +
                            "\nNum DB Entries == " + std::to_string(rows) + "\n");
    }
    ParamsQuery.Close();
    ParamsValid = ok;
}

void TMethodsForm::OpenParams(std::initializer_list<const char*> conditions) {
    ParamsQuery.Close();
    ParamsQuery.ClearSQL();
    ParamsQuery.AddSQL("select * from MethodParameters");
    ParamsQuery.AddSQL(" where Object_Index=" +
                       std::to_string(ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsInteger()));
    ParamsQuery.AddSQL(" and Method_Index=" + std::to_string(Table.FieldByName("Method_Index").AsInteger()));
    for (const char* line : conditions) ParamsQuery.AddSQL(line);
    ParamsQuery.Open();
}
