#include "platform/data/write_log.h"

namespace vt::data {

void WriteLog::Restart() {
    ++epoch_;
    noted_ = 0;
    rows_.clear();
    columns_.clear();
}

std::string WriteLog::ColumnKey(std::string_view table, std::string_view column) {
    std::string key(table);
    key += '.';
    key += column;
    return key;
}

void WriteLog::NoteRow(std::string_view table, const std::vector<std::string>& columns) {
    ++noted_;
    if (columns.empty()) {
        ++rows_[std::string(table)];
        return;
    }
    for (const std::string& column : columns) ++columns_[ColumnKey(table, column)];
}

std::int64_t WriteLog::Writes(std::string_view table, const std::vector<std::string>& columns,
                              std::int64_t totalChanges) const {
    // Every term only grows, so the sum grows with any of them.
    std::int64_t writes = totalChanges - noted_;
    if (const auto found = rows_.find(table); found != rows_.end()) writes += found->second;
    for (const std::string& column : columns) {
        if (const auto found = columns_.find(ColumnKey(table, column)); found != columns_.end()) writes += found->second;
    }
    return writes;
}

}  // namespace vt::data
