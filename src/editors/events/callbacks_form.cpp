// The callback editor: the shared closure member editor over Callbacks.
#include "editors/events/callbacks_form.h"

#include "app/forms.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/events/callback_param_flags_form.h"
#include "editors/events/callback_params_form.h"

namespace {

// Each call builds a fresh value holding the callback editor's tables, labels, field names and
// counter-check texts. The nested entry describes the CallbackParameters table keyed by
// Callback_Index.
vt::editors::MemberEditorKind CallbackKind() {
    return {
        "CallbacksForm", "Callback", "Callbacks", "Num_Callbacks", {"CallbackParameters", "CallbackParameterFlags"},
        "&Create a new Callback", "&Delete current Callback", "Definition", "Callback's __Closure declaration:",
        "() - Original Function?", "Add Params", {"Callback_Description", "Original_Function_Defn"}, true,
        {"Number of callbacks is different to what the object reckons", "ObjectNumCallbacks == ",
         "Actual Callbacks == ", "Fixup # of Callbacks for this Object?"},
        {"CallbackParameters", "Callback_Index", "CallbackParam", 2,
         {"Number of Callback parameters is different to what the Callback reckons.", "Callback_Num_Params == ",
          "Actual Params == ", "Fixup # of Params for this Callback?"},
         true},
    };
}

vt::editors::ClosureMemberKind CallbackClosureKind() {
    return {"OnCallback", "CallbackParam", "CallbackParamsButton", "pre-gen Params for this callback", "(1 per line)",
            "P&re-Generate See-Also's", "Edit the callback __Property declaration:", "", false, false};
}

}  // namespace

// The type label sits on the content column, and the combo starts 56 to its right, the label's
// width. The combo is bound to Callback_Type of this editor's table.
TCallbacksForm::TCallbacksForm() : ClosureMemberForm(CallbackKind(), CallbackClosureKind()) {
    TypeLabel.SetBounds(vt::editors::kEditorContentLeft, 42, 56, 16);
    TypeCombo.SetBounds(vt::editors::kEditorContentLeft + 56, 38, 300, 24);
    TypeLabel.SetCaption("Type:");
    TypeCombo.Bind(&Table, "Callback_Type");
}

void TCallbacksForm::FillNewRecord() {
    Table.FieldByName("Callback_Name").SetAsString("OnCallback");
    // A new callback takes the combo's first type, or an empty type when the combo lists none.
    Table.FieldByName("Callback_Type").SetAsString(TypeCombo.Items.Count() > 0 ? TypeCombo.Items[0] : "");
    Table.FieldByName("Callback_Description").SetAsString("The OnCallback Callback is used to ...");
    // New callbacks start out generated.
    Table.FieldByName("Do_Not_Generate").SetAsBoolean(false);
}

void TCallbacksForm::PaintOwnControls(bool hasRecords) {
    // The type controls are enabled only while there are records; the closure editor's controls
    // follow.
    vt::editors::SetEnabled({&TypeLabel, &TypeCombo}, hasRecords);
    ClosureMemberForm::PaintOwnControls(hasRecords);
}

vt::editors::OwnedEditorForm& TCallbacksForm::ParamEditor() const { return *CallbackParamsForm; }

vt::editors::OwnedEditorForm& TCallbacksForm::FlagEditor() const { return *CallbackParamFlagsForm; }

// Parameter and flag pre-generation run through the other editors' button handlers, so each one's
// own checks run too.
void TCallbacksForm::PreGenerateParam() { CallbackParamsForm->PreGenerateButtonClick(); }

void TCallbacksForm::PreGenerateFlag() { CallbackParamFlagsForm->PreGenerateButtonClick(); }
