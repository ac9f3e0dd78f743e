// The property editor's frame: the list and its mode views, the refresh of
// captions, counters, colours and enabled states, create, delete, rename and
// retype, and the location, access and mode buttons.
#include "editors/properties/properties_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/counts.h"
#include "editors/common/enabled.h"
#include "editors/common/rename.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/property_flags_form.h"

using vt::editors::Text;

namespace {

// The current object is read from the objects editor's table at each call, so owner keys and
// captions follow whichever object that table stands on when they run.
vt::data::Table& Objects() { return ObjectsForm->ObjectsTable; }

// Green for the button whose value the field holds, black for the others.
void ShowChoice(const std::string& value, std::initializer_list<std::pair<vt::ui::Button*, const char*>> buttons) {
    // Values are compared exactly. With no records the value is empty and matches no button, so
    // all turn black. Example: "readonly" turns ReadOnlyButton green and ReadWriteButton and
    // WriteOnlyButton black.
    for (const auto& [button, buttonValue] : buttons) {
        button->SetFontColor(value == buttonValue ? vt::ui::colors::Green : vt::ui::colors::Black);
    }
}

}  // namespace

// Records ties the table, list box and TempQuery to the index, name and counter field names. Its
// owner-key lambda runs on each call, so a new property gets the Object_Index current at that
// moment, not at construction.
TPropertiesForm::TPropertiesForm()
    : vt::ui::Form("PropertiesForm"),
      PropertiesTable(&ProjectForm->SubProjectDatabase, "Properties.db"),
      TempQuery(&ProjectForm->SubProjectDatabase),
      TempQuery1(&ProjectForm->SubProjectDatabase),
      Records(*this, PropertiesTable, SelectListBox, TempQuery,
              {"Property_Index", "Property_Name", "Num_Properties", {"PropertyFlags"}},
              [] { return vt::editors::OwnerKeys{{"Object_Index", &Objects()}}; }) {
    LayOut();
    Wire();
}

std::string TPropertiesForm::PropertyText() {
    return Text(Objects(), "Object_Name") + "::" + Text(PropertiesTable, "Property_Name");
}

void TPropertiesForm::FormShow() {
    vt::editors::PlaceOver(*this, *ProjectForm);
    CloseButton.SetFocus();
    Records.Open(SelectName);
}

void TPropertiesForm::FormHide() { Records.Close(); }

// CustomButton, StructureMemberButton, CreateButton and the view buttons are not in the enabled
// list below, so they stay enabled on an empty table; the mode handlers guard against that
// themselves.
void TPropertiesForm::FormPaint() {
    const bool hasRecords = Records.HasRecords();
    if (hasRecords) {
        SetCaption("Editting the '" + PropertyText() + "' Property");
        PropertyNumberLabel.SetCaption(Records.NumberText("Property #"));
        FlagsLabel.SetCaption(vt::editors::CounterText(PropertiesTable.FieldByName("Num_Flags"),
                                                       "1 Property Flag", " Flags"));
    } else {
        SetCaption("Editting Properties");
        PropertyNumberLabel.SetCaption("No Properties");
        FlagsLabel.SetCaption("No Flags");
    }
    vt::editors::SetEnabled(
        {&DeleteButton, &PrevButton, &NextButton, &PropertyFlagsButton, &PublishedButton, &PublicButton,
         &ProtectedButton, &PrivateButton, &ReadWriteButton, &ReadOnlyButton, &WriteOnlyButton, &SelectListBox,
         &NameLabel, &NameEdit, &DescriptionMemo, &DefaultValueLabel, &DefaultValueEdit, &__propertyDefinitionLabel,
         &__propertyDefinitionMemo, &HIncludesLabel, &HIncludesMemo, &CPPIncludesLabel, &CPPIncludesMemo,
         &FGetDefnLabel, &FGetDefnMemo, &FSetDefnLabel, &FSetDefnMemo, &FGetCodeLabel, &FGetCodeMemo, &FSetCodeLabel,
         &FSetCodeMemo, &ConstructorLabel, &ConstructorMemo, &DestructorLabel, &DestructorMemo,
         &DoNotGenerateCheckBox},
        hasRecords);
    // Without a current record the lambda yields an empty string instead of reading the table, so
    // every choice button turns black.
    const auto field = [&](const char* name) { return hasRecords ? Text(PropertiesTable, name) : std::string(); };
    ShowChoice(field("Property_Location"), {{&PublishedButton, "__published:"},
                                            {&PublicButton, "public:"},
                                            {&ProtectedButton, "protected:"},
                                            {&PrivateButton, "private:"}});
    ShowChoice(field("Property_Access"),
               {{&ReadWriteButton, "read/write"}, {&ReadOnlyButton, "readonly"}, {&WriteOnlyButton, "writeonly"}});
    ShowChoice(field("Property_Mode"), {{&CustomButton, "Custom"}, {&StructureMemberButton, "Member"}});
    // Called last so the open page is refreshed for the same property the captions describe.
    PageControl1Change();
}

// Passing SelectName makes the refill re-select the property of that name.
void TPropertiesForm::UpdatePropertiesList() { Records.List.Refill(SelectName); }

void TPropertiesForm::PropertiesTableBeforeOpen() {
    // Runs on every opening, so the filter always follows ListFilter: 0 shows both modes, 1
    // "Custom" only, 2 "Member" only.
    Records.SetFilter(vt::editors::ModeView("Property_Mode", ListFilter, "Custom", "Member"));
}

void TPropertiesForm::PropertiesTableNewRecord() {
    // Owner keys come first so the new row belongs to the current object. Because the mode is
    // "Custom", a new property shows in views 0 and 1 but not in view 2.
    Records.FillOwnerKeys();
    PropertiesTable.FieldByName("Property_Name").SetAsString("NewProperty");
    PropertiesTable.FieldByName("Property_Type").SetAsString("dword");
    PropertiesTable.FieldByName("Property_Mode").SetAsString("Custom");
}

void TPropertiesForm::SelectListBoxClick() {
    // Repaints only when MoveToSelection reports true.
    if (Records.List.MoveToSelection()) Repaint();
}

void TPropertiesForm::SelectListBoxDblClick() { PropertyFlagsButtonClick(); }

void TPropertiesForm::PrevButtonClick() { Records.List.SelectPrevious(); }

void TPropertiesForm::NextButtonClick() { Records.List.SelectNext(); }

// The new property is pre-generated at once. Its count check counts the
// list, so the list holds the new property first; under a mode view there is
// no count check, and a view that does not show the property drops it after
// and gives way to "Show Both". The new property then stands in edit with the
// name edit focused, so that the name typed next is its own.
void TPropertiesForm::CreateButtonClick() {
    // Saves a pending edit of the previous property before the append moves off it.
    PropertiesTable.PostIfEditing();
    SetCaption("Creating a new Property for the '" + Text(Objects(), "Object_Name") + "' Object");
    vt::editors::AppendRecord(PropertiesTable, Records.Counter());
    // The key is taken straight after the append, before any refill can move the list.
    const std::int64_t created = Records.List.CurrentKey();
    if (ListFilter == 0) Records.List.Refill();
    PreGenerateButtonClick();
    // Re-reads the table and refills the list after pre-generation, so both show the rows as they
    // now stand.
    PropertiesTable.Refresh();
    UpdatePropertiesList();
    Repaint();
    if (Records.EditCreated(created, [this] { ShowView(0); })) NameEdit.SetFocus();
    // Enabled after the repaint, whatever FormPaint decided.
    DeleteButton.SetEnabled(true);
}

void TPropertiesForm::DeleteButtonClick() {
    Records.Delete("Really delete '" + PropertyText() + "' Property?");
}

// Exit compares the name against this value, so the rename carry needs Enter to have run first.
void TPropertiesForm::NameEditEnter() { OldName = Text(PropertiesTable, "Property_Name"); }

void TPropertiesForm::NameEditExit() {
    // An emptied name is put back to "NewProperty" before the carry, so the carry never spreads an
    // empty name into the other fields.
    if (Records.HasRecords() && Text(PropertiesTable, "Property_Name").empty()) {
        PropertiesTable.Edit();
        PropertiesTable.FieldByName("Property_Name").SetAsString("NewProperty");
    }
    // The name carry also covers Generated_Variable_Name. The list is refilled because it shows
    // names.
    if (vt::editors::CarryRename(PropertiesTable, "Property_Name", OldName,
                                 {"Property_Description", "FGet_Defn", "FGet_Code", "FSet_Defn", "FSet_Code",
                                  "Generated_Variable_Name"})) {
        UpdatePropertiesList();
        PreGenerateButtonClick();
        Repaint();
    }
}

void TPropertiesForm::TypeEditEnter() { OldType = Text(PropertiesTable, "Property_Type"); }

void TPropertiesForm::TypeEditExit() {
    // Carries into the same fields as the name carry except Generated_Variable_Name. There is no
    // list refill, since the list does not show types.
    if (vt::editors::CarryRename(PropertiesTable, "Property_Type", OldType,
                                 {"Property_Description", "FGet_Defn", "FGet_Code", "FSet_Defn", "FSet_Code"})) {
        PreGenerateButtonClick();
        Repaint();
    }
}

void TPropertiesForm::PropertyFlagsButtonClick() {
    // Posts first so the flags editor works on the saved property; the repaint afterwards updates
    // the flag counter.
    PropertiesTable.PostIfEditing();
    PropertyFlagsForm->ShowModal();
    Repaint();
}

void TPropertiesForm::SetField(const std::string& field, const std::string& value, bool preGenerate) {
    // Each click commits at once: the edit is posted before pre-generation or the repaint runs.
    if (!Records.HasRecords()) return;
    PropertiesTable.Edit();
    PropertiesTable.FieldByName(field).SetAsString(value);
    PropertiesTable.Post();
    if (preGenerate) PreGenerateButtonClick();
    Repaint();
}

// Location clicks do not pre-generate; the access clicks below do.
void TPropertiesForm::PublishedButtonClick() { SetField("Property_Location", "__published:", false); }
void TPropertiesForm::PublicButtonClick() { SetField("Property_Location", "public:", false); }
void TPropertiesForm::ProtectedButtonClick() { SetField("Property_Location", "protected:", false); }
void TPropertiesForm::PrivateButtonClick() { SetField("Property_Location", "private:", false); }
void TPropertiesForm::ReadWriteButtonClick() { SetField("Property_Access", "read/write", true); }
void TPropertiesForm::ReadOnlyButtonClick() { SetField("Property_Access", "readonly", true); }
void TPropertiesForm::WriteOnlyButtonClick() { SetField("Property_Access", "writeonly", true); }

// Mode buttons work only on a listed property: on an empty table an edit
// would append a record that Num_Properties does not count.
void TPropertiesForm::CustomButtonClick() {
    if (!Records.HasRecords()) return;
    PropertiesTable.Edit();
    // Only empty fields are filled, so switching back to Custom keeps what was entered. The type
    // is filled before the generated type copies it: name "Width" with empty type and generated
    // fields gives "fWidth" and "dword".
    const auto fillEmpty = [this](const char* name, const std::string& value) {
        vt::data::Field& field = PropertiesTable.FieldByName(name);
        if (field.AsString().empty()) field.SetAsString(value);
    };
    PropertiesTable.FieldByName("Property_Mode").SetAsString("Custom");
    fillEmpty("Property_Type", "dword");
    fillEmpty("Generated_Variable_Name", "f" + Text(PropertiesTable, "Property_Name"));
    fillEmpty("Generated_Variable_Type", Text(PropertiesTable, "Property_Type"));
    // A property with no duplicate-flags link gets index 0.
    if (Text(PropertiesTable, "Duplicate_Flags").empty()) PropertiesTable.FieldByName("Duplicate_Flags_Index").SetAsInteger(0);
    PropertiesTable.Post();
    // The refill follows the post because the current view may filter on the mode just changed.
    UpdatePropertiesList();
    Repaint();
}

void TPropertiesForm::StructureMemberButtonClick() {
    if (!Records.HasRecords()) return;
    PropertiesTable.Edit();
    // Only the mode changes; the custom fields stay as they were.
    PropertiesTable.FieldByName("Property_Mode").SetAsString("Member");
    PropertiesTable.Post();
    UpdatePropertiesList();
    Repaint();
}

// "Show Custom Only" is view 1, "Show Auto Only" (BitBtn5) is view 2, and "Show Both" (BitBtn6) is
// view 0.
void TPropertiesForm::BitBtn4Click() { ShowView(1); }

void TPropertiesForm::BitBtn5Click() { ShowView(2); }

void TPropertiesForm::BitBtn6Click() { ShowView(0); }

void TPropertiesForm::ShowView(int view) {
    // Set before Reopen, because the BeforeOpen handler reads ListFilter to build the filter.
    ListFilter = view;
    Records.Reopen();
}
