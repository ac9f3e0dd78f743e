// The method editor's "Method Parameters" page: the stored parameter rows
// with their translation labels, the drill-down into the parameter editor and
// "pre-gen Params for this method".
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "editors/common/row_count.h"
#include "editors/methods/method_param_flags_form.h"
#include "editors/methods/method_params_form.h"
#include "editors/objects/objects_form.h"

namespace {

// "DWORD -> dword", "Custom, dword", "[HWND]  [3 flags]" ...
std::string DetailLine(vt::data::DataSet& row) {
    // The mode, then the type only for "Custom", then a flag count only when it is above zero. For
    // example, Custom, dword and 3 flags give "Custom, dword  [3 flags]"; a mode of "DWORD ->
    // dword" with no flags stays unchanged.
    std::string line = vt::editors::Text(row, "MethodParam_Mode");
    if (line == "Custom") line += ", " + vt::editors::Text(row, "MethodParam_Type");
    const std::int64_t flags = row.FieldByName("Num_Flags").AsInteger();
    if (flags > 0) line += "  [" + std::to_string(flags) + " flags]";
    return line;
}

}  // namespace

void TMethodsForm::PageControl1Change() {
    // The page is rebuilt only when it is the active one; PaintOwnControls also calls this on
    // every repaint.
    if (PageControl1.ActivePage() == &ParamsSheet) FillParamsPage();
}

void TMethodsForm::FillParamsPage() {
    ParamsListBox.Items.Clear();
    ParamsExtraListBox.Items.Clear();
    TempQuery.Close();
    TempQuery.ClearSQL();
    // The rows are sorted by link position, then by name, and both lists are filled from this one
    // pass, so their lines stay aligned.
    TempQuery.AddSQL("select * from MethodParameters where Object_Index=" +
                     std::to_string(ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsInteger()) +
                     " and Method_Index=" + std::to_string(Table.FieldByName("Method_Index").AsInteger()) +
                     " order by LinkedParam_Index,LinkedParam_Name");
    TempQuery.Open();
    // The label shows "NO PARAMS" or the count with " PARAMS", as ShowRowCount formats it.
    vt::editors::ShowRowCount(ParamsExtraLabel, TempQuery.RecordCount(), "NO PARAMS", " PARAMS");
    for (TempQuery.First(); !TempQuery.Eof(); TempQuery.Next()) {
        ParamsListBox.Items.Add(vt::editors::Text(TempQuery, "MethodParam_Name"));
        ParamsExtraListBox.Items.Add(DetailLine(TempQuery));
    }
    TempQuery.Close();
}

void TMethodsForm::ParamsListBoxClick() { ParamsExtraListBox.SetItemIndex(ParamsListBox.ItemIndex()); }

void TMethodsForm::ParamsExtraListBoxClick() { ParamsListBox.SetItemIndex(ParamsExtraListBox.ItemIndex()); }

// A double-click that hit no entry opens nothing.
void TMethodsForm::ParamsListBoxDblClick() {
    const int index = ParamsListBox.ItemIndex();
    // A double-click that hits no entry leaves the index at -1 or out of range, so nothing opens.
    if (index < 0 || index >= ParamsListBox.Items.Count()) return;
    // The chosen name is handed to the parameter editor before it opens; FormShow then refreshes
    // this form after the modal editor closes.
    MethodParamsForm->SelectName = ParamsListBox.Items[index];
    MethodParamsForm->ShowModal();
    FormShow();
}

void TMethodsForm::MethodParamsButtonClick() {
    // Pending edits are posted before the modal editor opens.
    Table.PostIfEditing();
    MethodParamsForm->ShowModal();
    Repaint();
}

void TMethodsForm::SelectListBoxDblClick() { MethodParamsButtonClick(); }

// Each parameter, then its flags; the abort option is tested after each.
void TMethodsForm::PreGenParamsClick() {
    // A method with zero or fewer recorded parameters has nothing to pre-generate.
    if (Table.FieldByName("Num_Parameters").AsInteger() <= 0) return;
    vt::editors::PreGenerateParamsAndFlags(
        *MethodParamsForm, [] { MethodParamsForm->PreGenerateButtonClick(); }, *MethodParamFlagsForm,
        [] { MethodParamFlagsForm->PreGenerateButtonClick(); });
}
