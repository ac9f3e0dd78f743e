// The event editor: the shared member editor over Events, with its mode
// views, its type list and the record rewrites of event pre-generation.
#include "editors/events/events_form.h"

#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"

namespace {

vt::editors::MemberEditorKind EventKind() {
    return {
        "EventsForm", "Event", "Events", "Num_Events", {"EventParameters", "EventParameterFlags"},
        "&Create a new Event", "&Delete current Event", "Definition", "Event's __Closure declaration:",
        "() - Original Function?", "Add Params", {"Event_Description", "Original_Function_Defn"}, true,
        {"Number of events is different to what the object reckons", "ObjectNumEvents == ", "Actual Events == ",
         "Fixup # of Events for this Object?"},
        {"EventParameters", "Event_Index", "EventParam", 2, false,
         {"Number of Event parameters is different to what the Event reckons.", "Event_Num_Params == ",
          "Actual Params == ", "Fixup # of Params for this Event?"},
         false},
    };
}

}  // namespace

TEventsForm::TEventsForm() : MemberEditorForm(EventKind()) {
    vt::editors::PlaceViewButtons({&BitBtn1, &BitBtn2, &BitBtn3});
    TypeLabel.SetBounds(vt::editors::kEditorContentLeft, 42, 56, 16);
    TypeCombo.SetBounds(vt::editors::kEditorContentLeft + 56, 38, 300, 24);
    BitBtn1.SetCaption("Show Custom Only");
    BitBtn2.SetCaption("Show Auto Only");
    BitBtn3.SetCaption("Show Both");
    TypeLabel.SetCaption("Type:");
    TypeCombo.Items.Assign({"Ulq_Event", "Ulq_NotifyEvent", "Ulq_Error", "Ulq_Warning", "Ulq_Message"});
    TypeCombo.Bind(&Table, "Event_Type");
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
}

void TEventsForm::BitBtn1Click() { ShowView(1); }

void TEventsForm::BitBtn2Click() { ShowView(2); }

void TEventsForm::BitBtn3Click() { ShowView(0); }

void TEventsForm::ShowView(int view) {
    ListFilter = view;
    Records.Reopen();
}

std::string TEventsForm::ViewTerm() const {
    return vt::editors::ModeView("Event_Mode", ListFilter, "Custom", "Auto");
}

void TEventsForm::FillNewRecord() {
    Table.FieldByName("Event_Name").SetAsString("NewEvent");
    Table.FieldByName("Event_Type").SetAsString(TypeCombo.Items[0]);
    Table.FieldByName("Event_Description").SetAsString("The NewEvent Event is used to ...");
    Table.FieldByName("Do_Not_Generate").SetAsBoolean(false);
}

void TEventsForm::RewriteRecord() {
    vt::data::Field& mode = Table.FieldByName("Event_Mode");
    if (mode.AsString() == "Normal" || mode.AsString() == "Manual") {
        mode.SetAsString("Custom");
    } else if (mode.AsString().empty()) {
        mode.SetAsString("Auto");
    }
    vt::editors::FalseWhenNull(Table, {"Do_Not_Generate"});
}

void TEventsForm::PaintOwnControls(bool hasRecords) { vt::editors::SetEnabled({&TypeLabel, &TypeCombo}, hasRecords); }
