// What one connection wrote, by table and column, so that a reader that
// depends on a few columns of a table can tell whether they may have changed
// since it last read them. Datasets note each row they write; every other
// change the connection counts (ExecSQL, a statement of the raw editors, a
// trigger's work) is taken to touch everything.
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
    // One row of `table` written alone (the connection's change count grew by
    // exactly one): its `columns`, or the whole row when columns is empty (an
    // insert or a delete).
    void NoteRow(std::string_view table, const std::vector<std::string>& columns);
    // Grows whenever the connection changed one of the columns of the table,
    // inserted or deleted one of its rows, or changed anything not noted;
    // `totalChanges` is the connection's change count.
    std::int64_t Writes(std::string_view table, const std::vector<std::string>& columns,
                        std::int64_t totalChanges) const;
    std::int64_t Epoch() const { return epoch_; }

private:
    static std::string ColumnKey(std::string_view table, std::string_view column);

    std::int64_t epoch_ = 0;
    std::int64_t noted_ = 0;  // changes noted by row
    std::unordered_map<std::string, std::int64_t, NoCaseHash, NoCaseEqual> rows_;     // by table
    std::unordered_map<std::string, std::int64_t, NoCaseHash, NoCaseEqual> columns_;  // by table and column
};

}  // namespace vt::data
