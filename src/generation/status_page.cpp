// The generation window's "Database Status" page: every object with its kind
// and the kinds of members it has, a count, and the ways into the object
// editor (its own button and double-clicks on the page's and the selection's lists).
#include <optional>
#include <string>
#include <utility>

#include "app/forms.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"

namespace {

// "Wrapper  [PM]": the kind, then a letter for each kind of member the object has.
std::string ObjectSummary(vt::data::DataSet& object) {
    std::string members;
    const std::pair<const char*, char> counters[] = {
        {"Num_Properties", 'P'}, {"Num_Methods", 'M'}, {"Num_Events", 'E'}, {"Num_Callbacks", 'C'}};
    for (const auto& [field, letter] : counters) {
        if (object.FieldByName(field).AsInteger() > 0) members += letter;
    }
    return object.FieldByName("Object_Type").AsString() + "  [" + members + "]";
}

// The current entry's text, or nothing when the list has no current entry.
std::optional<std::string> CurrentEntry(const vt::ui::ListBox& list) {
    const int index = list.ItemIndex();
    if (index < 0 || index >= list.Items.Count()) return std::nullopt;
    return list.Items[index];
}

}  // namespace

void TCodeGenerationForm::PageControl1Change() {
    if (!PageControl1.Enabled() || PageControl1.ActivePage() != &StatusSheet) return;
    ObjectsListBox.Items.Clear();
    ObjectsExtraListBox.Items.Clear();
    vt::data::Requery(TempQuery, {"select * from Objects order by Object_Name, Object_Index"});
    const int count = TempQuery.RecordCount();
    ObjectsExtraLabel.SetCaption(count == 0 ? "NO OBJECTS" : std::to_string(count) + " OBJECTS");
    ObjectsExtraLabel.SetFontColor(vt::ui::colors::Navy);
    for (TempQuery.First(); !TempQuery.Eof(); TempQuery.Next()) {
        ObjectsListBox.Items.Add(TempQuery.FieldByName("Object_Name").AsString());
        ObjectsExtraListBox.Items.Add(ObjectSummary(TempQuery));
    }
    TempQuery.Close();
}

void TCodeGenerationForm::ObjectsListBoxClick() { ObjectsExtraListBox.SetItemIndex(ObjectsListBox.ItemIndex()); }

void TCodeGenerationForm::ObjectsExtraListBoxClick() { ObjectsListBox.SetItemIndex(ObjectsExtraListBox.ItemIndex()); }

void TCodeGenerationForm::ObjectsListBoxDblClick() {
    if (auto name = CurrentEntry(ObjectsListBox)) EditObject(*name);
}

void TCodeGenerationForm::SelectObjectsListBoxDblClick() {
    if (auto name = CurrentEntry(SelectObjectsListBox)) EditObject(*name);
}

void TCodeGenerationForm::EditButtonClick() { EditObject(""); }

// The selection is rebuilt afterwards so that it names the objects as they are
// now: after a double-click it starts empty, as a fresh showing does; after
// "&Edit Objects" the objects that are still there stay selected.
void TCodeGenerationForm::EditObject(const std::string& name) {
    if (Running()) return;
    const std::set<std::int64_t> keep = name.empty() ? SelectedObjectKeys() : std::set<std::int64_t>{};
    ObjectsForm->SelectName = name;
    ObjectsForm->ShowModal();
    if (name.empty()) {
        FillObjectSelection(keep);
    } else {
        FormShow();
    }
    Repaint();
}
