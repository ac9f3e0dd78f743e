// The seventeen tables of the two databases, with every field and its kind, in
// stored order. This is the one place that defines them: the database utility
// creates tables from it and the tests check databases against it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/field.h"

namespace vt::model {

enum class DatabaseKind { Project, SubProject };

struct TableDef {
    std::string name;               // bare name: "Objects"
    DatabaseKind database;
    std::vector<data::FieldInfo> fields;
    // The key field ("Object_Index"), or "" for tables without one.
    std::string key;
    // The keys of the records this table's records belong to, outermost first
    // (Object_Index, Method_Index, MethodParam_Index); empty for top-level tables.
    std::vector<std::string> parentKeys;
    // Other indexes, "Name (expression)": what the table's records are
    // looked up by besides their keys.
    std::vector<std::string> lookups = {};
    // What tells the records apart besides their row numbers, for the tables
    // without a key (their row numbers are not stable); empty for the others.
    std::vector<std::string> recordKey = {};
    // Fields nothing in the tool reads or writes; a table without them serves
    // as well (the raw schema editor or another program may drop them).
    std::vector<std::string> unused = {};
};

// All seventeen tables: Projects, SubProjects, then the fifteen sub-project tables.
const std::vector<TableDef>& AllTables();
std::vector<const TableDef*> TablesOf(DatabaseKind database);
// By bare name, exact; nullptr when unknown.
const TableDef* FindTable(const std::string& name);
// The fields of a table the tool reads or writes, in stored order: all but
// its unused ones; nullptr for a table that is not one of the seventeen.
const std::vector<data::FieldInfo>* FieldsInUse(const std::string& table);

// "create table" statements for one table.
std::string CreateTableSQL(const TableDef& table);
// The table's indexes: the one on its parent keys, which the editors and
// writers select by, then its look-up indexes.
std::vector<std::string> CreateIndexesSQL(const TableDef& table);

// Alias names of the two databases.
inline constexpr const char* kProjectAlias = "Veltrane_Project";
inline constexpr const char* kSubProjectAlias = "Veltrane_SubProject";

}  // namespace vt::model
