// The header writer's way of reading records: a selection is run through one
// of the generation window's queries, its rows are copied out as plain values
// and the query is closed again, so the formatting code never holds a cursor.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generation/code_run.h"
#include "platform/data/value.h"

namespace vt::generation {

// The positions of a selection's fields by name, shared by its rows.
using FieldPositions = std::map<std::string, std::size_t>;

// One record of a selection, by field name.
class Row {
public:
    Row(std::shared_ptr<const FieldPositions> positions, std::vector<data::Value> values)
        : positions_(std::move(positions)), values_(std::move(values)) {}
    // The field as text ("" for null); DatabaseError naming a missing field.
    std::string Text(const std::string& field) const;
    std::int64_t Int(const std::string& field) const;

private:
    const data::Value& At(const std::string& field) const;
    std::shared_ptr<const FieldPositions> positions_;
    std::vector<data::Value> values_;
};

using Rows = std::vector<Row>;

// Sets the query's SQL lines, opens it, copies every row and closes it.
Rows Select(data::Query& query, const text::StringList& sql,
            const std::vector<std::pair<std::string, data::Value>>& params = {});

// The lines "select * from <table>", " where Object_Index=<n>", the conditions,
// and " order by <orderBy>" when orderBy is given.
text::StringList ObjectSelection(const std::string& table, std::int64_t objectIndex,
                                 const text::StringList& conditions, const std::string& orderBy);

}  // namespace vt::generation
