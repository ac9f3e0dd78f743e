// The storage rules the tool relies on: keys, null and empty texts, logical
// comparisons, filters, table names, field kinds and schema changes.
#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

// Appends get keys 1, 2 and 3. After the last record (key 3) is deleted, the next append gets 4,
// and the reopened table lists keys 1, 2 and 4.
TEST_F(StorageTest, KeysGrowInCreationOrderAndDeletedKeysNeverComeBack) {
    Table objects(&db_, "Objects.DB");
    objects.Open();
    EXPECT_EQ(AddObject(objects, "A"), 1);
    EXPECT_EQ(AddObject(objects, "B"), 2);
    EXPECT_EQ(AddObject(objects, "C"), 3);

    // Last lands on C, which holds the highest key, so the deleted key is the one a reused key
    // would bring back.
    objects.Last();
    objects.Delete();
    EXPECT_EQ(AddObject(objects, "D"), 4);

    objects.Close();
    objects.Open();
    // Column reads through plain SQL, checking the stored rows apart from the table's own view of
    // them.
    EXPECT_EQ(Column("select Object_Name from Objects order by Object_Index"),
              (std::vector<std::string>{"A", "B", "D"}));
    std::vector<std::int64_t> keys;
    for (objects.First(); !objects.Eof(); objects.Next()) keys.push_back(objects.FieldByName("Object_Index").AsInteger());
    EXPECT_EQ(keys, (std::vector<std::int64_t>{1, 2, 4}));
}

TEST_F(StorageTest, TextIsNeverNullAndLogicalNullIsLeftOutOfComparisons) {
    Table objects(&db_, "Objects");
    objects.Open();
    objects.Append();  // nothing set: text defaults, null integer and logical
    objects.Post();
    objects.Append();
    objects.FieldByName("Object_Name").SetAsString("Cleared");
    objects.FieldByName("Object_Name").Clear();
    objects.FieldByName("Object_Description").SetValue(Value::Null());
    objects.FieldByName("Do_Not_Generate").SetAsString("false");
    objects.Post();
    objects.Append();
    objects.FieldByName("Object_Name").SetAsString("Flagged");
    objects.FieldByName("Do_Not_Generate").SetAsString("TRUE");
    objects.Post();

    // Rows 1 and 2 both match the empty text. A text or memo that was never set, cleared or given
    // an explicit null is therefore stored as ''.
    EXPECT_EQ(Column("select Object_Index from Objects where Object_Name='' and Object_Description=''"),
              (std::vector<std::string>{"1", "2"}));
    // Row 1's null logical matches neither 0 nor 1. Only row 2 counts as false and only row 3 as
    // true.
    EXPECT_EQ(Column("select Object_Index from Objects where Do_Not_Generate=0"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(Column("select Object_Index from Objects where Do_Not_Generate=1"), (std::vector<std::string>{"3"}));

    objects.First();
    // flag is a reference that is kept across moves. After Last it reads row 3, so a field
    // reference follows the current row.
    Field& flag = objects.FieldByName("Do_Not_Generate");
    // A null logical still reads "False" and a null integer reads 0. Only IsNull tells them apart
    // from a stored false or zero.
    EXPECT_TRUE(flag.IsNull());
    EXPECT_EQ(flag.AsString(), "False");
    EXPECT_TRUE(objects.FieldByName("Num_Properties").IsNull());
    EXPECT_EQ(objects.FieldByName("Num_Properties").AsInteger(), 0);
    EXPECT_FALSE(objects.FieldByName("Object_Name").IsNull());
    objects.Last();
    EXPECT_EQ(flag.AsString(), "True");
    EXPECT_TRUE(flag.AsBoolean());
}

// With no rows, Bof and Eof are both true, and the fields still read as default values rather than
// throwing.
TEST_F(StorageTest, FieldsOfAnEmptyTableReadEmptyZeroAndFalse) {
    Table objects(&db_, "Objects");
    objects.Open();
    EXPECT_TRUE(objects.IsEmpty());
    EXPECT_TRUE(objects.Bof());
    EXPECT_TRUE(objects.Eof());
    EXPECT_EQ(objects.FieldByName("Object_Name").AsString(), "");
    EXPECT_EQ(objects.FieldByName("Num_Properties").AsInteger(), 0);
    EXPECT_FALSE(objects.FieldByName("Do_Not_Generate").AsBoolean());
}

// A field write outside Edit or Append throws. Inside Edit, "12a" is refused as an integer and
// "yes" as a logical, while "12" is stored.
TEST_F(StorageTest, FieldWritesAreRefusedOutsideEditAndInvalidValuesRejected) {
    Table objects(&db_, "Objects");
    objects.Open();
    AddObject(objects, "A");
    EXPECT_THROW(objects.FieldByName("Object_Name").SetAsString("B"), DatabaseError);

    objects.Edit();
    EXPECT_THROW(objects.FieldByName("Num_Properties").SetAsString("12a"), DatabaseError);
    EXPECT_THROW(objects.FieldByName("Do_Not_Generate").SetAsString("yes"), DatabaseError);
    objects.FieldByName("Num_Properties").SetAsString("12");
    objects.Post();
    EXPECT_EQ(Column("select Num_Properties from Objects"), (std::vector<std::string>{"12"}));
    // Looking up an unknown field throws, and the message names the field.
    try {
        objects.FieldByName("No_Such_Field");
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("No_Such_Field"), std::string::npos);
    }
}

TEST_F(StorageTest, FilterIsSetBeforeOpenAndRestrictsTheRows) {
    Table objects(&db_, "Objects");
    objects.Open();
    for (const char* name : {"A", "B", "C"}) AddObject(objects, name);
    objects.Close();

    // BeforeOpen runs as part of Open, so the filter set here is in force for this open. Excluding
    // key 2 leaves two rows, the last of which is C.
    objects.BeforeOpen = [](DataSet& dataset) {
        auto& table = static_cast<Table&>(dataset);
        table.Filter = "Object_Index<>2";
        table.Filtered = true;
    };
    objects.Open();
    ASSERT_EQ(objects.RecordCount(), 2);
    objects.Last();
    EXPECT_EQ(objects.FieldByName("Object_Name").AsString(), "C");
}

TEST_F(StorageTest, TablesAreFoundWithoutRegardToCaseOrExtension) {
    // Names are matched ignoring case, with or without the ".DB" extension. A missing table raises
    // an error quoting its name as given and leaves the table inactive.
    for (const char* name : {"Objects.DB", "objects.db", "OBJECTS", "Properties.db"}) {
        Table table(&db_, name);
        EXPECT_NO_THROW(table.Open()) << name;
    }
    Table missing(&db_, "Glossary.DB");
    try {
        missing.Open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Glossary.DB"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(missing.Active());
}

TEST_F(StorageTest, ColumnDeclarationsReadBackAsTheirKinds) {
    // Only Text carries a size, 255; the other kinds keep the FieldInfo default. TableFields and
    // an open query's fields must agree column by column, in declared order.
    const std::vector<FieldInfo> expected{{"Object_Index", FieldKind::Key},
                                          {"Object_Name", FieldKind::Text, 255},
                                          {"Object_Description", FieldKind::Memo},
                                          {"Num_Properties", FieldKind::Integer},
                                          {"Do_Not_Generate", FieldKind::Logical}};
    const auto fields = db_.TableFields("objects.db");
    ASSERT_EQ(fields.size(), expected.size());
    Query query(&db_);
    query.AddSQL("select * from Objects");
    query.Open();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fields[i].name, expected[i].name);
        EXPECT_EQ(fields[i].kind, expected[i].kind) << expected[i].name;
        EXPECT_EQ(query.FieldAt(static_cast<int>(i)).Kind(), expected[i].kind) << expected[i].name;
        EXPECT_EQ(fields[i].size, expected[i].size) << expected[i].name;
        EXPECT_EQ(query.FieldAt(static_cast<int>(i)).Size(), expected[i].size) << expected[i].name;
    }
}

TEST_F(StorageTest, AlterTableAddsAndDropsColumns) {
    // The added column comes last with the Logical kind. After one column is dropped, the count is
    // back to the original five, and a newly opened table lacks the dropped field.
    db_.ExecSQL("alter table Objects add column Finished " + ColumnDeclaration(FieldKind::Logical));
    auto fields = db_.TableFields("Objects");
    ASSERT_EQ(fields.back().name, "Finished");
    EXPECT_EQ(fields.back().kind, FieldKind::Logical);

    db_.ExecSQL("alter table Objects drop column Object_Description");
    fields = db_.TableFields("Objects");
    EXPECT_EQ(fields.size(), 5u);
    Table objects(&db_, "Objects");
    objects.Open();
    EXPECT_EQ(objects.FindField("Object_Description"), nullptr);
    EXPECT_NE(objects.FindField("Finished"), nullptr);
}

}  // namespace
}  // namespace vt::data::testing
