// The object editor's record commands: create (which pre-generates the new
// object), the double-confirmed delete with every dependent row, the rename
// carried into the description, and the kind buttons. Create and rename are
// runs with the pre-generation that follows them: another program's run
// refuses them before anything is stored, and a failed pre-generation puts
// them back with it.
#include <optional>
#include <string>

#include "app/yes_no_form.h"
#include "editors/common/editor_run.h"
#include "editors/common/record_commands.h"
#include "editors/common/rename.h"
#include "editors/objects/objects_form.h"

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

void TObjectsForm::NameEditEnter() { OldName = ObjectsTable.FieldByName("Object_Name").AsString(); }

void TObjectsForm::NameEditExit() {
    if (!vt::editors::RenamePending(ObjectsTable, "Object_Name", OldName)) return;
    std::optional<vt::editors::EditorRun> run;
    try {
        run.emplace(ObjectsTable, [this] { UpdateObjectsList(); });
    } catch (const vt::data::DatabaseError&) {
        // Refused: the edit shows the stored name again, so that leaving the
        // record later cannot store the rename without its pre-generation.
        ObjectsTable.FieldByName("Object_Name").SetAsString(OldName);
        throw;
    }
    vt::editors::CarryRename(ObjectsTable, "Object_Name", OldName, {"Object_Description"});
    UpdateObjectsList();
    PreGenerateButtonClick();
    Repaint();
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
