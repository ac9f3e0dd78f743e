// The event and callback editors' shared window: location buttons, the
// see-also, declaration and example pages, the parameter page with its
// drill-down, and the walk that pre-generates a member's parameters.
#include "editors/events/closure_member_form.h"

#include "app/forms.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/row_count.h"
#include "editors/objects/objects_form.h"

namespace vt::editors {

namespace {

data::Table& Objects() { return ObjectsForm->ObjectsTable; }

// The objects editor's table; this form reads Object_Name and Object_Index from it to tie the
// member rows and parameter queries to the object being edited.
void PlaceButtonRow(std::initializer_list<ui::Button*> buttons, int left, int top) {
    // Each button is 84 wide and the next starts 88 further on, leaving a 4-pixel gap; with left
    // 100 the four location buttons start at 100, 188, 276 and 364.
    for (ui::Button* button : buttons) {
        button->SetBounds(left, top, 84, 24);
        left += 88;
    }
}

}  // namespace

ClosureMemberForm::ClosureMemberForm(MemberEditorKind kind, ClosureMemberKind closure)
    : MemberEditorForm(std::move(kind)), ParamsButton(&ParamsSheet, closure.paramsButtonName),
      closure_(std::move(closure)) {
    SeeAlsoSheet.SetPageIndex(1);
    SeeAlsoSheet.SetCaption("See-Also's");
    DeclarationSheet.SetCaption("Declaration");
    ExamplesSheet.SetCaption("Examples");
    LocationLabel.SetCaption("Location:");
    // These captions are the exact strings LocationButtonClick stores in the member's _Location
    // field and PaintOwnControls compares against, so changing one changes the stored values and
    // the highlighting.
    PublishedButton.SetCaption("__published:");
    PublicButton.SetCaption("public:");
    ProtectedButton.SetCaption("protected:");
    PrivateButton.SetCaption("private:");
    PublishedButton.SetHint("can be set using the Object Inspector and runtime code");
    PublicButton.SetHint("can be set using Runtime Code");
    ProtectedButton.SetHint("available to Descendant Classes");
    PrivateButton.SetHint("Internal Only");
    SeeAlsoLabel.SetCaption(closure_.seeAlsoLabel);
    PreGenSeeAlsoButton.SetCaption(closure_.seeAlsoButtonCaption);
    ParamsExtraLabel.SetCaption("0 Params");
    ParamsButton.SetCaption("&Edit Parameters");
    PreGenParams.SetCaption(closure_.preGenParamsCaption);
    VerifyButton.SetCaption("Verify");
    DeclarationLabel.SetCaption(closure_.declarationLabel);
    ExamplesLabel.SetCaption("Linked Examples (1 per line)");
    HDefinitionMemo.SetFixedPitch(true);

    LocationLabel.SetBounds(kEditorContentLeft, 74, 64, 16);
    // The button row starts right after the 64-wide location label and sits 4 pixels higher than
    // it.
    PlaceButtonRow({&PublishedButton, &PublicButton, &ProtectedButton, &PrivateButton}, kEditorContentLeft + 64, 70);
    SeeAlsoLabel.SetBounds(8, 8, 200, 16);
    SeeAlsoMemo.SetBounds(8, 28, 500, 400);
    PreGenSeeAlsoButton.SetBounds(520, 28, 200, 28);
    ParamsExtraLabel.SetBounds(8, 44, 200, 16);
    ParamsListBox.SetBounds(8, 64, 240, 400);
    ParamsExtraListBox.SetBounds(252, 64, 300, 400);
    ParamsButton.SetBounds(176, 8, 140, 28);
    PreGenParams.SetBounds(320, 8, 200, 28);
    VerifyButton.SetBounds(524, 8, 80, 28);
    DeclarationLabel.SetBounds(8, 8, 400, 16);
    HDefinitionMemo.SetBounds(8, 28, 780, 240);
    ExamplesLabel.SetBounds(8, 8, 300, 16);
    ExampleMemo.SetBounds(8, 28, 780, 400);
    for (ui::Button* button : {&PublishedButton, &PublicButton, &ProtectedButton, &PrivateButton, &ParamsButton})
        button->SetTabStop(false);

    // Binding these memos to Table makes their text follow the current member row and write edits
    // back to its fields.
    SeeAlsoMemo.Bind(&Table, "See_Also");
    HDefinitionMemo.Bind(&Table, "H_Definition");
    ExampleMemo.Bind(&Table, "Example");

    PublishedButton.OnClick = [this] { PublishedButtonClick(); };
    PublicButton.OnClick = [this] { PublicButtonClick(); };
    ProtectedButton.OnClick = [this] { ProtectedButtonClick(); };
    PrivateButton.OnClick = [this] { PrivateButtonClick(); };
    SeeAlsoMemo.OnDblClick = [this] { SeeAlsoMemoDblClick(); };
    HDefinitionMemo.OnDblClick = [this] { HDefinitionMemoDblClick(); };
    ExampleMemo.OnDblClick = [this] { ExampleMemoDblClick(); };
    SelectListBox.OnDblClick = [this] { SelectListBoxDblClick(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    ParamsListBox.OnClick = [this] { ParamsListBoxClick(); };
    ParamsExtraListBox.OnClick = [this] { ParamsExtraListBoxClick(); };
    ParamsListBox.OnDblClick = [this] { ParamsListBoxDblClick(); };
    // Both parameter lists open the parameter editor on a double-click, since their rows line up
    // one to one.
    ParamsExtraListBox.OnDblClick = [this] { ParamsListBoxDblClick(); };
    ParamsButton.OnClick = [this] { ParamsButtonClick(); };
    PreGenParams.OnClick = [this] { PreGenParamsClick(); };
    VerifyButton.OnClick = [this] { VerifyButtonClick(); };
    PreGenSeeAlsoButton.OnClick = [this] { PreGenSeeAlsoButtonClick(); };
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

std::string ClosureMemberForm::ObjectName() const { return Text(Objects(), "Object_Name"); }

// Writes the clicked button's caption into the member's location field, e.g. Member() "Event"
// stores "public:" in Event_Location; the repaint then turns that button green.
void ClosureMemberForm::LocationButtonClick(const ui::Button& button) {
    if (!Records.HasRecords()) return;
    Table.Edit();
    Table.FieldByName(Member() + "_Location").SetAsString(button.Caption());
    Table.Post();
    Repaint();
}

void ClosureMemberForm::SeeAlsoMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, SeeAlsoMemo, MemberText() + "() - See-Also's");
}

void ClosureMemberForm::HDefinitionMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, HDefinitionMemo, MemberText() + "() - .H Defn");
}

void ClosureMemberForm::ExampleMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, ExampleMemo, MemberText() + "() - Examples");
}

void ClosureMemberForm::PaintOwnControls(bool hasRecords) {
    // The parameter and location buttons act on the current row, so they are disabled when there
    // is none.
    vt::editors::SetEnabled({&ParamsButton, &PublishedButton, &PublicButton, &ProtectedButton, &PrivateButton},
                            hasRecords);
    // With no records the location is empty, so no button caption matches it and every button is
    // painted black.
    const std::string location = hasRecords ? Field(Member() + "_Location") : "";
    for (ui::Button* button : {&PublishedButton, &PublicButton, &ProtectedButton, &PrivateButton})
        button->SetFontColor(button->Caption() == location ? ui::colors::Green : ui::colors::Black);
    // Refills the parameter lists when that page is showing, so they follow the newly current
    // member.
    PageControl1Change();
}

void ClosureMemberForm::SelectListBoxDblClick() {
    // Opens the parameter editor only when the current member has at least one parameter.
    if (Records.HasRecords() && Table.FieldByName("Num_Parameters").AsInteger() > 0) ParamsButtonClick();
}

void ClosureMemberForm::PageControl1Change() {
    // The lists are rebuilt only while the parameter page is showing and enabled; other page
    // changes leave them as they are.
    if (!PageControl1.Enabled() || PageControl1.ActivePage() != &ParamsSheet) return;
    ParamsListBox.Items.Clear();
    ParamsExtraListBox.Items.Clear();
    // The lists are cleared first, so a form with no records shows them empty.
    if (!Records.HasRecords()) return;
    const std::string param = closure_.paramPrefix;
    TempQuery.Close();
    TempQuery.ClearSQL();
    // Selects the rows of the current object and member, e.g. Object_Index=3 and Event_Index=7,
    // sorted by linked position and then by name; both index values are spliced into the SQL as
    // text.
    TempQuery.AddSQL("select * from " + Kind().insertion.paramTable + " where Object_Index=" +
                     Text(Objects(), "Object_Index") + " and " + Member() + "_Index=" + Field(Member() + "_Index") +
                     " order by LinkedParam_Index," + param + "_Name");
    TempQuery.Open();
    ShowRowCount(ParamsExtraLabel, TempQuery.RecordCount(), "NO PARAMS", " PARAMS");
    // Each row adds exactly one item to each list, which keeps the two lists index-aligned for the
    // click handlers below.
    for (TempQuery.First(); !TempQuery.Eof(); TempQuery.Next()) {
        ParamsListBox.Items.Add(Text(TempQuery, param + "_Name"));
        std::string extra = Text(TempQuery, param + "_Type");
        const std::int64_t flags = TempQuery.FieldByName("Num_Flags").AsInteger();
        // A type "int" with 2 flags shows as "int  [2 flags]"; rows with no flags show the bare
        // type.
        if (flags > 0) extra += "  [" + std::to_string(flags) + " flags]";
        ParamsExtraListBox.Items.Add(extra);
    }
    TempQuery.Close();
}

// Mirrors the selection across, so the name and its type always stay highlighted together.
void ClosureMemberForm::ParamsListBoxClick() { ParamsExtraListBox.SetItemIndex(ParamsListBox.ItemIndex()); }

void ClosureMemberForm::ParamsExtraListBoxClick() { ParamsListBox.SetItemIndex(ParamsExtraListBox.ItemIndex()); }

// With no parameter selected there is nothing to open the editor on.
void ClosureMemberForm::ParamsListBoxDblClick() {
    const int index = ParamsListBox.ItemIndex();
    if (index < 0 || index >= ParamsListBox.Items.Count()) return;
    // The chosen name is handed to the editor before it opens so that it starts on that parameter;
    // FormShow afterwards reloads this form, because the modal editor may have changed the rows.
    ParamEditor().SelectName = ParamsListBox.Items[index];
    ParamEditor().ShowModal();
    FormShow();
}

void ClosureMemberForm::ParamsButtonClick() {
    // Saves a pending edit first so the parameter editor works against the stored member row.
    Table.PostIfEditing();
    ParamEditor().ShowModal();
    Repaint();
}

void ClosureMemberForm::PreGenParamsClick() {
    // Nothing to walk without a current member or with a parameter count of zero or less.
    if (!Records.HasRecords() || Table.FieldByName("Num_Parameters").AsInteger() <= 0) return;
    PreGenerateParamsAndFlags(
        ParamEditor(), [this] { PreGenerateParam(); }, FlagEditor(), [this] { PreGenerateFlag(); });
}

}  // namespace vt::editors
