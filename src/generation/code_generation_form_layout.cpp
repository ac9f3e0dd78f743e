// The generation window's controls: placement, captions, hints, fonts and
// start states, and the binding of every handler. The start states are also
// the pre-generation settings every start of the program begins with.
#include "generation/code_generation_form.h"

#include "app/forms.h"
#include "app/project_form.h"

namespace {

using vt::ui::Control;
using vt::ui::PlaceControl;

struct Option {
    vt::ui::CheckBox& box;
    const char* caption;
    bool ticked;
    const char* hint;
};

// A column of option boxes from `top` down, 24 pixels apart.
void PlaceOptions(std::initializer_list<Option> options, int left, int top) {
    for (const Option& option : options) {
        // Each box is 400 pixels wide; from `left` 16, which every call here uses, it ends at 416,
        // short of the None button at 436.
        PlaceControl(option.box, left, top, 400, 17, option.caption, option.hint);
        option.box.SetChecked(option.ticked);
        // Boxes are 17 high, so 7 pixels separate them. Example: five boxes from top 28 sit at 28,
        // 52, 76, 100 and 124, and the last ends at 141.
        top += 24;
    }
}

// Every control one sheet frame places, held by reference, with the captions PlaceSheetFrame gives
// the sheet, the two headings and the start button; the None, ALL and clear^ captions are fixed
// inside PlaceSheetFrame.
struct SheetFrame {
    vt::ui::TabSheet& sheet;
    const char* caption;
    vt::ui::Label& optionsLabel;
    const char* optionsCaption;
    vt::ui::Button& none;
    vt::ui::Button& all;
    vt::ui::Label& resultsLabel;
    const char* resultsCaption;
    vt::ui::ListBox& results;
    vt::ui::Button& clear;
    vt::ui::Button& start;
    const char* startCaption;
};

// What the four generation sheets share: headings, "None" and "ALL", the
// results list with its "clear^" button and the wide start button at the
// bottom of the sheet. The results list grows with the window.
void PlaceSheetFrame(const SheetFrame& f) {
    f.sheet.SetCaption(f.caption);
    PlaceControl(f.optionsLabel, 8, 8, 300, 16, f.optionsCaption);
    // None (436 to 596) and ALL (604 to 764) share the top row with the options heading; 764 is
    // also the right edge of the results list and the start button, 8 plus 756.
    PlaceControl(f.none, 436, 8, 160, 25, "None");
    PlaceControl(f.all, 604, 8, 160, 25, "ALL");
    PlaceControl(f.resultsLabel, 8, 336, 300, 16, f.resultsCaption);
    // clear^ spans 708 to 764 on the results heading's row; both end at 352, just above the list,
    // which starts at 356.
    PlaceControl(f.clear, 708, 332, 56, 20, "clear^");
    PlaceControl(f.results, 8, 356, 756, 207);
    PlaceControl(f.start, 8, 571, 756, 33, f.startCaption);
    // These anchors keep clear^ at the list's right edge, stretch the list in both directions and
    // keep the start button along the bottom, across the full width.
    f.clear.SetAnchors(vt::ui::anchors::TopRight);
    f.results.SetAnchors(vt::ui::anchors::All);
    f.start.SetAnchors(vt::ui::anchors::BottomAcross);
    for (vt::ui::Label* label : {&f.optionsLabel, &f.resultsLabel}) label->SetFontColor(vt::ui::colors::Navy);
}

}  // namespace

// Every member query but SubProjectsQuery opens on the sub-project database; SubProjectsQuery
// opens on the project database and reads its Objects table.
TCodeGenerationForm::TCodeGenerationForm()
    : vt::ui::Form("CodeGenerationForm"),
      ObjectsQuery(&ProjectForm->SubProjectDatabase),
      TempQuery(&ProjectForm->SubProjectDatabase),
      TempQuery1(&ProjectForm->SubProjectDatabase),
      GlossaryQuery(&ProjectForm->SubProjectDatabase),
      ExampleQuery(&ProjectForm->SubProjectDatabase),
      SubProjectsQuery(&ProjectForm->ProjectDatabase),
      FlagsQuery(&ProjectForm->SubProjectDatabase),
      PropertiesQuery(&ProjectForm->SubProjectDatabase),
      MethodsQuery(&ProjectForm->SubProjectDatabase),
      EventsQuery(&ProjectForm->SubProjectDatabase),
      CallbacksQuery(&ProjectForm->SubProjectDatabase),
      VariablesQuery(&ProjectForm->SubProjectDatabase),
      ParamsQuery(&ProjectForm->SubProjectDatabase) {
    // The code run re-queries ObjectsQuery and TempQuery with its own SQL before reading them, so
    // this start SQL does not shape a run's results.
    for (vt::data::Query* query : {&ObjectsQuery, &TempQuery, &TempQuery1}) {
        query->SQL = {"select * from Objects", "order by Object_Name"};
    }
    for (vt::data::Query* query : {&GlossaryQuery, &ExampleQuery}) query->SQL = {"select * from Glossary"};
    SubProjectsQuery.SQL = {"select * from Objects"};
    // Layout runs before the handlers are bound, so the start states and the first page set in
    // BuildLayout reach no handler, PageControl1Change included.
    BuildLayout();
    WireHandlers();
}

void TCodeGenerationForm::BuildLayout() {
    using namespace vt::ui::colors;
    SetCaption("Code Generation");
    SetBounds(15, 53, 1024, 768);

    // Left 232 is the object list's right edge (8 plus 216) plus an 8-pixel gap; the label ends at
    // 48, above the page control at 56.
    PlaceControl(ProgressLabel, 232, 8, 776, 40, "Ready to generate ...");
    ProgressLabel.SetFont({"Comic Sans MS", 10, Navy, false, false});
    PlaceControl(SelectObjectsLabel, 8, 8, 200, 16, "Select object(s):");
    // The object list runs from 28 to 664, and the Select all button sits below it at 672.
    PlaceControl(SelectObjectsListBox, 8, 28, 216, 636);
    SelectObjectsListBox.SetMultiSelect(true);
    PlaceControl(SelectAllObjectsButton, 8, 672, 216, 25, "Select &all Objects");
    // The page control spans 232 to 1008 across and 56 to 696 down, leaving room for the bottom
    // row of buttons at 704.
    PlaceControl(PageControl1, 232, 56, 776, 640);
    ProgressLabel.SetAnchors(vt::ui::anchors::Across);
    SelectObjectsListBox.SetAnchors(vt::ui::anchors::Down);
    SelectAllObjectsButton.SetAnchors(vt::ui::anchors::BottomLeft);
    PageControl1.SetAnchors(vt::ui::anchors::All);

    // The status sheet has no options: two status lists sit side by side (8 to 380 and 388 to 764)
    // under the banner, and Edit Objects takes the place the other sheets give their start button.
    StatusSheet.SetCaption("Database Status");
    PlaceControl(ObjectsExtraLabel, 8, 8, 756, 32, "ALL FINISHED!");
    ObjectsExtraLabel.SetFont({"Copperplate Gothic Bold", 16, Green, true, false});
    PlaceControl(ObjectsListBox, 8, 48, 372, 515);
    PlaceControl(ObjectsExtraListBox, 388, 48, 376, 515);
    for (vt::ui::ListBox* list : {&ObjectsListBox, &ObjectsExtraListBox}) list->SetFontSize(7);
    ObjectsListBox.SetAnchors(vt::ui::anchors::Down);
    ObjectsExtraListBox.SetAnchors(vt::ui::anchors::All);
    PlaceControl(EditButton, 8, 571, 756, 33, "&Edit Objects");
    EditButton.SetAnchors(vt::ui::anchors::BottomAcross);

    // On this sheet BitBtn10 is the None button and BitBtn5 the clear^ button.
    PlaceSheetFrame({PreGenSheet, "Database Pre-Generation", Label3, "Pre-Generation Options:", BitBtn10,
                     PreGenAllButton, Label5, "Pre-Generation Results:", PreGenStatusListBox, BitBtn5,
                     PreGenerateButton, "&Pre-Generate database"});
    // Five record kinds start ticked, at 28 to 124; the second group starts at 160, leaving a gap
    // after the box that ends at 141.
    PlaceOptions({{PreGenObjects, "Objects", true, ""},
                  {PreGenProperties, "Properties", true, ""},
                  {PreGenMethods, "Methods", true, ""},
                  {PreGenEvents, "Events", true, ""},
                  {PreGenCallbacks, "Callbacks", true, ""}},
                 16, 28);
    PlaceOptions({{PreGenSeeAlso, "See-Also's", false, ""}, {PreGenDescription, "Descriptions", false, ""}}, 16,
                 160);
    // The checking heading at 216 falls below the second group, whose boxes sit at 160 and 184 and
    // end at 201.
    PlaceControl(Label6, 8, 216, 300, 16, "Pre-Generation Checking:");
    Label6.SetFontColor(Navy);
    // These boxes at 236, 260 and 284 end at 301, above the results heading at 336.
    PlaceOptions({{PreGenVerify, "Verify On Pre-Gen", true, ""},
                  {PreGenShowMessage, "Show Message On Pre-Gen", true, ""},
                  {VerifyCustomCode, "Verify Custom Code", false, ""}},
                 16, 236);
    // The abort box fills the space right of the options, 424 to 764 across and 48 to 209 down,
    // just below None and ALL; it starts unticked.
    PlaceControl(PreGenAbort, 424, 48, 340, 161, "Abort Pre-Gen");
    PreGenAbort.SetColor(Gray);
    PreGenAbort.SetFont({"Copperplate Gothic Bold", 26, Maroon, true, false});
    PreGenAbort.SetChecked(false);

    // On this sheet BitBtn1 is the None button and BitBtn6 the clear^ button.
    PlaceSheetFrame({CodeSheet, "Code Generation", Label2, "Code Generation Options:", BitBtn1, CodeGenAllButton,
                     Label7, "Code Generation Results:", CodeStatusListBox, BitBtn6, GenerateCodeButton,
                     "&Generate Code"});
    // Ten boxes run from 28 to 244, and the last ends at 261; an eleventh would sit at 268 and end
    // at 285, still above the results heading at 336.
    PlaceOptions(
        {{CodeCheckBox, ".&H && .CPP && .DFM ", false, "Source Code for each component"},
         {ProjectCheckBox, "Project functions and defns", false, "Extra Source Code required by all components."},
         {SubProjectCheckBox, "SubProject functions and defns", false,
          "Extra Source Code required only by this library's components"},
         {InstallCheckBox, "SubProject Install file", false, "The file used to install the components into BCB"},
         {BCB1CheckBox, "[BCB1] .MAK, .CPP,  batch && readme files", false, "The files used to build BCB1 versions"},
         {BCB3CheckBox, "[BCB3] .BPK, .CPP, batch && readme files", false,
          "The files required to build the BCB3 versions"},
         {BCB4CheckBox, "[BCB4] .BPK, .CPP, batch && readme files", false,
          "The files required to build the BCB4 versions"},
         {BCB5CheckBox, "[BCB5] .BPK, .CPP, batch && readme files", false,
          "The files required to build the BCB5 versions"},
         {ExampleCheckBox, "EXAMPLE Projects", false,
          "Generic Project files with appropriate include paths, 3 for each example."},
         {DebugCheckBox, "Build Projects with DEBUG flags", false,
          "Add the appropriate flags to the projects being generated for debugging"}},
        16, 28);
    // Code and Projects form a second row under None and ALL, 7 pixels below their bottom edge at
    // 33 (8 plus 25).
    PlaceControl(BitBtn2, 436, 40, 160, 25, "Code");
    PlaceControl(BitBtn3, 604, 40, 160, 25, "Projects");

    // On this sheet BitBtn12 is the None button and BitBtn14 the clear^ button.
    PlaceSheetFrame({HelpSheet, "Help Generation", Label4, "Help Generation Options:", BitBtn12, HelpGenAllButton,
                     Label8, "Help Generation Results:", HelpStatusListBox, BitBtn14, GenerateHelpButton,
                     "&Generate Help"});
    PlaceOptions({{HLPCheckBox, ".RTF", false, ""},
                  {HLPSubProjectCheckBox, "Help Project files", false, ""},
                  {HLPGlossaryCheckBox, "Help Glossary files", false, ""}},
                 16, 28);

    // On this sheet BitBtn8 is the None button and BitBtn15 the clear^ button.
    PlaceSheetFrame({HTMLSheet, "HTML Generation", Label1, "HTML Generation Options:", BitBtn8, HTMLGenAllButton,
                     Label9, "HTML Generation Results:", HTMLStatusListBox, BitBtn15, GenerateHTMLButton,
                     "&Generate HTML"});
    PlaceOptions({{HTMLCheckBox, ".HTML", false, ""},
                  {HTMLProjectCheckBox, "Html Project files", false, ""},
                  {HTMLSubProjectCheckBox, "Html SubProject files", false, ""},
                  {HTMLGlossaryCheckBox, "Html Glossary files", false, ""}},
                 16, 28);
    // The four member kinds start ticked, from 136 down; the file boxes above them occupy 28 to
    // 100 and end at 117.
    PlaceOptions({{CheckBox1, "Properties", true, ""},
                  {CheckBox2, "Methods", true, ""},
                  {CheckBox3, "Events", true, ""},
                  {CheckBox4, "Callbacks", true, ""}},
                 16, 136);

    // The bottom row lies under the page control, which ends at 696: Generate Everything spans 232
    // to 632, Exit 640 to 768 and Clear all 776 to 1008.
    PlaceControl(BitBtn4, 776, 704, 232, 25, "&Clear all Do_Not_Generate's");
    PlaceControl(BitBtn16, 232, 704, 400, 25, "Generate Everything");
    PlaceControl(CloseButton, 640, 704, 128, 25, "E&xit");
    CloseButton.SetModalResult(vt::ui::ModalResult::OK);
    // The first two keep to the left as the window grows, while Clear all follows the right edge.
    for (Control* control : {&BitBtn16, &CloseButton}) control->SetAnchors(vt::ui::anchors::BottomLeft);
    BitBtn4.SetAnchors(vt::ui::anchors::BottomRight);
    // The window opens on the status sheet.
    PageControl1.SetActivePage(&StatusSheet);
    MakeSizeable();
}

void TCodeGenerationForm::WireHandlers() {
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    SelectObjectsListBox.OnDblClick = [this] { SelectObjectsListBoxDblClick(); };
    SelectAllObjectsButton.OnClick = [this] { SelectAllObjectsButtonClick(); };
    CloseButton.OnClick = [this] { CloseButtonClick(); };
    BitBtn16.OnClick = [this] { BitBtn16Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };

    ObjectsListBox.OnClick = [this] { ObjectsListBoxClick(); };
    ObjectsExtraListBox.OnClick = [this] { ObjectsExtraListBoxClick(); };
    // A double click in either status list goes to the one handler, ObjectsListBoxDblClick.
    for (vt::ui::ListBox* list : {&ObjectsListBox, &ObjectsExtraListBox}) {
        list->OnDblClick = [this] { ObjectsListBoxDblClick(); };
    }
    EditButton.OnClick = [this] { EditButtonClick(); };

    struct Binding {
        vt::ui::Button& button;
        void (TCodeGenerationForm::*handler)();
    };
    // Buttons whose click only calls a member are bound from this table, one entry per button.
    const Binding bindings[] = {
        {PreGenerateButton, &TCodeGenerationForm::PreGenerateButtonClick},
        {BitBtn10, &TCodeGenerationForm::BitBtn10Click},
        {PreGenAllButton, &TCodeGenerationForm::PreGenAllButtonClick},
        {BitBtn5, &TCodeGenerationForm::BitBtn5Click},
        {GenerateCodeButton, &TCodeGenerationForm::GenerateCodeButtonClick},
        {BitBtn1, &TCodeGenerationForm::BitBtn1Click},
        {CodeGenAllButton, &TCodeGenerationForm::CodeGenAllButtonClick},
        {BitBtn2, &TCodeGenerationForm::BitBtn2Click},
        {BitBtn3, &TCodeGenerationForm::BitBtn3Click},
        {BitBtn6, &TCodeGenerationForm::BitBtn6Click},
        {GenerateHelpButton, &TCodeGenerationForm::GenerateHelpButtonClick},
        {BitBtn12, &TCodeGenerationForm::BitBtn12Click},
        {HelpGenAllButton, &TCodeGenerationForm::HelpGenAllButtonClick},
        {BitBtn14, &TCodeGenerationForm::BitBtn14Click},
        {GenerateHTMLButton, &TCodeGenerationForm::GenerateHTMLButtonClick},
        {BitBtn8, &TCodeGenerationForm::BitBtn8Click},
        {HTMLGenAllButton, &TCodeGenerationForm::HTMLGenAllButtonClick},
        {BitBtn15, &TCodeGenerationForm::BitBtn15Click},
    };
    for (const Binding& binding : bindings) {
        // The lambda copies the member pointer, so it stays valid after the local table is gone.
        binding.button.OnClick = [this, handler = binding.handler] { (this->*handler)(); };
    }
}
