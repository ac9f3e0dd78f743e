// The object editor's record commands: create (which pre-generates the new
// object), the double-confirmed delete with every dependent row, the rename
// carried into the description, and the kind buttons. Create and rename are
// runs with the pre-generation that follows them: another program's run
// refuses them before anything is stored, and a failed pre-generation puts
// them back with it.
#include <algorithm>
#include <string>

#include "app/yes_no_form.h"
#include "editors/common/editor_run.h"
#include "editors/common/record_commands.h"
#include "editors/common/rename.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/application.h"

namespace {

// Every table whose rows carry an object's key and go with the object.
const vt::editors::ChildRows kObjectRows{
    {"Properties", "PropertyFlags", "Methods", "MethodParameters", "MethodParameterFlags", "Events",
     "EventParameters", "EventParameterFlags", "Callbacks", "CallbackParameters", "CallbackParameterFlags",
     "Variables"},
    {"Object_Index"}};

}  // namespace

void TObjectsForm::CreateButtonClick() {
    {
        ObjectsTable.PostIfEditing();
        const vt::editors::EditorRun run(ObjectsTable, [this] { UpdateObjectsList(); });
        SetCaption("Creating a new Object");
        vt::editors::AppendRecord(ObjectsTable);
        PreGenerateButtonClick();
    }
    UpdateObjectsList();
    Repaint();
    // The user types the object's name over the placeholder.
    ObjectsTable.Edit();
    NameEdit.SetFocus();
    DeleteButton.SetEnabled(true);
}

void TObjectsForm::DeleteButtonClick() {
    ObjectsTable.PostIfEditing();
    if (!HasObjects()) return;
    const std::string name = ObjectsTable.FieldByName("Object_Name").AsString();
    if (!AskYesNo("Delete OBJECT '" + name + "'?")) return;
    if (!AskYesNo("REALLY delete '" + name + "'?")) return;
    vt::editors::DeleteRecord(ObjectsTable, kObjectRows);
    ObjectsTable.First();
    UpdateObjectsList();
    Repaint();
}

void TObjectsForm::NameEditEnter() {
    // A refused rename stays pending against the stored name.
    if (!RenameRefused()) OldName = ObjectsTable.FieldByName("Object_Name").AsString();
}

// A rename is stored with its pre-generation or not at all. When it is refused
// (another program's run) or fails, what the person typed besides the name has
// been stored before, and the typed name is shown again, the record in edit.
// A move to another field of the record, or to Pre-Generate, keeps the focus
// in the name edit, so that leaving it again or Pre-Generate stores the name
// with its pre-generation. Any other way out of the record goes ahead once the
// error is shown: the post it makes keeps the stored name and says so
// (ObjectsTableBeforePost), so that a way out tries the rename only once.
void TObjectsForm::NameEditExit() {
    if (!vt::editors::RenamePending(ObjectsTable, "Object_Name", OldName)) return;
    if (StaysWithRecord(ActiveControl())) return RenameObject();
    vt::ui::Application::Instance().Guard([this] { RenameObject(); });
}

void TObjectsForm::RenameObject() {
    const std::string typed = ObjectsTable.FieldByName("Object_Name").AsString();
    renameRefused_ = false;
    try {
        // What else was typed is the person's, kept whatever befalls the rename.
        vt::editors::PostAllButName(ObjectsTable, "Object_Name", OldName);
        const vt::editors::EditorRun run(ObjectsTable, [this] { UpdateObjectsList(); });
        vt::editors::CarryRename(ObjectsTable, "Object_Name", OldName, {"Object_Description"});
        UpdateObjectsList();
        PreGenerateButtonClick();
        Repaint();
    } catch (...) {
        ObjectsTable.Edit();
        ObjectsTable.FieldByName("Object_Name").SetAsString(typed);
        renameRefused_ = true;
        Repaint();
        throw;
    }
}

bool TObjectsForm::StaysWithRecord(const vt::ui::Control* to) const {
    return to == &PreGenerateButton || dynamic_cast<const vt::ui::TextControl*>(to) ||
           dynamic_cast<const vt::ui::CheckBox*>(to);
}

bool TObjectsForm::FormCloseQuery() {
    const auto edits = NameEdits();
    if (std::ranges::find(edits, ActiveControl()) != edits.end()) FocusControl(nullptr);
    return true;
}

bool TObjectsForm::RenameRefused() {
    renameRefused_ = renameRefused_ && vt::editors::RenamePending(ObjectsTable, "Object_Name", OldName);
    return renameRefused_;
}

void TObjectsForm::ObjectsTableBeforePost() {
    if (!RenameRefused()) return;
    vt::data::Field& name = ObjectsTable.FieldByName("Object_Name");
    const std::string typed = name.AsString();
    name.SetAsString(OldName);
    renameRefused_ = false;
    vt::ui::ShowMessage("The name '" + typed + "' was not stored: the object keeps the name '" + OldName + "'.");
}

void TObjectsForm::SetObjectType(const std::string& type) {
    ObjectsTable.Edit();
    ObjectsTable.FieldByName("Object_Type").SetAsString(type);
    ObjectsTable.Post();
    UpdateObjectsList();
    Repaint();
}

void TObjectsForm::WrapperButtonClick() { SetObjectType("Wrapper"); }
void TObjectsForm::MultiWrapperButtonClick() { SetObjectType("MultiWrapper"); }
void TObjectsForm::DynamicWrapperButtonClick() { SetObjectType("DynamicWrapper"); }
void TObjectsForm::InterfaceButtonClick() { SetObjectType("Interface"); }
void TObjectsForm::CustomButtonClick() { SetObjectType("Custom"); }

void TObjectsForm::PropertyEditorSettingsButtonClick() { ObjectsTable.PostIfEditing(); }
void TObjectsForm::ComponentEditorSettingsButtonClick() { ObjectsTable.PostIfEditing(); }
