#include "platform/data/write_log.h"

namespace vt::data {

namespace {

// Epochs are unique in the process: a stamp of one connection never equals
// one of another made later in its place.
std::int64_t NextEpoch() {
    static std::int64_t last = 0;
    return ++last;
}

}  // namespace

void WriteLog::Restart() {
    epoch_ = NextEpoch();
    noted_ = 0;
    tables_.clear();
}

void WriteLog::RolledBack() { epoch_ = NextEpoch(); }

void WriteLog::NoteRow(std::string_view table, const std::vector<std::string>& columns) {
    ++noted_;
    const auto watched = tables_.find(table);
    if (watched == tables_.end()) return;
    if (columns.empty()) {
        ++watched->second.rows;
        return;
    }
    for (const std::string& column : columns) {
        if (const auto counted = watched->second.columns.find(column); counted != watched->second.columns.end()) {
            ++counted->second;
        }
    }
}

std::int64_t WriteLog::Writes(std::string_view table, const std::vector<std::string>& columns,
                              std::int64_t totalChanges) {
    auto found = tables_.find(table);
    if (found == tables_.end()) found = tables_.emplace(std::string(table), Watched{}).first;
    Watched& watched = found->second;
    // Every term only grows, so the sum grows with any of them.
    std::int64_t writes = totalChanges - noted_ + watched.rows;
    for (const std::string& column : columns) writes += watched.columns.try_emplace(column, 0).first->second;
    return writes;
}

}  // namespace vt::data
