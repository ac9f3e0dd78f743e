// What one connection wrote, by table and column, so that a reader that
// depends on a few columns of a table can tell whether they may have changed
// since it last read them. Datasets note each row they write; every other
// change the connection counts (ExecSQL, a statement of the raw editors, a
// trigger's work) is taken to touch everything. Only the columns some reader
// has asked about are counted one by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/sql_text.h"

namespace vt::data {

class WriteLog {
public:
    // A new connection: its change count starts again at 0, and a stamp
    // taken on an earlier one must never equal a later one.
    void Restart();
    // The connection rolled back: what it noted may not be stored, so a stamp
    // taken before must never equal a later one.
    void RolledBack();
    // One row of `table` written alone (the connection's change count grew by
    // exactly one): its `columns`, or the whole row when columns is empty (an
    // insert or a delete).
    void NoteRow(std::string_view table, const std::vector<std::string>& columns);
    // Grows whenever, since the first call for these columns, the connection
    // changed one of them, inserted or deleted a row of the table, or changed
    // anything not noted; `totalChanges` is the connection's change count.
    std::int64_t Writes(std::string_view table, const std::vector<std::string>& columns, std::int64_t totalChanges);
    std::int64_t Epoch() const { return epoch_; }

private:
    template <class Count>
    using NoCaseMap = std::unordered_map<std::string, Count, NoCaseHash, NoCaseEqual>;
    struct Watched {
        std::int64_t rows = 0;              // inserts and deletes
        NoCaseMap<std::int64_t> columns;    // updates, by column asked about
    };

    std::int64_t epoch_ = 0;
    std::int64_t noted_ = 0;  // changes noted by row
    NoCaseMap<Watched> tables_;
};

}  // namespace vt::data
