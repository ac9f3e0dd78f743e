// Event parameter pre-generation: the standard descriptions of an "Auto"
// event's standard parameters, then the event's parameter counter and the
// parameter's description.
#include "editors/events/event_params_form.h"

#include "app/forms.h"
#include "editors/events/events_form.h"
#include "editors/events/param_pregen.h"

namespace {

// Sender has an empty member type, so it matches under every event type; Notification matches only
// under Ulq_NotifyEvent. These rows are tried before the shared message and error rows.
const std::vector<vt::editors::StandardParamDescription>& EventParamDescriptions() {
    // Built once on the first call; the returned reference stays valid for the program's life.
    static const std::vector<vt::editors::StandardParamDescription> rows{
        {"", "TObject*", "Sender", "The Sender parameter refers to the object that signalled the event."},
        {"Ulq_NotifyEvent", "int", "Notification",
         "The Notification parameter contains an integer value, representing an index of some sort."},
    };
    return rows;
}

}  // namespace

void TEventParamsForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    vt::data::Table& event = EventsForm->EventsTable;
    // Pending edits are posted first, so the rewrite and the later checks start from the saved
    // record.
    Table.PostIfEditing();
    // Only "Auto" events get the standard descriptions written; a "Custom" event keeps the text
    // the user gave.
    if (vt::editors::Text(event, "Event_Mode") == "Auto") {
        vt::editors::RewriteRecord(Table, [&] {
            vt::editors::ApplyStandardDescription(Table, "EventParam", vt::editors::Text(event, "Event_Type"),
                                                  EventParamDescriptions());
        });
    }
    // The count and description checks run for every mode, after any rewrite.
    vt::editors::CheckParamRecord("Event", event, Table, Records.List, Shape().count,
                                  [this] { DescriptionMemoDblClick(); });
}
