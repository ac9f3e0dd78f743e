// The callback parameter editor: the shared parameter editor over
// CallbackParameters, with the callback editor's current callback as owner.
#include "editors/events/callback_params_form.h"

#include "app/forms.h"
#include "editors/events/callbacks_form.h"

TCallbackParamsForm::TCallbackParamsForm()
    : ParamEditorForm({"CallbackParamsForm",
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
                        "CallbackNumParams == ", "Actual Params == ", "Fixup # of Callback Params for this Object?"}}) {}

vt::data::Table& TCallbackParamsForm::MemberTable() const { return CallbacksForm->CallbacksTable; }
