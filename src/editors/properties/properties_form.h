// The property editor: the current object's properties in one of three mode
// views, create, delete, rename and retype, the location, access and mode
// buttons, the pages (structure links, flags, code memos) and the entry to
// property pre-generation and the see-also builder.
// One instance, PropertiesForm, is created at start-up (app/forms.h).
#pragma once

#include <string>

#include "editors/common/owned_records.h"
#include "editors/properties/wrapper_candidates.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

// The handlers are spread over several source files that all share PropertiesTable and Records.
// Many handlers that change data end with Repaint, and FormPaint recomputes captions, counters and
// enabled states.
class TPropertiesForm : public vt::ui::Form {
public:
    // Its initializers use ProjectForm's database, so ProjectForm must exist before this form is
    // built.
    TPropertiesForm();

    // FormShow opens the records and FormHide closes them, so each showing opens the table afresh
    // and reapplies the view filter.
    void FormShow();
    void FormHide();
    // Recomputes captions, counters, choice colours and enabled states from the current property.
    void FormPaint();
    void UpdatePropertiesList();
    // The table's BeforeOpen and OnNewRecord events call these two; Wire sets that up.
    void PropertiesTableBeforeOpen();
    void PropertiesTableNewRecord();
    void SelectListBoxClick();
    void SelectListBoxDblClick();
    void PrevButtonClick();
    void NextButtonClick();
    void CreateButtonClick();
    void DeleteButtonClick();
    // Each Enter stores the old value that the matching Exit carries into other fields, so Enter
    // must come before Exit.
    void NameEditEnter();
    void NameEditExit();
    void TypeEditEnter();
    void TypeEditExit();
    void PropertyFlagsButtonClick();
    // Location buttons set Property_Location. Access buttons set Property_Access and also
    // pre-generate.
    void PublishedButtonClick();
    void PublicButtonClick();
    void ProtectedButtonClick();
    void PrivateButtonClick();
    void ReadWriteButtonClick();
    void ReadOnlyButtonClick();
    void WriteOnlyButtonClick();
    // The mode handlers return at once on an empty table.
    void CustomButtonClick();
    void StructureMemberButtonClick();
    // BitBtn4 shows view 1, BitBtn5 view 2, BitBtn6 view 0.
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();

    // Pages (properties_form_pages.cpp).
    void PageControl1Change();
    void StructureLinksListBoxDblClick();
    void PreGenFlagsClick();
    void FlagsListBoxDblClick();
    void DescriptionMemoDblClick();
    void SeeAlsoMemoDblClick();
    void __propertyDefinitionMemoDblClick();
    void ExampleMemoDblClick();
    void HIncludesMemoDblClick();
    void CPPIncludesMemoDblClick();
    void FGetDefnMemoDblClick();
    void FGetCodeMemoDblClick();
    void FSetDefnMemoDblClick();
    void FSetCodeMemoDblClick();
    void ConstructorMemoDblClick();
    void DestructorMemoDblClick();

    // Links to other properties (property_links.cpp).
    void DuplicateFlagsButtonClick();
    // BitBtn1 is the flags sheet's "Clear Link" button; BitBtn2 and BitBtn3 are the structure
    // sheet's "Set" and "Reset" buttons.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // Property pre-generation of the current property (property_pregen.cpp).
    void PreGenerateButtonClick();
    // The see-also builder and check (property_see_also.cpp).
    void PreGenSeeAlsoButtonClick();

    // Reads "Properties.db" from the sub-project database; every data control on the form binds to
    // this table.
    vt::data::Table PropertiesTable;
    // Declared before Candidates and Records, which take it in their initializers. Members are
    // built in declaration order, so moving it below them would hand over an unbuilt query. Both
    // then use the same query object.
    vt::data::Query TempQuery;
    vt::data::Query TempQuery1;
    // Pre-generation's search for the objects that wrap a member type, through TempQuery.
    vt::editors::properties::WrapperCandidates Candidates{TempQuery};
    // A property name that the next list refill selects; set by an opener.
    std::string SelectName;
    // The view: 0 all properties, 1 "Custom" only, 2 "Member" only; kept between openings.
    int ListFilter = 0;
    bool SeeAlsoValid = false;

    // Controls are built in declaration order with their parent pointer, so each page control or
    // sheet is declared before the controls placed on it.
    vt::ui::Label PropertyNumberLabel{this, "PropertyNumberLabel"};
    vt::ui::ListBox SelectListBox{this, "SelectListBox"};
    vt::ui::Button PrevButton{this, "PrevButton"};
    vt::ui::Button NextButton{this, "NextButton"};
    vt::ui::Button CreateButton{this, "CreateButton"};
    vt::ui::Button DeleteButton{this, "DeleteButton"};
    // The view buttons, captioned "Show Custom Only", "Show Auto Only" and "Show Both".
    vt::ui::Button BitBtn4{this, "BitBtn4"};
    vt::ui::Button BitBtn5{this, "BitBtn5"};
    vt::ui::Button BitBtn6{this, "BitBtn6"};
    vt::ui::Label NameLabel{this, "NameLabel"};
    vt::ui::DBEdit NameEdit{this, "NameEdit"};
    // Label3 is the "Type:" label.
    vt::ui::Label Label3{this, "Label3"};
    vt::ui::DBEdit TypeEdit{this, "TypeEdit"};
    vt::ui::Label PropertyModeLabel{this, "PropertyModeLabel"};
    vt::ui::Button StructureMemberButton{this, "StructureMemberButton"};
    vt::ui::Button CustomButton{this, "CustomButton"};
    vt::ui::Label LocationLabel{this, "LocationLabel"};
    vt::ui::Button PublishedButton{this, "PublishedButton"};
    vt::ui::Button PublicButton{this, "PublicButton"};
    vt::ui::Button ProtectedButton{this, "ProtectedButton"};
    vt::ui::Button PrivateButton{this, "PrivateButton"};
    // Label1 is the "Access:" label.
    vt::ui::Label Label1{this, "Label1"};
    vt::ui::Button ReadWriteButton{this, "ReadWriteButton"};
    vt::ui::Button ReadOnlyButton{this, "ReadOnlyButton"};
    vt::ui::Button WriteOnlyButton{this, "WriteOnlyButton"};
    vt::ui::Label DefaultValueLabel{this, "DefaultValueLabel"};
    vt::ui::DBEdit DefaultValueEdit{this, "DefaultValueEdit"};
    vt::ui::Label FlagsLabel{this, "FlagsLabel"};
    // Shows Member_Mode in blue.
    vt::ui::DBText DBText1{this, "DBText1"};

    // Holds the description, see-also, structure, flags, definition, code and example sheets.
    vt::ui::PageControl PageControl1{this, "PageControl1"};
    vt::ui::TabSheet DescriptionSheet{&PageControl1, "DescriptionSheet"};
    vt::ui::DBMemo DescriptionMemo{&DescriptionSheet, "DescriptionMemo"};

    vt::ui::TabSheet SeeAlsoSheet{&PageControl1, "SeeAlsoSheet"};
    vt::ui::Label SeeAlsoLabel{&SeeAlsoSheet, "SeeAlsoLabel"};
    vt::ui::DBMemo SeeAlsoMemo{&SeeAlsoSheet, "SeeAlsoMemo"};
    vt::ui::Button PreGenSeeAlsoButton{&SeeAlsoSheet, "PreGenSeeAlsoButton"};

    vt::ui::TabSheet StructureSheet{&PageControl1, "StructureSheet"};
    vt::ui::ListBox StructureLinksListBox{&StructureSheet, "StructureLinksListBox"};
    vt::ui::Label LinkedLabel{&StructureSheet, "LinkedLabel"};
    vt::ui::Label MemberNameLabel{&StructureSheet, "MemberNameLabel"};
    vt::ui::DBEdit MemberNameEdit{&StructureSheet, "MemberNameEdit"};
    vt::ui::Label MemberTypeLabel{&StructureSheet, "MemberTypeLabel"};
    vt::ui::DBEdit MemberTypeEdit{&StructureSheet, "MemberTypeEdit"};
    vt::ui::Label MemberReferenceLabel{&StructureSheet, "MemberReferenceLabel"};
    vt::ui::DBEdit MemberReferenceEdit{&StructureSheet, "MemberReferenceEdit"};
    // Label4 and Label5 caption the generated variable name and type edits.
    vt::ui::Label Label4{&StructureSheet, "Label4"};
    vt::ui::DBEdit GeneratedNameEdit{&StructureSheet, "GeneratedNameEdit"};
    vt::ui::Label Label5{&StructureSheet, "Label5"};
    vt::ui::DBEdit GeneratedTypeEdit{&StructureSheet, "GeneratedTypeEdit"};
    // Bound to Linked_Object_Array. DBText3 shows Linked_Array_Index and DBEdit2 edits
    // Linked_Array_Name.
    vt::ui::DBCheckBox DBCheckBox1{&StructureSheet, "DBCheckBox1"};
    vt::ui::Label Label2{&StructureSheet, "Label2"};
    vt::ui::DBText DBText3{&StructureSheet, "DBText3"};
    vt::ui::DBEdit DBEdit2{&StructureSheet, "DBEdit2"};
    vt::ui::Button BitBtn2{&StructureSheet, "BitBtn2"};
    vt::ui::Button BitBtn3{&StructureSheet, "BitBtn3"};

    vt::ui::TabSheet FlagsSheet{&PageControl1, "FlagsSheet"};
    vt::ui::ListBox FlagsListBox{&FlagsSheet, "FlagsListBox"};
    vt::ui::Label FlagsExtraLabel{&FlagsSheet, "FlagsExtraLabel"};
    // Opens the flags editor; a double click on the property list does the same.
    vt::ui::Button PropertyFlagsButton{&FlagsSheet, "PropertyFlagsButton"};
    vt::ui::Button PreGenFlags{&FlagsSheet, "PreGenFlags"};
    vt::ui::Label DuplicateFlagsLabel{&FlagsSheet, "DuplicateFlagsLabel"};
    // Shows Duplicate_Flags_Index next to the read-only Duplicate_Flags edit.
    vt::ui::DBText DBText2{&FlagsSheet, "DBText2"};
    vt::ui::DBEdit DuplicateFlagsEdit{&FlagsSheet, "DuplicateFlagsEdit"};
    vt::ui::Button DuplicateFlagsButton{&FlagsSheet, "DuplicateFlagsButton"};
    vt::ui::Button BitBtn1{&FlagsSheet, "BitBtn1"};

    vt::ui::TabSheet DefinitionSheet{&PageControl1, "DefinitionSheet"};
    vt::ui::Label __propertyDefinitionLabel{&DefinitionSheet, "__propertyDefinitionLabel"};
    vt::ui::DBMemo __propertyDefinitionMemo{&DefinitionSheet, "__propertyDefinitionMemo"};
    vt::ui::Label HIncludesLabel{&DefinitionSheet, "HIncludesLabel"};
    vt::ui::DBMemo HIncludesMemo{&DefinitionSheet, "HIncludesMemo"};
    vt::ui::Label CPPIncludesLabel{&DefinitionSheet, "CPPIncludesLabel"};
    vt::ui::DBMemo CPPIncludesMemo{&DefinitionSheet, "CPPIncludesMemo"};

    vt::ui::TabSheet CodeSheet{&PageControl1, "CodeSheet"};
    // Nested inside CodeSheet, with FGet, FSet, constructor and destructor sheets.
    vt::ui::PageControl PageControl2{&CodeSheet, "PageControl2"};
    vt::ui::TabSheet FGetSheet{&PageControl2, "FGetSheet"};
    vt::ui::Label FGetDefnLabel{&FGetSheet, "FGetDefnLabel"};
    vt::ui::DBMemo FGetDefnMemo{&FGetSheet, "FGetDefnMemo"};
    vt::ui::Label FGetCodeLabel{&FGetSheet, "FGetCodeLabel"};
    vt::ui::DBMemo FGetCodeMemo{&FGetSheet, "FGetCodeMemo"};
    vt::ui::TabSheet FSetSheet{&PageControl2, "FSetSheet"};
    vt::ui::Label FSetDefnLabel{&FSetSheet, "FSetDefnLabel"};
    vt::ui::DBMemo FSetDefnMemo{&FSetSheet, "FSetDefnMemo"};
    vt::ui::Label FSetCodeLabel{&FSetSheet, "FSetCodeLabel"};
    vt::ui::DBMemo FSetCodeMemo{&FSetSheet, "FSetCodeMemo"};
    vt::ui::TabSheet ConstructorSheet{&PageControl2, "ConstructorSheet"};
    vt::ui::Label ConstructorLabel{&ConstructorSheet, "ConstructorLabel"};
    vt::ui::DBMemo ConstructorMemo{&ConstructorSheet, "ConstructorMemo"};
    vt::ui::TabSheet DestructorSheet{&PageControl2, "DestructorSheet"};
    vt::ui::Label DestructorLabel{&DestructorSheet, "DestructorLabel"};
    vt::ui::DBMemo DestructorMemo{&DestructorSheet, "DestructorMemo"};

    vt::ui::TabSheet ExampleSheet{&PageControl1, "ExampleSheet"};
    vt::ui::Label ExampleLabel{&ExampleSheet, "ExampleLabel"};
    vt::ui::DBMemo ExampleMemo{&ExampleSheet, "ExampleMemo"};

    // Bound to Do_Not_Generate, and placed in the bottom bar with the pre-generate and close
    // buttons.
    vt::ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    vt::ui::Button PreGenerateButton{this, "PreGenerateButton"};
    vt::ui::Button CloseButton{this, "CloseButton"};

    // "Object::Property" of the current records.
    std::string PropertyText();
    // The property editor's record commands see the list; pre-generation's
    // closing checks count it.
    bool HasRecords() const { return Records.HasRecords(); }
    // Lets code outside this class move through or refill the list that Records keeps.
    vt::editors::RecordList& PropertiesList() { return Records.List; }

private:
    // LayOut places and binds the controls and Wire assigns the handlers; the constructor calls
    // both, in that order.
    void LayOut();
    void Wire();
    // Sets ListFilter and reopens the records, which reapplies the filter.
    void ShowView(int view);
    // Edit, set one field, post, then pre-generate when asked; repaint.
    void SetField(const std::string& field, const std::string& value, bool preGenerate);
    // The memo zoom with the caption "Object::Property" + suffix.
    void Zoom(const vt::ui::DBMemo& memo, const std::string& suffix);
    // The structure links and flags pages.
    void ShowStructureLinks();
    void ShowFlags();
    // Sets a link to another property chosen in the link picker.
    void SetLink(const std::string& memberMode, const std::string& nameField, const std::string& indexField);
    // Each link has a name field paired with an index field, and both are passed.
    void ClearLink(const std::string& nameField, const std::string& indexField);

    // Declared after the table, TempQuery and SelectListBox that its initializer takes, so those
    // are built first.
    vt::editors::OwnedRecords Records;
    // Property_Name when the name edit was entered; Property_Type when the type edit was.
    std::string OldName;
    // Both are set on entering an edit and read on leaving it.
    std::string OldType;
};
