// What a reader made of some columns of a table for one key, kept until it is
// asked for another key or those columns may have changed on the connection
// (see Database::ChangeStamp): the steps of a pre-generation that ask the
// same question in turn, with nothing written in between, read once.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"

namespace vt::editors {

template <class Key, class Value>
class KeptRead {
public:
    // `columns`: every column of `table` that a read depends on, keys included.
    KeptRead(std::string table, std::vector<std::string> columns)
        : table_(std::move(table)), columns_(std::move(columns)) {}

    // The value `read()` gives for `key`, read again only when needed.
    template <class Read>
    const Value& Get(data::Database& database, const Key& key, Read read) {
        database.Open();
        const data::Database::Stamp stamp = database.ChangeStamp(table_, columns_);
        if (!kept_ || kept_->first != key || stamp != stamp_) {
            kept_.reset();
            kept_.emplace(key, read());
            stamp_ = stamp;
        }
        return kept_->second;
    }

private:
    std::string table_;
    std::vector<std::string> columns_;
    std::optional<std::pair<Key, Value>> kept_;
    data::Database::Stamp stamp_;
};

}  // namespace vt::editors
