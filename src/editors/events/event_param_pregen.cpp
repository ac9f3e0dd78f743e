// Event parameter pre-generation: the standard descriptions of an "Auto"
// event's standard parameters, then the event's parameter counter and the
// parameter's description.
#include "editors/events/event_params_form.h"

#include "app/forms.h"
#include "editors/events/events_form.h"
#include "editors/events/param_pregen.h"
#include "editors/objects/objects_form.h"

namespace {

const std::vector<vt::editors::StandardParamDescription>& EventParamDescriptions() {
    static const std::vector<vt::editors::StandardParamDescription> rows{
        {"", "TObject*", "Sender", "The Sender parameter refers to the object that signalled the event."},
        {"Ulq_NotifyEvent", "int", "Notification",
         "The Notification parameter contains an integer value, representing an index of some sort."},
        {"Ulq_Message", "AnsiString", "Message",
         "The Message parameter contains the actual text of the message sent to the component."},
        {"Ulq_Error", "AnsiString", "Function",
         "The Function parameter contains a text reference to the function of the component where the error "
         "occurred."},
        {"Ulq_Error", "AnsiString", "Error",
         "The Error parameter contains a text version of the error. For an integer error code, refer to the "
         "component's ErrorValue property."},
        {"Ulq_Error", "AnsiString", "ErrorMessage",
         "The ErrorMessage parameter contains a text message describing the error."},
    };
    return rows;
}

}  // namespace

void TEventParamsForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    vt::data::Table& event = EventsForm->EventsTable;
    Table.PostIfEditing();
    if (vt::editors::Text(event, "Event_Mode") == "Auto") {
        vt::editors::RewriteRecord(Table, [&] {
            vt::editors::ApplyStandardDescription(Table, "EventParam", vt::editors::Text(event, "Event_Type"),
                                                  EventParamDescriptions());
        });
    }
    const std::string subject = vt::editors::Text(ObjectsForm->ObjectsTable, "Object_Name") + "::" +
                                vt::editors::Text(event, "Event_Name") + "." + Field("EventParam_Name") +
                                "' Parameter";
    vt::editors::CheckParamRecord(event, SelectListBox.Items.Count(), Shape().count, Field("EventParam_Desc"), subject,
                                  [this] { DescriptionMemoDblClick(); });
}
