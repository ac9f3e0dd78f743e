// The property editor's design: captions, hints, places and field bindings of
// its controls, and the wiring of every control to its handler.
#include "editors/properties/properties_form.h"

#include "editors/common/editor_layout.h"
#include "editors/common/editor_wiring.h"
#include "editors/common/unsaved_close.h"

namespace {

using vt::editors::kEditorContentLeft;
using vt::editors::kEditorHeight;
using vt::editors::kEditorWidth;

// Bounds are always set, but the caption only when one is given, so edits and memos, which pass
// none, keep theirs.
void Put(vt::ui::Control& control, int left, int top, int width, int height, const std::string& caption = "") {
    control.SetBounds(left, top, width, height);
    if (!caption.empty()) control.SetCaption(caption);
}

// A label above a memo bound to `field`, filling `width` from `top` down `height`.
void PlaceMemo(vt::ui::Label& label, const std::string& caption, vt::ui::DBMemo& memo, vt::data::Table& table,
               const std::string& field, int top, int height) {
    // Every memo gets the same width, so memos on different sheets line up.
    const int width = kEditorWidth - kEditorContentLeft - 48;
    Put(label, 8, top, width, 16, caption);
    // The memo starts 20 below the label's top, leaving 4 under the 16-high label. Example: top 96
    // puts the label at 96 to 112 and the memo at 116, and with height 300 it ends at 416.
    Put(memo, 8, top + 20, width, height);
    memo.SetScrollBars(vt::ui::ScrollBars::Vertical);
    // Binding here means memos placed through PlaceMemo need no binding in LayOut's list at the
    // end.
    memo.Bind(&table, field);
}

}  // namespace

void TPropertiesForm::LayOut() {
    SetCaption("Properties");
    // LayOutEditor places the list column and the bottom bar shared with the other editors; only
    // their captions are set below.
    vt::editors::LayOutEditor(*this, kEditorWidth, {PropertyNumberLabel, SelectListBox, PrevButton, NextButton, CreateButton, DeleteButton},
                              {DoNotGenerateCheckBox, PreGenerateButton, CloseButton});
    PrevButton.SetCaption("<< Pre&v");
    NextButton.SetCaption("&Next >>");
    CreateButton.SetCaption("&Create a new Property");
    DeleteButton.SetCaption("&Delete current Property");
    DoNotGenerateCheckBox.SetCaption("Do not generate");
    PreGenerateButton.SetCaption("Pre-&Generate");
    CloseButton.SetCaption("E&xit");
    // Closing with OK lets a modal showing end through this button.
    CloseButton.SetModalResult(vt::ui::ModalResult::OK);

    // All field controls are placed relative to the content's left edge, to the right of the list
    // column.
    const int x = kEditorContentLeft;
    // Labels sit 4 lower than their edits so the texts line up: a label at 10 beside an edit at 6.
    Put(NameLabel, x, 10, 56, 16, "Name:");
    Put(NameEdit, x + 56, 6, 300, 24);
    Put(Label3, x, 42, 56, 16, "Type:");
    Put(TypeEdit, x + 56, 38, 300, 24);
    Put(FlagsLabel, x + 372, 42, 160, 16);
    Put(DBText1, x + 372, 10, 160, 16);
    DBText1.SetFontColor(vt::ui::colors::Blue);
    // Places the three view buttons: BitBtn4 shows view 1, BitBtn5 view 2, BitBtn6 view 0.
    vt::editors::PlaceViewButtons({&BitBtn4, &BitBtn5, &BitBtn6});
    BitBtn4.SetCaption("Show Custom Only");
    BitBtn5.SetCaption("Show Auto Only");
    BitBtn6.SetCaption("Show Both");
    // The mode buttons share one row at 72, between the access row and the location grid.
    Put(PropertyModeLabel, x + 420, 76, 48, 16, "Mode:");
    Put(StructureMemberButton, x + 470, 72, 130, 24, "Structure Member");
    StructureMemberButton.SetHint("Links to a structure member inside a wrapper's Structure Definition");
    Put(CustomButton, x + 604, 72, 80, 24, "Custom");
    CustomButton.SetHint("A standalone, manually customizeable property");
    // The four location buttons form a 2 by 2 grid, with columns at 604 and 708 and rows at 6 and
    // 34.
    Put(LocationLabel, x + 540, 10, 64, 16, "Location:");
    Put(PublishedButton, x + 604, 6, 100, 24, "__published:");
    PublishedButton.SetHint("can be set using the Object Inspector and runtime code");
    Put(PublicButton, x + 708, 6, 100, 24, "public:");
    PublicButton.SetHint("can be set using Runtime Code");
    Put(ProtectedButton, x + 604, 34, 100, 24, "protected:");
    ProtectedButton.SetHint("available to Descendant Classes");
    Put(PrivateButton, x + 708, 34, 100, 24, "private:");
    PrivateButton.SetHint("Internal Only");
    Put(Label1, x, 110, 56, 16, "Access:");
    Put(ReadWriteButton, x + 56, 106, 100, 24, "Read / Write");
    Put(ReadOnlyButton, x + 160, 106, 100, 24, "Read Only");
    Put(WriteOnlyButton, x + 264, 106, 100, 24, "Write Only");
    Put(DefaultValueLabel, x + 380, 110, 60, 16, "Default:");
    Put(DefaultValueEdit, x + 440, 106, 300, 24);

    // The page control starts below the access row at 140 and leaves 56 at the bottom. Anchored on
    // all sides, it grows with the form.
    const int pageTop = 140;
    Put(PageControl1, x, pageTop, kEditorWidth - x - 16, kEditorHeight - pageTop - 56);
    PageControl1.SetAnchors(vt::ui::anchors::All);
    DescriptionSheet.SetCaption("Description");
    // The description memo fills its sheet, unlike the others, which PlaceMemo sizes.
    DescriptionMemo.SetAlign(vt::ui::Align::Client);
    DescriptionMemo.SetScrollBars(vt::ui::ScrollBars::Vertical);

    SeeAlsoSheet.SetCaption("See-Also's");
    PlaceMemo(SeeAlsoLabel, "1 per line:", SeeAlsoMemo, PropertiesTable, "See_Also", 8, 400);
    // The see-also memo runs from 28 to 428, so the button at 440 sits just below it.
    Put(PreGenSeeAlsoButton, 8, 440, 200, 28, "P&re-Gen See-Also's");

    StructureSheet.SetCaption("Structure Links / Variables");
    Put(StructureLinksListBox, 8, 8, 400, 300);
    StructureLinksListBox.SetFixedPitch(true);
    Put(LinkedLabel, 8, 312, 400, 16);
    // Each row puts its label at top and the edit 18 lower. Rows are 48 apart, at 8, 56, 104, 152
    // and 200.
    const auto row = [](vt::ui::Label& label, const std::string& caption, vt::ui::Control& edit, int top) {
        Put(label, 420, top, 200, 16, caption);
        Put(edit, 420, top + 18, 360, 24);
    };
    row(MemberNameLabel, "Structure Member Name:", MemberNameEdit, 8);
    row(MemberTypeLabel, "Structure Member Type:", MemberTypeEdit, 56);
    row(MemberReferenceLabel, "Structure Member Reference:", MemberReferenceEdit, 104);
    row(Label4, "Generated Variable Name:", GeneratedNameEdit, 152);
    row(Label5, "Generated Variable Type:", GeneratedTypeEdit, 200);
    // The checkbox sits under the last row, whose edit ends at 200 + 18 + 24 = 242.
    Put(DBCheckBox1, 420, 256, 360, 20, "This is an Object-Array style property");
    Put(Label2, 420, 284, 80, 16, "Link Name:");
    Put(DBText3, 500, 284, 80, 16);
    DBText3.SetFontColor(vt::ui::colors::Green);
    Put(DBEdit2, 420, 304, 260, 24);
    Put(BitBtn2, 684, 304, 48, 24, "Set");
    Put(BitBtn3, 736, 304, 56, 24, "Reset");

    FlagsSheet.SetCaption("Property Flags");
    Put(FlagsListBox, 8, 8, 300, 300);
    Put(FlagsExtraLabel, 8, 312, 300, 16);
    Put(PropertyFlagsButton, 320, 8, 200, 28, "Edit Property &Flags");
    Put(PreGenFlags, 320, 40, 200, 28, "pre-gen Flags for this property");
    Put(DuplicateFlagsLabel, 320, 90, 300, 16, "This property uses the same flags as:");
    Put(DBText2, 320, 110, 80, 16);
    DBText2.SetFontColor(vt::ui::colors::Green);
    Put(DuplicateFlagsEdit, 400, 106, 240, 24);
    // Read-only, so the user cannot type a link here; the Set Link and Clear Link buttons below
    // handle links.
    DuplicateFlagsEdit.SetReadOnly(true);
    DuplicateFlagsEdit.SetFontColor(vt::ui::colors::Green);
    Put(DuplicateFlagsButton, 320, 136, 100, 24, "Set Link");
    Put(BitBtn1, 424, 136, 100, 24, "Clear Link");

    DefinitionSheet.SetCaption("Definition");
    // The three definition memos stack 148 apart, with labels at 8, 156 and 304. Each memo is 120
    // high and starts 20 below its label, leaving 8 before the next label (8 + 20 + 120 = 148).
    PlaceMemo(__propertyDefinitionLabel, "Edit the '__property' definition:", __propertyDefinitionMemo, PropertiesTable,
              "Property_Definition", 8, 120);
    PlaceMemo(HIncludesLabel, ".H #includes", HIncludesMemo, PropertiesTable, "H_Includes", 156, 120);
    PlaceMemo(CPPIncludesLabel, ".CPP #includes", CPPIncludesMemo, PropertiesTable, "CPP_Includes", 304, 120);

    CodeSheet.SetCaption("Code");
    // The inner page control fills CodeSheet.
    PageControl2.SetAlign(vt::ui::Align::Client);
    FGetSheet.SetCaption("FGet()");
    // The definition memo runs from 28 to 88, so the code label at 96 follows it. FSet repeats the
    // same places.
    PlaceMemo(FGetDefnLabel, "FGet() definition:", FGetDefnMemo, PropertiesTable, "FGet_Defn", 8, 60);
    PlaceMemo(FGetCodeLabel, "FGet() code:", FGetCodeMemo, PropertiesTable, "FGet_Code", 96, 300);
    FSetSheet.SetCaption("FSet()");
    PlaceMemo(FSetDefnLabel, "FSet() definition:", FSetDefnMemo, PropertiesTable, "FSet_Defn", 8, 60);
    PlaceMemo(FSetCodeLabel, "FSet() code:", FSetCodeMemo, PropertiesTable, "FSet_Code", 96, 300);
    ConstructorSheet.SetCaption("Constructor");
    // The constructor and destructor memos each run from 28 to 408 on their own sheet.
    PlaceMemo(ConstructorLabel, "Extra code for the Object's Constructor:", ConstructorMemo, PropertiesTable,
              "Constructor_Code", 8, 380);
    DestructorSheet.SetCaption("Destructor");
    PlaceMemo(DestructorLabel, "Extra code for the Object's Destructor:", DestructorMemo, PropertiesTable,
              "Destructor_Code", 8, 380);

    ExampleSheet.SetCaption("Examples");
    PlaceMemo(ExampleLabel, "Linked Examples (1 per line)", ExampleMemo, PropertiesTable, "Example", 8, 400);

    // Controls not placed through PlaceMemo are bound here.
    NameEdit.Bind(&PropertiesTable, "Property_Name");
    TypeEdit.Bind(&PropertiesTable, "Property_Type");
    DefaultValueEdit.Bind(&PropertiesTable, "Property_Default_Value");
    // DBText1 displays Member_Mode beside the name row.
    DBText1.Bind(&PropertiesTable, "Member_Mode");
    DescriptionMemo.Bind(&PropertiesTable, "Property_Description");
    MemberNameEdit.Bind(&PropertiesTable, "Member_Name");
    MemberTypeEdit.Bind(&PropertiesTable, "Member_Type");
    MemberReferenceEdit.Bind(&PropertiesTable, "Member_Reference");
    GeneratedNameEdit.Bind(&PropertiesTable, "Generated_Variable_Name");
    GeneratedTypeEdit.Bind(&PropertiesTable, "Generated_Variable_Type");
    DBCheckBox1.Bind(&PropertiesTable, "Linked_Object_Array");
    DBText3.Bind(&PropertiesTable, "Linked_Array_Index");
    DBEdit2.Bind(&PropertiesTable, "Linked_Array_Name");
    // DBText2 and DuplicateFlagsEdit show the linked property's index and name.
    DBText2.Bind(&PropertiesTable, "Duplicate_Flags_Index");
    DuplicateFlagsEdit.Bind(&PropertiesTable, "Duplicate_Flags");
    DoNotGenerateCheckBox.Bind(&PropertiesTable, "Do_Not_Generate");
}

void TPropertiesForm::Wire() {
    // WireRecordEditor takes the whole form; the assignments below connect the property editor's
    // own controls.
    vt::editors::WireRecordEditor(*this);
    // Closing without changes cancels the table's pending edit.
    vt::editors::OfferCloseWithoutChange(*this, [this] { PropertiesTable.Cancel(); });
    // BeforeOpen sets the mode filter on every opening, which ShowView's reopen depends on.
    // OnNewRecord fills the defaults on every append.
    PropertiesTable.BeforeOpen = [this](vt::data::DataSet&) { PropertiesTableBeforeOpen(); };
    PropertiesTable.OnNewRecord = [this](vt::data::DataSet&) { PropertiesTableNewRecord(); };
    SelectListBox.OnDblClick = [this] { SelectListBoxDblClick(); };
    // Enter and Exit are wired as a pair, so OldType is captured before Exit compares against it.
    TypeEdit.OnEnter = [this] { TypeEditEnter(); };
    TypeEdit.OnExit = [this] { TypeEditExit(); };
    PublishedButton.OnClick = [this] { PublishedButtonClick(); };
    PublicButton.OnClick = [this] { PublicButtonClick(); };
    ProtectedButton.OnClick = [this] { ProtectedButtonClick(); };
    PrivateButton.OnClick = [this] { PrivateButtonClick(); };
    ReadWriteButton.OnClick = [this] { ReadWriteButtonClick(); };
    ReadOnlyButton.OnClick = [this] { ReadOnlyButtonClick(); };
    WriteOnlyButton.OnClick = [this] { WriteOnlyButtonClick(); };
    CustomButton.OnClick = [this] { CustomButtonClick(); };
    StructureMemberButton.OnClick = [this] { StructureMemberButtonClick(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    BitBtn6.OnClick = [this] { BitBtn6Click(); };
    // Changing page refreshes the page now shown.
    PageControl1.OnChange = [this] { PageControl1Change(); };
    StructureLinksListBox.OnDblClick = [this] { StructureLinksListBoxDblClick(); };
    FlagsListBox.OnDblClick = [this] { FlagsListBoxDblClick(); };
    // The Property Flags button and the list double click both open the flags editor.
    PropertyFlagsButton.OnClick = [this] { PropertyFlagsButtonClick(); };
    PreGenFlags.OnClick = [this] { PreGenFlagsClick(); };
    DuplicateFlagsButton.OnClick = [this] { DuplicateFlagsButtonClick(); };
    // BitBtn1 is the Clear Link button; BitBtn2 and BitBtn3 are the structure sheet's Set and
    // Reset buttons.
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    PreGenSeeAlsoButton.OnClick = [this] { PreGenSeeAlsoButtonClick(); };
    // Double-clicking a memo runs that memo's own handler.
    SeeAlsoMemo.OnDblClick = [this] { SeeAlsoMemoDblClick(); };
    __propertyDefinitionMemo.OnDblClick = [this] { __propertyDefinitionMemoDblClick(); };
    ExampleMemo.OnDblClick = [this] { ExampleMemoDblClick(); };
    HIncludesMemo.OnDblClick = [this] { HIncludesMemoDblClick(); };
    CPPIncludesMemo.OnDblClick = [this] { CPPIncludesMemoDblClick(); };
    FGetDefnMemo.OnDblClick = [this] { FGetDefnMemoDblClick(); };
    FGetCodeMemo.OnDblClick = [this] { FGetCodeMemoDblClick(); };
    FSetDefnMemo.OnDblClick = [this] { FSetDefnMemoDblClick(); };
    FSetCodeMemo.OnDblClick = [this] { FSetCodeMemoDblClick(); };
    ConstructorMemo.OnDblClick = [this] { ConstructorMemoDblClick(); };
    DestructorMemo.OnDblClick = [this] { DestructorMemoDblClick(); };
}
