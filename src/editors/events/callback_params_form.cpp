// The callback parameter editor: the shared parameter editor over
// CallbackParameters, with the callback editor's current callback as owner.
#include "editors/events/callback_params_form.h"

#include "app/forms.h"
#include "editors/events/callback_param_flags_form.h"
#include "editors/events/callbacks_form.h"

// The strings configure the shared closure parameter editor for CallbackParameters and its flags.
// The button is then rewired to this class's pre-generation.
TCallbackParamsForm::TCallbackParamsForm()
    : ClosureParamForm({"CallbackParamsForm",
                       "Callback",
                       "CallbackParam",
                       "CallbackParameters",
                       "CallbackParameterFlags",
                       "NewParameter",
                       " parameter is used to ...",
                       "No Flags",
                       "Do Not Generate",
                       {"Do_Not_Generate"},
                       {"Number of Callback params is different to what the Callback reckons",
                        "CallbackNumParams == ", "Actual Params == ", "Fixup # of Callback Params for this Object?"}}) {
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

vt::data::Table& TCallbackParamsForm::MemberTable() const { return CallbacksForm->CallbacksTable; }

// This is the flag editor the shared parameter editor works with.
vt::editors::OwnedEditorForm& TCallbackParamsForm::FlagEditor() const { return *CallbackParamFlagsForm; }

// Flag pre-generation goes through the flag editor's button handler, so walks also run its
// description check.
void TCallbackParamsForm::PreGenerateFlag() { CallbackParamFlagsForm->PreGenerateButtonClick(); }
