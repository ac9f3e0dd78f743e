// What a reader made of some columns of a table, per key, kept until those
// columns may have changed on the connection (see Database::ChangeStamp): the
// steps of a run that ask the same question in turn, with nothing written in
// between, read once. At most `keys` keys are kept; a reader asked for one
// more forgets the others first.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"

namespace vt::editors {

template <class Key, class Value>
class KeptRead {
public:
    // `columns`: every column of `table` that a read depends on, keys included.
    KeptRead(std::string table, std::vector<std::string> columns, std::size_t keys = 1)
        : table_(std::move(table)), columns_(std::move(columns)), keys_(keys) {}

    // The value `read()` gives for `key`, read again only when needed.
    template <class Read>
    const Value& Get(data::Database& database, const Key& key, Read read) {
        database.Open();
        const data::Database::Stamp stamp = database.ChangeStamp(table_, columns_);
        if (stamp != stamp_) kept_.clear();
        stamp_ = stamp;
        if (const auto found = kept_.find(key); found != kept_.end()) return found->second;
        if (kept_.size() >= keys_) kept_.clear();
        return kept_.emplace(key, read()).first->second;
    }

private:
    std::string table_;
    std::vector<std::string> columns_;
    std::size_t keys_;
    std::map<Key, Value> kept_;
    data::Database::Stamp stamp_;
};

}  // namespace vt::editors
