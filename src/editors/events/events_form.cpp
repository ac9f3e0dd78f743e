// The event editor: the shared closure member editor over Events, with its
// mode views and mode buttons, its type list and the event-only steps of
// pre-generation (status line, old modes, the interface's cross references).
#include "editors/events/events_form.h"

#include "app/forms.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/events/event_param_flags_form.h"
#include "editors/events/event_params_form.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"

namespace {

// The settings of events as closure members: form, table and counter names, the parameter and flag
// tables, captions, the fields pre-generation reads, the event count texts, and the shape and
// count texts of the parameter check.
vt::editors::MemberEditorKind EventKind() {
    return {
        "EventsForm", "Event", "Events", "Num_Events", {"EventParameters", "EventParameterFlags"},
        "&Create a new Event", "&Delete current Event", "Definition", "Event's __Closure declaration:",
        "() - Original Function?", "Add Params", {"Event_Description", "Original_Function_Defn"}, true,
        {"Number of events is different to what the object reckons", "ObjectNumEvents == ", "Actual Events == ",
         "Fixup # of Events for this Object?"},
        {"EventParameters", "Event_Index", "EventParam", 2,
         {"Number of Event parameters is different to what the Event reckons.", "Event_Num_Params == ",
          "Actual Params == ", "Fixup # of Params for this Event?"},
         false},
    };
}

// The event-specific closure settings; the "p" is the prefix that event parameters after Sender
// get in standard closure declarations.
vt::editors::ClosureMemberKind EventClosureKind() {
    return {"NewEvent", "EventParam", "EventParamsButton", "pre-gen Params for this event", "(1 per line):",
            "P&re-Gen See-Also's", "Edit the event __Property declaration:", "p", true, true, true};
}

}  // namespace

TEventsForm::TEventsForm() : ClosureMemberForm(EventKind(), EventClosureKind()) {
    // The three view buttons are laid out by the shared helper; the type and mode controls below
    // share one row.
    vt::editors::SetUpViewButtons(BitBtn1, BitBtn2, BitBtn3);
    // Offsets from the content's left edge: the combo runs from +56 to +356, the mode label starts
    // at +372, Auto covers +420 to +500 and Custom covers +504 to +584, so nothing overlaps.
    TypeLabel.SetBounds(vt::editors::kEditorContentLeft, 42, 56, 16);
    TypeCombo.SetBounds(vt::editors::kEditorContentLeft + 56, 38, 300, 24);
    ModeLabel.SetBounds(vt::editors::kEditorContentLeft + 372, 42, 48, 16);
    AutoEventButton.SetBounds(vt::editors::kEditorContentLeft + 420, 38, 80, 24);
    CustomEventButton.SetBounds(vt::editors::kEditorContentLeft + 504, 38, 80, 24);
    TypeLabel.SetCaption("Type:");
    ModeLabel.SetCaption("Mode:");
    // These captions double as the stored mode values, because SetModeAndPreGenerate writes the
    // caption and PaintOwnControls compares against it.
    AutoEventButton.SetCaption("Auto");
    CustomEventButton.SetCaption("Custom");
    // The five standard closure types; FillNewRecord gives a new event the first of them.
    TypeCombo.Items.Assign({"Ulq_Event", "Ulq_NotifyEvent", "Ulq_Error", "Ulq_Warning", "Ulq_Message"});
    // Bound to Event_Type, so the combo shows and edits the current event's type.
    TypeCombo.Bind(&Table, "Event_Type");
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    AutoEventButton.OnClick = [this] { AutoEventButtonClick(); };
    CustomEventButton.OnClick = [this] { CustomEventButtonClick(); };
}

// View 1 lists only "Custom" events.
void TEventsForm::BitBtn1Click() { ShowView(1); }

// View 2 lists only "Auto" events.
void TEventsForm::BitBtn2Click() { ShowView(2); }

// View 0 lists every event.
void TEventsForm::BitBtn3Click() { ShowView(0); }

// The filter is stored before the reopen, because the reopen reads it back through ViewTerm.
void TEventsForm::ShowView(int view) {
    ListFilter = view;
    Records.Reopen();
}

std::string TEventsForm::ViewTerm() const {
    // ListFilter picks the term: 0 gives no mode restriction, 1 gives "Custom" and 2 gives "Auto".
    return vt::editors::ModeView("Event_Mode", ListFilter, "Custom", "Auto");
}

void TEventsForm::SetModeAndPreGenerate(const vt::ui::Button& button) {
    // Without a current event there is no mode to set.
    if (!Records.HasRecords()) return;
    Table.Edit();
    Table.FieldByName("Event_Mode").SetAsString(button.Caption());
    // The mode is posted before pre-generation, so pre-generation reads the new mode; an "Auto"
    // event then gets its parameters' standard descriptions.
    Table.Post();
    PreGenerateButtonClick();
    // The repaint moves the green mark to the button just pressed.
    Repaint();
}

void TEventsForm::FillNewRecord() {
    Table.FieldByName("Event_Name").SetAsString("NewEvent");
    // New events get the first listed type, Ulq_Event.
    Table.FieldByName("Event_Type").SetAsString(TypeCombo.Items[0]);
    // The description ends in "...", which the pre-generation description check looks for, so it
    // is reported until it is edited.
    Table.FieldByName("Event_Description").SetAsString("The NewEvent Event is used to ...");
    Table.FieldByName("Do_Not_Generate").SetAsBoolean(false);
}

void TEventsForm::PaintOwnControls(bool hasRecords) {
    vt::editors::SetEnabled({&TypeLabel, &TypeCombo}, hasRecords);
    // With no records the mode is empty, so neither button is green.
    const std::string mode = hasRecords ? Field("Event_Mode") : "";
    for (vt::ui::Button* button : {&AutoEventButton, &CustomEventButton})
        button->SetFontColor(button->Caption() == mode ? vt::ui::colors::Green : vt::ui::colors::Black);
    // The base class paints the controls shared by all closure members.
    ClosureMemberForm::PaintOwnControls(hasRecords);
}

vt::editors::OwnedEditorForm& TEventsForm::ParamEditor() const { return *EventParamsForm; }

vt::editors::OwnedEditorForm& TEventsForm::FlagEditor() const { return *EventParamFlagsForm; }

// Parameters are pre-generated through the parameter editor's own click, which includes the "Auto"
// descriptions and the checks.
void TEventsForm::PreGenerateParam() { EventParamsForm->PreGenerateButtonClick(); }

void TEventsForm::PreGenerateFlag() { EventParamFlagsForm->PreGenerateButtonClick(); }

// The status line, and an old mode ("Normal", "Manual") turned into "Custom"
// with nothing else done on this call.
bool TEventsForm::BeginPreGeneration() {
    // The status line is added before any return, so an event in an old mode still appears in the
    // status list.
    CodeGenerationForm->PreGenStatusListBox.Items.Add("Pre-generating " + MemberText() + "() event");
    const std::string mode = Field("Event_Mode");
    // Any other mode, including "Auto", "Custom" and empty, carries on with pre-generation.
    if (mode != "Normal" && mode != "Manual") return true;
    Table.Edit();
    Table.FieldByName("Event_Mode").SetAsString("Custom");
    Table.Post();
    // The event now holds "Custom", so a later pre-generation passes the test above.
    return false;
}

void TEventsForm::FillModeDefault() {
    // An empty mode becomes "Auto"; a mode that is already set is left as it is.
    if (Field("Event_Mode").empty()) Table.FieldByName("Event_Mode").SetAsString("Auto");
}

// An interface's creation and destruction events name the pair of methods and the Created property.
void TEventsForm::AddCrossReferences() {
    // Only objects of type "Interface" get these references.
    if (vt::editors::Text(ObjectsForm->ObjectsTable, "Object_Type") != "Interface") return;
    const std::string name = Field("Event_Name");
    const std::string o = ObjectName();
    std::vector<std::string> refs;
    // For an object named Timer, OnCreate gets Timer::Create(), Timer::Destroy() and
    // Timer::Created; any other event name leaves refs empty and See_Also unchanged.
    if (name == "OnCreate") refs = {o + "::Create()", o + "::Destroy()", o + "::Created"};
    if (name == "OnDestroy") refs = {o + "::Destroy()", o + "::Create()", o + "::Created"};
    vt::data::Field& seeAlso = Table.FieldByName("See_Also");
    // Each reference goes on its own line: "A" becomes "A\nTimer::Create()", while "A\n" or an
    // empty field gets the reference with no extra newline.
    for (const std::string& ref : refs) {
        const std::string text = seeAlso.AsString();
        seeAlso.SetAsString(text.empty() || text.back() == '\n' ? text + ref : text + "\n" + ref);
    }
}
