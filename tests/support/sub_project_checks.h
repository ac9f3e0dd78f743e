// Checks of a sub-project database as a run leaves it: the owners whose
// counters disagree with their child rows, the child rows whose owner is
// gone, and the member and parameter names stored twice for one owner.
#pragma once

#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

namespace vt::test {

// The first column of every row a selection gives, as text.
inline std::vector<std::string> ColumnOf(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> values;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return {"cannot read: " + sql};
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        values.emplace_back(text ? text : "");
    }
    sqlite3_finalize(statement);
    return values;
}

// Every counter a record keeps of its child rows.
struct CounterOfRows {
    const char *table, *key, *counter, *children;
};
inline constexpr CounterOfRows kSubProjectCounters[] = {
    {"Objects", "Object_Index", "Num_Properties", "Properties"},
    {"Objects", "Object_Index", "Num_Methods", "Methods"},
    {"Objects", "Object_Index", "Num_Events", "Events"},
    {"Objects", "Object_Index", "Num_Callbacks", "Callbacks"},
    {"Properties", "Property_Index", "Num_Flags", "PropertyFlags"},
    {"Methods", "Method_Index", "Num_Parameters", "MethodParameters"},
    {"MethodParameters", "MethodParam_Index", "Num_Flags", "MethodParameterFlags"},
    {"Events", "Event_Index", "Num_Parameters", "EventParameters"},
    {"EventParameters", "EventParam_Index", "Num_Flags", "EventParameterFlags"},
    {"Callbacks", "Callback_Index", "Num_Parameters", "CallbackParameters"},
    {"CallbackParameters", "CallbackParam_Index", "Num_Flags", "CallbackParameterFlags"},
};

// "Table.Counter of Object_Index N holds C" for every owner whose counter C
// is not its number of child rows.
inline std::set<std::string> CountersOff(sqlite3* db) {
    std::set<std::string> off;
    for (const auto& c : kSubProjectCounters) {
        for (const std::string& owner : ColumnOf(
                 db, std::string("select t.Object_Index || ' holds ' || ifnull(t.") + c.counter + ", 'null') from " +
                         c.table + " t where ifnull(t." + c.counter + ", 0) <> (select count(*) from " + c.children +
                         " c where c." + c.key + " = t." + c.key + ")")) {
            off.insert(std::string(c.table) + "." + c.counter + " of Object_Index " + owner);
        }
    }
    return off;
}

// "Children row R under Key K" for every counted row whose owner is gone.
inline std::set<std::string> Orphans(sqlite3* db) {
    std::set<std::string> orphans;
    for (const auto& c : kSubProjectCounters) {
        for (const std::string& row :
             ColumnOf(db, std::string("select c.rowid || ' under ") + c.key + " ' || ifnull(c." + c.key + ", 'null') from " +
                              c.children + " c where not exists (select 1 from " + c.table + " t where t." + c.key +
                              " = c." + c.key + ")")) {
            orphans.insert(std::string(c.children) + " row " + row);
        }
    }
    return orphans;
}

// "Table: owner key, name" for every name stored more than once for one owner.
inline std::vector<std::string> DoubledNames(sqlite3* db) {
    const struct {
        const char *table, *owner, *name;
    } names[] = {
        {"Properties", "Object_Index", "Property_Name"},
        {"Methods", "Object_Index", "Method_Name"},
        {"Events", "Object_Index", "Event_Name"},
        {"Callbacks", "Object_Index", "Callback_Name"},
        {"MethodParameters", "Method_Index", "MethodParam_Name"},
        {"EventParameters", "Event_Index", "EventParam_Name"},
        {"CallbackParameters", "Callback_Index", "CallbackParam_Name"},
    };
    std::vector<std::string> doubled;
    for (const auto& n : names) {
        for (const std::string& row :
             ColumnOf(db, std::string("select ") + n.owner + " || ', ' || " + n.name + " from " + n.table +
                              " group by " + n.owner + ", " + n.name + " having count(*) > 1")) {
            doubled.push_back(std::string(n.table) + ": " + row);
        }
    }
    return doubled;
}

}  // namespace vt::test
