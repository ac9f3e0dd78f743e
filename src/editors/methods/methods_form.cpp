// The method editor: the shared member editor over Methods, with its mode
// views, its mode and location buttons, its pages and memo zooms, and the
// choice of declaration for parameter insertion.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/application.h"

namespace {

// The positional description the shared member editor runs on. The values must stay in the order
// of MemberEditorKind's fields. The nested group covers MethodParameters, and each four-string
// group is the message, two count captions and question used when stored counts disagree with
// actual rows.
vt::editors::MemberEditorKind MethodKind() {
    return {
        "MethodsForm", "Method", "Methods", "Num_Methods", {"MethodParameters", "MethodParameterFlags"},
        "&Create a new method", "&Delete selected method", "Original Function Defn",
        "Enter the original Function Description (with original parameter styles)", "() - Original Function Defn",
        "Auto-Insert Params", {"Method_Description", "H_Definition", "CPP_Code"}, false,
        {"Number of methods is different to what the object reckons", "ObjectNumMethods == ", "Actual Methods == ",
         "Fixup # of Methods for this Object?"},
        {"MethodParameters", "Method_Index", "MethodParam", 1,
         {"Number of method parameters is different to what the method reckons.", "Method_Num_Params == ",
          "Actual Params == ", "Fixup # of Params for this Method?"},
         true},
    };
}

using vt::editors::kEditorContentLeft;

// Memos are placed at left 8 with this width. ParamsExtraListBox starts at 212 with width
// kPageWidth - 204, so it ends at 8 + kPageWidth, the same right edge as the memos.
constexpr int kPageWidth = vt::editors::kEditorWidth - kEditorContentLeft - 40;

void PlaceMemo(vt::ui::DBMemo& memo, int top, int height) {
    memo.SetBounds(8, top, kPageWidth, height);
    memo.SetScrollBars(vt::ui::ScrollBars::Vertical);
}

}  // namespace

// TempQuery1 and ParamRows work on the sub-project database, SubProjectsQuery on the project
// database. The body lays out controls, then binds them to Methods fields, then wires events.
TMethodsForm::TMethodsForm()
    : MemberEditorForm(MethodKind()),
      TempQuery1(&ProjectForm->SubProjectDatabase),
      SubProjectsQuery(&ProjectForm->ProjectDatabase),
      ParamRows(&ProjectForm->SubProjectDatabase) {
    // BitBtn1 to BitBtn3 are the view buttons that ShowView serves below.
    vt::editors::SetUpViewButtons(BitBtn1, BitBtn2, BitBtn3);
    DBText1.SetBounds(kEditorContentLeft + 540, 8, 200, 20);
    DBText1.SetFontColor(vt::ui::colors::Green);
    DBText1.SetFontSize(14);

    ReturnTypeLabel.SetCaption("Return Type:");
    ReturnTypeLabel.SetBounds(kEditorContentLeft, 42, 80, 16);
    ReturnTypeCombo.SetBounds(kEditorContentLeft + 80, 38, 200, 24);
    ReturnTypeCombo.Items.Assign(
        {"HRESULT", "bool", "char", "char*", "dword", "int", "long", "TStrings*", "TStringList*", "void*"});
    ModeLabel.SetCaption("Mode:");
    ModeLabel.SetBounds(kEditorContentLeft + 300, 42, 40, 16);
    AutoMethodButton.SetCaption("Generated");
    AutoMethodButton.SetBounds(kEditorContentLeft + 340, 38, 80, 24);
    CustomMethodButton.SetCaption("Custom");
    CustomMethodButton.SetBounds(kEditorContentLeft + 424, 38, 80, 24);
    LocationLabel.SetCaption("Location:");
    LocationLabel.SetBounds(kEditorContentLeft, 74, 60, 16);
    PublicButton.SetCaption("public:");
    PublicButton.SetHint("can be set using Runtime Code");
    PublicButton.SetBounds(kEditorContentLeft + 80, 70, 80, 24);
    ProtectedButton.SetCaption("protected:");
    ProtectedButton.SetHint("available to Descendant Classes");
    ProtectedButton.SetBounds(kEditorContentLeft + 164, 70, 80, 24);
    PrivateButton.SetCaption("private:");
    PrivateButton.SetHint("Internal Only");
    PrivateButton.SetBounds(kEditorContentLeft + 248, 70, 80, 24);

    // The pages in their order: Description, See-Also's, Original Function
    // Defn, Method Parameters, Code, Options, Examples.
    SeeAlsoSheet.SetCaption("See-Also's");
    // Index 1 puts See-Also's second, after Description.
    SeeAlsoSheet.SetPageIndex(1);
    SeeAlsoLabel.SetCaption("Linked See-Also's (1 per line)");
    SeeAlsoLabel.SetBounds(8, 8, 300, 16);
    PlaceMemo(SeeAlsoMemo, 28, 400);
    PreGenSeeAlsoButton.SetCaption("P&re-Gen See-Also's");
    PreGenSeeAlsoButton.SetBounds(8, 436, 160, 28);

    HDefinitionLabel.SetCaption("The Generated .H definition (replaced on pre-gen)");
    HDefinitionLabel.SetBounds(8, 276, 400, 16);
    PlaceMemo(HDefinitionMemo, 296, 120);
    DBCheckBox1.SetCaption("Auto-translate return type from HRESULT to bool");
    DBCheckBox1.SetBounds(8, 424, 400, 20);

    // The two list boxes share top and height and get one line per row in the same order, so index
    // i in each names the same parameter; the click handlers keep their selections in step.
    ParamsListBox.SetBounds(8, 44, 200, 380);
    ParamsExtraListBox.SetBounds(212, 44, kPageWidth - 204, 380);
    ParamsExtraLabel.SetBounds(176, 12, 120, 16);
    MethodParamsButton.SetCaption("&Edit Parameters");
    MethodParamsButton.SetBounds(8, 432, 160, 28);
    PreGenParams.SetCaption("pre-gen Params for this method");
    PreGenParams.SetBounds(176, 432, 220, 28);
    VerifyButton.SetCaption("Verify Params");
    VerifyButton.SetBounds(404, 432, 120, 28);

    CodeSheet.SetCaption("Code");
    CPPCodeLabel.SetCaption("Edit the .CPP code:");
    CPPCodeLabel.SetBounds(8, 8, 300, 16);
    PlaceMemo(CPPCodeMemo, 28, 400);
    CPPCodeMemo.SetFixedPitch(true);
    ImportButton.SetCaption("&Import code");
    ImportButton.SetBounds(8, 436, 120, 28);

    OptionsSheet.SetCaption("Options");
    CallbackLinkLabel.SetCaption(
        "This method links with a Callback event (1 only) (ie. EnumXXX() functions):");
    CallbackLinkLabel.SetBounds(8, 8, 520, 16);
    CallbackLinkEdit.SetBounds(8, 28, 300, 24);
    DBCheckBox3.SetCaption("After calling original method, check result for errors and call appropriate Event");
    DBCheckBox3.SetBounds(8, 60, 600, 20);
    const std::string successHint = "Values returned from a method that indicate a Successful Result. ie. DD_OK";
    const std::string errorHint =
        "Values returned from a method that indicate a Failure Result. ie. DDERR_SURFACELOST";
    const std::string eventHint =
        "an existing OnXXX() is called for each Error Value (they can be the same). ie. TDDSurface::OnSurfaceLost()";
    SuccessValuesLabel.SetCaption("Success values (1 per line)");
    SuccessValuesLabel.SetHint(successHint);
    SuccessValuesLabel.SetBounds(8, 88, 300, 16);
    PlaceMemo(SuccessValuesMemo, 108, 100);
    SuccessValuesMemo.SetHint(successHint);
    LinkedErrorsLabel.SetCaption("Error Values (1 per line):");
    LinkedErrorsLabel.SetHint(errorHint);
    LinkedErrorsLabel.SetBounds(8, 216, 300, 16);
    PlaceMemo(LinkedErrorsMemo, 236, 100);
    LinkedErrorsMemo.SetHint(errorHint);
    LinkedEventLabel.SetCaption("Linked Event (1 per line, 1 for each Error Value):");
    LinkedEventLabel.SetHint(eventHint);
    LinkedEventLabel.SetBounds(8, 344, 400, 16);
    PlaceMemo(LinkedEventMemo, 364, 100);
    LinkedEventMemo.SetHint(eventHint);

    ExamplesSheet.SetCaption("Examples");
    ExampleLabel.SetCaption("Linked Examples (1 per line)");
    ExampleLabel.SetBounds(8, 8, 300, 16);
    PlaceMemo(ExampleMemo, 28, 400);

    // Each control below edits the Methods field it is bound to; DBText1 shows the current
    // method's mode in green.
    DBText1.Bind(&Table, "Method_Mode");
    ReturnTypeCombo.Bind(&Table, "Method_Return_Type");
    SeeAlsoMemo.Bind(&Table, "See_Also");
    HDefinitionMemo.Bind(&Table, "H_Definition");
    DBCheckBox1.Bind(&Table, "Return_Type_Translated");
    CPPCodeMemo.Bind(&Table, "CPP_Code");
    CallbackLinkEdit.Bind(&Table, "Callback_Link_Name");
    DBCheckBox3.Bind(&Table, "Check_Error_Result");
    SuccessValuesMemo.Bind(&Table, "Success_Values");
    LinkedErrorsMemo.Bind(&Table, "Linked_Errors");
    LinkedEventMemo.Bind(&Table, "Linked_Events");
    ExampleMemo.Bind(&Table, "Example");

    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    // Double-clicking the record list opens the parameter editor, like the Edit Parameters button.
    SelectListBox.OnDblClick = [this] { SelectListBoxDblClick(); };
    // Leaving the return type triggers pre-generation through ReturnTypeComboExit.
    ReturnTypeCombo.OnExit = [this] { ReturnTypeComboExit(); };
    AutoMethodButton.OnClick = [this] { AutoMethodButtonClick(); };
    CustomMethodButton.OnClick = [this] { CustomMethodButtonClick(); };
    PublicButton.OnClick = [this] { PublicButtonClick(); };
    ProtectedButton.OnClick = [this] { ProtectedButtonClick(); };
    PrivateButton.OnClick = [this] { PrivateButtonClick(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    ParamsListBox.OnClick = [this] { ParamsListBoxClick(); };
    ParamsExtraListBox.OnClick = [this] { ParamsExtraListBoxClick(); };
    ParamsListBox.OnDblClick = [this] { ParamsListBoxDblClick(); };
    // Both list boxes use ParamsListBoxDblClick, which reads ParamsListBox's index;
    // ParamsExtraListBoxClick keeps that index matched to the extra list.
    ParamsExtraListBox.OnDblClick = [this] { ParamsListBoxDblClick(); };
    MethodParamsButton.OnClick = [this] { MethodParamsButtonClick(); };
    PreGenParams.OnClick = [this] { PreGenParamsClick(); };
    VerifyButton.OnClick = [this] { VerifyButtonClick(); };
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
    PreGenSeeAlsoButton.OnClick = [this] { PreGenSeeAlsoButtonClick(); };
    ImportButton.OnClick = [this] { ImportButtonClick(); };
    // The callback link edit uses the shared name edit's enter and exit handlers.
    CallbackLinkEdit.OnEnter = [this] { NameEditEnter(); };
    CallbackLinkEdit.OnExit = [this] { NameEditExit(); };
    SeeAlsoMemo.OnDblClick = [this] { SeeAlsoMemoDblClick(); };
    HDefinitionMemo.OnDblClick = [this] { HDefinitionMemoDblClick(); };
    CPPCodeMemo.OnDblClick = [this] { CPPCodeMemoDblClick(); };
    SuccessValuesMemo.OnDblClick = [this] { SuccessValuesMemoDblClick(); };
    LinkedErrorsMemo.OnDblClick = [this] { LinkedErrorsMemoDblClick(); };
    LinkedEventMemo.OnDblClick = [this] { LinkedEventMemoDblClick(); };
    ExampleMemo.OnDblClick = [this] { ExampleMemoDblClick(); };
}

// Views follow ListFilter: BitBtn1 shows "Custom" only, BitBtn2 "Generated" only, BitBtn3 every
// method.
void TMethodsForm::BitBtn1Click() { ShowView(1); }

void TMethodsForm::BitBtn2Click() { ShowView(2); }

void TMethodsForm::BitBtn3Click() { ShowView(0); }

// The filter is stored before the reopen because the reopen reads ViewTerm, which builds its term
// from ListFilter.
void TMethodsForm::ShowView(int view) {
    ListFilter = view;
    Records.Reopen();
}

std::string TMethodsForm::ViewTerm() const {
    return vt::editors::ModeView("Method_Mode", ListFilter, "Custom", "Generated");
}

// A new method gets its owner and mode only; pre-generation fills the rest.
void TMethodsForm::FillNewRecord() { Table.FieldByName("Method_Mode").SetAsString("Custom"); }

// A generated method takes its parameters from the original definition; for
// any other the user chooses between it and the generated declaration.
std::string TMethodsForm::InsertionSource() {
    // An empty original definition is returned without asking, even for a Custom method. A
    // Generated method always uses the original. Otherwise both definitions are shown, and the
    // answer Yes picks the original while No picks H_Definition.
    const std::string original = Field("Original_Function_Defn");
    if (original.empty() || Field("Method_Mode") == "Generated") return original;
    vt::ui::ShowMessage("Figure out which parameters to insert from either of the following defns :-\n---\n"
                        "Original Defn:\n" + original + "\n---\nNew Defn:\n" + Field("H_Definition") + "\n---");
    if (AskYesNo("Insert params from OriginalDefn? If not, will try new params.")) return original;
    return Field("H_Definition");
}

// The old mode names of earlier databases.
void TMethodsForm::RewriteRecord() {
    // The field is written only when an old name matches. Other values, including the current
    // "Custom" and "Generated", are left as they are.
    vt::data::Field& mode = Table.FieldByName("Method_Mode");
    const std::string old = mode.AsString();
    if (old == "Interface Method" || old == "Interface" || old == "Normal" || old == "Manual") {
        mode.SetAsString("Custom");
    } else if (old == "Auto") {
        mode.SetAsString("Generated");
    }
}

// Without records the buttons are disabled, mode and location are taken as empty, and every mode
// and location button turns black. PageControl1Change is called last so an open parameters page is
// refilled for the new record.
void TMethodsForm::PaintOwnControls(bool hasRecords) {
    vt::editors::SetEnabled({&MethodParamsButton, &ReturnTypeLabel, &ReturnTypeCombo, &PublicButton,
                             &ProtectedButton, &PrivateButton},
                            hasRecords);
    // For example, mode "Generated" with location "private:" turns AutoMethodButton and
    // PrivateButton green and the other three black.
    const std::string mode = hasRecords ? Field("Method_Mode") : "";
    const std::string location = hasRecords ? Field("Method_Location") : "";
    auto paint = [](vt::ui::Button& button, bool green) {
        button.SetFontColor(green ? vt::ui::colors::Green : vt::ui::colors::Black);
    };
    paint(CustomMethodButton, hasRecords && mode == "Custom");
    paint(AutoMethodButton, hasRecords && mode == "Generated");
    paint(PublicButton, hasRecords && location == "public:");
    paint(ProtectedButton, hasRecords && location == "protected:");
    paint(PrivateButton, hasRecords && location == "private:");
    PageControl1Change();
}

// Leaving the return type always pre-generates, changed or not.
void TMethodsForm::ReturnTypeComboExit() { PreGenerateButtonClick(); }

// The mode is posted before pre-generation so that PreGenerateButtonClick reads the new value.
// Repaint then recolours the mode buttons.
void TMethodsForm::SetMode(const std::string& mode) {
    Table.Edit();
    Table.FieldByName("Method_Mode").SetAsString(mode);
    Table.Post();
    PreGenerateButtonClick();
    Repaint();
}

void TMethodsForm::CustomMethodButtonClick() { SetMode("Custom"); }

void TMethodsForm::AutoMethodButtonClick() { SetMode("Generated"); }

// Unlike SetMode, a location change posts and repaints without pre-generating.
void TMethodsForm::SetLocation(const std::string& location) {
    Table.Edit();
    Table.FieldByName("Method_Location").SetAsString(location);
    Table.Post();
    Repaint();
}

void TMethodsForm::PublicButtonClick() { SetLocation("public:"); }

void TMethodsForm::ProtectedButtonClick() { SetLocation("protected:"); }

void TMethodsForm::PrivateButtonClick() { SetLocation("private:"); }

void TMethodsForm::ZoomField(const vt::ui::DBMemo& memo, const std::string& suffix) {
    // With no records nothing opens. The zoom caption is MemberText() followed by the suffix, such
    // as "() - .H Defn".
    if (Records.HasRecords()) vt::editors::ZoomMemo(Table, memo, MemberText() + suffix);
}

void TMethodsForm::SeeAlsoMemoDblClick() { ZoomField(SeeAlsoMemo, "() - See-Also's"); }

void TMethodsForm::HDefinitionMemoDblClick() { ZoomField(HDefinitionMemo, "() - .H Defn"); }

void TMethodsForm::CPPCodeMemoDblClick() { ZoomField(CPPCodeMemo, "() - .CPP Code"); }

void TMethodsForm::SuccessValuesMemoDblClick() { ZoomField(SuccessValuesMemo, "() - Success Values"); }

void TMethodsForm::LinkedErrorsMemoDblClick() { ZoomField(LinkedErrorsMemo, "() - Linked Errors"); }

void TMethodsForm::LinkedEventMemoDblClick() { ZoomField(LinkedEventMemo, "() - Linked Events"); }

void TMethodsForm::ExampleMemoDblClick() { ZoomField(ExampleMemo, "() - Examples"); }
