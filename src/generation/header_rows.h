// The component writers' way of reading records: a selection is run through
// one of the generation window's queries, its rows are taken out of it as
// plain values and the query is closed again, so the formatting code never
// holds a cursor. The rows of a selection share one block of values, so a
// row is cheap to copy into a narrower list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generation/code_run.h"
#include "generation/record_groups.h"
#include "platform/data/value.h"

namespace vt::generation {

// Field names hashed as views, so that a look-up makes no string.
struct FieldNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// What one selection read: the positions of its fields by name and its rows.
struct SelectedValues {
    std::unordered_map<std::string, std::size_t, FieldNameHash, std::equal_to<>> positions;
    std::vector<std::vector<data::Value>> rows;
};

// One record of a selection, by field name.
class Row {
public:
    Row(std::shared_ptr<const SelectedValues> values, std::size_t row) : values_(std::move(values)), row_(row) {}
    // The field as text ("" for null); DatabaseError naming a missing field.
    std::string Text(std::string_view field) const;
    std::int64_t Int(std::string_view field) const;
    const data::Value& At(std::string_view field) const;
    // Whether the field holds exactly this text, as "<field>='<text>'" selects.
    bool Holds(std::string_view field, std::string_view text) const;

private:
    std::shared_ptr<const SelectedValues> values_;
    std::size_t row_;
};

using Rows = std::vector<Row>;

// Sets the query's SQL lines, opens it, takes every row and closes it.
Rows Select(data::Query& query, const text::StringList& sql,
            const std::vector<std::pair<std::string, data::Value>>& params = {});

// The lines "select * from <table>", " where Object_Index=<n>", the conditions,
// and " order by <orderBy>" when orderBy is given.
text::StringList ObjectSelection(const std::string& table, std::int64_t objectIndex,
                                 const text::StringList& conditions, const std::string& orderBy);

// The rows whose field holds exactly `text`, in their order.
Rows RowsHolding(const Rows& rows, std::string_view field, std::string_view text);

// Puts the rows in the order " order by <nameField>, <keyField>" gives them
// when the name field is a text column and the key field the table's key.
void SortByNameAndKey(Rows& rows, std::string_view nameField, std::string_view keyField);

// The rows of a selection grouped by the integers in one or two key fields,
// each group in the selection's order: the rows that "<field>=<key>" would
// select from it. A row whose key field holds no integer is in no group.
class RowGroups {
public:
    RowGroups() = default;
    RowGroups(const Rows& rows, std::string_view field, std::string_view secondField = {});
    // The group's rows; none when no row has the key.
    const Rows& Of(std::int64_t key, std::int64_t secondKey = 0) const { return groups_.Of({key, secondKey}); }

private:
    RecordGroups<std::pair<std::int64_t, std::int64_t>, Row> groups_;
};

}  // namespace vt::generation
