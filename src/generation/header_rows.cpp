// Copying selected records out of the writers' queries.
#include "generation/header_rows.h"

namespace vt::generation {

const data::Value& Row::At(const std::string& field) const {
    const auto found = positions_->find(field);
    if (found == positions_->end()) throw data::DatabaseError("Field '" + field + "' not found");
    return values_[found->second];
}

std::string Row::Text(const std::string& field) const { return At(field).AsString(); }

std::int64_t Row::Int(const std::string& field) const { return At(field).AsInteger(); }

// The field names are read once per selection; the rows share them.
Rows Select(data::Query& query, const text::StringList& sql,
            const std::vector<std::pair<std::string, data::Value>>& params) {
    data::Requery(query, sql, params);
    auto positions = std::make_shared<FieldPositions>();
    for (int i = 0; i < query.FieldCount(); ++i) positions->emplace(query.FieldAt(i).FieldName(), i);
    Rows rows;
    if (query.RecordCount() > 0) {
        for (query.First(); !query.Eof(); query.Next()) {
            std::vector<data::Value> values;
            values.reserve(query.FieldCount());
            for (int i = 0; i < query.FieldCount(); ++i) values.push_back(query.FieldAt(i).AsValue());
            rows.emplace_back(positions, std::move(values));
        }
    }
    query.Close();
    return rows;
}

text::StringList ObjectSelection(const std::string& table, std::int64_t objectIndex,
                                 const text::StringList& conditions, const std::string& orderBy) {
    text::StringList sql = {"select * from " + table, " where Object_Index=" + std::to_string(objectIndex)};
    sql.insert(sql.end(), conditions.begin(), conditions.end());
    if (!orderBy.empty()) sql.push_back(" order by " + orderBy);
    return sql;
}

}  // namespace vt::generation
