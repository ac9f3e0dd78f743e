// Values another program stored as REALs or BLOBs, which the tool reads as
// texts: a post over them is saved, because the record is compared with what
// was read in the form it was stored in, and a real change by another program
// since the read is still refused.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

struct StoredForm {
    const char* what;
    const char* table;
    std::vector<std::string> keyFields;
    const char* field;   // holds the other program's value
    const char* stored;  // that value, as SQL
    std::string shown;   // how the tool shows it
    const char* later;   // another value of the same form, stored after the tool read
    const char* typed;   // the field the tool changes, and the value
    const char* typedValue;
};

const StoredForm kForms[] = {
    {"a logical of 0.1+0.2", "Objects", {}, "Do_Not_Generate", "0.1 + 0.2", "0.3", "0.1 + 0.2 + 1",
     "Do_Not_Generate", "False"},
    {"2^63 as a REAL in an integer field", "Objects", {}, "Num_Properties", "9223372036854775808.0",
     "9.22337203685478e+18", "9223372036854775808.0 * 2", "Num_Properties", "3"},
    {"a BLOB in a memo", "Objects", {}, "Object_Description", "x'41420043'", std::string("AB\0C", 4),
     "x'414243'", "Object_Description", "typed"},
    {"a BLOB naming a record without a key", "SubProjects", {"SubProject_Name"}, "SubProject_Name",
     "cast('ZLib' as blob)", "ZLib", "cast('ZLi' as blob)", "SubProject_Version", "2.0"},
    {"a BLOB in a record told apart by every field", "SubProjects", {}, "SubProject_Overview", "x'00ff'",
     std::string("\0\xff", 2), "x'00fe'", "SubProject_Version", "2.0"},
};

class StoredFormsTest : public OtherProgramStorageTest {
protected:
    // The one record of the case's table, holding the other program's value.
    void Store(const StoredForm& form, Table& table) {
        const std::string name = std::string(form.table) == "Objects" ? "Object_Name" : "SubProject_Name";
        Other(std::string("delete from ") + form.table + "; insert into " + form.table + " (" + name +
              ") values ('ZLib'); update " + form.table + " set " + form.field + " = " + form.stored);
        table.KeyFields = form.keyFields;
        table.Open();
    }

    std::string TypeOfStored(const StoredForm& form) {
        return Column(std::string("select typeof(") + form.field + ") from " + form.table).at(0);
    }
};

TEST_F(StoredFormsTest, APostOverAValueStoredInAnotherFormIsSaved) {
    for (const StoredForm& form : kForms) {
        SCOPED_TRACE(form.what);
        Table table(&db_, form.table);
        Store(form, table);
        const std::string storedType = TypeOfStored(form);
        ASSERT_TRUE(storedType == "real" || storedType == "blob") << storedType;
        EXPECT_EQ(table.FieldByName(form.field).AsValue().AsString(), form.shown);

        table.Edit();
        table.FieldByName(form.typed).SetAsString(form.typedValue);
        EXPECT_EQ(ErrorOf([&] { table.Post(); }), "");
        EXPECT_EQ(Column(std::string("select count(*) from ") + form.table + " where " + form.typed + " is " +
                         (std::string(form.typedValue) == "False" ? "0" : "'" + std::string(form.typedValue) + "'")),
                  std::vector<std::string>{"1"});

        // Read again, the record is found by what was read of it, and deleted.
        table.Refresh();
        EXPECT_EQ(table.RecordCount(), 1);
        EXPECT_EQ(ErrorOf([&] { table.Delete(); }), "");
        EXPECT_EQ(Column(std::string("select count(*) from ") + form.table), std::vector<std::string>{"0"});
        table.Close();
    }
}

TEST_F(StoredFormsTest, AnotherProgramsChangeInTheSameFormIsStillRefused) {
    for (const StoredForm& form : kForms) {
        SCOPED_TRACE(form.what);
        Table table(&db_, form.table);
        Store(form, table);
        Other(std::string("update ") + form.table + " set " + form.field + " = " + form.later);
        table.Edit();
        table.FieldByName(form.typed).SetAsString(form.typedValue);
        EXPECT_NE(ErrorOf([&] { table.Post(); }).find("was changed or removed by another program"), std::string::npos);
        EXPECT_EQ(table.State(), DataSetState::Edit) << "the typed values stay pending";
        table.Cancel();
        table.Close();
    }
}

}  // namespace
}  // namespace vt::data::testing
