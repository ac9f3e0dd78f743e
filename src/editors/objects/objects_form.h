// The object editor of the current sub-project: the object list in six kind
// views, create, delete, rename, kind change, the object's texts, the status
// display, the four member pages and the object-level commands.
// One instance, ObjectsForm, is created at start-up (app/forms.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "editors/common/kept_read.h"
#include "editors/common/record_list.h"
#include "editors/objects/object_pregen.h"
#include "editors/objects/structure_members.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

namespace vt::editors::objects {
enum class CodeImportKind;
}

class TObjectsForm : public vt::ui::Form {
public:
    TObjectsForm();

    // Window, list and navigation (objects_form.cpp).
    void FormShow();
    void FormHide();
    void UpdateObjectsList();
    void SelectListBoxClick();
    void PrevButtonClick();
    void NextButtonClick();
    void ObjectsTableBeforeOpen();
    void ObjectsTableNewRecord();
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn3Click();

    // Records (object_commands.cpp).
    void CreateButtonClick();
    void DeleteButtonClick();
    void NameEditEnter();
    void NameEditExit();
    void WrapperButtonClick();
    void MultiWrapperButtonClick();
    void DynamicWrapperButtonClick();
    void InterfaceButtonClick();
    void CustomButtonClick();
    void PropertyEditorSettingsButtonClick();
    void ComponentEditorSettingsButtonClick();

    // Structure definition and memo zoom (object_texts.cpp).
    void StructureDefnMemoExit();
    void DescriptionMemoDblClick();
    void SeeAlsoMemoDblClick();
    void StructureDefnMemoDblClick();
    void ConstructorParamsMemoDblClick();
    void AncestorParamsMemoDblClick();
    void HIncludesMemoDblClick();
    void CPPIncludesMemoDblClick();
    void ConstructorDefnMemoDblClick();
    void ConstructorCodeMemoDblClick();
    void DestructorDefnMemoDblClick();
    void DestructorCodeMemoDblClick();
    void CreateDefnMemoDblClick();
    void CreateCodeMemoDblClick();
    void DestroyDefnMemoDblClick();
    void DestroyCodeMemoDblClick();
    void ExtraCPPVariablesMemoDblClick();
    void ExtraCPPCodeMemoDblClick();

    // Status display and member pages (objects_form_paint.cpp).
    void FormPaint();
    void PageControl1Change();
    void PropertiesListBoxClick();
    void PropertiesExtraListBoxClick();
    void MethodsListBoxClick();
    void MethodsExtraListBoxClick();
    void EventsListBoxClick();
    void EventsExtraListBoxClick();
    void CallbacksListBoxClick();
    void CallbacksExtraListBoxClick();
    void PropertiesListBoxDblClick();
    void MethodsListBoxDblClick();
    void EventsListBoxDblClick();
    void CallbacksListBoxDblClick();
    void PropertiesButtonClick();
    void MethodsButtonClick();
    void EventsButtonClick();
    void CallbacksButtonClick();
    void SelectListBoxDblClick();

    // See-also check (see_also_verifier.cpp), structure members and Get/Set
    // translation (structure_members.cpp, get_set_properties.cpp), code imports
    // (code_import.cpp).
    void PreGenSeeAlsoButtonClick();
    void AddPropertiesButtonClick();
    void VerifyButtonClick();
    void Button1Click();
    void ImportCreateButtonClick();
    void ImportDestroyButtonClick();
    void ImportDestructorButtonClick();
    void ImportConstructorButtonClick();
    void ImportExtraDefnsButtonClick();
    void ImportExtraCodeButtonClick();

    // Object pre-generation and the member cascades (object_pregen*.cpp,
    // member_cascades.cpp).
    void PreGenerateButtonClick();
    void PreGenPropertiesClick();
    void PreGenMethodsClick();
    void PreGenEventsClick();
    void PreGenCallbacksClick();

    // The current record is the current object of the whole tool.
    vt::data::Table ObjectsTable;
    vt::data::Query TempQuery;
    vt::data::Query TempQuery1;
    // The standard members' queries of object pre-generation.
    vt::editors::pregen::MemberQueries StandardMemberQueries;

    // An object name that the next list refill selects; emptied by every refill.
    std::string SelectName;
    // Verdicts of the last see-also check and of the last Verify Properties,
    // read by object pre-generation.
    bool SeeAlsoValid = false;
    bool PropertiesValid = false;

    // Left column.
    vt::ui::Label ObjectNumberLabel{this, "ObjectNumberLabel"};
    vt::ui::ListBox SelectListBox{this, "SelectListBox"};
    vt::ui::Button PrevButton{this, "PrevButton"};
    vt::ui::Button NextButton{this, "NextButton"};
    vt::ui::Button CreateButton{this, "CreateButton"};
    vt::ui::Button DeleteButton{this, "DeleteButton"};
    vt::ui::Button BitBtn1{this, "BitBtn1"};
    vt::ui::Button BitBtn4{this, "BitBtn4"};
    vt::ui::Button BitBtn5{this, "BitBtn5"};
    vt::ui::Button BitBtn2{this, "BitBtn2"};
    vt::ui::Button BitBtn6{this, "BitBtn6"};
    vt::ui::Button BitBtn3{this, "BitBtn3"};

    // Header band.
    vt::ui::Label NameLabel{this, "NameLabel"};
    vt::ui::DBEdit NameEdit{this, "NameEdit"};
    vt::ui::Label Label2{this, "Label2"};
    vt::ui::DBEdit DBEdit1{this, "DBEdit1"};
    vt::ui::Label TypeLabel{this, "TypeLabel"};
    vt::ui::Button WrapperButton{this, "WrapperButton"};
    vt::ui::Button MultiWrapperButton{this, "MultiWrapperButton"};
    vt::ui::Button DynamicWrapperButton{this, "DynamicWrapperButton"};
    vt::ui::Button InterfaceButton{this, "InterfaceButton"};
    vt::ui::Button CustomButton{this, "CustomButton"};
    vt::ui::Button Button1{this, "Button1"};
    vt::ui::Label PropertiesLabel{this, "PropertiesLabel"};
    vt::ui::Label MethodsLabel{this, "MethodsLabel"};
    vt::ui::Label EventsLabel{this, "EventsLabel"};
    vt::ui::Label CallbacksLabel{this, "CallbacksLabel"};

    // Bottom band.
    vt::ui::Button CloseButton{this, "CloseButton"};
    vt::ui::Button PreGenerateButton{this, "PreGenerateButton"};
    vt::ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};

    vt::ui::PageControl PageControl1{this, "PageControl1"};

    vt::ui::TabSheet DescriptionSheet{&PageControl1, "DescriptionSheet"};
    vt::ui::DBMemo DescriptionMemo{&DescriptionSheet, "DescriptionMemo"};

    vt::ui::TabSheet SeeAlsoSheet{&PageControl1, "SeeAlsoSheet"};
    vt::ui::DBMemo SeeAlsoMemo{&SeeAlsoSheet, "SeeAlsoMemo"};
    vt::ui::Button PreGenSeeAlsoButton{&SeeAlsoSheet, "PreGenSeeAlsoButton"};

    vt::ui::TabSheet WrappersSheet{&PageControl1, "WrappersSheet"};
    vt::ui::Label Label1{&WrappersSheet, "Label1"};
    vt::ui::DBText StructureNameLabel{&WrappersSheet, "StructureNameLabel"};
    vt::ui::Label StructureDefnLabel{&WrappersSheet, "StructureDefnLabel"};
    vt::ui::DBMemo StructureDefnMemo{&WrappersSheet, "StructureDefnMemo"};

    vt::ui::TabSheet InterfacesSheet{&PageControl1, "InterfacesSheet"};
    vt::ui::Label InterfaceTypeLabel{&InterfacesSheet, "InterfaceTypeLabel"};
    vt::ui::DBEdit InterfaceTypeEdit{&InterfacesSheet, "InterfaceTypeEdit"};

    vt::ui::TabSheet PropertiesSheet{&PageControl1, "PropertiesSheet"};
    vt::ui::ListBox PropertiesListBox{&PropertiesSheet, "PropertiesListBox"};
    vt::ui::ListBox PropertiesExtraListBox{&PropertiesSheet, "PropertiesExtraListBox"};
    vt::ui::Label PropertiesExtraLabel{&PropertiesSheet, "PropertiesExtraLabel"};
    vt::ui::Button PropertiesButton{&PropertiesSheet, "PropertiesButton"};
    vt::ui::Button PreGenProperties{&PropertiesSheet, "PreGenProperties"};
    vt::ui::Button AddPropertiesButton{&PropertiesSheet, "AddPropertiesButton"};
    vt::ui::Button VerifyButton{&PropertiesSheet, "VerifyButton"};

    vt::ui::TabSheet MethodsSheet{&PageControl1, "MethodsSheet"};
    vt::ui::ListBox MethodsListBox{&MethodsSheet, "MethodsListBox"};
    vt::ui::ListBox MethodsExtraListBox{&MethodsSheet, "MethodsExtraListBox"};
    vt::ui::Label MethodsExtraLabel{&MethodsSheet, "MethodsExtraLabel"};
    vt::ui::Button MethodsButton{&MethodsSheet, "MethodsButton"};
    vt::ui::Button PreGenMethods{&MethodsSheet, "PreGenMethods"};

    vt::ui::TabSheet EventsSheet{&PageControl1, "EventsSheet"};
    vt::ui::ListBox EventsListBox{&EventsSheet, "EventsListBox"};
    vt::ui::ListBox EventsExtraListBox{&EventsSheet, "EventsExtraListBox"};
    vt::ui::Label EventsExtraLabel{&EventsSheet, "EventsExtraLabel"};
    vt::ui::Button EventsButton{&EventsSheet, "EventsButton"};
    vt::ui::Button PreGenEvents{&EventsSheet, "PreGenEvents"};

    vt::ui::TabSheet CallbacksSheet{&PageControl1, "CallbacksSheet"};
    vt::ui::ListBox CallbacksListBox{&CallbacksSheet, "CallbacksListBox"};
    vt::ui::ListBox CallbacksExtraListBox{&CallbacksSheet, "CallbacksExtraListBox"};
    vt::ui::Label CallbacksExtraLabel{&CallbacksSheet, "CallbacksExtraLabel"};
    vt::ui::Button CallbacksButton{&CallbacksSheet, "CallbacksButton"};
    vt::ui::Button PreGenCallbacks{&CallbacksSheet, "PreGenCallbacks"};

    vt::ui::TabSheet XtraCodeSheet{&PageControl1, "XtraCodeSheet"};
    vt::ui::PageControl PageControl2{&XtraCodeSheet, "PageControl2"};

    vt::ui::TabSheet AncestorSheet{&PageControl2, "AncestorSheet"};
    vt::ui::Label AncestorLabel{&AncestorSheet, "AncestorLabel"};
    vt::ui::DBComboBox AncestorCombo{&AncestorSheet, "AncestorCombo"};
    vt::ui::Label ConstructorParamsLabel{&AncestorSheet, "ConstructorParamsLabel"};
    vt::ui::DBMemo ConstructorParamsMemo{&AncestorSheet, "ConstructorParamsMemo"};
    vt::ui::Label AncestorParamsLabel{&AncestorSheet, "AncestorParamsLabel"};
    vt::ui::DBMemo AncestorParamsMemo{&AncestorSheet, "AncestorParamsMemo"};
    vt::ui::Label HIncludesLabel{&AncestorSheet, "HIncludesLabel"};
    vt::ui::DBMemo HIncludesMemo{&AncestorSheet, "HIncludesMemo"};
    vt::ui::Label CPPIncludesLabel{&AncestorSheet, "CPPIncludesLabel"};
    vt::ui::DBMemo CPPIncludesMemo{&AncestorSheet, "CPPIncludesMemo"};

    vt::ui::TabSheet ConstructorSheet{&PageControl2, "ConstructorSheet"};
    vt::ui::Label ConstructorDefnLabel{&ConstructorSheet, "ConstructorDefnLabel"};
    vt::ui::DBMemo ConstructorDefnMemo{&ConstructorSheet, "ConstructorDefnMemo"};
    vt::ui::Label ConstructorCodeLabel{&ConstructorSheet, "ConstructorCodeLabel"};
    vt::ui::DBMemo ConstructorCodeMemo{&ConstructorSheet, "ConstructorCodeMemo"};
    vt::ui::Button ImportConstructorButton{&ConstructorSheet, "ImportConstructorButton"};

    vt::ui::TabSheet DestructorSheet{&PageControl2, "DestructorSheet"};
    vt::ui::Label DestructorDefnLabel{&DestructorSheet, "DestructorDefnLabel"};
    vt::ui::DBMemo DestructorDefnMemo{&DestructorSheet, "DestructorDefnMemo"};
    vt::ui::Label DestructorCodeLabel{&DestructorSheet, "DestructorCodeLabel"};
    vt::ui::DBMemo DestructorCodeMemo{&DestructorSheet, "DestructorCodeMemo"};
    vt::ui::Button ImportDestructorButton{&DestructorSheet, "ImportDestructorButton"};

    vt::ui::TabSheet CreateSheet{&PageControl2, "CreateSheet"};
    vt::ui::Label CreateDefnLabel{&CreateSheet, "CreateDefnLabel"};
    vt::ui::DBMemo CreateDefnMemo{&CreateSheet, "CreateDefnMemo"};
    vt::ui::Label CreateCodeLabel{&CreateSheet, "CreateCodeLabel"};
    vt::ui::DBMemo CreateCodeMemo{&CreateSheet, "CreateCodeMemo"};
    vt::ui::Button ImportCreateButton{&CreateSheet, "ImportCreateButton"};

    vt::ui::TabSheet DestroySheet{&PageControl2, "DestroySheet"};
    vt::ui::Label DestroyDefnLabel{&DestroySheet, "DestroyDefnLabel"};
    vt::ui::DBMemo DestroyDefnMemo{&DestroySheet, "DestroyDefnMemo"};
    vt::ui::Label DestroyCodeLabel{&DestroySheet, "DestroyCodeLabel"};
    vt::ui::DBMemo DestroyCodeMemo{&DestroySheet, "DestroyCodeMemo"};
    vt::ui::Button ImportDestroyButton{&DestroySheet, "ImportDestroyButton"};

    vt::ui::TabSheet ExtraCodeSheet{&PageControl2, "ExtraCodeSheet"};
    vt::ui::Label ExtraCPPVariablesLabel{&ExtraCodeSheet, "ExtraCPPVariablesLabel"};
    vt::ui::DBMemo ExtraCPPVariablesMemo{&ExtraCodeSheet, "ExtraCPPVariablesMemo"};
    vt::ui::Label ExtraCPPCodeLabel{&ExtraCodeSheet, "ExtraCPPCodeLabel"};
    vt::ui::DBMemo ExtraCPPCodeMemo{&ExtraCodeSheet, "ExtraCPPCodeMemo"};
    vt::ui::Button ImportExtraDefnsButton{&ExtraCodeSheet, "ImportExtraDefnsButton"};
    vt::ui::Button ImportExtraCodeButton{&ExtraCodeSheet, "ImportExtraCodeButton"};

private:
    void BuildLayout();
    void WireHandlers();
    // Views, kinds and memo zoom share these shapes.
    void ShowKindView(int listFilter);
    void SetObjectType(const std::string& type);
    void ZoomObjectMemo(const vt::ui::DBMemo& memo, const std::string& suffix);
    // The one procedure behind the six import buttons.
    void ImportCodeBlock(vt::editors::objects::CodeImportKind kind);
    // Opens a member editor on the entry selected in a member page's name list.
    void OpenMemberEditor(vt::ui::Form& editor, std::string& editorSelectName, const vt::ui::ListBox& names);
    // ObjectsTable is open and its kind view holds a record.
    bool HasObjects() const;
    // The edits whose leaving stores a typed rename: name, ancestor, interface type.
    std::array<vt::ui::DBEdit*, 3> NameEdits() { return {&NameEdit, &DBEdit1, &InterfaceTypeEdit}; }
    // Stores the typed name with its pre-generation; when that fails, the name
    // stays typed, the record in edit (object_commands.cpp).
    void RenameObject();
    // Whether a focus moving to `to` stays with the record: one of its fields,
    // or Pre-Generate, which stores a typed rename itself. The list, another
    // command or no control at all is a way out of it.
    bool StaysWithRecord(const vt::ui::Control* to) const;
    // The close box leaves a name edit first, trying a typed rename once, as
    // a click on Exit does.
    bool FormCloseQuery();
    // A rename that was refused or failed is still typed, not stored.
    bool RenameRefused();
    // A post other than the rename's own stores the stored name, and tells
    // the person that the typed one was not stored.
    void ObjectsTableBeforePost();

    // The last verdict of Verify Properties by object and structure definition
    // (structure_members.cpp), while the properties' names stay.
    vt::editors::KeptRead<std::pair<std::int64_t, std::string>, bool> verdicts_{
        "Properties", vt::editors::objects::kVerifiedPropertyColumns};

    // The object's name when one of the name edits was entered.
    std::string OldName;
    // Set when a rename was refused or failed: its name stays typed, to be
    // stored with its pre-generation; any other post stores the stored name.
    bool renameRefused_ = false;
    // The kind view, 0 to 5: all, Wrapper, MultiWrapper, DynamicWrapper, Interface, Custom.
    int ListFilter = 0;

    vt::editors::RecordList list_{ObjectsTable, SelectListBox, TempQuery, "Object_Index", "Object_Name"};
};
