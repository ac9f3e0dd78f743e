// Tables opened by name, in key order, restricted by their filter when Filtered.
#include "platform/data/dataset.h"
#include "platform/data/lifted_literals.h"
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
    // The filter's keys are lifted out, so that the statement is reused for the next owner.
    const LiftedText& lifted = Statements()->Lifted(sql + " order by rowid");
    Statement statement(db, lifted.sql, Statements());
    statement.BindByName([&](const std::string& name) { return lifted.Find(name); });
    Result result = RunSelect(statement, true);
    GetDatabase()->CheckFields(resolved_, result.fields);
    return result;
}

}  // namespace vt::data
