// The method, event and callback editors' shared window: bindings, list and
// filter, create and delete with the object's counter, rename, zooms, the
// parameter insertion and the frame of member pre-generation.
#include "editors/common/member_editor_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/counts.h"
#include "editors/common/editor_layout.h"
#include "editors/common/editor_wiring.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/rename.h"
#include "editors/objects/objects_form.h"

namespace vt::editors {

namespace {

// The owning object is the current row of the objects form's table, and the captions and owner
// keys here read it.
data::Table& Objects() { return ObjectsForm->ObjectsTable; }

}  // namespace

// With member "Method" and table "Methods", the list uses Method_Index and Method_Name of
// Methods.DB. The owner keys are supplied by a lambda, so the objects table is looked up only when
// that lambda runs.
MemberEditorForm::MemberEditorForm(MemberEditorKind kind)
    : RecordEditorForm(kind.formName, kind.table + ".DB", kind.member + "NumberLabel",
                       {kind.member + "_Index", kind.member + "_Name", kind.counterField, kind.childTables},
                       [] { return OwnerKeys{{"Object_Index", &Objects()}}; }),
      ParamsQuery(&ProjectForm->SubProjectDatabase),
      kind_(std::move(kind)) {
    SetCaption(kind_.table);
    CreateButton.SetCaption(kind_.createCaption);
    DeleteButton.SetCaption(kind_.deleteCaption);
    DescriptionSheet.SetCaption("Description");
    DefinitionSheet.SetCaption(kind_.definitionPage);
    OriginalFunctionLabel.SetCaption(kind_.definitionLabel);
    ParamsSheet.SetCaption(kind_.member + " Parameters");
    AddParamsButton.SetCaption(kind_.addParamsCaption);
    DoNotGenerateCheckBox.SetCaption("Do Not Generate");
    PreGenerateButton.SetCaption("Pre-&Generate");
    CloseButton.SetCaption("E&xit");
    CloseButton.SetModalResult(ui::ModalResult::OK);
    OriginalFunctionMemo.SetFixedPitch(true);
    LayOutEditor(*this, kEditorWidth, {NumberLabel, SelectListBox, PrevButton, NextButton, CreateButton, DeleteButton},
                 {DoNotGenerateCheckBox, PreGenerateButton, CloseButton});
    NameEdit.SetBounds(kEditorContentLeft + 56, 6, 300, 24);
    ParametersLabel.SetBounds(kEditorContentLeft + 372, 10, 160, 16);
    // The pages run from y 104 down to 56 above the bottom and to 16 from the right, and they are
    // anchored on every side.
    PageControl1.SetBounds(kEditorContentLeft, 104, kEditorWidth - kEditorContentLeft - 16, kEditorHeight - 160);
    PageControl1.SetAnchors(ui::anchors::All);
    DescriptionMemo.SetAlign(ui::Align::Client);
    DescriptionMemo.SetScrollBars(ui::ScrollBars::Vertical);
    OriginalFunctionLabel.SetBounds(8, 8, 600, 16);
    OriginalFunctionMemo.SetBounds(8, 28, kEditorWidth - kEditorContentLeft - 40, 240);
    OriginalFunctionMemo.SetScrollBars(ui::ScrollBars::Vertical);
    AddParamsButton.SetBounds(8, 8, 160, 28);

    // Every binding uses the kind's field names, so one table serves each member kind.
    NameEdit.Bind(&Table, kind_.member + "_Name");
    DescriptionMemo.Bind(&Table, kind_.member + "_Description");
    OriginalFunctionMemo.Bind(&Table, "Original_Function_Defn");
    DoNotGenerateCheckBox.Bind(&Table, "Do_Not_Generate");

    // The shared handlers are wired by name, and the table events and the two member-only controls
    // are wired after them.
    WireRecordEditor(*this);
    Table.BeforeOpen = [this](data::DataSet&) { TableBeforeOpen(); };
    Table.OnNewRecord = [this](data::DataSet&) { TableNewRecord(); };
    OriginalFunctionMemo.OnDblClick = [this] { OriginalFunctionMemoDblClick(); };
    AddParamsButton.OnClick = [this] { AddParamsButtonClick(); };
}

// For example, object "Form" and member "Show" give "Form::Show".
std::string MemberEditorForm::MemberText() {
    return Text(Objects(), "Object_Name") + "::" + Field(kind_.member + "_Name");
}

void MemberEditorForm::FormShow() {
    PlaceOver(*this, *ProjectForm);
    CloseButton.SetFocus();
    Records.Open(SelectName);
}

void MemberEditorForm::FormHide() { Records.Close(); }

void MemberEditorForm::FormPaint() {
    const bool hasRecords = Records.HasRecords();
    if (hasRecords) {
        SetCaption("Editting the '" + MemberText() + "()' " + kind_.member);
        NumberLabel.SetCaption(Records.NumberText(kind_.member + " #"));
        // For a count of 1 this shows "1 Parameter"; otherwise it shows the stored counter plus "
        // Parameters", such as "3 Parameters".
        ParametersLabel.SetCaption(
            CounterText(Table.FieldByName("Num_Parameters"), "1 Parameter", " Parameters"));
    } else {
        SetCaption("Editting " + kind_.table);
        NumberLabel.SetCaption("No " + kind_.table);
        ParametersLabel.SetCaption("No Parameter");
    }
    vt::editors::SetEnabled({&DeleteButton, &PrevButton, &NextButton, &SelectListBox, &NameLabel, &NameEdit,
                             &DescriptionMemo, &DoNotGenerateCheckBox},
                            hasRecords);
    PaintOwnControls(hasRecords);
}

// The mode view's filter is set before the table opens, so only the members of the current view
// are read.
void MemberEditorForm::TableBeforeOpen() { Records.SetFilter(ViewTerm()); }

void MemberEditorForm::TableNewRecord() {
    // The owner keys are filled in before the kind's own defaults are applied.
    Records.FillOwnerKeys();
    FillNewRecord();
    DeleteButton.SetEnabled(true);
}

void MemberEditorForm::CreateButtonClick() {
    const std::string caption =
        "Creating a new " + kind_.member + " for the '" + Text(Objects(), "Object_Name") + "' Object";
    // A mode view that hides the new member gives way to the one showing it.
    if (Records.Create(caption, [this] { ShowEveryMember(); })) NameEdit.SetFocus();
}

// The prompt joins object and member with "->", unlike the "::" used in captions.
void MemberEditorForm::DeleteButtonClick() {
    Records.Delete("Really delete '" + Text(Objects(), "Object_Name") + "->" + Field(kind_.member + "_Name") + "'?");
}

// The name as it was before editing is kept, so leaving the edit can carry the rename into the
// kind's rename fields.
void MemberEditorForm::NameEditEnter() { OldName = Field(kind_.member + "_Name"); }

void MemberEditorForm::NameEditExit() {
    // The list is refilled only when CarryRename returns true and the kind asks for a refill.
    if (CarryRename(Table, kind_.member + "_Name", OldName, kind_.renameFields) && kind_.refillAfterRename) {
        UpdateList();
        Repaint();
    }
}

void MemberEditorForm::DescriptionMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, DescriptionMemo, MemberText() + "() - Description");
}

void MemberEditorForm::OriginalFunctionMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, OriginalFunctionMemo, MemberText() + kind_.definitionZoom);
}

void MemberEditorForm::AddParamsButtonClick() {
    if (!Records.HasRecords()) return;
    // Unsaved edits are posted first, so the insertion reads the stored member.
    Table.PostIfEditing();
    const std::string source = InsertionSource();
    // An empty source means there is nothing to insert.
    if (source.empty()) return;
    InsertParams(kind_.insertion, ParamsQuery, Table, Objects().FieldByName("Object_Index").AsInteger(), source);
    Repaint();
}

void MemberEditorForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    // The qualified call is the shared RewriteRecord, which is handed this form's own rewrite as
    // the step to run.
    vt::editors::RewriteRecord(Table, [this] { RewriteRecord(); });
    // Afterwards the object's counter for this kind is checked against the list.
    CheckCount(Objects(), kind_.counterField, Records.List, kind_.count);
}

}  // namespace vt::editors
