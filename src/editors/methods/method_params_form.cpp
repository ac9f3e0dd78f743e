// The method parameter editor: the shared parameter editor over
// MethodParameters, with the method editor's current method as owner.
#include "editors/methods/method_params_form.h"

#include "app/forms.h"
#include "editors/methods/methods_form.h"

TMethodParamsForm::TMethodParamsForm()
    : ParamEditorForm({"MethodParamsForm",
                       "Method",
                       "MethodParam",
                       "MethodParameters",
                       "MethodParameterFlags",
                       "NewParameter",
                       " parameter is used to ...",
                       "No Param Flags",
                       "Do not generate",
                       {"Do_Not_Generate", "Cannot_Be", "Must_Be", "Internals_Adjusted"},
                       {"Number of method params is different to what the method reckons", "MethodNumParams == ",
                        "Actual Params == ", "Fixup # of Method Params for this Object?"}}) {}

vt::data::Table& TMethodParamsForm::MemberTable() const { return MethodsForm->MethodsTable; }

void TMethodParamsForm::BeforeRename() {
    if (!Records.HasRecords() || !Field("MethodParam_Name").empty()) return;
    Table.Edit();
    Table.FieldByName("MethodParam_Name").SetAsString("NewParameter");
}
