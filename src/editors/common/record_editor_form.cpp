// The record column shared by the member, parameter and flag editors, and
// the walks that pre-generate every record of such an editor.
#include "editors/common/record_editor_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/editor_layout.h"
#include "editors/common/unsaved_close.h"
#include "generation/code_generation_form.h"

namespace vt::editors {

RecordEditorForm::RecordEditorForm(const std::string& formName, const std::string& tableName,
                                   const std::string& numberLabelName, OwnedShape records,
                                   std::function<OwnerKeys()> owners)
    : ui::Form(formName),
      Table(&ProjectForm->SubProjectDatabase, tableName),
      TempQuery(&ProjectForm->SubProjectDatabase),
      NumberLabel(this, numberLabelName),
      Records(*this, Table, SelectListBox, TempQuery, std::move(records), std::move(owners)) {
    // The "&" marks the access key of each button's caption.
    PrevButton.SetCaption("<< Pre&v");
    NextButton.SetCaption("&Next >>");
    NameLabel.SetCaption("Name:");
    NameLabel.SetBounds(kEditorContentLeft, 10, 56, 16);
    // Closing without change drops any pending edit of the table.
    OfferCloseWithoutChange(*this, [this] { Table.Cancel(); });
}

void RecordEditorForm::UpdateList() { Records.List.Refill(SelectName); }

void RecordEditorForm::SelectListBoxClick() {
    // Repaint only when the list actually moved to the selected record.
    if (Records.List.MoveToSelection()) Repaint();
}

void RecordEditorForm::PrevButtonClick() { Records.List.SelectPrevious(); }

void RecordEditorForm::NextButtonClick() { Records.List.SelectNext(); }

namespace {

// Shows `editor` and visits its records: `preGenerate`, then, unless that
// ticked the abort, `then` and the move to the next record; hides it again.
void Walk(RecordEditorForm& editor, const std::function<void()>& preGenerate, const std::function<void()>& then) {
    WhileShown(editor, editor.Table, [&] {
        const ListWalk walking(editor.SelectListBox);
        // The list count is read again on each pass, and NextButtonClick advances the record after
        // each visit.
        for (int i = 0; i < editor.SelectListBox.Items.Count(); ++i) {
            preGenerate();
            // Checked right after `preGenerate`, so an abort skips that record's `then` and the
            // move.
            if (CodeGenerationForm->PreGenAbort.Checked()) break;
            if (then) then();
            editor.NextButtonClick();
        }
    });
}

}  // namespace

void WhileShown(ui::Form& editor, data::DataSet& table, const std::function<void()>& visit) {
    // If showing or visiting throws, the pending edit is cancelled and the form hidden before the
    // error goes on; otherwise the hide goes through HideDroppingWhatFails.
    try {
        editor.Show();
        visit();
    } catch (...) {
        table.Cancel();
        editor.Hide();
        throw;
    }
    HideDroppingWhatFails(editor, table);
}

void HideDroppingWhatFails(ui::Form& editor, data::DataSet& table) {
    // If the first Hide throws, the table's pending edit is cancelled and Hide is called once more
    // before the error goes on.
    try {
        editor.Hide();
    } catch (...) {
        table.Cancel();
        editor.Hide();
        throw;
    }
}

void PreGenerateEach(RecordEditorForm& editor, const std::function<void()>& preGenerate) {
    Walk(editor, preGenerate, {});
}

void PreGenerateParamsAndFlags(RecordEditorForm& params, const std::function<void()>& preGenerateParam,
                               RecordEditorForm& flags, const std::function<void()>& preGenerateFlag) {
    Walk(params, preGenerateParam, [&] {
        // For each parameter, the flags editor is shown, walked and hidden again, but only when
        // that parameter's Num_Flags is above 0.
        if (params.Table.FieldByName("Num_Flags").AsInteger() > 0) PreGenerateEach(flags, preGenerateFlag);
    });
}

}  // namespace vt::editors
