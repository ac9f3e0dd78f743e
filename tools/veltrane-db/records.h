// Appending records to a table by field name, for the database utility.
// Field names are checked against the table definitions, so a misspelt name in
// the demo content fails loudly instead of writing an odd column.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/value.h"

namespace vt::dbtool {

// Field name and value, in any order; fields not named keep their column default.
using FieldValues = std::vector<std::pair<std::string, data::Value>>;

// Inserts one record and returns the key the database gave it (0 for tables
// without a key). Values reach the statement only as bound parameters.
std::int64_t InsertRecord(data::Database& db, const std::string& table, const FieldValues& fields);

// Adds `amount` to an integer field (null counts as 0) of the record whose
// `keyField` holds `key`; used to keep parents' Num_ counters in step.
void AddToCounter(data::Database& db, const std::string& table, const std::string& counter,
                  const std::string& keyField, std::int64_t key, int amount = 1);

}  // namespace vt::dbtool
