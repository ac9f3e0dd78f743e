// A read kept over columns of two tables: read again after a write to any
// covered column of either table, and not after writes to other columns.
#include "editors/common/kept_read.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

// The kept read covers Object_Index and Object_Name of Objects and Property_Index and
// Property_Name of Properties; the object's key is what each Get is asked for.
TEST_F(StorageTest, AReadKeptOverTwoTablesIsReadAgainWhenEitherCoveredPartChanges) {
    Table objects(&db_, "Objects");
    objects.Open();
    const std::int64_t key = AddObject(objects, "A");
    Table properties(&db_, "Properties");
    properties.Open();
    // Puts the table's current row in edit, sets one column and posts it, so each case stores one
    // change.
    const auto write = [](Table& table, const char* field, const char* value) {
        table.Edit();
        table.FieldByName(field).SetAsString(value);
        table.Post();
    };
    // A new Properties row for the object, which the test expects to count as a change of the
    // second table.
    const auto addProperty = [&] {
        properties.Append();
        properties.FieldByName("Object_Index").SetAsInteger(key);
        properties.Post();
    };
    const struct {
        const char* what;
        std::function<void()> change;
        bool readsAgain;
    } cases[] = {
        {"nothing written", [] {}, false},
        {"another column of a table", [&] { write(objects, "Object_Description", "long"); }, false},
        {"a covered column of the first table", [&] { write(objects, "Object_Name", "B"); }, true},
        {"a row of the second table", addProperty, true},
        {"a covered column of the second table", [&] { write(properties, "Property_Name", "Size"); }, true},
    };
    editors::KeptRead<std::int64_t, int> kept(
        {{"Objects", {"Object_Index", "Object_Name"}}, {"Properties", {"Property_Index", "Property_Name"}}});
    int reads = 0;
    // The reader bumps `reads`, so a Get that reads returns the new count and a Get that keeps
    // returns the old one.
    const auto get = [&] { return kept.Get(db_, key, [&] { return ++reads; }); };
    get();
    for (const auto& c : cases) {
        const int before = reads;
        c.change();
        // The cases run in order on one kept read: from reads = 1, a covered write makes Get
        // return 2, and "another column" leaves it at 1.
        EXPECT_EQ(get(), before + (c.readsAgain ? 1 : 0)) << c.what;
    }
}

}  // namespace
}  // namespace vt::data::testing
