// The head that the member, parameter and flag editors share: their table
// and the record column (number, list, Prev/Next, Create, Delete) with the
// name edit, over records that belong to other editors' current records.
// The windows below it add their pages, description and buttons. Also the
// walks that pre-generate every record of such an editor.
#pragma once

#include <functional>
#include <string>

#include "editors/common/owned_records.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace vt::editors {

class RecordEditorForm : public ui::Form {
public:
    void UpdateList();
    void SelectListBoxClick();
    void PrevButtonClick();
    void NextButtonClick();

    data::Table Table;
    data::Query TempQuery;
    // A name that the next list refill selects; set by an opener.
    std::string SelectName;

    ui::Label NumberLabel;
    ui::ListBox SelectListBox{this, "SelectListBox"};
    ui::Button PrevButton{this, "PrevButton"};
    ui::Button NextButton{this, "NextButton"};
    ui::Button CreateButton{this, "CreateButton"};
    ui::Button DeleteButton{this, "DeleteButton"};
    ui::Label NameLabel{this, "NameLabel"};
    ui::DBEdit NameEdit{this, "NameEdit"};

protected:
    // A window over `tableName` in the sub-project database whose records
    // have the `owners` (asked at each use) and are told apart by `records`.
    RecordEditorForm(const std::string& formName, const std::string& tableName, const std::string& numberLabelName,
                     OwnedShape records, std::function<OwnerKeys()> owners);

    std::string Field(std::string_view name) { return Text(Table, name); }

    OwnedRecords Records;
    // The name when the name edit was entered, for the rename on leaving it.
    std::string OldName;
};

// Shows `editor` over `table` for `visit` and hides it again, also when
// showing it or `visit` fails. Left open beside its owner's editor, the
// window would work on whatever owner record is current there; what a failed
// step left unsaved in `table` is the walk's own and is dropped, so that the
// hide closes the table.
void WhileShown(ui::Form& editor, data::DataSet& table, const std::function<void()>& visit);

// Hides a walk's `editor`, which stores what `table` holds. When that cannot
// be stored, it is dropped and the window hides all the same, so that no
// window of a finished walk stays; the error goes on.
void HideDroppingWhatFails(ui::Form& editor, data::DataSet& table);

// Shows `editor`, runs `preGenerate` on each of its records in list order
// until the generation window's abort is checked, and hides it again.
void PreGenerateEach(RecordEditorForm& editor, const std::function<void()>& preGenerate);

// The same over the parameter editor `params`, with every flag of `flags`
// pre-generated after each parameter that has flags.
void PreGenerateParamsAndFlags(RecordEditorForm& params, const std::function<void()>& preGenerateParam,
                               RecordEditorForm& flags, const std::function<void()>& preGenerateFlag);

}  // namespace vt::editors
