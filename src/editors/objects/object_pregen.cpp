// Object pre-generation of the object editor's current object: the phases in
// their order, the defaults of empty object fields and the choice of the
// standard members by kind. Constructor, destructor and the closing checks
// are in object_pregen_ctor_dtor.cpp.
#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/editor_run.h"
#include "editors/objects/object_pregen.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"

namespace vt::editors::pregen {
namespace {

// Empty texts get their defaults and the old kind name is rewritten; logical
// and integer fields without a value get theirs.
void ApplyObjectDefaults(data::DataSet& object) {
    auto text = [&object](const char* name) { return object.FieldByName(name).AsString(); };
    auto setText = [&object](const char* name, const std::string& value) {
        object.FieldByName(name).SetAsString(value);
    };
    auto defaultWhenNull = [&object](std::initializer_list<const char*> names, const data::Value& value) {
        for (const char* name : names) {
            data::Field& field = object.FieldByName(name);
            if (field.IsNull()) field.SetValue(value);
        }
    };

    if (text("Object_Type") == "COM Interface") setText("Object_Type", "Interface");
    if (text("Object_Name").empty()) setText("Object_Name", "TMyComponent");
    if (text("Object_Type").empty()) setText("Object_Type", "Custom");
    if (text("Object_Ancestor").empty()) setText("Object_Ancestor", "TComponent");
    if (text("Object_Description").empty()) {
        setText("Object_Description", "The " + text("Object_Name") + " object is used to ...");
    }

    const std::string ancestor = text("Object_Ancestor");
    const bool persistent = ancestor == "TPersistent";
    const bool component = ancestor == "TComponent";
    defaultWhenNull({"Gen_HTML_Page", "Gen_Help_File"}, true);
    defaultWhenNull({"Gen_Property_Editor"}, persistent);
    defaultWhenNull({"Gen_Component_Editor"}, component);
    defaultWhenNull({"Gen_Property_Dialog_Box"}, persistent);
    defaultWhenNull({"Gen_Component_Dialog_Box"}, persistent || component);
    defaultWhenNull({"Num_Properties", "Num_Methods", "Num_Events", "Num_Callbacks", "Num_Variables",
                     "Times_Generated", "Times_DeGenerated"},
                    0);
    defaultWhenNull({"Gen_Create_Method", "Gen_Destroy_Method", "Gen_Error_Method", "Gen_Warning_Method",
                     "Gen_Message_Method"},
                    true);
    defaultWhenNull({"Gen_Size_Method"}, persistent);
    defaultWhenNull({"Gen_Ptr_Method"}, persistent || component);
    defaultWhenNull({"Do_Not_Generate"}, false);
}

// Every object gets ErrorValue and OnError; the kinds named exactly get theirs.
void HandleStandardMembers(StandardMemberWriter& writer, const std::string& kind) {
    HandleCommonMembers(writer);
    if (kind == "Wrapper") HandleWrapperMembers(writer);
    if (kind == "MultiWrapper") HandleMultiWrapperMembers(writer);
    if (kind == "DynamicWrapper") HandleDynamicWrapperMembers(writer);
    if (kind == "Interface") HandleInterfaceMembers(writer);
}

}  // namespace

ObjectFacts ReadObjectFacts(data::DataSet& object) {
    auto text = [&object](const char* name) { return object.FieldByName(name).AsString(); };
    return {
        .index = object.FieldByName("Object_Index").AsInteger(),
        .name = text("Object_Name"),
        .structureName = text("Structure_Name"),
        .structureDefn = text("Structure_Defn"),
        .interfaceType = text("Interface_Type"),
        .createDefn = text("Create_Defn"),
        .createCode = text("Create_Code"),
        .destroyDefn = text("Destroy_Defn"),
        .destroyCode = text("Destroy_Code"),
        .okValue = ProjectForm->SubProjectsTable.FieldByName("SubProject_Ok_Value").AsString(),
        .projectAlias = ProjectForm->ProjectsTable.FieldByName("Project_Alias").AsString(),
    };
}

}  // namespace vt::editors::pregen

using namespace vt::editors::pregen;

void TObjectsForm::PreGenerateButtonClick() {
    if (ObjectsTable.IsEmpty()) return;
    // A refused rename is stored with this pre-generation, carried as a rename.
    if (RenameRefused()) return NameEditExit();
    // The person's own changes are saved first: a failed pre-generation puts
    // back only what it did.
    ObjectsTable.PostIfEditing();
    const vt::editors::EditorRun run(ObjectsTable, [this] { UpdateObjectsList(); });
    ObjectsTable.Edit();

    ApplyObjectDefaults(ObjectsTable);

    const TCodeGenerationForm& settings = *CodeGenerationForm;
    const std::string kind = ObjectsTable.FieldByName("Object_Type").AsString();
    if (settings.PreGenObjects.Checked() && settings.PreGenFirstPass) {
        StandardMemberWriter writer(StandardMemberQueries, TempQuery1, ObjectsTable, ReadObjectFacts(ObjectsTable));
        HandleStandardMembers(writer, kind);
    }
    if (kind != "Custom" && !settings.PreGenFirstPass) {
        const ObjectFacts facts = ReadObjectFacts(ObjectsTable);
        // The property pass has written the lines Clear() is built from.
        if (kind == "Wrapper") {
            StandardMemberWriter writer(StandardMemberQueries, TempQuery1, ObjectsTable, facts);
            RewriteWrapperClear(writer);
        }
        RebuildConstructorAndDestructor(ObjectsTable, TempQuery, facts);
    }

    ObjectsTable.PostIfEditing();
    RunClosingChecks(*this);
}
