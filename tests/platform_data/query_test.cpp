// Queries: values bound by parameter name, statements executed with their
// row counts, and live queries that append, edit and delete through a select.
#include <gtest/gtest.h>

#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

class QueryTest : public StorageTest {
protected:
    // Objects Alpha, O'Brien and Gamma get indexes 1 to 3 in that order, as the tests assume.
    // Properties start as (1, Size), (2, Size) and (2, Clear), with Property_Index 1 to 3.
    void SetUp() override {
        StorageTest::SetUp();
        Table objects(&db_, "Objects");
        objects.Open();
        for (const char* name : {"Alpha", "O'Brien", "Gamma"}) AddObject(objects, name);
        db_.ExecSQL("insert into Properties (Object_Index, Property_Name) values (?, ?), (?, ?), (?, ?)",
                    {1, "Size", 2, "Size", 2, "Clear"});
    }
};

TEST_F(QueryTest, NamedParametersAreBoundAsValues) {
    Query query(&db_);
    query.AddSQL("select Object_Index from Objects");
    query.AddSQL(" where Object_Name=:Name or Object_Name=:name2");
    query.AddSQL(" order by Object_Index");
    // "Name2" must find ":name2" despite the case, or that parameter would stay unbound and Open
    // would throw as below. A count of 1 shows both the quote in O'Brien and the ''='' text were
    // bound as values, not spliced into the SQL.
    query.ParamByName("Name").SetAsString("O'Brien");
    query.ParamByName("Name2").SetAsString("' or ''='");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("Object_Index").AsInteger(), 2);

    Query unbound(&db_);
    unbound.AddSQL("select * from Objects where Object_Name=:Missing");
    EXPECT_THROW(unbound.Open(), DatabaseError);
}

TEST_F(QueryTest, RequeryReplacesTheTextAndTheValuesOfAnOpenQuery) {
    Query query(&db_);
    // Requery replaces the query's text and its named values in one call.
    Requery(query, {"select Object_Name from Objects", " where Object_Name=:Name"}, {{"Name", Value("Gamma")}});
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("Object_Name").AsString(), "Gamma");

    // A value of the earlier run is not left bound.
    Requery(query, {"select Object_Name from Objects", " where Object_Name=:Other"}, {{"Other", Value("O'Brien")}});
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("Object_Name").AsString(), "O'Brien");
    // ":Name" was bound only in the first run, so it is unbound here.
    EXPECT_THROW(Requery(query, {"select * from Objects where Object_Name=:Name"}), DatabaseError);
}

TEST_F(QueryTest, ExecSQLCountsTheRowsItChanged) {
    Query query(&db_);
    query.AddSQL("delete from Properties");
    // For object 2, only Clear differs from Keep, so exactly one row goes.
    query.AddSQL(" where Object_Index=:Object and Property_Name<>:Keep");
    query.ParamByName("Object").SetAsInteger(2);
    query.ParamByName("Keep").SetAsString("Size");
    query.ExecSQL();
    EXPECT_EQ(query.RowsAffected(), 1);
    EXPECT_EQ(Column("select Property_Name from Properties order by Property_Index"),
              (std::vector<std::string>{"Size", "Size"}));
}

TEST_F(QueryTest, ALiveQueryAppendsEditsAndDeletesThroughItsSelect) {
    Query query(&db_);
    query.RequestLive = true;
    query.AddSQL("select * from Properties");
    query.AddSQL(" where Object_Index=2");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 2);
    // The row number the live query uses to write is not shown as a field, so field 0 is the
    // table's first column.
    EXPECT_EQ(query.FindField("__rowid__"), nullptr);
    EXPECT_EQ(query.FieldAt(0).FieldName(), "Property_Index");

    query.First();
    // Insert at record 1 puts the new row first; the database gives it Property_Index 4, after the
    // three rows from SetUp.
    query.Insert();
    query.FieldByName("Object_Index").SetAsInteger(2);
    query.FieldByName("Property_Name").SetAsString("ErrorValue");
    query.Post();
    EXPECT_EQ(query.RecordCount(), 3);
    EXPECT_EQ(query.RecNo(), 1);  // stays where it was put
    EXPECT_EQ(query.FieldByName("Property_Index").AsInteger(), 4);

    // Next lands on (2, Size), which is renamed Size2; Last is (2, Clear), which is deleted,
    // leaving indexes 1, 2 and 4.
    query.Next();
    query.Edit();
    query.FieldByName("Property_Name").SetAsString("Size2");
    query.Post();
    query.Last();
    query.Delete();
    EXPECT_EQ(Column("select Property_Name from Properties order by Property_Index"),
              (std::vector<std::string>{"Size", "Size2", "ErrorValue"}));
}

TEST_F(QueryTest, QueriesThatAreNotLiveRefuseChanges) {
    for (const char* sql : {"select * from Properties", "select Property_Name from Properties",
                            "select * from Properties, Objects"}) {
        Query query(&db_);
        // The first select is refused because it was not asked to be live. The projection and the
        // join are asked but still refuse changes.
        query.RequestLive = std::string(sql) != "select * from Properties";
        query.AddSQL(sql);
        query.Open();
        EXPECT_THROW(query.Append(), DatabaseError) << sql;
        EXPECT_THROW(query.Edit(), DatabaseError) << sql;
    }
}

}  // namespace
}  // namespace vt::data::testing
