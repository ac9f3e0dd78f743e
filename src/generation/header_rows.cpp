// Taking selected records out of the writers' queries.
#include "generation/header_rows.h"

#include <algorithm>
#include <tuple>

namespace vt::generation {

const data::Value& Row::At(std::string_view field) const {
    // The field's position comes from the map shared by every row of the selection. An unknown
    // name throws a DatabaseError naming the field, so a misspelt field fails at once.
    const auto found = values_->positions.find(field);
    if (found == values_->positions.end()) throw data::DatabaseError("Field '" + std::string(field) + "' not found");
    return values_->rows[row_][found->second];
}

std::string Row::Text(std::string_view field) const { return At(field).AsString(); }

std::int64_t Row::Int(std::string_view field) const { return At(field).AsInteger(); }

bool Row::Holds(std::string_view field, std::string_view text) const {
    const data::Value& value = At(field);
    // A null or non-text value never matches, even where its string form would equal the text.
    return value.IsText() && value.AsString() == text;
}

Rows Select(data::Query& query, const text::StringList& sql,
            const std::vector<std::pair<std::string, data::Value>>& params) {
    // The query is run again, its field positions are recorded once, and its rows are taken before
    // it closes. Each Row holds the shared values and its own index, so the rows outlive the
    // query.
    data::Requery(query, sql, params);
    auto values = std::make_shared<SelectedValues>();
    for (int i = 0; i < query.FieldCount(); ++i) values->positions.emplace(query.FieldAt(i).FieldName(), i);
    values->rows = query.TakeRowsAndClose();
    Rows rows;
    rows.reserve(values->rows.size());
    for (std::size_t i = 0; i < values->rows.size(); ++i) rows.emplace_back(values, i);
    return rows;
}

text::StringList ObjectSelection(const std::string& table, std::int64_t objectIndex,
                                 const text::StringList& conditions, const std::string& orderBy) {
    // For ("Properties", 5, {" and X=1"}, "A") the lines are "select * from Properties", " where
    // Object_Index=5", " and X=1", " order by A". Each condition must therefore start with its own
    // " and ".
    text::StringList sql = {"select * from " + table, " where Object_Index=" + std::to_string(objectIndex)};
    sql.insert(sql.end(), conditions.begin(), conditions.end());
    if (!orderBy.empty()) sql.push_back(" order by " + orderBy);
    return sql;
}

Rows RowsHolding(const Rows& rows, std::string_view field, std::string_view text) {
    Rows held;
    for (const Row& row : rows) {
        if (row.Holds(field, text)) held.push_back(row);
    }
    return held;
}

// A text column holds texts or nulls; nulls come first, texts compare byte
// by byte as the engine's default collation does, and keys are unique.
void SortByNameAndKey(Rows& rows, std::string_view nameField, std::string_view keyField) {
    struct Keyed {
        bool named;
        std::string name;
        std::int64_t key;
        Row row;
        bool operator<(const Keyed& other) const {
            // false sorts before true, so rows with a null name come first. Equal names fall back
            // to the key, which the tie-free order relies on being unique.
            return std::tie(named, name, key) < std::tie(other.named, other.name, other.key);
        }
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (Row& row : rows) {
        const data::Value& name = row.At(nameField);
        // Each row is moved into its sort record and moved back below in sorted order. The name
        // and key are read before the move.
        keyed.push_back({!name.IsNull(), name.AsString(), row.Int(keyField), std::move(row)});
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].row);
}

RowGroups::RowGroups(const Rows& rows, std::string_view field, std::string_view secondField) {
    for (const Row& row : rows) {
        const data::Value& key = row.At(field);
        // A row whose key, or second key when one is asked for, is not an integer joins no group.
        // With no second field the second key is 0.
        if (!key.IsInteger()) continue;
        std::int64_t second = 0;
        if (!secondField.empty()) {
            const data::Value& secondKey = row.At(secondField);
            if (!secondKey.IsInteger()) continue;
            second = secondKey.AsInteger();
        }
        groups_.Add({key.AsInteger(), second}, row);
    }
}

}  // namespace vt::generation
