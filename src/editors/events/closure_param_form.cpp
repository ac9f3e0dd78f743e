// The event and callback parameter editors' pages: includes, the links to
// the closure declaration with their mark, and the parameter's flags with
// the drill-down into the flag editor and its pre-generation walk.
#include "editors/events/closure_param_form.h"

#include <cctype>

#include "app/forms.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/param_links.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"

namespace vt::editors {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

ClosureParamForm::ClosureParamForm(ParamEditorKind kind)
    : ParamEditorForm(kind), member_(kind.member), param_(kind.param) {
    DescriptionSheet.SetCaption("Description");
    IncludesSheet.SetCaption("#includes");
    LinksSheet.SetCaption("Param Links");
    FlagsSheet.SetCaption("Parameter Flags");
    HIncludesLabel.SetCaption(".H #includes");
    CPPIncludesLabel.SetCaption(".CPP #includes");
    LinksLabel.SetCaption("Double-Click to Link:");
    LinkedParamIndexLabel.SetCaption("Index:");
    ParamFlagsButton.SetCaption("&Edit Flags");
    PreGenParamFlags.SetCaption("pre-gen param Flags");
    FlagsLabel.SetCaption("0 Flags");
    ParamLinksListBox.SetFixedPitch(true);

    const int pageWidth = kEditorWidth - kEditorContentLeft - 16;
    PageControl1.SetBounds(kEditorContentLeft, 72, pageWidth, 560);
    DescriptionMemo.SetBounds(kEditorContentLeft + 8, 100, pageWidth - 24, 520);
    HIncludesLabel.SetBounds(8, 8, 200, 16);
    HIncludesMemo.SetBounds(8, 28, pageWidth - 24, 220);
    CPPIncludesLabel.SetBounds(8, 256, 200, 16);
    CPPIncludesMemo.SetBounds(8, 276, pageWidth - 24, 220);
    LinkNameEdit.SetBounds(8, 8, 240, 24);
    LinkTypeEdit.SetBounds(256, 8, 240, 24);
    LinkedParamIndexLabel.SetBounds(504, 12, 80, 16);
    LinkedLabel.SetBounds(592, 12, 160, 16);
    LinksLabel.SetBounds(8, 40, 200, 16);
    ParamLinksListBox.SetBounds(8, 60, pageWidth - 24, 440);
    ParamsExtraLabel.SetBounds(8, 8, 160, 16);
    ParamFlagsListBox.SetBounds(8, 28, 300, 460);
    ParamFlagsButton.SetBounds(320, 28, 160, 28);
    PreGenParamFlags.SetBounds(320, 60, 160, 28);

    HIncludesMemo.Bind(&Table, "H_Includes");
    CPPIncludesMemo.Bind(&Table, "CPP_Includes");
    LinkNameEdit.Bind(&Table, "LinkedParam_Name");
    LinkTypeEdit.Bind(&Table, "LinkedParam_Type");
    LinkedParamIndexLabel.Bind(&Table, "LinkedParam_Index");

    PageControl1.OnChange = [this] { PageControl1Change(); };
    SelectListBox.OnDblClick = [this] { SelectListBoxDblClick(); };
    HIncludesMemo.OnDblClick = [this] { HIncludesMemoDblClick(); };
    CPPIncludesMemo.OnDblClick = [this] { CPPIncludesMemoDblClick(); };
    ParamLinksListBox.OnDblClick = [this] { ParamLinksListBoxDblClick(); };
    ParamFlagsListBox.OnDblClick = [this] { ParamFlagsListBoxDblClick(); };
    ParamFlagsButton.OnClick = [this] { ParamFlagsButtonClick(); };
    PreGenParamFlags.OnClick = [this] { PreGenParamFlagsClick(); };
    for (ui::DBEdit* edit : {&LinkNameEdit, &LinkTypeEdit}) {
        edit->OnEnter = [this] { NameEditEnter(); };
        edit->OnExit = [this] { NameEditExit(); };
    }
}

void ClosureParamForm::PaintOwnControls(bool hasRecords) {
    ParamEditorForm::PaintOwnControls(hasRecords);
    ParamFlagsButton.SetEnabled(hasRecords);
    PageControl1Change();
}

void ClosureParamForm::PageControl1Change() {
    if (PageControl1.ActivePage() == &LinksSheet) {
        FillLinksPage();
    } else if (PageControl1.ActivePage() == &FlagsSheet) {
        FillFlagsPage();
    }
}

// The row linked to the current parameter: its stored link type and its
// stored link name, bare or with the "p" of the standard declarations.
void ClosureParamForm::FillLinksPage() {
    ParamLinksListBox.Items.Assign(LinkRows(Text(MemberTable(), "Original_Function_Defn"), 2));
    const std::string linkedName = Field("LinkedParam_Name");
    const std::string linkedType = Field("LinkedParam_Type");
    int selected = -1;
    for (int i = 0; i < ParamLinksListBox.Items.Count(); ++i) {
        const ParamLink link = MarkedLink(ParamLinksListBox.Items[i]);
        if ((link.name == linkedName || link.name == "p" + linkedName) && link.type == linkedType) selected = i;
    }
    ParamLinksListBox.SetItemIndex(selected);
    const std::string name = Upper(Field(param_ + "_Name"));
    if (selected < 0) {
        LinkedLabel.SetCaption("NOT LINKED!");
        LinkedLabel.SetFontColor(ui::colors::Red);
    } else if (!name.empty() && Upper(ParamLinksListBox.Items[selected]).find(name) != std::string::npos) {
        LinkedLabel.SetCaption("LINKED.");
        LinkedLabel.SetFontColor(ui::colors::Green);
    } else {
        LinkedLabel.SetCaption("POSSIBLY LINKED.");
        LinkedLabel.SetFontColor(ui::colors::Yellow);
    }
}

void ClosureParamForm::FillFlagsPage() {
    ParamFlagsListBox.Items.Clear();
    if (!Records.HasRecords()) return;
    TempQuery.Close();
    TempQuery.ClearSQL();
    TempQuery.AddSQL("select * from " + member_ + "ParameterFlags where Object_Index=" +
                     Text(ObjectsForm->ObjectsTable, "Object_Index") + " and " + member_ + "_Index=" +
                     Text(MemberTable(), member_ + "_Index") + " and " + param_ + "_Index=" + Field(param_ + "_Index") +
                     " order by " + param_ + "Flag_Name");
    TempQuery.Open();
    if (TempQuery.IsEmpty()) {
        ParamsExtraLabel.SetCaption("NO FLAGS");
        ParamsExtraLabel.SetFontColor(ui::colors::Maroon);
    } else {
        ParamsExtraLabel.SetCaption(std::to_string(TempQuery.RecordCount()) + " FLAGS");
        ParamsExtraLabel.SetFontColor(ui::colors::Green);
        for (TempQuery.First(); !TempQuery.Eof(); TempQuery.Next()) {
            ParamFlagsListBox.Items.Add(Text(TempQuery, param_ + "Flag_Name"));
        }
    }
    TempQuery.Close();
}

// A double-click that hit no row links nothing.
void ClosureParamForm::ParamLinksListBoxDblClick() {
    const int row = ParamLinksListBox.ItemIndex();
    if (row < 0 || row >= ParamLinksListBox.Items.Count() || !Records.HasRecords()) return;
    Table.PostIfEditing();
    const ParamLink link = ClickedLink(ParamLinksListBox.Items[row]);
    Table.Edit();
    Table.FieldByName("LinkedParam_Name").SetAsString(link.name);
    Table.FieldByName("LinkedParam_Type").SetAsString(link.type);
    Table.FieldByName("LinkedParam_Index").SetAsInteger(row - 1);
    Table.Post();
    UpdateList();
    Repaint();
}

std::string ClosureParamForm::ZoomHead() {
    return Text(ObjectsForm->ObjectsTable, "Object_Name") + "::" + Text(MemberTable(), member_ + "_Name") + "( " +
           Field(param_ + "_Name");
}

void ClosureParamForm::HIncludesMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, HIncludesMemo, ZoomHead() + " ) - .H #includes");
}

void ClosureParamForm::CPPIncludesMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, CPPIncludesMemo, ZoomHead() + " ) - .CPP #includes");
}

void ClosureParamForm::ParamFlagsButtonClick() {
    Table.PostIfEditing();
    FlagEditor().ShowModal();
    Repaint();
}

// With no flag selected the flag editor opens on its current flag.
void ClosureParamForm::ParamFlagsListBoxDblClick() {
    const int index = ParamFlagsListBox.ItemIndex();
    if (index >= 0 && index < ParamFlagsListBox.Items.Count()) FlagEditor().SelectName = ParamFlagsListBox.Items[index];
    FlagEditor().ShowModal();
    FormShow();
}

void ClosureParamForm::PreGenParamFlagsClick() {
    if (!Records.HasRecords() || Table.FieldByName("Num_Flags").AsInteger() <= 0) return;
    OwnedEditorForm& flags = FlagEditor();
    flags.Show();
    for (int i = 0; i < flags.SelectListBox.Items.Count(); ++i) {
        PreGenerateFlag();
        if (CodeGenerationForm->PreGenAbort.Checked()) break;
        flags.NextButtonClick();
    }
    flags.Hide();
}

}  // namespace vt::editors
