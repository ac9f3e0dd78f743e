// What a reader made of some columns of one or more tables, per key, kept
// until those columns may have changed on the connection (see
// Database::ChangeStamp): the steps of a run that ask the same question in
// turn, with nothing written in between, read once. At most `keys` keys are
// kept; a reader asked for one more forgets the others first.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"

namespace vt::editors {

// A table a read depends on, with every column of it that the read uses, keys included.
struct ReadColumns {
    std::string table;
    std::vector<std::string> columns;
};

template <class Key, class Value>
class KeptRead {
public:
    KeptRead(std::string table, std::vector<std::string> columns, std::size_t keys = 1)
        : KeptRead(std::vector<ReadColumns>{{std::move(table), std::move(columns)}}, keys) {}
    explicit KeptRead(std::vector<ReadColumns> sources, std::size_t keys = 1)
        : sources_(std::move(sources)), keys_(keys), stamps_(sources_.size()) {}

    // The value `read()` gives for `key`, read again only when needed.
    template <class Read>
    const Value& Get(data::Database& database, const Key& key, Read read) {
        database.Open();
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            const data::Database::Stamp stamp = database.ChangeStamp(sources_[i].table, sources_[i].columns);
            if (stamp != stamps_[i]) kept_.clear();
            stamps_[i] = stamp;
        }
        if (const auto found = kept_.find(key); found != kept_.end()) return found->second;
        if (kept_.size() >= keys_) kept_.clear();
        return kept_.emplace(key, read()).first->second;
    }

private:
    std::vector<ReadColumns> sources_;
    std::size_t keys_;
    std::map<Key, Value> kept_;
    std::vector<data::Database::Stamp> stamps_;  // one per source
};

}  // namespace vt::editors
