// The callback parameter flag editor: the shared flag editor over
// CallbackParameterFlags, owned by the current callback and callback parameter.
#include "editors/events/callback_param_flags_form.h"

#include "app/forms.h"
#include "editors/events/callback_params_form.h"
#include "editors/events/callbacks_form.h"
#include "editors/events/param_pregen.h"

// The strings configure the shared flag editor for callback parameters. The button is rewired to
// this class's handler, so the description check follows the shared step.
TCallbackParamFlagsForm::TCallbackParamFlagsForm()
    : ParamFlagEditorForm({"CallbackParamFlagsForm", "Callback", "CallbackParam", "CallbackParameterFlags",
                           "NEW_Callback_PARAM_FLAG", ")' Param Flag", ")' Parameter", ".", ")' Flag?",
                           "Do not generate",
                           {"Number of Callback param flags is different to what the Callback param reckons",
                            "CallbackParamNumFlags == ", "Actual Flags == ",
                            "Fixup # of Flags for this Callback Parameter?"}}) {
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

// The member table is the callback editor's table, so these flags follow its current callback.
vt::data::Table& TCallbackParamFlagsForm::MemberTable() const { return CallbacksForm->CallbacksTable; }

vt::editors::OwnedEditorForm& TCallbackParamFlagsForm::ParamEditor() const { return *CallbackParamsForm; }

void TCallbackParamFlagsForm::PreGenerateButtonClick() {
    // Without records nothing runs. Otherwise the base class's flag step runs first, then the
    // description is checked against the current callback and parameter. The lambda gives the
    // check the description memo's double-click handler to call.
    if (!Records.HasRecords()) return;
    ParamFlagEditorForm::PreGenerateButtonClick();
    vt::editors::CheckFlagDescription(Table, "Callback", CallbacksForm->CallbacksTable, CallbackParamsForm->CallbackParamsTable,
                                      [this] { DescriptionMemoDblClick(); });
}
