// The shared parameter editor: owners, placement, texts, new records and the
// steps its pages share (include zooms, the flag list, linking to a row).
#include "editors/common/param_editor_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/counts.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/param_links.h"
#include "editors/common/row_count.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/layout.h"

namespace vt::editors {

namespace {

// With param "MethodParam", the key, name and description fields are MethodParam_Index,
// MethodParam_Name and MethodParam_Desc; the flag table is the only child table deleted with a
// parameter, and every parameter is counted in its member's Num_Parameters.
OwnedEditorShape ShapeOf(const ParamEditorKind& kind) {
    return OwnedEditorShape{
        kind.formName,
        kind.member + " Parameters",
        kind.table + ".DB",
        {kind.param + "_Index", kind.param + "_Name", "Num_Parameters", {kind.flagTable}},
        kind.param + "_Desc",
        "ParameterNumberLabel",
        "Param #",
        "No Parameters",
        "Editting " + kind.member + " Parameters",
        "&Create a new Parameter",
        "&Delete current Parameter",
        kind.doNotGenerateCaption,
        kind.newName,
        kind.newDescriptionEnd,
        kind.logicalFields,
        kind.count,
        kParamEditorWidth,
    };
}

}  // namespace

// The type row sits under the name edit, and the flag label sits to its right; TypeEdit edits
// <param>_Type of the current parameter.
ParamEditorForm::ParamEditorForm(ParamEditorKind kind) : OwnedEditorForm(ShapeOf(kind)), kind_(std::move(kind)) {
    TypeLabel.SetBounds(kEditorContentLeft, 42, 56, 16);
    TypeEdit.SetBounds(kEditorContentLeft + 56, 38, 200, 24);
    FlagsLabel.SetBounds(kEditorContentLeft + 272, 42, 150, 16);
    TypeLabel.SetCaption("Type:");
    FlagsLabel.SetCaption(kind_.noFlags);
    TypeEdit.Bind(&Table, kind_.param + "_Type");
}

// The description label is hidden because the page's tab names the memo; the memo is moved onto
// the page with a 6-pixel margin on every side.
void ParamEditorForm::LayOutPages(ui::PageControl& pages, ui::TabSheet& descriptionPage) {
    pages.SetBounds(kEditorContentLeft, 72, kParamEditorWidth - kEditorContentLeft - 16, kEditorHeight - 124);
    pages.SetAnchors(ui::anchors::All);
    DescriptionLabel.SetVisible(false);
    DescriptionMemo.SetParent(descriptionPage);
    const ui::Bounds page = ui::ClientArea(descriptionPage);
    DescriptionMemo.SetBounds(6, 6, page.width - 12, page.height - 12);
}

// The member comes last, which makes it the direct owner whose Num_Parameters counts the
// parameters.
OwnerKeys ParamEditorForm::Owners() const {
    return {{"Object_Index", &ObjectsForm->ObjectsTable}, {kind_.member + "_Index", &MemberTable()}};
}

// Right of the main window's list column, so that the member editor's list stays in sight.
void ParamEditorForm::Place() { PlaceOver(*this, *ProjectForm, ProjectForm->DescriptionMemo.Left()); }

// For example, object "Widget" and member "Paint" give "Widget::Paint".
std::string ParamEditorForm::MemberText() const {
    return Text(ObjectsForm->ObjectsTable, "Object_Name") + "::" + Text(MemberTable(), kind_.member + "_Name");
}

// For example: "Editting the 'Widget::Paint( hdc )' Method Parameter".
std::string ParamEditorForm::RecordCaption() {
    return "Editting the '" + MemberText() + "( " + Field(kind_.param + "_Name") + " )' " + kind_.member +
           " Parameter";
}

std::string ParamEditorForm::CreatingCaption() {
    return "Creating a new Parameter for the '" + MemberText() + "' " + kind_.member;
}

std::string ParamEditorForm::DeleteQuestion() {
    return "Really delete '" + MemberText() + "( " + Field(kind_.param + "_Name") + " )'?";
}

std::string ParamEditorForm::ParamCaption(const std::string& what) {
    return MemberText() + "( " + Field(kind_.param + "_Name") + " ) - " + what;
}

std::string ParamEditorForm::ZoomCaption() { return ParamCaption("Description"); }

// A new parameter starts as type "dword" with Num_Flags 0, which matches its empty flag table.
void ParamEditorForm::FillNewRecord() {
    Table.FieldByName(kind_.param + "_Type").SetAsString("dword");
    Table.FieldByName("Num_Flags").SetAsInteger(0);
}

void ParamEditorForm::PaintOwnControls(bool hasRecords) {
    // The label is built from the record's Num_Flags field, not from a count of flag rows.
    FlagsLabel.SetCaption(hasRecords ? CounterText(Table.FieldByName("Num_Flags"), "1 Param Flag",
                                                   " Param Flags")
                                     : kind_.noFlags);
    vt::editors::SetEnabled({&TypeLabel, &TypeEdit}, hasRecords);
}

// The guard keeps a double-click on a closed or empty table from opening the big memo.
void ParamEditorForm::ZoomParamMemo(const ui::DBMemo& memo, const std::string& what) {
    if (Records.HasRecords()) ZoomMemo(Table, memo, ParamCaption(what));
}

// The three keys come from the current rows of the object, member and parameter tables, giving
// e.g. "select * from MethodParameterFlags where Object_Index=3 and Method_Index=7 and
// MethodParam_Index=2 order by MethodParamFlag_Name".
void ParamEditorForm::FillFlagList(ui::ListBox& list, ui::Label& label) {
    list.Items.Clear();
    TempQuery.Close();
    TempQuery.ClearSQL();
    // "<field>=<the record's value>"
    auto key = [](data::DataSet& record, const std::string& field) {
        return field + "=" + std::to_string(record.FieldByName(field).AsInteger());
    };
    TempQuery.AddSQL("select * from " + kind_.flagTable + " where " + key(ObjectsForm->ObjectsTable, "Object_Index") +
                     " and " + key(MemberTable(), kind_.member + "_Index") + " and " +
                     key(Table, kind_.param + "_Index") + " order by " + kind_.param + "Flag_Name");
    TempQuery.Open();
    ShowRowCount(label, TempQuery.RecordCount(), "NO FLAGS", " FLAGS");
    for (TempQuery.First(); !TempQuery.Eof(); TempQuery.Next()) {
        list.Items.Add(Text(TempQuery, kind_.param + "Flag_Name"));
    }
    // The query is closed once the list is filled, leaving TempQuery free for its next use.
    TempQuery.Close();
}

void ParamEditorForm::LinkToSelectedRow(const ui::ListBox& rows) {
    const int row = rows.ItemIndex();
    // ItemIndex is -1 when the double-click hit no row.
    if (row < 0 || row >= rows.Items.Count() || !Records.HasRecords()) return;
    // A pending edit is posted before the link's own edit and post.
    Table.PostIfEditing();
    const ParamLink link = RowLinks(rows.Items.Items())[static_cast<std::size_t>(row)];
    Table.Edit();
    Table.FieldByName("LinkedParam_Name").SetAsString(link.name);
    Table.FieldByName("LinkedParam_Type").SetAsString(link.type);
    // The stored index is one less than the row: row 3 stores 2, and row 0 stores -1.
    Table.FieldByName("LinkedParam_Index").SetAsInteger(row - 1);
    Table.Post();
    UpdateList();
    Repaint();
}

}  // namespace vt::editors
