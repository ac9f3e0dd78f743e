// The link picker: fills its lists for the mode, follows the selections in
// its result rows and ends accepted or, with "&Cancel", as Abort.
#include "editors/properties/select_link_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/owned_records.h"
#include "editors/events/callbacks_form.h"
#include "editors/events/events_form.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/objects_form.h"

using vt::editors::LinkKind;
using vt::editors::LinkModeTexts;

namespace {

// A field of an editor's current record; empty while the editor's table is
// closed or has no records, as when its window is not open.
std::string Current(vt::data::DataSet& table, const std::string& field) {
    // Active is checked before IsEmpty so a closed table is never read; a closed table and an open
    // empty one both give "", which the callers turn into empty lists and names.
    if (!table.Active() || table.IsEmpty()) return "";
    return table.FieldByName(field).AsString();
}

// The current record of ObjectsForm's table supplies the Member mode's structure fields and the
// object half of the variable lookup in FillVariableMembers.
std::string CurrentObject(const std::string& field) { return Current(ObjectsForm->ObjectsTable, field); }

// The declaration whose parameters a parameter mode lists.
std::string CurrentDeclaration(LinkKind kind) {
    // Each parameter mode reads its declaration from the editor that backs it; Property, Object
    // and Member fall to the default and get "".
    switch (kind) {
        case LinkKind::MethodParameters: {
            // A method's Original_Function_Defn is preferred, and H_Definition is read only when
            // it is empty; events and callbacks have no such fallback.
            const std::string original = Current(MethodsForm->MethodsTable, "Original_Function_Defn");
            return original.empty() ? Current(MethodsForm->MethodsTable, "H_Definition") : original;
        }
        case LinkKind::EventParameters: return Current(EventsForm->EventsTable, "Original_Function_Defn");
        case LinkKind::CallbackParameters: return Current(CallbacksForm->CallbacksTable, "Original_Function_Defn");
        default: return "";
    }
}

using Params = std::vector<std::pair<std::string, vt::data::Value>>;

// Runs `query` and adds one entry and one key per row.
void FillFrom(vt::data::Query& query, const std::vector<std::string>& sql, const Params& params, vt::ui::ListBox& list,
              vt::text::StringList& keys, const std::function<std::string()>& entry, const std::string& keyField) {
    // entry() is called while the query stands on each row, so the lambda reads that row's fields;
    // entry i and key i are added together and stay paired.
    vt::data::Requery(query, sql, params);
    for (query.First(); !query.Eof(); query.Next()) {
        list.Items.Add(entry());
        keys.push_back(query.FieldByName(keyField).AsString());
    }
    // Nothing is cleared here, so callers empty the list and keys first; closing after the loop
    // frees the query for the next fill.
    query.Close();
}

// The key at the list's selection; nullptr when the entry has none.
const std::string* SelectedKey(const vt::ui::ListBox& list, const vt::text::StringList& keys) {
    // ItemIndex is negative with no selection; an entry past the keys also gives nullptr, e.g. the
    // Member mode's structure entry: index 0 with no keys fails 0 < 0.
    const int index = list.ItemIndex();
    return index >= 0 && index < static_cast<int>(keys.size()) ? &keys[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// Both queries use ProjectForm's sub-project database, so ProjectForm must already exist when this
// form is built.
TSelectLinkForm::TSelectLinkForm()
    : vt::ui::Form("SelectLinkForm"),
      Query1(&ProjectForm->SubProjectDatabase),
      Query2(&ProjectForm->SubProjectDatabase) {
    SetCaption("Select a Link");
    SetBounds(0, 0, 800, 560);
    Label1.SetBounds(8, 8, 300, 16);
    Label1.SetCaption("Choose the Object / Structure:");
    MajorCountLabel.SetBounds(320, 8, 60, 16);
    MajorListBox.SetBounds(8, 28, 380, 360);
    Label2.SetBounds(400, 8, 300, 16);
    Label2.SetCaption("Choose the Member:");
    MinorCountLabel.SetBounds(720, 8, 60, 16);
    MinorListBox.SetBounds(400, 28, 380, 360);
    // Each pair is a caption and the value label beside it; the loop stacks the four result rows
    // 22 pixels apart, at 400, 422, 444 and 466, each value starting as "(NO LINK SELECTED)".
    const std::pair<vt::ui::Label*, vt::ui::Label*> rows[] = {
        {&Label5, &ModeLabel}, {&Label3, &SelectedLabel}, {&Label4, &NameLabel}, {&Label6, &TypeLabel}};
    int top = 400;
    for (auto [caption, value] : rows) {
        caption->SetBounds(8, top, 200, 16);
        value->SetBounds(212, top, 560, 16);
        value->SetCaption("(NO LINK SELECTED)");
        top += 22;
    }
    // Defaults only: when a known mode is shown, ShowModeTexts replaces every caption here but
    // Label5's.
    Label5.SetCaption("Current Mode:");
    Label3.SetCaption("Selected Object/Structure: ");
    Label4.SetCaption("Selected Property/Member: ");
    Label6.SetCaption("Selected Type: ");
    MajorCountLabel.SetCaption("0");
    MinorCountLabel.SetCaption("0");
    UseCurrentButton.SetBounds(8, 500, 380, 32);
    UseCurrentButton.SetCaption("E&xit && Use the currently selected Link");
    UseCurrentButton.SetDefault(true);
    UseCurrentButton.SetModalResult(vt::ui::ModalResult::OK);
    AbortButton.SetBounds(400, 500, 160, 32);
    AbortButton.SetCaption("&Cancel");
    AbortButton.SetModalResult(vt::ui::ModalResult::Abort);

    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    MajorListBox.OnClick = [this] { MajorListBoxClick(); };
    MajorListBox.OnDblClick = [this] { MajorListBoxDblClick(); };
    MinorListBox.OnClick = [this] { MinorListBoxClick(); };
    MinorListBox.OnDblClick = [this] { MinorListBoxDblClick(); };
    // The button re-writes the result rows and sets OK only in a two-list mode with both lists
    // filled; in other cases its handler does nothing.
    UseCurrentButton.OnClick = [this] { MinorListBoxDblClick(); };
}

void TSelectLinkForm::FormShow() {
    vt::editors::PlaceOver(*this, *ProjectForm);
    // The mode is looked up from LinkMode on each show, so the caller sets it before showing; an
    // unknown name leaves lists and rows as the last show left them.
    const LinkModeTexts* mode = Mode();
    if (!mode) return;
    ShowModeTexts(*mode);
    ClearLists();
    FillMajor(mode->kind);
    // In two-list modes the first left entry is selected so the right list starts filled, e.g. the
    // first object's properties; the Object mode and an empty left list leave no selection, so the
    // Selected row shows noMajor.
    if (mode->kind != LinkKind::Object && !MajorListBox.Items.Empty()) {
        MajorListBox.SetItemIndex(0);
        FillMinor(mode->kind);
    }
    ShowSelection(*mode);
    ShowCounts();
}

void TSelectLinkForm::ShowModeTexts(const LinkModeTexts& mode) {
    // Only the Object mode hides the right list and its heading, and its minorHeading is then not
    // written.
    const bool twoLists = mode.kind != LinkKind::Object;
    ModeLabel.SetCaption(mode.modeLabel);
    Label1.SetCaption(mode.majorHeading);
    if (twoLists) Label2.SetCaption(mode.minorHeading);
    Label2.SetVisible(twoLists);
    MinorListBox.SetVisible(twoLists);
    Label3.SetCaption(mode.selectedCaption);
    Label4.SetCaption(mode.nameCaption);
    Label6.SetCaption(mode.typeCaption);
}

void TSelectLinkForm::ClearLists() {
    // Keys are cleared with their lists so entry and key positions start again from zero together.
    MajorListBox.Items.Clear();
    MajorIndexes.clear();
    MinorListBox.Items.Clear();
    MinorIndexes.clear();
}

void TSelectLinkForm::FillMajor(LinkKind kind) {
    switch (kind) {
        case LinkKind::Property:
        case LinkKind::Object:
            // Property and Object share the left list: every object's name, keyed by its
            // Object_Index.
            FillFrom(Query1, {"select * from Objects"}, {}, MajorListBox, MajorIndexes,
                     [this] { return Query1.FieldByName("Object_Name").AsString(); }, "Object_Index");
            break;
        case LinkKind::Member: {
            // The structure's entry has no key: only a variable's entry would.
            const std::string structure = CurrentObject("Structure_Name");
            // A structure named S gives the entry "S fS", which ShowSelection splits at the blank.
            MajorListBox.Items.Add(structure + " f" + structure);
            break;
        }
        case LinkKind::MethodParameters:
            MajorListBox.Items.Add(vt::editors::FunctionLinkName(CurrentDeclaration(kind)));
            // Each parameter mode has a single left entry keyed "0": the function name for
            // methods, the closure type name for events and callbacks.
            MajorIndexes.push_back("0");
            break;
        case LinkKind::EventParameters:
        case LinkKind::CallbackParameters:
            MajorListBox.Items.Add(vt::editors::ClosureLinkName(CurrentDeclaration(kind)));
            MajorIndexes.push_back("0");
            break;
    }
}

void TSelectLinkForm::FillMinor(LinkKind kind) {
    switch (kind) {
        case LinkKind::Property: FillProperties(); break;
        case LinkKind::Object: break;
        case LinkKind::Member: SetMinor(vt::editors::StructureDefnMembers(CurrentObject("Structure_Defn"))); break;
        // Methods list the parameters in the first parentheses, events and callbacks those in the
        // second.
        case LinkKind::MethodParameters: SetMinor(vt::editors::DeclaredParameters(CurrentDeclaration(kind), 1)); break;
        case LinkKind::EventParameters:
        case LinkKind::CallbackParameters:
            SetMinor(vt::editors::DeclaredParameters(CurrentDeclaration(kind), 2));
            break;
    }
}

// The properties of the object selected on the left, the first one selected.
void TSelectLinkForm::FillProperties() {
    // Clearing first means a left entry without a key leaves the right list empty instead of
    // showing the previous object's properties.
    MinorListBox.Items.Clear();
    MinorIndexes.clear();
    const std::string* object = SelectedKey(MajorListBox, MajorIndexes);
    if (!object) return;
    // An int property named Width shows as "int Width", keyed by its Property_Index; :Object is
    // bound to the selected object's key.
    FillFrom(Query2, {"select * from Properties", " where Object_Index=:Object"}, {{"Object", *object}}, MinorListBox,
             MinorIndexes,
             [this] {
                 return Query2.FieldByName("Property_Type").AsString() + " " +
                        Query2.FieldByName("Property_Name").AsString();
             },
             "Property_Index");
    // Selecting the first property keeps ShowSelection from showing noMinor while the object has
    // properties.
    if (!MinorIndexes.empty()) MinorListBox.SetItemIndex(0);
}

bool TSelectLinkForm::FillVariableMembers() {
    const std::string* variable = SelectedKey(MajorListBox, MajorIndexes);
    if (!variable) return false;
    // The row must match both the current object and the selected key; with no row the structure
    // text is "", which gives an empty right list.
    vt::data::Requery(Query2, {"select * from Variables", " where Object_Index=:Object and Variable_Index=:Variable"},
                      {{"Object", CurrentObject("Object_Index")}, {"Variable", *variable}});
    const std::string structureText = Query2.IsEmpty() ? "" : Query2.FieldByName("Structure_Text").AsString();
    Query2.Close();
    SetMinor(vt::editors::StructureTextMembers(structureText));
    return true;
}

void TSelectLinkForm::SetMinor(const vt::editors::LinkEntries& entries) {
    MinorListBox.Items.Clear();
    for (const std::string& entry : entries.entries) MinorListBox.Items.Add(entry);
    // The keys are taken whole from the reading, whose entries and keys are built in step.
    MinorIndexes = entries.keys;
    if (!MinorIndexes.empty()) MinorListBox.SetItemIndex(0);
}

void TSelectLinkForm::ShowSelection(const LinkModeTexts& mode) {
    const int major = MajorListBox.ItemIndex();
    const int minor = MinorListBox.ItemIndex();
    std::string selected;
    vt::editors::LinkChoice choice;
    // No left selection shows noMajor; the Object mode shows the left entry itself; no right
    // selection shows noMinor. In these three cases choice stays empty, so the name and type rows
    // are blanked.
    if (major < 0) {
        selected = mode.noMajor;
    } else if (mode.kind == LinkKind::Object) {
        selected = MajorListBox.Items[major];
    } else if (minor < 0) {
        selected = mode.noMinor;
    } else {
        const bool member = mode.kind == LinkKind::Member;
        // The structure's entry is "Type fType": the member is reached through fType.
        selected = member ? vt::text::TextPart(MajorListBox.Items[major], " ", 1) : MajorListBox.Items[major];
        // ChoiceOf gets all the right entries because, in the parameter modes, an unnamed
        // parameter is named from the whole list.
        choice = vt::editors::ChoiceOf(MinorListBox.Items.Items(), static_cast<std::size_t>(minor), mode.kind);
    }
    SelectedLabel.SetCaption(selected);
    NameLabel.SetCaption(choice.name);
    TypeLabel.SetCaption(choice.type);
}

void TSelectLinkForm::ShowCounts() {
    MajorCountLabel.SetCaption(std::to_string(MajorListBox.Items.Count()));
    MinorCountLabel.SetCaption(std::to_string(MinorListBox.Items.Count()));
}

bool TSelectLinkForm::BothListsFilled(const LinkModeTexts* mode) const {
    // The Object mode and empty lists are excluded, so the right-list handlers never read from an
    // empty list.
    return mode && mode->kind != LinkKind::Object && !MajorListBox.Items.Empty() && !MinorListBox.Items.Empty();
}

void TSelectLinkForm::MajorListBoxClick() {
    const LinkModeTexts* mode = Mode();
    // In the Object mode a single click only moves the selection; its rows are written on a
    // double-click or on close.
    if (!mode || mode->kind == LinkKind::Object || MajorListBox.Items.Empty()) return;
    if (mode->kind == LinkKind::Member) {
        // In the Member mode the left entry from FillMajor has no key, so this returns false and
        // the list and rows stay as they were shown.
        if (!FillVariableMembers()) return;
    } else {
        FillMinor(mode->kind);
    }
    ShowSelection(*mode);
    ShowCounts();
}

void TSelectLinkForm::MajorListBoxDblClick() {
    const LinkModeTexts* mode = Mode();
    // Only the Object mode accepts from the left list; the rows are written first so SelectedLabel
    // holds the chosen object's name.
    if (!mode || mode->kind != LinkKind::Object || MajorListBox.ItemIndex() < 0) return;
    ShowSelection(*mode);
    SetModalResult(vt::ui::ModalResult::OK);
}

void TSelectLinkForm::MinorListBoxClick() {
    const LinkModeTexts* mode = Mode();
    if (BothListsFilled(mode)) ShowSelection(*mode);
}

void TSelectLinkForm::MinorListBoxDblClick() {
    const LinkModeTexts* mode = Mode();
    if (!BothListsFilled(mode)) return;
    ShowSelection(*mode);
    SetModalResult(vt::ui::ModalResult::OK);
}

void TSelectLinkForm::FormClose() {
    // The form may close by any route, Abort included, and the rows are still re-written from the
    // final selections.
    if (const LinkModeTexts* mode = Mode()) ShowSelection(*mode);
}
