// The shell of the member, parameter and flag editors, whose records belong to
// other editors' current records: the filter on those owners, a new record's
// owner keys, open/close with the window, and create and delete counted by
// the nearest owner.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/common/record_commands.h"
#include "editors/common/record_list.h"
#include "platform/data/dataset.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace vt::editors {

// A key field that a record shares with one of its owners; the owner's
// current record gives its value.
struct OwnerKey {
    std::string field;        // "Object_Index", "Method_Index", ...
    data::DataSet* owner;     // the owner's table
};
// Outermost owner first; the last one is the record's direct owner.
using OwnerKeys = std::vector<OwnerKey>;

// What tells one owned table from another.
struct OwnedShape {
    std::string keyField;                  // "MethodParam_Index"
    std::string nameField;                 // "MethodParam_Name"
    std::string counterField;              // the direct owner's count of them: "Num_Parameters"
    std::vector<std::string> childTables;  // deleted with a record, matched on its owner keys and key
};

class OwnedRecords {
public:
    // `owners` is asked at each use: the owners' windows are created after
    // some of the editors that refer to them.
    OwnedRecords(ui::Form& form, data::Table& table, ui::ListBox& list, data::Query& query, OwnedShape shape,
                 std::function<OwnerKeys()> owners);

    // The list kept aligned with the table.
    RecordList List;

    // Before-open: the owner keys ("Object_Index=3 and Method_Index=7"), then
    // `viewTerm` when it is not empty.
    void SetFilter(const std::string& viewTerm = "");
    // New record: the owner keys from the owners' current records.
    void FillOwnerKeys();

    // Window shown: opens the table and refills the list, selecting `selectName`.
    void Open(std::string& selectName);
    // Window hidden: posts a pending edit and closes the table.
    void Close();
    // A new view: closes and reopens the table (no post first), refills the list.
    void Reopen();

    // Posts a pending edit and shows `caption` while a record is appended and
    // counted (the table's new-record handler fills it); then refills the
    // list, repaints and leaves the new record in edit (`EditCreated`).
    bool Create(const std::string& caption, const std::function<void()>& showEvery = {});
    // Makes the record of key `created`, just appended and listed, current
    // and puts it in edit, so that the name typed next is its own. A view
    // that does not show it is first changed by `showEvery` to the one that
    // shows every record. Returns false, putting no record in edit, when the
    // new record is still not listed (another program deleted it).
    bool EditCreated(std::int64_t created, const std::function<void()>& showEvery);
    // Posts a pending edit and asks `question`; on Yes deletes the record's
    // child rows, the record and lowers the count, all or nothing, then
    // refills the list and repaints. Returns whether it deleted.
    bool Delete(const std::string& question);

    bool HasRecords() const;
    // Whether the table is open on the records of the owners' current
    // records, those its filter was set for; false once an owner moved on.
    bool OnCurrentOwners() const;
    // "<prefix><selected position + 1> of <records>", as the number labels read.
    std::string NumberText(const std::string& prefix) const;
    // The direct owner's current record.
    data::DataSet& Owner() const;
    ParentCounter Counter() const;

private:
    ui::Form& form_;
    data::Table& table_;
    ui::ListBox& list_;
    OwnedShape shape_;
    std::function<OwnerKeys()> owners_;
    // The owners' keys that the filter was set with, outermost first.
    std::vector<std::int64_t> filteredKeys_;
};

// The view term of the editors that list all their records (0), or only
// those whose mode field holds the first (1) or the second (2) mode.
std::string ModeView(const std::string& modeField, int listFilter, const std::string& firstMode,
                     const std::string& secondMode);

// A field of a dataset's current record as text.
inline std::string Text(data::DataSet& record, std::string_view field) { return record.FieldByName(field).AsString(); }

// Places a window at the main window's top and height, from `indent` right
// of `base`'s left edge to `base`'s right edge.
void PlaceOver(ui::Form& form, const ui::Form& base, int indent = 0);

}  // namespace vt::editors
