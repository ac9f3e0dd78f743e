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
        PlaceControl(option.box, left, top, 420, 17, option.caption, option.hint);
        option.box.SetChecked(option.ticked);
        top += 24;
    }
}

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
// results list with its "clear^" button and the wide start button.
void PlaceSheetFrame(const SheetFrame& f) {
    PlaceControl(f.sheet, 0, 0, 776, 672, f.caption);
    PlaceControl(f.optionsLabel, 8, 8, 300, 16, f.optionsCaption);
    PlaceControl(f.none, 440, 8, 160, 25, "None");
    PlaceControl(f.all, 608, 8, 160, 25, "ALL");
    PlaceControl(f.resultsLabel, 8, 336, 300, 16, f.resultsCaption);
    PlaceControl(f.results, 8, 354, 760, 264);
    PlaceControl(f.clear, 712, 594, 56, 22, "clear^");
    PlaceControl(f.start, 8, 632, 760, 33, f.startCaption);
    for (vt::ui::Label* label : {&f.optionsLabel, &f.resultsLabel}) label->SetFontColor(vt::ui::colors::Navy);
}

}  // namespace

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
    for (vt::data::Query* query : {&ObjectsQuery, &TempQuery, &TempQuery1}) {
        query->SQL = {"select * from Objects", "order by Object_Name"};
    }
    for (vt::data::Query* query : {&GlossaryQuery, &ExampleQuery}) query->SQL = {"select * from Glossary"};
    SubProjectsQuery.SQL = {"select * from Objects"};
    BuildLayout();
    WireHandlers();
}

void TCodeGenerationForm::BuildLayout() {
    using namespace vt::ui::colors;
    SetCaption("Code Generation");
    SetBounds(15, 53, 1024, 768);

    PlaceControl(ProgressLabel, 232, 8, 776, 40, "Ready to generate ...");
    ProgressLabel.SetFont({"Comic Sans MS", 10, Navy, false, false});
    PlaceControl(SelectObjectsLabel, 8, 8, 200, 16, "Select object(s):");
    PlaceControl(SelectObjectsListBox, 8, 28, 216, 636);
    SelectObjectsListBox.SetMultiSelect(true);
    PlaceControl(SelectAllObjectsButton, 8, 672, 216, 25, "Select &all Objects");
    PlaceControl(PageControl1, 232, 56, 776, 640);

    PlaceControl(StatusSheet, 0, 0, 776, 672, "Database Status");
    PlaceControl(ObjectsExtraLabel, 8, 8, 760, 32, "ALL FINISHED!");
    ObjectsExtraLabel.SetFont({"Copperplate Gothic Bold", 16, Green, true, false});
    PlaceControl(ObjectsListBox, 8, 48, 376, 576);
    PlaceControl(ObjectsExtraListBox, 392, 48, 376, 576);
    for (vt::ui::ListBox* list : {&ObjectsListBox, &ObjectsExtraListBox}) list->SetFontSize(7);
    PlaceControl(EditButton, 8, 632, 760, 33, "&Edit Objects");

    PlaceSheetFrame({PreGenSheet, "Database Pre-Generation", Label3, "Pre-Generation Options:", BitBtn10,
                     PreGenAllButton, Label5, "Pre-Generation Results:", PreGenStatusListBox, BitBtn5,
                     PreGenerateButton, "&Pre-Generate database"});
    PlaceOptions({{PreGenObjects, "Objects", true, ""},
                  {PreGenProperties, "Properties", true, ""},
                  {PreGenMethods, "Methods", true, ""},
                  {PreGenEvents, "Events", true, ""},
                  {PreGenCallbacks, "Callbacks", true, ""}},
                 16, 28);
    PlaceOptions({{PreGenSeeAlso, "See-Also's", false, ""}, {PreGenDescription, "Descriptions", false, ""}}, 16,
                 160);
    PlaceControl(Label6, 8, 216, 300, 16, "Pre-Generation Checking:");
    Label6.SetFontColor(Navy);
    PlaceOptions({{PreGenVerify, "Verify On Pre-Gen", true, ""},
                  {PreGenShowMessage, "Show Message On Pre-Gen", true, ""},
                  {VerifyCustomCode, "Verify Custom Code", false, ""}},
                 16, 236);
    PlaceControl(PreGenAbort, 432, 48, 337, 161, "Abort Pre-Gen");
    PreGenAbort.SetColor(Gray);
    PreGenAbort.SetFont({"Copperplate Gothic Bold", 26, Maroon, true, false});
    PreGenAbort.SetChecked(false);

    PlaceSheetFrame({CodeSheet, "Code Generation", Label2, "Code Generation Options:", BitBtn1, CodeGenAllButton,
                     Label7, "Code Generation Results:", CodeStatusListBox, BitBtn6, GenerateCodeButton,
                     "&Generate Code"});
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
    PlaceControl(BitBtn2, 440, 40, 160, 25, "Code");
    PlaceControl(BitBtn3, 608, 40, 160, 25, "Projects");

    PlaceSheetFrame({HelpSheet, "Help Generation", Label4, "Help Generation Options:", BitBtn12, HelpGenAllButton,
                     Label8, "Help Generation Results:", HelpStatusListBox, BitBtn14, GenerateHelpButton,
                     "&Generate Help"});
    PlaceOptions({{HLPCheckBox, ".RTF", false, ""},
                  {HLPSubProjectCheckBox, "Help Project files", false, ""},
                  {HLPGlossaryCheckBox, "Help Glossary files", false, ""}},
                 16, 28);

    PlaceSheetFrame({HTMLSheet, "HTML Generation", Label1, "HTML Generation Options:", BitBtn8, HTMLGenAllButton,
                     Label9, "HTML Generation Results:", HTMLStatusListBox, BitBtn15, GenerateHTMLButton,
                     "&Generate HTML"});
    PlaceOptions({{HTMLCheckBox, ".HTML", false, ""},
                  {HTMLProjectCheckBox, "Html Project files", false, ""},
                  {HTMLSubProjectCheckBox, "Html SubProject files", false, ""},
                  {HTMLGlossaryCheckBox, "Html Glossary files", false, ""}},
                 16, 28);
    PlaceOptions({{CheckBox1, "Properties", true, ""},
                  {CheckBox2, "Methods", true, ""},
                  {CheckBox3, "Events", true, ""},
                  {CheckBox4, "Callbacks", true, ""}},
                 16, 136);

    PlaceControl(BitBtn4, 776, 704, 232, 25, "&Clear all Do_Not_Generate's");
    PlaceControl(BitBtn16, 232, 704, 400, 25, "Generate Everything");
    PlaceControl(CloseButton, 640, 704, 128, 25, "E&xit");
    CloseButton.SetModalResult(vt::ui::ModalResult::OK);
    PageControl1.SetActivePage(&StatusSheet);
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
    for (vt::ui::ListBox* list : {&ObjectsListBox, &ObjectsExtraListBox}) {
        list->OnDblClick = [this] { ObjectsListBoxDblClick(); };
    }
    EditButton.OnClick = [this] { EditButtonClick(); };

    struct Binding {
        vt::ui::Button& button;
        void (TCodeGenerationForm::*handler)();
    };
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
        binding.button.OnClick = [this, handler = binding.handler] { (this->*handler)(); };
    }
}
