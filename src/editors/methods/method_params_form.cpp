// The method parameter editor: the shared parameter editor over
// MethodParameters, with the method editor's current method as owner, and
// its settings, includes, links and flags pages.
#include "editors/methods/method_params_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/unsaved_close.h"
#include "editors/methods/method_param_flags_form.h"
#include "editors/methods/methods_form.h"

namespace {

using vt::editors::kEditorContentLeft;

void PlaceMemo(vt::ui::DBMemo& memo, int top) {
    memo.SetBounds(8, top, 600, 160);
    memo.SetScrollBars(vt::ui::ScrollBars::Vertical);
}

}  // namespace

// The strings configure the shared parameter editor for this form's tables, fields and texts. The
// last group holds the four messages of the parameter-count check, in the same order as the
// method-count check of the method pre-generation.
TMethodParamsForm::TMethodParamsForm()
    : ParamEditorForm({"MethodParamsForm",
                       "Method",
                       "MethodParam",
                       "MethodParameters",
                       "MethodParameterFlags",
                       "NewParameter",
                       " parameter is used to ...",
                       "No Param Flags",
                       "Do not generate",
                       {"Do_Not_Generate", "Cannot_Be", "Must_Be", "Internals_Adjusted"},
                       {"Number of method params is different to what the method reckons", "MethodNumParams == ",
                        "Actual Params == ", "Fixup # of Method Params for this Object?"}}),
      SubProjectsQuery(&ProjectForm->ProjectDatabase) {
    // This is the only control placed outside the pages. It is measured from the shared content
    // edge, so it lines up with the other editors.
    LinkedParamModeText.SetBounds(kEditorContentLeft + 430, 42, 210, 16);
    LinkedParamModeText.SetFontColor(vt::ui::colors::Green);
    LayOutPages(PageControl1, DescriptionSheet);
    DescriptionSheet.SetCaption("Description");
    SettingsSheet.SetCaption("Settings");
    ModeLabel.SetCaption("Parameter Mode:");
    ModeLabel.SetBounds(8, 8, 200, 16);
    MustBeCheckBox.SetCaption("Param Value MUST BE:");
    MustBeCheckBox.SetBounds(8, 32, 200, 20);
    MustBeValueEdit.SetBounds(216, 30, 300, 24);
    CannotBeCheckBox.SetCaption("Param Value CANNOT BE:");
    CannotBeCheckBox.SetBounds(8, 64, 200, 20);
    CannotBeValueEdit.SetBounds(216, 62, 300, 24);
    DBCheckBox1.SetCaption("Parameter internals may be modified during function call.");
    DBCheckBox1.SetBounds(8, 96, 500, 20);
    IncludesSheet.SetCaption("#includes");
    HIncludesLabel.SetCaption(".H #includes");
    HIncludesLabel.SetBounds(8, 8, 200, 16);
    PlaceMemo(HIncludesMemo, 28);
    CPPIncludesLabel.SetCaption(".CPP #includes");
    CPPIncludesLabel.SetBounds(8, 196, 200, 16);
    PlaceMemo(CPPIncludesMemo, 216);
    LinksSheet.SetCaption("Param Links");
    LinkNameEdit.SetBounds(8, 8, 240, 24);
    LinkTypeEdit.SetBounds(256, 8, 240, 24);
    LinkedParamIndexLabel.SetBounds(504, 12, 60, 16);
    LinkedLabel.SetCaption("LINKED!");
    LinkedLabel.SetFontColor(vt::ui::colors::Green);
    LinkedLabel.SetBounds(8, 40, 600, 16);
    LinksLabel.SetCaption("Double-Click to Link:");
    LinksLabel.SetBounds(8, 64, 200, 16);
    ParamLinksListBox.SetBounds(8, 84, 620, 400);
    ParamLinksListBox.SetAnchors(vt::ui::anchors::All);
    ParamLinksListBox.SetFixedPitch(true);
    FlagsSheet.SetCaption("Parameter Flags");
    ParamFlagsListBox.SetBounds(8, 8, 300, 400);
    ParamFlagsListBox.SetAnchors(vt::ui::anchors::Down);
    ParamsExtraLabel.SetCaption("ALL FINISHED!");
    ParamsExtraLabel.SetBounds(316, 8, 200, 16);
    ParamFlagsButton.SetCaption("&Edit Flags");
    ParamFlagsButton.SetBounds(316, 40, 160, 28);
    PreGenParamFlags.SetCaption("pre-gen param Flags");
    PreGenParamFlags.SetBounds(316, 76, 160, 28);

    // Every bound control shows and edits a field of Table, the current parameter record, so the
    // pages need no filling code of their own.
    LinkedParamModeText.Bind(&Table, "MethodParam_Mode");
    MustBeCheckBox.Bind(&Table, "Must_Be");
    MustBeValueEdit.Bind(&Table, "Must_Be_Value");
    CannotBeCheckBox.Bind(&Table, "Cannot_Be");
    CannotBeValueEdit.Bind(&Table, "Cannot_Be_Value");
    DBCheckBox1.Bind(&Table, "Internals_Adjusted");
    HIncludesMemo.Bind(&Table, "H_Includes");
    CPPIncludesMemo.Bind(&Table, "CPP_Includes");
    LinkNameEdit.Bind(&Table, "LinkedParam_Name");
    LinkTypeEdit.Bind(&Table, "LinkedParam_Type");
    LinkedParamIndexLabel.Bind(&Table, "LinkedParam_Index");

    // The four free-text edits share the name edit's enter and exit handlers, so typing in any of
    // them is handled like typing a name.
    for (vt::ui::DBEdit* watched : {&MustBeValueEdit, &CannotBeValueEdit, &LinkNameEdit, &LinkTypeEdit}) {
        watched->OnEnter = [this] { NameEditEnter(); };
        watched->OnExit = [this] { NameEditExit(); };
    }
    // The flag editor is hidden before this form's own hide handling, so it is not left open on a
    // parameter that is no longer shown.
    OnHide = [this] {
        CloseFlagEditor();
        FormHide();
    };
    // The flag table is cancelled before the parameter table, so edits pending in the flag editor
    // are discarded together with those of their parameter.
    vt::editors::OfferCloseWithoutChange(*this, [this] {
        MethodParamFlagsForm->Table.Cancel();
        Table.Cancel();
    });
    // Every change of the current parameter ends with the list's click. A
    // deleted parameter takes its flags along, so the flag editor beside
    // closes first, posting what is typed there.
    SelectListBox.OnClick = [this] {
        SelectListBoxClick();
        // This runs after the click has made the new parameter current, so OnCurrentOwners
        // compares against the new selection.
        CloseFlagEditorOfAnotherParameter();
    };
    DeleteButton.OnClick = [this] {
        CloseFlagEditor();
        DeleteButtonClick();
    };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    SelectListBox.OnDblClick = [this] { SelectListBoxDblClick(); };
    HIncludesMemo.OnDblClick = [this] { HIncludesMemoDblClick(); };
    CPPIncludesMemo.OnDblClick = [this] { CPPIncludesMemoDblClick(); };
    ParamLinksListBox.OnDblClick = [this] { ParamLinksListBoxDblClick(); };
    ParamFlagsListBox.OnDblClick = [this] { ParamFlagsListBoxDblClick(); };
    ParamFlagsButton.OnClick = [this] { ParamFlagsButtonClick(); };
    PreGenParamFlags.OnClick = [this] { PreGenParamFlagsClick(); };
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

// The owner is whichever method record is current in the method editor. The parameters shown
// follow that record.
vt::data::Table& TMethodParamsForm::MemberTable() const { return MethodsForm->MethodsTable; }

// The record is put in edit mode but not posted, so the rename that follows writes into the same
// edit.
void TMethodParamsForm::BeforeRename() {
    if (!Records.HasRecords() || !Field("MethodParam_Name").empty()) return;
    Table.Edit();
    Table.FieldByName("MethodParam_Name").SetAsString("NewParameter");
}

// Each repaint also refills the links or flags page, so a page left open follows the newly current
// parameter.
void TMethodParamsForm::PaintOwnControls(bool hasRecords) {
    ParamEditorForm::PaintOwnControls(hasRecords);
    ParamFlagsButton.SetEnabled(hasRecords);
    PageControl1Change();
}

// Only the links and flags pages are computed. The other pages hold bound controls only, so
// nothing is filled for them.
void TMethodParamsForm::PageControl1Change() {
    if (PageControl1.ActivePage() == &LinksSheet) {
        FillLinksPage();
    } else if (PageControl1.ActivePage() == &FlagsSheet) {
        FillFlagsPage();
    }
}

void TMethodParamsForm::FillFlagsPage() { FillFlagList(ParamFlagsListBox, ParamsExtraLabel); }

void TMethodParamsForm::HIncludesMemoDblClick() { ZoomParamMemo(HIncludesMemo, ".H #includes"); }

void TMethodParamsForm::CPPIncludesMemoDblClick() { ZoomParamMemo(CPPIncludesMemo, ".CPP #includes"); }

// Hide is called only when the editor is visible, so a closed editor is left as it is.
void TMethodParamsForm::CloseFlagEditor() {
    if (MethodParamFlagsForm->Visible()) MethodParamFlagsForm->Hide();
}

// The flag editor stays open while its owners are still the current records.
void TMethodParamsForm::CloseFlagEditorOfAnotherParameter() {
    if (!MethodParamFlagsForm->OnCurrentOwners()) CloseFlagEditor();
}

// A double-click that hit no flag opens nothing.
void TMethodParamsForm::ParamFlagsListBoxDblClick() {
    const int index = ParamFlagsListBox.ItemIndex();
    // ItemIndex is -1 when nothing is selected, and an index at or past Count hits no item.
    if (index < 0 || index >= ParamFlagsListBox.Items.Count()) return;
    // The same form serves as the editor beside this window and as this modal editor, so the one
    // beside is hidden before ShowModal.
    CloseFlagEditor();
    // SelectName is set before the editor opens, so the editor starts on the flag that was
    // double-clicked.
    MethodParamFlagsForm->SelectName = ParamFlagsListBox.Items[index];
    MethodParamFlagsForm->ShowModal();
    // This form's show handling runs again after the modal editor closes.
    FormShow();
}

// The flag editor opens beside this window on the current parameter.
void TMethodParamsForm::ParamFlagsButtonClick() {
    CloseFlagEditor();
    MethodParamFlagsForm->Show();
}

void TMethodParamsForm::SelectListBoxDblClick() { ParamFlagsButtonClick(); }

void TMethodParamsForm::PreGenParamFlagsClick() {
    // A parameter with no flags, or a negative count, has nothing to pre-generate.
    if (Table.FieldByName("Num_Flags").AsInteger() <= 0) return;
    // The flag editor is hidden before its form is driven through every flag.
    CloseFlagEditor();
    vt::editors::PreGenerateEach(*MethodParamFlagsForm, [] { MethodParamFlagsForm->PreGenerateButtonClick(); });
}
