// The check that a database holds exactly the tables of its kind, each with
// the defined fields in the defined order and of the defined kinds.
#pragma once

#include <gtest/gtest.h>

#include "model/schema.h"
#include "platform/data/database.h"

namespace vt::test {

inline void ExpectTablesAsDefined(data::Database& db, model::DatabaseKind kind) {
    EXPECT_EQ(db.TableNames().size(), model::TablesOf(kind).size());
    for (const model::TableDef* table : model::TablesOf(kind)) {
        SCOPED_TRACE(table->name);
        const auto fields = db.TableFields(table->name);
        ASSERT_EQ(fields.size(), table->fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].name, table->fields[i].name);
            EXPECT_EQ(fields[i].kind, table->fields[i].kind) << fields[i].name;
        }
    }
}

}  // namespace vt::test
