// The object editor's window: its controls and bindings, showing and hiding,
// the object list with its six kind views, and navigation. The other handlers
// live beside it in object_*.cpp, objects_form_paint.cpp and the command files.
#include "editors/objects/objects_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/unsaved_close.h"

namespace {

// The filter of ObjectsTable for each kind view (ListFilter 0 to 5). The list
// query repeats it, so entry i of the list is record i of the view.
const char* const kViewFilters[] = {
    "Object_Index is not null",       "Object_Type='Wrapper'",   "Object_Type='MultiWrapper'",
    "Object_Type='DynamicWrapper'",   "Object_Type='Interface'", "Object_Type='Custom'",
};

}  // namespace

using vt::ui::PlaceControl;

// All four datasets are built on ProjectForm's SubProjectDatabase, so ProjectForm must already
// exist when this runs. The body places and binds the controls first, then hooks their events.
TObjectsForm::TObjectsForm()
    : vt::ui::Form("ObjectsForm"),
      ObjectsTable(&ProjectForm->SubProjectDatabase, "Objects.DB"),
      TempQuery(&ProjectForm->SubProjectDatabase),
      TempQuery1(&ProjectForm->SubProjectDatabase),
      StandardMemberQueries(&ProjectForm->SubProjectDatabase) {
    BuildLayout();
    WireHandlers();
}

// Coordinates are fixed pixels relative to each control's parent, so a sheet's children start at
// 0,0 inside it. The two local tables of references let one loop give the four member pages, and
// another the four code pages, the same geometry. The 23 Bind calls at the end tie data controls
// to ObjectsTable fields.
void TObjectsForm::BuildLayout() {
    using vt::ui::colors::Navy;
    SetCaption("Objects");
    SetBounds(0, 0, 1024, 771);

    PlaceControl(ObjectNumberLabel, 8, 8, 200, 16, "Object #9999 of 9999");
    ObjectNumberLabel.SetFontColor(Navy);
    PlaceControl(SelectListBox, 8, 28, 200, 460);
    SelectListBox.SetFontSize(7);
    PlaceControl(PrevButton, 8, 496, 96, 25, "<< Pre&v");
    PlaceControl(NextButton, 112, 496, 96, 25, "&Next >>");
    PlaceControl(CreateButton, 8, 528, 200, 25, "&Create a new Object");
    PlaceControl(DeleteButton, 8, 560, 200, 25, "&Delete current Object");
    // The six view buttons are stacked top to bottom in filter order 1 to 5, with View All (filter
    // 0) last. Their names do not follow that order; the click handlers at the end of this file
    // map each one.
    PlaceControl(BitBtn1, 8, 600, 200, 22, "Wrappers");
    PlaceControl(BitBtn4, 8, 624, 200, 22, "Multi-Wrappers");
    PlaceControl(BitBtn5, 8, 648, 200, 22, "Dynamic-Wrappers");
    PlaceControl(BitBtn2, 8, 672, 200, 22, "Interfaces");
    PlaceControl(BitBtn6, 8, 696, 200, 22, "Custom");
    PlaceControl(BitBtn3, 8, 720, 200, 22, "View All");

    PlaceControl(NameLabel, 220, 12, 60, 16, "Name:");
    PlaceControl(NameEdit, 284, 8, 240, 21, "", "eg: TDDCaps, TDSBufferDesc, etc.");
    PlaceControl(Label2, 536, 12, 60, 16, "Ancestor:");
    PlaceControl(DBEdit1, 600, 8, 200, 21, "", "eg: TComponent, TPersistent, TLabel, etc.");
    PlaceControl(TypeLabel, 220, 44, 60, 16, "Type:");
    PlaceControl(WrapperButton, 284, 40, 100, 25, "Wrapper", "Wraps a single, fixed-size structure.");
    PlaceControl(MultiWrapperButton, 388, 40, 100, 25, "Multi-Wrapper", "Wraps a number of fixed-size structures.");
    PlaceControl(DynamicWrapperButton, 492, 40, 110, 25, "Dynamic Wrapper",
                 "Wraps a single, variable-length structure.");
    PlaceControl(InterfaceButton, 606, 40, 100, 25, "Interface", "Wraps a COM interface.");
    PlaceControl(CustomButton, 710, 40, 100, 25, "Custom", "Wraps a 100% user-intervention interface.");
    PlaceControl(Button1, 284, 72, 320, 25, "Auto-Translate Get/Set Methods to Properties");
    PlaceControl(PropertiesLabel, 820, 8, 190, 16, "0 Properties");
    PlaceControl(MethodsLabel, 820, 28, 190, 16, "0 Methods");
    PlaceControl(EventsLabel, 820, 48, 190, 16, "0 Events");
    PlaceControl(CallbacksLabel, 820, 68, 190, 16, "0 Callbacks");
    // The same navy colour goes to the four member count labels.
    for (vt::ui::Label* label : {&PropertiesLabel, &MethodsLabel, &EventsLabel, &CallbacksLabel}) {
        label->SetFontColor(Navy);
    }

    PlaceControl(CloseButton, 900, 720, 110, 25, "E&xit");
    // A click on Exit ends a modal showing of the form with the OK result.
    CloseButton.SetModalResult(vt::ui::ModalResult::OK);
    PlaceControl(PreGenerateButton, 660, 720, 230, 25, "Pre-&Generate Object (no pmec)");
    PlaceControl(DoNotGenerateCheckBox, 220, 724, 200, 17, "Do NOT Generate");

    PlaceControl(PageControl1, 220, 104, 792, 608);
    PlaceControl(DescriptionSheet, 0, 0, 784, 580, "Description");
    PlaceControl(DescriptionMemo, 0, 0, 784, 580, "",
                 "Describe using: (1) what it is   (2) what it is used for   (3) how it works  (4) how to use it");
    // Client alignment makes the memo fill its sheet, so the size given just above does not hold
    // once the sheet is laid out.
    DescriptionMemo.SetAlign(vt::ui::Align::Client);

    PlaceControl(SeeAlsoSheet, 0, 0, 784, 580, "See-Also's");
    PlaceControl(SeeAlsoMemo, 0, 0, 784, 540);
    PlaceControl(PreGenSeeAlsoButton, 8, 548, 240, 25, "gen See-Also's for this object");

    PlaceControl(WrappersSheet, 0, 0, 784, 580, "Wrappers");
    PlaceControl(Label1, 8, 8, 100, 16, "Structure Name");
    PlaceControl(StructureNameLabel, 112, 8, 300, 16, "",
                 "ends up like 'DDCAPS', 'DSBUFFERDESC', etc after pressing 'tab' in the structure defn below.");
    StructureNameLabel.SetFontColor(vt::ui::colors::Green);
    PlaceControl(StructureDefnLabel, 8, 32, 100, 16, "Definition");
    PlaceControl(StructureDefnMemo, 8, 52, 768, 520, "",
                 "eg: line (1) contains 'struct DDCAPS {'   (line 2) 'dword dwFlags;'   (Line 3) '};'");

    PlaceControl(InterfacesSheet, 0, 0, 784, 580, "Interfaces");
    PlaceControl(InterfaceTypeLabel, 8, 12, 100, 16, "Interface Type");
    PlaceControl(InterfaceTypeEdit, 112, 8, 300, 21, "", "eg: LPDIRECTDRAW4 or LPDIRECTSOUND, etc.");

    // Every field is a reference to a member of this form. The loop therefore lays out the form's
    // own controls, and the array can be a short-lived local.
    struct MemberPage {
        vt::ui::TabSheet& sheet;
        const char* caption;
        vt::ui::ListBox& names;
        vt::ui::ListBox& details;
        vt::ui::Label& status;
        vt::ui::Button& edit;
        const char* editCaption;
        vt::ui::Button& preGen;
        const char* preGenCaption;
    };
    const MemberPage pages[] = {
        {PropertiesSheet, "Properties", PropertiesListBox, PropertiesExtraListBox, PropertiesExtraLabel,
         PropertiesButton, "&Edit Properties", PreGenProperties, "pre-gen Properties for this object"},
        {MethodsSheet, "Methods", MethodsListBox, MethodsExtraListBox, MethodsExtraLabel, MethodsButton,
         "&Edit Methods", PreGenMethods, "pre-gen Methods for this object"},
        {EventsSheet, "Events", EventsListBox, EventsExtraListBox, EventsExtraLabel, EventsButton,
         "&Edit Events", PreGenEvents, "pre-gen Events for this object"},
        {CallbacksSheet, "Callbacks", CallbacksListBox, CallbacksExtraListBox, CallbacksExtraLabel,
         CallbacksButton, "&Edit Callbacks", PreGenCallbacks, "pre-gen Callbacks for this object"},
    };
    // Each member page gets a name list, a details list, a status label and two buttons, all at
    // the same spots. Only Properties then gets two more buttons below them.
    for (const MemberPage& page : pages) {
        PlaceControl(page.sheet, 0, 0, 784, 580, page.caption);
        PlaceControl(page.names, 0, 0, 250, 580);
        page.names.SetFontSize(7);
        PlaceControl(page.details, 254, 0, 250, 580);
        PlaceControl(page.status, 520, 8, 256, 24, "ALL FINISHED!");
        page.status.SetFont({"Comic Sans MS", 10, vt::ui::colors::Green, false, false});
        PlaceControl(page.edit, 520, 40, 256, 25, page.editCaption);
        PlaceControl(page.preGen, 520, 72, 256, 25, page.preGenCaption);
    }
    // This must come after the loop, which sets every status label to green "ALL FINISHED!". Done
    // earlier, the loop would overwrite the Properties label's caption and colour.
    PropertiesExtraLabel.SetCaption("NO PROPERTIES");
    PropertiesExtraLabel.SetFontColor(vt::ui::colors::Maroon);
    PlaceControl(AddPropertiesButton, 520, 120, 256, 25, "Auto-Insert Properties");
    PlaceControl(VerifyButton, 520, 152, 256, 25, "Verify Properties");

    PlaceControl(XtraCodeSheet, 0, 0, 784, 580, "Xtra Code");
    PlaceControl(PageControl2, 0, 0, 784, 580);
    // The sheets of PageControl2 are 776 by 552, smaller than the 784 by 580 of PageControl2
    // itself, which fills XtraCodeSheet.
    PlaceControl(AncestorSheet, 0, 0, 776, 552, "Ancestor / #include's");
    PlaceControl(AncestorLabel, 8, 12, 100, 16, "Ancestor");
    PlaceControl(AncestorCombo, 112, 8, 200, 21, "", "choose TComponent only at this point in time");
    // Only these two ancestors are offered. The combo is bound to Object_Ancestor, the same field
    // as DBEdit1, so a choice here also shows in the header's ancestor edit.
    AncestorCombo.Items.Assign({"TComponent", "TPersistent"});
    PlaceControl(ConstructorParamsLabel, 8, 40, 200, 16, "Constructor parameters:");
    PlaceControl(ConstructorParamsMemo, 8, 58, 760, 100);
    PlaceControl(AncestorParamsLabel, 8, 164, 200, 16, "Ancestor parameters:");
    PlaceControl(AncestorParamsMemo, 8, 182, 760, 100);
    PlaceControl(HIncludesLabel, 8, 288, 200, 16, "#include (.H)");
    PlaceControl(HIncludesMemo, 8, 306, 760, 110);
    PlaceControl(CPPIncludesLabel, 8, 422, 200, 16, "#include (.CPP)");
    PlaceControl(CPPIncludesMemo, 8, 440, 760, 106);

    // CodePage works the same way as MemberPage, for the four definition/code pages that share one
    // layout and an import button.
    struct CodePage {
        vt::ui::TabSheet& sheet;
        const char* caption;
        vt::ui::Label& defnLabel;
        const char* defnCaption;
        vt::ui::DBMemo& defn;
        vt::ui::Label& codeLabel;
        const char* codeCaption;
        vt::ui::DBMemo& code;
        vt::ui::Button& import;
        const char* importCaption;
    };
    const CodePage codePages[] = {
        {ConstructorSheet, "Constructor", ConstructorDefnLabel, "Edit the Constructor definition:",
         ConstructorDefnMemo, ConstructorCodeLabel, "Edit the Constructor code:", ConstructorCodeMemo,
         ImportConstructorButton, "&Import Constructor code"},
        {DestructorSheet, "Destructor", DestructorDefnLabel, "Edit the Destructor definition:", DestructorDefnMemo,
         DestructorCodeLabel, "Edit the Destructor code:", DestructorCodeMemo, ImportDestructorButton,
         "&Import Destructor code"},
        {CreateSheet, "Create()", CreateDefnLabel, "Edit the Create defn:", CreateDefnMemo, CreateCodeLabel,
         "Edit the Create() code:", CreateCodeMemo, ImportCreateButton, "&Import Create() code"},
        {DestroySheet, "Destroy()", DestroyDefnLabel, "Edit the Destroy defn:", DestroyDefnMemo, DestroyCodeLabel,
         "Edit the Destroy() code:", DestroyCodeMemo, ImportDestroyButton, "&Import Destroy() code"},
    };
    for (const CodePage& page : codePages) {
        PlaceControl(page.sheet, 0, 0, 776, 552, page.caption);
        PlaceControl(page.defnLabel, 8, 8, 300, 16, page.defnCaption);
        PlaceControl(page.defn, 8, 26, 760, 100);
        PlaceControl(page.codeLabel, 8, 132, 300, 16, page.codeCaption);
        PlaceControl(page.code, 8, 150, 760, 360);
        PlaceControl(page.import, 8, 518, 220, 25, page.importCaption);
    }
    PlaceControl(ExtraCodeSheet, 0, 0, 776, 552, "Extra Code");
    PlaceControl(ExtraCPPVariablesLabel, 8, 8, 300, 16, "Extra .CPP variables");
    PlaceControl(ExtraCPPVariablesMemo, 8, 26, 760, 150, "", "Inserted directly above the Extra Code");
    PlaceControl(ExtraCPPCodeLabel, 8, 182, 300, 16, "Extra .CPP Code");
    PlaceControl(ExtraCPPCodeMemo, 8, 200, 760, 310, "", "Inserted immediately above the Constructor code");
    PlaceControl(ImportExtraDefnsButton, 8, 518, 220, 25, "&Import Extra Defns");
    PlaceControl(ImportExtraCodeButton, 236, 518, 220, 25, "&Import Extra Code");

    // Each binding makes the control show and edit that field of ObjectsTable's current record. A
    // change of record, or a reopen under another view, refreshes all of them together.
    NameEdit.Bind(&ObjectsTable, "Object_Name");
    DBEdit1.Bind(&ObjectsTable, "Object_Ancestor");
    DoNotGenerateCheckBox.Bind(&ObjectsTable, "Do_Not_Generate");
    DescriptionMemo.Bind(&ObjectsTable, "Object_Description");
    SeeAlsoMemo.Bind(&ObjectsTable, "See_Also");
    // StructureNameLabel is a DBText, so it only displays Structure_Name. This form's controls
    // give no direct way to type that field.
    StructureNameLabel.Bind(&ObjectsTable, "Structure_Name");
    StructureDefnMemo.Bind(&ObjectsTable, "Structure_Defn");
    InterfaceTypeEdit.Bind(&ObjectsTable, "Interface_Type");
    AncestorCombo.Bind(&ObjectsTable, "Object_Ancestor");
    ConstructorParamsMemo.Bind(&ObjectsTable, "Constructor_Params");
    AncestorParamsMemo.Bind(&ObjectsTable, "Ancestor_Params");
    HIncludesMemo.Bind(&ObjectsTable, "H_Include_Files");
    CPPIncludesMemo.Bind(&ObjectsTable, "CPP_Include_Files");
    ConstructorDefnMemo.Bind(&ObjectsTable, "Constructor_Defn");
    ConstructorCodeMemo.Bind(&ObjectsTable, "Constructor_Code");
    DestructorDefnMemo.Bind(&ObjectsTable, "Destructor_Defn");
    DestructorCodeMemo.Bind(&ObjectsTable, "Destructor_Code");
    CreateDefnMemo.Bind(&ObjectsTable, "Create_Defn");
    CreateCodeMemo.Bind(&ObjectsTable, "Create_Code");
    DestroyDefnMemo.Bind(&ObjectsTable, "Destroy_Defn");
    DestroyCodeMemo.Bind(&ObjectsTable, "Destroy_Code");
    ExtraCPPVariablesMemo.Bind(&ObjectsTable, "Extra_CPP_Variables");
    ExtraCPPCodeMemo.Bind(&ObjectsTable, "Extra_CPP_Code");
}

// Each lambda captures this. That is valid for the form's lifetime, because the controls and
// tables that hold the lambdas are members of the form.
void TObjectsForm::WireHandlers() {
    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
    // The callback given here cancels ObjectsTable's pending edit, so a close taken this way drops
    // what was typed instead of posting it.
    vt::editors::OfferCloseWithoutChange(*this, [this] { ObjectsTable.Cancel(); });
    OnPaint = [this] { FormPaint(); };
    // The view filter is applied on every open. Changing the view therefore only needs ListFilter
    // set and the table reopened, as ShowKindView does.
    ObjectsTable.BeforeOpen = [this](vt::data::DataSet&) { ObjectsTableBeforeOpen(); };
    ObjectsTable.OnNewRecord = [this](vt::data::DataSet&) { ObjectsTableNewRecord(); };
    ObjectsTable.BeforePost = [this](vt::data::DataSet&) { ObjectsTableBeforePost(); };

    SelectListBox.OnClick = [this] { SelectListBoxClick(); };
    SelectListBox.OnDblClick = [this] { SelectListBoxDblClick(); };
    PrevButton.OnClick = [this] { PrevButtonClick(); };
    NextButton.OnClick = [this] { NextButtonClick(); };
    CreateButton.OnClick = [this] { CreateButtonClick(); };
    DeleteButton.OnClick = [this] { DeleteButtonClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn6.OnClick = [this] { BitBtn6Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };

    // The three edits share one pair of handlers. Entering any of them records OldName, and
    // leaving stores a typed rename through the same path.
    for (vt::ui::DBEdit* edit : NameEdits()) {
        edit->OnEnter = [this] { NameEditEnter(); };
        edit->OnExit = [this] { NameEditExit(); };
    }
    WrapperButton.OnClick = [this] { WrapperButtonClick(); };
    MultiWrapperButton.OnClick = [this] { MultiWrapperButtonClick(); };
    DynamicWrapperButton.OnClick = [this] { DynamicWrapperButtonClick(); };
    InterfaceButton.OnClick = [this] { InterfaceButtonClick(); };
    CustomButton.OnClick = [this] { CustomButtonClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
    // Leaving the structure definition runs StructureDefnMemoExit, the handler wired to this
    // memo's text.
    StructureDefnMemo.OnExit = [this] { StructureDefnMemoExit(); };
    PreGenSeeAlsoButton.OnClick = [this] { PreGenSeeAlsoButtonClick(); };

    PageControl1.OnChange = [this] { PageControl1Change(); };
    PropertiesListBox.OnClick = [this] { PropertiesListBoxClick(); };
    PropertiesExtraListBox.OnClick = [this] { PropertiesExtraListBoxClick(); };
    MethodsListBox.OnClick = [this] { MethodsListBoxClick(); };
    MethodsExtraListBox.OnClick = [this] { MethodsExtraListBoxClick(); };
    EventsListBox.OnClick = [this] { EventsListBoxClick(); };
    EventsExtraListBox.OnClick = [this] { EventsExtraListBoxClick(); };
    CallbacksListBox.OnClick = [this] { CallbacksListBoxClick(); };
    CallbacksExtraListBox.OnClick = [this] { CallbacksExtraListBoxClick(); };
    // A double-click on either list of a member page opens the same editor for that page.
    for (vt::ui::ListBox* list : {&PropertiesListBox, &PropertiesExtraListBox}) {
        list->OnDblClick = [this] { PropertiesListBoxDblClick(); };
    }
    for (vt::ui::ListBox* list : {&MethodsListBox, &MethodsExtraListBox}) {
        list->OnDblClick = [this] { MethodsListBoxDblClick(); };
    }
    for (vt::ui::ListBox* list : {&EventsListBox, &EventsExtraListBox}) {
        list->OnDblClick = [this] { EventsListBoxDblClick(); };
    }
    for (vt::ui::ListBox* list : {&CallbacksListBox, &CallbacksExtraListBox}) {
        list->OnDblClick = [this] { CallbacksListBoxDblClick(); };
    }
    PropertiesButton.OnClick = [this] { PropertiesButtonClick(); };
    MethodsButton.OnClick = [this] { MethodsButtonClick(); };
    EventsButton.OnClick = [this] { EventsButtonClick(); };
    CallbacksButton.OnClick = [this] { CallbacksButtonClick(); };
    PreGenProperties.OnClick = [this] { PreGenPropertiesClick(); };
    PreGenMethods.OnClick = [this] { PreGenMethodsClick(); };
    PreGenEvents.OnClick = [this] { PreGenEventsClick(); };
    PreGenCallbacks.OnClick = [this] { PreGenCallbacksClick(); };
    AddPropertiesButton.OnClick = [this] { AddPropertiesButtonClick(); };
    VerifyButton.OnClick = [this] { VerifyButtonClick(); };

    ImportConstructorButton.OnClick = [this] { ImportConstructorButtonClick(); };
    ImportDestructorButton.OnClick = [this] { ImportDestructorButtonClick(); };
    ImportCreateButton.OnClick = [this] { ImportCreateButtonClick(); };
    ImportDestroyButton.OnClick = [this] { ImportDestroyButtonClick(); };
    ImportExtraDefnsButton.OnClick = [this] { ImportExtraDefnsButtonClick(); };
    ImportExtraCodeButton.OnClick = [this] { ImportExtraCodeButtonClick(); };

    // Each zoom entry pairs a memo with a pointer to the member function its double-click runs.
    // This replaces seventeen nearly identical lambda assignments.
    struct Zoom {
        vt::ui::DBMemo& memo;
        void (TObjectsForm::*handler)();
    };
    const Zoom zooms[] = {
        {DescriptionMemo, &TObjectsForm::DescriptionMemoDblClick},
        {SeeAlsoMemo, &TObjectsForm::SeeAlsoMemoDblClick},
        {StructureDefnMemo, &TObjectsForm::StructureDefnMemoDblClick},
        {ConstructorParamsMemo, &TObjectsForm::ConstructorParamsMemoDblClick},
        {AncestorParamsMemo, &TObjectsForm::AncestorParamsMemoDblClick},
        {HIncludesMemo, &TObjectsForm::HIncludesMemoDblClick},
        {CPPIncludesMemo, &TObjectsForm::CPPIncludesMemoDblClick},
        {ConstructorDefnMemo, &TObjectsForm::ConstructorDefnMemoDblClick},
        {ConstructorCodeMemo, &TObjectsForm::ConstructorCodeMemoDblClick},
        {DestructorDefnMemo, &TObjectsForm::DestructorDefnMemoDblClick},
        {DestructorCodeMemo, &TObjectsForm::DestructorCodeMemoDblClick},
        {CreateDefnMemo, &TObjectsForm::CreateDefnMemoDblClick},
        {CreateCodeMemo, &TObjectsForm::CreateCodeMemoDblClick},
        {DestroyDefnMemo, &TObjectsForm::DestroyDefnMemoDblClick},
        {DestroyCodeMemo, &TObjectsForm::DestroyCodeMemoDblClick},
        {ExtraCPPVariablesMemo, &TObjectsForm::ExtraCPPVariablesMemoDblClick},
        {ExtraCPPCodeMemo, &TObjectsForm::ExtraCPPCodeMemoDblClick},
    };
    for (const Zoom& zoom : zooms) {
        // The handler pointer is copied into the lambda by value. zoom refers to an element of a
        // local array that is gone once WireHandlers returns, so capturing zoom itself would leave
        // every double-click reading freed stack memory.
        zoom.memo.OnDblClick = [this, handler = zoom.handler] { (this->*handler)(); };
    }
}

// The form takes ProjectForm's position and size, which replace the 1024 by 771 set in
// BuildLayout. Opening the table runs ObjectsTableBeforeOpen, so the current ListFilter is in
// force before the list is filled from it.
void TObjectsForm::FormShow() {
    SetBounds(ProjectForm->Left(), ProjectForm->Top(), ProjectForm->Width(), ProjectForm->Height());
    CloseButton.SetFocus();
    ObjectsTable.Open();
    UpdateObjectsList();
}

// A pending edit is posted before Close for the same reason as in ShowKindView. The table is
// closed while hidden and reopened by FormShow.
void TObjectsForm::FormHide() {
    ObjectsTable.PostIfEditing();
    ObjectsTable.Close();
}

// The refill selects SelectName when one is set and empties it. For example, with SelectName set
// to "TFoo", the next call selects TFoo, and the call after that selects by list_'s own rule.
void TObjectsForm::UpdateObjectsList() { list_.Refill(SelectName); }

void TObjectsForm::SelectListBoxClick() {
    // The status display is redrawn only when MoveToSelection returns true.
    if (list_.MoveToSelection()) Repaint();
}

void TObjectsForm::PrevButtonClick() { list_.SelectPrevious(); }

void TObjectsForm::NextButtonClick() { list_.SelectNext(); }

void TObjectsForm::ObjectsTableBeforeOpen() {
    // ListFilter indexes kViewFilters directly, so it must stay within 0 to 5. For example,
    // ListFilter 2 gives "Object_Type='MultiWrapper'", and 0 keeps every record whose Object_Index
    // is not null.
    ObjectsTable.Filter = kViewFilters[ListFilter];
    ObjectsTable.Filtered = true;
}

// These defaults fill each appended record. A new object is a Custom kind named TNewObject with
// TComponent, the combo's first choice, as ancestor. Its structure and interface fields start as
// empty strings.
void TObjectsForm::ObjectsTableNewRecord() {
    ObjectsTable.FieldByName("Object_Name").SetAsString("TNewObject");
    ObjectsTable.FieldByName("Object_Type").SetAsString("Custom");
    ObjectsTable.FieldByName("Object_Ancestor").SetAsString("TComponent");
    ObjectsTable.FieldByName("Structure_Defn").SetAsString("");
    ObjectsTable.FieldByName("Structure_Name").SetAsString("");
    ObjectsTable.FieldByName("Interface_Type").SetAsString("");
}

// ListFilter is set before Open because ObjectsTableBeforeOpen reads it during that call. The list
// is refilled after the reopen, since its entries must match the records of the new view, and the
// repaint then shows the new current record.
void TObjectsForm::ShowKindView(int listFilter) {
    ObjectsTable.PostIfEditing();  // closing would drop what was typed
    ListFilter = listFilter;
    ObjectsTable.Close();
    ObjectsTable.Open();
    UpdateObjectsList();
    Repaint();
}

// BitBtn1, 4, 5, 2 and 6 pick Wrapper, MultiWrapper, DynamicWrapper, Interface and Custom (filters
// 1 to 5), and BitBtn3 picks all (0), matching the button captions.
void TObjectsForm::BitBtn1Click() { ShowKindView(1); }
void TObjectsForm::BitBtn4Click() { ShowKindView(2); }
void TObjectsForm::BitBtn5Click() { ShowKindView(3); }
void TObjectsForm::BitBtn2Click() { ShowKindView(4); }
void TObjectsForm::BitBtn6Click() { ShowKindView(5); }
void TObjectsForm::BitBtn3Click() { ShowKindView(0); }

// The && checks Active first, so IsEmpty is asked only of an open table. An open table whose kind
// view matches no record also gives false.
bool TObjectsForm::HasObjects() const { return ObjectsTable.Active() && !ObjectsTable.IsEmpty(); }
