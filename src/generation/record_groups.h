// Records grouped by the key of the record they belong to (a method's
// parameters by the method's key, say), each group in the order the records
// were added: what a selection "where <key field>=<key>" would give, read
// with one selection for all the keys.
#pragma once

#include <map>
#include <utility>
#include <vector>

namespace vt::generation {

template <class Key, class Record>
class RecordGroups {
public:
    void Add(const Key& key, Record record) { groups_[key].push_back(std::move(record)); }
    // The group's records; none when no record has the key.
    const std::vector<Record>& Of(const Key& key) const {
        static const std::vector<Record> none;
        const auto found = groups_.find(key);
        return found == groups_.end() ? none : found->second;
    }

private:
    std::map<Key, std::vector<Record>> groups_;
};

}  // namespace vt::generation
