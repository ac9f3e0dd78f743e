// The list of an editor window kept aligned by position with its table:
// entry i names record i of the table as filtered, both in key order.
//
// Usage (one member per editor, built from the editor's own controls):
//   RecordList list_{GlossaryTable, SelectListBox, TempQuery, "Glossary_Index", "Glossary_Reference"};
//   UpdateGlossaryList()  -> list_.Refill();            (or list_.Refill(SelectName))
//   SelectListBoxClick()  -> if (list_.MoveToSelection()) Repaint();
//   PrevButtonClick()     -> list_.SelectPrevious();    NextButtonClick() -> list_.SelectNext();
// Refill and the previous/next moves end by running the list's OnClick, so the
// editor's own click handler (with whatever it adds) moves the table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/data/dataset.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace vt::editors {

class RecordList {
public:
    // `query` is a scratch query of the editor on the table's database; the
    // list is read through it with the table's own filter, so both agree.
    RecordList(data::Table& table, ui::ListBox& list, data::Query& query, std::string keyField,
               std::string nameField);

    // Clears the list; when the table is open, lists every record's name in key
    // order, selects the record that was current (by key) and runs the list's
    // click handler.
    void Refill();
    // The same, then selects the first entry equal to `selectName` (when it is
    // not empty) and runs the click handler again; `selectName` is emptied.
    void Refill(std::string& selectName);
    // Refill(selectName) right after the table was opened: its rows, as just
    // read, are what the list's own selection would read (keyed by row id,
    // in key order), so the names are taken from them.
    void RefillFromOpenedTable(std::string& selectName);

    // Posts a pending edit and moves the table to the selected entry (to its
    // first record with none selected), the bound controls refreshed once.
    // Returns false, doing nothing, when the table is closed. When the post
    // fails, the selection goes back to the record, whose changes stay
    // pending, and the error names it.
    bool MoveToSelection();

    // Select the entry before or after the current one and run the click
    // handler; nothing at either end. From no selection, next selects the first.
    void SelectPrevious();
    void SelectNext();

    // Selects the entry of the record of key `key`, when the table holds it,
    // and runs the click handler.
    void SelectKey(std::int64_t key);

    // The key of the table's current record, 0 when it has none.
    std::int64_t CurrentKey() const;

    // How many entries the list shows.
    int Count() const { return list_.Items.Count(); }
    // The records as stored now, for a counter found to differ from Count():
    // the table is read again (its current record kept where it still
    // exists) and the list refilled, so that the person sees what is stored;
    // returns the new Count(). Under a walk over the list (ListWalk), whose
    // positions must not move, the rows a refill would list are counted where
    // they are stored instead, the table and the list left as they were read.
    int Recount();

private:
    void Select(int index);
    // Lists the names, selects the entry of key `current` and clicks.
    void Fill(std::int64_t current, bool fromTable);
    // Selects the first entry named `selectName`, if any, and empties it.
    void SelectNamed(std::string& selectName);
    // " from <table>[ where (<filter>)]": the rows the table reads.
    std::string FromTableRows() const;

    data::Table& table_;
    ui::ListBox& list_;
    data::Query& query_;
    std::string keyField_;
    std::string nameField_;
};

// Marks a walk that visits a list's entries by position, for as long as it
// lives; a refill under it would move the entries it has still to visit.
class ListWalk {
public:
    explicit ListWalk(const ui::ListBox& list);
    ~ListWalk();
    ListWalk(const ListWalk&) = delete;
    ListWalk& operator=(const ListWalk&) = delete;

    // Whether a walk over `list` is under way.
    static bool Over(const ui::ListBox& list);

private:
    const ui::ListBox& list_;
};

// Posts the table's pending edit before the person leaves its record, and
// returns whether the record may be left. A failed post throws, the changes
// pending and the error naming the record. When another program changed or
// removed the record, the person is asked whether to read the records again,
// dropping the typed changes; `reread` runs after the table was read again,
// and the record is not left either way (false).
bool PostBeforeLeaving(data::DataSet& table, const std::function<void()>& reread);

// Posts the table's pending edit before a window leaves its record for
// another view. When the post fails, the error is shown once, in a question
// whether to drop the typed changes and go on: Yes cancels them (a record
// another program changed or removed is read again, `reread` running after)
// and the record may be left (true); No keeps them pending and the record is
// not left (false).
bool PostOrDropBeforeLeaving(data::DataSet& table, const std::function<void()>& reread);

// PostBeforeLeaving before a list whose entry i is record i moves the table.
// When the record is not left, the list goes back to the table's record, so
// that what is typed next goes to the record the list shows.
bool PostBeforeListMoves(data::DataSet& table, ui::ListBox& list, const std::function<void()>& reread);

// The Create and Delete commands of an editor whose records belong to no
// other record (glossary, examples). Create posts a pending edit, shows
// `caption`, appends a record (the table's new-record handler fills it),
// refills the list and leaves the record in edit. Delete posts a pending
// edit and, when `question` is answered Yes, deletes the current record and
// refills the list; it returns whether it deleted.
void CreateListedRecord(ui::Form& form, data::Table& table, RecordList& list, const std::string& caption);
bool DeleteListedRecord(ui::Form& form, data::Table& table, RecordList& list, const std::string& question);

}  // namespace vt::editors
