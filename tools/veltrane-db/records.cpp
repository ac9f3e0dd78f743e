// Appending records to a table by field name, for the database utility.
// Statements are built from the fixed table and field names of the schema;
// every value is bound.
#include "records.h"

#include <algorithm>
#include <stdexcept>

#include "model/schema.h"

namespace vt::dbtool {
namespace {

// An unknown table is a programming error, since table names come from the tool's own code, so it
// throws logic_error.
const model::TableDef& TableOrThrow(const std::string& table) {
    const model::TableDef* def = model::FindTable(table);
    if (!def) throw std::logic_error("unknown table '" + table + "'");
    return *def;
}

// Linear scan over the schema's fields, comparing names exactly.
void CheckField(const model::TableDef& def, const std::string& field) {
    bool known = std::any_of(def.fields.begin(), def.fields.end(),
                             [&](const data::FieldInfo& f) { return f.name == field; });
    if (!known) throw std::logic_error("table " + def.name + " has no field '" + field + "'");
}

}  // namespace

// Fields {{"A",1},{"B","x"}} give "insert into T (A, B) values (?, ?)" with the values bound in
// the same order. Every name is checked before any SQL runs, so an unknown field throws without
// inserting. Empty fields use "default values". Keyless tables return 0.
std::int64_t InsertRecord(data::Database& db, const std::string& table, const FieldValues& fields) {
    const model::TableDef& def = TableOrThrow(table);
    std::string names;
    std::string marks;
    std::vector<data::Value> values;
    for (const auto& [name, value] : fields) {
        CheckField(def, name);
        names += (names.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(value);
    }
    if (fields.empty()) {
        db.ExecSQL("insert into " + def.name + " default values");
    } else {
        db.ExecSQL("insert into " + def.name + " (" + names + ") values (" + marks + ")", values);
    }
    return def.key.empty() ? 0 : db.LastInsertKey();
}

// coalesce makes a null counter count as 0, so null plus 3 gives 3. Every row whose keyField
// equals key is updated, and no row changes when none matches.
void AddToCounter(data::Database& db, const std::string& table, const std::string& counter,
                  const std::string& keyField, std::int64_t key, int amount) {
    const model::TableDef& def = TableOrThrow(table);
    CheckField(def, counter);
    CheckField(def, keyField);
    db.ExecSQL("update " + def.name + " set " + counter + " = coalesce(" + counter + ", 0) + ? where " +
                   keyField + " = ?",
               {data::Value(amount), data::Value(key)});
}

}  // namespace vt::dbtool
