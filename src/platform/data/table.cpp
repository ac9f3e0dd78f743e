// Tables opened by name, in key order, restricted by their filter when Filtered.
#include "platform/data/dataset.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

Table::Table(Database* database, std::string tableName) : DataSet(database), tableName_(std::move(tableName)) {}

void Table::SetTableName(const std::string& name) {
    if (Active()) throw DatabaseError("Cannot change the table name of the open table '" + tableName_ + "'");
    tableName_ = name;
}

DataSet::Result Table::Load() {
    sqlite3* db = Connection();
    resolved_ = GetDatabase()->ResolveTableName(tableName_);
    std::string sql = "select rowid as __rowid__, * from " + QuoteIdentifier(resolved_);
    if (Filtered && !Filter.empty()) sql += " where (" + Filter + ")";
    Statement statement(db, sql + " order by rowid");
    return RunSelect(statement, true);
}

}  // namespace vt::data
