// The event and callback parameter editors' pages: includes, the links to
// the closure declaration with their mark, and the parameter's flags with
// the drill-down into the flag editor and its pre-generation walk.
#include "editors/events/closure_param_form.h"

#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/param_links.h"

namespace vt::editors {

// param_ is the field prefix used to read this parameter's _Name field on the links page.
ClosureParamForm::ClosureParamForm(ParamEditorKind kind) : ParamEditorForm(kind), param_(kind.param) {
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

    // The pages are laid out first, so the width read next is final; each memo and list spans it
    // minus 24, an 8-pixel left margin plus 16.
    LayOutPages(PageControl1, DescriptionSheet);
    const int pageWidth = PageControl1.Width();
    HIncludesLabel.SetBounds(8, 8, 200, 16);
    HIncludesMemo.SetBounds(8, 28, pageWidth - 24, 220);
    CPPIncludesLabel.SetBounds(8, 256, 200, 16);
    CPPIncludesMemo.SetBounds(8, 276, pageWidth - 24, 220);
    LinkNameEdit.SetBounds(8, 8, 240, 24);
    LinkTypeEdit.SetBounds(256, 8, 240, 24);
    LinkedParamIndexLabel.SetBounds(504, 12, 80, 16);
    LinkedLabel.SetBounds(216, 40, 160, 16);
    LinksLabel.SetBounds(8, 40, 200, 16);
    ParamLinksListBox.SetBounds(8, 60, pageWidth - 24, 440);
    ParamLinksListBox.SetAnchors(ui::anchors::All);
    ParamsExtraLabel.SetBounds(8, 8, 160, 16);
    ParamFlagsListBox.SetBounds(8, 28, 300, 460);
    // Only the flags list grows downward with the form; the links list follows every edge.
    ParamFlagsListBox.SetAnchors(ui::anchors::Down);
    ParamFlagsButton.SetBounds(320, 28, 160, 28);
    PreGenParamFlags.SetBounds(320, 60, 160, 28);

    // These controls are bound to the current parameter row, so typing into the link edits changes
    // the stored link directly.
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
    // The link name and type edits share the name edit's enter and exit handlers.
    for (ui::DBEdit* edit : {&LinkNameEdit, &LinkTypeEdit}) {
        edit->OnEnter = [this] { NameEditEnter(); };
        edit->OnExit = [this] { NameEditExit(); };
    }
}

void ClosureParamForm::PaintOwnControls(bool hasRecords) {
    // The base class paints first; this form then enables the flags button only when a parameter
    // row exists, and refills whichever page is active.
    ParamEditorForm::PaintOwnControls(hasRecords);
    ParamFlagsButton.SetEnabled(hasRecords);
    PageControl1Change();
}

void ClosureParamForm::PageControl1Change() {
    // Only the links and flags pages are filled by hand; the other pages are data-bound.
    if (PageControl1.ActivePage() == &LinksSheet) {
        FillLinksPage();
    } else if (PageControl1.ActivePage() == &FlagsSheet) {
        FillFlagsPage();
    }
}

// The row linked to the current parameter: its stored link type and its
// stored link name, bare or with the "p" of the standard declarations.
void ClosureParamForm::FillLinksPage() {
    // The candidate rows are built from the member's stored declaration, not from this parameter's
    // row.
    ParamLinksListBox.Items.Assign(LinkRows(Text(MemberTable(), "Original_Function_Defn"), 2));
    const std::string linkedName = Field("LinkedParam_Name");
    const std::string linkedType = Field("LinkedParam_Type");
    int selected = -1;
    const std::vector<ParamLink> links = RowLinks(ParamLinksListBox.Items.Items());
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        const ParamLink& link = links[static_cast<std::size_t>(i)];
        // The stored link matches a row if the names agree bare or with a leading "p" and the
        // types agree, e.g. stored "Error" and "AnsiString" match a row "pError" of type
        // "AnsiString"; a later match overrides an earlier one, and -1 leaves no row selected.
        if ((link.name == linkedName || link.name == "p" + linkedName) && link.type == linkedType) selected = i;
    }
    ParamLinksListBox.SetItemIndex(selected);
    const std::string name = Field(param_ + "_Name");
    const bool linked = selected >= 0;
    // The linked guard keeps Items[selected] from being read at -1; the mark's second flag needs
    // the parameter's own name to be non-empty and accepted by RowNames for that row.
    ShowLinkMark(LinkedLabel, linked, linked && !name.empty() && RowNames(ParamLinksListBox.Items[selected], name));
}

void ClosureParamForm::FillFlagsPage() {
    // Without a parameter row there are no flags to show, so the list is just emptied.
    if (Records.HasRecords()) {
        FillFlagList(ParamFlagsListBox, ParamsExtraLabel);
    } else {
        ParamFlagsListBox.Items.Clear();
    }
}

void ClosureParamForm::ParamLinksListBoxDblClick() { LinkToSelectedRow(ParamLinksListBox); }

void ClosureParamForm::HIncludesMemoDblClick() { ZoomParamMemo(HIncludesMemo, ".H #includes"); }

void ClosureParamForm::CPPIncludesMemoDblClick() { ZoomParamMemo(CPPIncludesMemo, ".CPP #includes"); }

void ClosureParamForm::ParamFlagsButtonClick() {
    // Saves a pending edit so the flag editor works against the stored parameter row.
    Table.PostIfEditing();
    FlagEditor().ShowModal();
    Repaint();
}

// With no flag selected the flag editor opens on its current flag.
void ClosureParamForm::ParamFlagsListBoxDblClick() {
    const int index = ParamFlagsListBox.ItemIndex();
    if (index >= 0 && index < ParamFlagsListBox.Items.Count()) FlagEditor().SelectName = ParamFlagsListBox.Items[index];
    FlagEditor().ShowModal();
    // Reloads this form, since the modal flag editor may have added or removed flags.
    FormShow();
}

void ClosureParamForm::PreGenParamFlagsClick() {
    // Nothing to walk without a current parameter or with a flag count of zero or less.
    if (!Records.HasRecords() || Table.FieldByName("Num_Flags").AsInteger() <= 0) return;
    PreGenerateEach(FlagEditor(), [this] { PreGenerateFlag(); });
}

}  // namespace vt::editors
