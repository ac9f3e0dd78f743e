// The method parameter flag editor: the shared flag editor over
// MethodParameterFlags, owned by the current method and parameter, with the
// description check of its flag check.
#include "editors/methods/method_param_flags_form.h"

#include "app/forms.h"
#include "editors/methods/method_params_form.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/objects_form.h"

// The settings give the shared editor this form's name, the owner, parameter and flag tables
// (MethodParameterFlags), the new-record name, its label texts, the "Do Not Generate" field and
// the flag count messages built for methods.
TMethodParamFlagsForm::TMethodParamFlagsForm()
    : ParamFlagEditorForm({"MethodParamFlagsForm", "Method", "MethodParam", "MethodParameterFlags",
                           "NEW_METHOD_PARAM_FLAG", " )' Method Param Flag", " )' Parameter", "..", " )'?",
                           "Do Not Generate", vt::editors::FlagCountTexts("method", "Method")}) {
    // Bound to this class's PreGenerateButtonClick, so the button runs the shared check and then
    // the description check.
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

// The member that owns the flagged parameter is the method editor's current record; the
// description message reads its Method_Name.
vt::data::Table& TMethodParamFlagsForm::MemberTable() const { return MethodsForm->MethodsTable; }

vt::editors::OwnedEditorForm& TMethodParamFlagsForm::ParamEditor() const { return *MethodParamsForm; }

void TMethodParamFlagsForm::PreGenerateButtonClick() {
    // An empty view has no flag to check, so even the shared check is skipped.
    if (!Records.HasRecords()) return;
    ParamFlagEditorForm::PreGenerateButtonClick();
    using vt::editors::Text;
    // The message names the flag by its full path, e.g. "Obj::Draw.pRect.Flag"; the callback runs
    // the description memo's double-click handler.
    vt::editors::CheckDescription(Field("MethodParamFlag_Desc"),
                                  "The Description for the '" + Text(ObjectsForm->ObjectsTable, "Object_Name") +
                                      "::" + Text(MemberTable(), "Method_Name") + "." +
                                      Text(MethodParamsForm->MethodParamsTable, "MethodParam_Name") + "." +
                                      Field("MethodParamFlag_Name") + "' Flag is possibly invalid...",
                                  [this] { DescriptionMemoDblClick(); });
}
