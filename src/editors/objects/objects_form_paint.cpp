// The object editor's status display (caption, counters, enabled states, kind
// highlight) and its four member pages, which list the current object's
// properties, methods, events and callbacks and open the member editors.
#include <functional>
#include <string>

#include "app/forms.h"
#include "editors/common/counts.h"
#include "editors/common/enabled.h"
#include "editors/common/row_count.h"
#include "editors/events/callbacks_form.h"
#include "editors/events/events_form.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/objects_form.h"
#include "editors/objects/structure_members.h"
#include "editors/properties/properties_form.h"

namespace {

using vt::ui::colors::Black;
using vt::ui::colors::Green;

// A mode followed by "  [n params]" when the member has parameters.
std::string WithParams(vt::data::DataSet& row, const std::string& modeField) {
    // The detail starts as the mode field's text, and the parameter count is appended only when it
    // is positive. For example, a mode of "Function" with 2 parameters gives "Function  [2
    // params]", with two spaces before the bracket; zero or a negative count leaves the mode
    // alone.
    std::string detail = row.FieldByName(modeField).AsString();
    if (const std::int64_t n = row.FieldByName("Num_Parameters").AsInteger(); n > 0) {
        detail += "  [" + std::to_string(n) + " params]";
    }
    return detail;
}

// A non-empty Member_Mode is used as the whole detail. Only when it is empty is the detail built
// as "Property_Mode, Property_Type". For example, "", "Read", "Integer" and 3 flags give "Read,
// Integer [3 flags]", with one space before the bracket.
std::string PropertyDetail(vt::data::DataSet& row) {
    std::string detail = row.FieldByName("Member_Mode").AsString();
    if (detail.empty()) {
        detail = row.FieldByName("Property_Mode").AsString() + ", " + row.FieldByName("Property_Type").AsString();
    }
    if (const std::int64_t n = row.FieldByName("Num_Flags").AsInteger(); n > 0) {
        detail += " [" + std::to_string(n) + " flags]";
    }
    return detail;
}

// What one member page lists and how it reports its count.
struct MemberPage {
    // The sheet is matched by address against the active page. The two lists are filled row for
    // row, so an index in one names the same member in the other.
    vt::ui::TabSheet& sheet;
    vt::ui::ListBox& names;
    vt::ui::ListBox& details;
    vt::ui::Label& status;
    // Table, key and name field are pasted into the SQL text as they are; the name field orders
    // the rows and the key breaks ties between equal names.
    std::string table;
    std::string keyField;
    std::string nameField;
    // Turns the query's current row into the text shown in the details list.
    std::function<std::string(vt::data::DataSet&)> detail;
    // Both status texts go to ShowRowCount, with the row count chosen between them.
    std::string emptyStatus;
    std::string countedSuffix;
};

// Both lists are emptied before querying, so an object with no members shows empty lists, not the
// previous object's. The query is closed again at the end, leaving TempQuery free for the other
// code that shares it.
void FillMemberPage(const MemberPage& page, vt::data::Query& query, std::int64_t objectIndex) {
    page.names.Items.Clear();
    page.details.Items.Clear();
    query.Close();
    query.ClearSQL();
    // For example, object 7 on the methods page gives "select * from Methods where Object_Index=7
    // order by Method_Name, Method_Index".
    query.AddSQL("select * from " + page.table + " where Object_Index=" + std::to_string(objectIndex) +
                 " order by " + page.nameField + ", " + page.keyField);
    query.Open();
    vt::editors::ShowRowCount(page.status, query.RecordCount(), page.emptyStatus, page.countedSuffix);
    // Each row adds exactly one entry to each list, which keeps the two lists parallel; the click
    // handlers depend on that.
    for (query.First(); !query.Eof(); query.Next()) {
        page.names.Items.Add(query.FieldByName(page.nameField).AsString());
        page.details.Items.Add(page.detail(query));
    }
    query.Close();
}

// A click in one list of a page selects the same entry in the other.
void Follow(const vt::ui::ListBox& clicked, vt::ui::ListBox& other) { other.SetItemIndex(clicked.ItemIndex()); }

// The editors change the object's counters while they are open, so the
// object editor is repainted when they close.
void ShowOnWholeObject(vt::data::Table& objects, vt::ui::Form& editor, vt::ui::Form& objectEditor) {
    // The object record is posted, if it is being edited, before the modal editor takes over.
    objects.PostIfEditing();
    editor.ShowModal();
    // ShowModal returns only when the editor closes, so this repaint reruns FormPaint and reads
    // the object's counters as they are then.
    objectEditor.Repaint();
}

}  // namespace

// Every caption starts at its no-objects default and is replaced only when objects exist, so each
// call sets every label.
void TObjectsForm::FormPaint() {
    const bool has = HasObjects();
    std::string caption = "Editting Objects";
    std::string number = "No Objects";
    std::string properties = "No Properties", methods = "No Methods", events = "No Events",
                callbacks = "No Callbacks";
    std::string type;
    if (has) {
        auto counter = [this](const char* field, const char* one, const char* many) {
            return vt::editors::CounterText(ObjectsTable.FieldByName(field), one, many);
        };
        caption = "Editting the '" + ObjectsTable.FieldByName("Object_Name").AsString() + "' Object";
        // The number is 1-based from the list selection: ItemIndex 0 with 5 records gives "Object
        // #1 of 5", and a list with nothing selected (-1) gives "Object #0 of 5".
        number = "Object #" + std::to_string(SelectListBox.ItemIndex() + 1) + " of " +
                 std::to_string(ObjectsTable.RecordCount());
        // Each counter label is built from the object's Num_* field, a singular text and a plural
        // suffix.
        properties = counter("Num_Properties", "1 Property", " Properties");
        methods = counter("Num_Methods", "1 Method", " Methods");
        events = counter("Num_Events", "1 Event", " Events");
        callbacks = counter("Num_Callbacks", "1 Callback", " Callbacks");
        type = ObjectsTable.FieldByName("Object_Type").AsString();
    }
    SetCaption(caption);
    ObjectNumberLabel.SetCaption(number);
    PropertiesLabel.SetCaption(properties);
    MethodsLabel.SetCaption(methods);
    EventsLabel.SetCaption(events);
    CallbacksLabel.SetCaption(callbacks);

    // Without objects, every editing control in this set is disabled; with objects, they are all
    // enabled.
    vt::editors::SetEnabled({&TypeLabel, &DeleteButton, &PrevButton, &NextButton, &PropertiesButton, &MethodsButton,
                             &EventsButton, &CallbacksButton, &PreGenProperties, &PreGenMethods, &PreGenEvents,
                             &PreGenCallbacks, &PreGenSeeAlsoButton, &PreGenerateButton, &WrapperButton,
                             &MultiWrapperButton, &DynamicWrapperButton, &InterfaceButton, &CustomButton,
                             &SelectListBox, &NameLabel, &NameEdit, &AncestorLabel, &AncestorCombo,
                             &DescriptionMemo, &DoNotGenerateCheckBox, &SeeAlsoMemo},
                            has);

    // The kind: its button in green, and either the interface type or the
    // structure controls usable. Any unlisted kind counts as Custom.
    const bool isInterface = type == "Interface";
    // With no objects the type is empty, so the Custom button is the one shown in green even then.
    vt::ui::Button* kindButton = isInterface ? &InterfaceButton
                                 : type == "Wrapper" ? &WrapperButton
                                 : type == "MultiWrapper" ? &MultiWrapperButton
                                 : type == "DynamicWrapper" ? &DynamicWrapperButton
                                                            : &CustomButton;
    // Every kind button is set on each paint, which clears the green of the previous object's
    // kind.
    for (vt::ui::Button* button :
         {&WrapperButton, &MultiWrapperButton, &DynamicWrapperButton, &InterfaceButton, &CustomButton}) {
        button->SetFontColor(button == kindButton ? Green : Black);
    }
    // With objects, exactly one of these two groups is enabled; without objects, both are
    // disabled.
    vt::editors::SetEnabled({&InterfaceTypeEdit, &InterfaceTypeLabel}, has && isInterface);
    vt::editors::SetEnabled({&StructureDefnLabel, &StructureDefnMemo, &StructureNameLabel}, has && !isInterface);

    // Refills the visible member page, so its lists follow the object now current.
    PageControl1Change();
}

// The table is rebuilt on each call because it holds references to this form's controls; each
// lambda fixes the mode field its page reads.
void TObjectsForm::PageControl1Change() {
    const MemberPage pages[] = {
        {PropertiesSheet, PropertiesListBox, PropertiesExtraListBox, PropertiesExtraLabel, "Properties",
         "Property_Index", "Property_Name", PropertyDetail, "NO PROPERTIES", " PROPERTIES"},
        {MethodsSheet, MethodsListBox, MethodsExtraListBox, MethodsExtraLabel, "Methods", "Method_Index",
         "Method_Name", [](vt::data::DataSet& row) { return WithParams(row, "Method_Mode"); }, "NO METHODS",
         " METHODS"},
        {EventsSheet, EventsListBox, EventsExtraListBox, EventsExtraLabel, "Events", "Event_Index", "Event_Name",
         [](vt::data::DataSet& row) { return WithParams(row, "Event_Mode"); }, "NO EVENTS", " EVENTS"},
        {CallbacksSheet, CallbacksListBox, CallbacksExtraListBox, CallbacksExtraLabel, "Callbacks",
         "Callback_Index", "Callback_Name", [](vt::data::DataSet& row) { return WithParams(row, "Callback_Mode"); },
         "NO CALLBACKS", " CALLBACKS"},
    };
    // With no objects, 0 is used as the object index, and the query asks for Object_Index=0.
    const std::int64_t objectIndex = HasObjects() ? ObjectsTable.FieldByName("Object_Index").AsInteger() : 0;
    for (const MemberPage& page : pages) {
        // Only the active page is refilled; the other pages keep their old lists until they are
        // shown and this runs again.
        if (PageControl1.ActivePage() == &page.sheet) FillMemberPage(page, TempQuery, objectIndex);
    }
}

// Each click handler moves the partner list to the clicked row, keeping names and details aligned.
void TObjectsForm::PropertiesListBoxClick() { Follow(PropertiesListBox, PropertiesExtraListBox); }
void TObjectsForm::PropertiesExtraListBoxClick() { Follow(PropertiesExtraListBox, PropertiesListBox); }
void TObjectsForm::MethodsListBoxClick() { Follow(MethodsListBox, MethodsExtraListBox); }
void TObjectsForm::MethodsExtraListBoxClick() { Follow(MethodsExtraListBox, MethodsListBox); }
void TObjectsForm::EventsListBoxClick() { Follow(EventsListBox, EventsExtraListBox); }
void TObjectsForm::EventsExtraListBoxClick() { Follow(EventsExtraListBox, EventsListBox); }
void TObjectsForm::CallbacksListBoxClick() { Follow(CallbacksListBox, CallbacksExtraListBox); }
void TObjectsForm::CallbacksExtraListBoxClick() { Follow(CallbacksExtraListBox, CallbacksListBox); }

// Opens the editor on the member chosen in the names list and returns at once when nothing is
// chosen.
void TObjectsForm::OpenMemberEditor(vt::ui::Form& editor, std::string& editorSelectName,
                                    const vt::ui::ListBox& names) {
    if (names.ItemIndex() < 0) return;  // no member chosen
    // The chosen name is stored in the editor's SelectName before it opens, so the name is in
    // place when the editor starts.
    editorSelectName = names.Items[names.ItemIndex()];
    editor.ShowModal();
    // Runs this form's FormShow after the modal editor has returned.
    FormShow();
}

void TObjectsForm::PropertiesListBoxDblClick() {
    OpenMemberEditor(*PropertiesForm, PropertiesForm->SelectName, PropertiesListBox);
}
void TObjectsForm::MethodsListBoxDblClick() {
    OpenMemberEditor(*MethodsForm, MethodsForm->SelectName, MethodsListBox);
}
void TObjectsForm::EventsListBoxDblClick() { OpenMemberEditor(*EventsForm, EventsForm->SelectName, EventsListBox); }
void TObjectsForm::CallbacksListBoxDblClick() {
    OpenMemberEditor(*CallbacksForm, CallbacksForm->SelectName, CallbacksListBox);
}

// Unlike a double-click, these buttons set no SelectName, and they post the object record first.
void TObjectsForm::PropertiesButtonClick() { ShowOnWholeObject(ObjectsTable, *PropertiesForm, *this); }
void TObjectsForm::MethodsButtonClick() { ShowOnWholeObject(ObjectsTable, *MethodsForm, *this); }
void TObjectsForm::EventsButtonClick() { ShowOnWholeObject(ObjectsTable, *EventsForm, *this); }
void TObjectsForm::CallbacksButtonClick() { ShowOnWholeObject(ObjectsTable, *CallbacksForm, *this); }

void TObjectsForm::SelectListBoxDblClick() {
    if (SelectListBox.ItemIndex() < 0) return;  // no object chosen
    // Wrapper kinds open the properties editor and every other type opens the methods editor, both
    // for ObjectsTable's current record.
    if (vt::editors::objects::IsWrapperKind(ObjectsTable.FieldByName("Object_Type").AsString())) {
        PropertiesForm->ShowModal();
    } else {
        MethodsForm->ShowModal();
    }
}
