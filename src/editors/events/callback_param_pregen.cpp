// Callback parameter pre-generation: an empty type taken from the linked
// declaration, the standard descriptions of the standard parameters, then
// the callback's parameter counter and the parameter's description.
#include "editors/events/callback_params_form.h"

#include "app/forms.h"
#include "editors/events/callbacks_form.h"
#include "editors/events/param_pregen.h"

namespace {

const std::vector<vt::editors::StandardParamDescription>& CallbackParamDescriptions() {
    // A function-local static built on first use. Each row pairs a callback type, a parameter type
    // and a parameter name with a description. Only the Notification row names a callback type.
    static const std::vector<vt::editors::StandardParamDescription> rows{
        {"", "TObject*", "Sender", "The Sender parameter usually refers to the object that signalled the event."},
        {"Ulq_NotifyEvent", "int", "Notification",
         "The Notification parameter contains an integer value, usually representing an index of some sort."},
        {"", "bool&", "Finished",
         "Set the Finished parameter to true to halt the enumeration immediately upon leaving this function."},
    };
    return rows;
}

}  // namespace

void TCallbackParamsForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    vt::data::Table& callback = CallbacksForm->CallbacksTable;
    // The parameter type is filled from LinkedParam_Type only when empty, so a typed type stays.
    // The standard description is chosen by the current callback's Callback_Type.
    vt::editors::RewriteRecord(Table, [&] {
        vt::data::Field& type = Table.FieldByName("CallbackParam_Type");
        if (type.AsString().empty()) type.SetAsString(Field("LinkedParam_Type"));
        vt::editors::ApplyStandardDescription(Table, "CallbackParam", vt::editors::Text(callback, "Callback_Type"),
                                              CallbackParamDescriptions());
    });
    // After the rewrite, the callback's parameter counter is checked against the listed records,
    // using this editor's shape count.
    vt::editors::CheckParamRecord("Callback", callback, Table, Records.List, Shape().count,
                                  [this] { DescriptionMemoDblClick(); });
}
