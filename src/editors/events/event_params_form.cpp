// The event parameter editor: the shared parameter editor over
// EventParameters, with the event editor's current event as owner.
#include "editors/events/event_params_form.h"

#include "app/forms.h"
#include "editors/events/event_param_flags_form.h"
#include "editors/events/events_form.h"

// The settings the shared parameter editor is built from: its own names, its owner, the parameter
// and flag tables, the new row's name, captions, the Do_Not_Generate field, and the four texts of
// its parameter count check.
TEventParamsForm::TEventParamsForm()
    : ClosureParamForm({"EventParamsForm",
                       "Event",
                       "EventParam",
                       "EventParameters",
                       "EventParameterFlags",
                       "NewParam",
                       " parameter ...",
                       "No Flags",
                       "Do Not Generate",
                       {"Do_Not_Generate"},
                       {"Number of Event params is different to what the Event reckons", "EventNumParams == ",
                        "Actual Params == ", "Fixup # of Event Params for this Object?"}}) {
    // The click is bound to this class's PreGenerateButtonClick, which lives in the event
    // parameter pre-generation file and does the "Auto" descriptions and the checks.
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

vt::data::Table& TEventParamsForm::MemberTable() const { return EventsForm->EventsTable; }

// The flag editor is always the one global event parameter flag editor.
vt::editors::OwnedEditorForm& TEventParamsForm::FlagEditor() const { return *EventParamFlagsForm; }

// Flags are pre-generated through the flag editor's own click, so the flag description check runs
// too.
void TEventParamsForm::PreGenerateFlag() { EventParamFlagsForm->PreGenerateButtonClick(); }
