// The event parameter flag editor: the shared flag editor over
// EventParameterFlags, owned by the current event and event parameter.
#include "editors/events/event_param_flags_form.h"

#include "app/forms.h"
#include "editors/events/event_params_form.h"
#include "editors/events/events_form.h"
#include "editors/events/param_pregen.h"

TEventParamFlagsForm::TEventParamFlagsForm()
    : ParamFlagEditorForm({"EventParamFlagsForm", "Event", "EventParam", "EventParameterFlags",
                           "NEW_EVENT_PARAM_FLAG", ")' Param Flag", " )' Event Parameter", ".", ")' Flag?",
                           "Do not generate",
                           {"Number of event param flags is different to what the event param reckons",
                            "EventParamNumFlags == ", "Actual Flags == ", "Fixup # of Flags for this Event Parameter?"}}) {
    // The click is bound to this class's own PreGenerateButtonClick rather than the base one, so a
    // click also runs the flag description check below.
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

// The member record these flags belong to is the event editor's current event, reached through its
// one global instance.
vt::data::Table& TEventParamFlagsForm::MemberTable() const { return EventsForm->EventsTable; }

// The owning parameter is whatever the one global event parameter editor currently shows.
vt::editors::OwnedEditorForm& TEventParamFlagsForm::ParamEditor() const { return *EventParamsForm; }

void TEventParamFlagsForm::PreGenerateButtonClick() {
    // With no flag listed there is nothing to check, and neither check runs.
    if (!Records.HasRecords()) return;
    ParamFlagEditorForm::PreGenerateButtonClick();
    // The base flag check runs first; the description check then names the flag by the current
    // object, event, parameter and flag name.
    vt::editors::CheckFlagDescription(Table, "Event", EventsForm->EventsTable, EventParamsForm->EventParamsTable,
                                      [this] { DescriptionMemoDblClick(); });
}
