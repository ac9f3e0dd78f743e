// Reading back what a database holds: one column of a query's rows as texts,
// for the fixtures that check the records a window or a writer left.
#pragma once

#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"

namespace vt::test {

// The column `field` of the rows of `sql` (the first column when `field` is
// empty), as texts; `params` are bound to :p0, :p1 ... in order.
inline std::vector<std::string> QueryColumn(data::Database& db, const std::string& sql,
                                            const std::vector<data::Value>& params = {},
                                            const std::string& field = "") {
    data::Query query(&db);
    query.AddSQL(sql);
    for (std::size_t i = 0; i < params.size(); ++i) query.ParamByName("p" + std::to_string(i)).value = params[i];
    query.Open();
    std::vector<std::string> values;
    for (query.First(); !query.Eof(); query.Next()) {
        values.push_back((field.empty() ? query.FieldAt(0) : query.FieldByName(field)).AsString());
    }
    return values;
}

}  // namespace vt::test
