// Reusing prepared statements: the integers of a selection's where clause are
// lifted out as parameters, and a statement kept for reuse never answers for
// another database, an older shape of a table or another key.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/dataset.h"
#include "platform/data/lifted_literals.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

// One row of the lifting table: the input text, the text expected after lifting, and the integers
// expected as parameter values, in the order their placeholders are numbered from :__1.
struct LiftCase {
    const char* sql;
    const char* lifted;
    std::vector<std::int64_t> values;
};

// Each case runs LiftComparedIntegers and compares both the rewritten text and the lifted values.
// For example, "B>=30" in the second case becomes "B>=:__2" with 30 as the second value, because
// placeholders are numbered in the order the integers appear.
TEST(LiftComparedIntegers, LiftsOnlyPlainIntegersComparedInTheWhereClause) {
    const LiftCase cases[] = {
        {"select * from T where A=12", "select * from T where A=:__1", {12}},
        {"select * from T WHERE A = 1 and B>=30 and C<>0 and D!=4 and E<5",
         "select * from T WHERE A = :__1 and B>=:__2 and C<>:__3 and D!=:__4 and E<:__5", {1, 30, 0, 4, 5}},
        {"select * from T where (Object_Index=8 and Method_Index=34) order by rowid",
         "select * from T where (Object_Index=:__1 and Method_Index=:__2) order by rowid", {8, 34}},
        // Result columns keep their names; only the where clause is read.
        {"select A=1, 2 from T where B=3 order by 2", "select A=1, 2 from T where B=:__1 order by 2", {3}},
        // Texts, quoted names, other numbers and constants not compared stay.
        {"select * from T where A='12' and \"B=1\"=2 and C=-1 and D=1.5 and E=0x1F and F in (1, 2)",
         "select * from T where A='12' and \"B=1\"=:__1 and C=-1 and D=1.5 and E=0x1F and F in (1, 2)", {2}},
        {"select * from T where A='it''s =5' and B=7", "select * from T where A='it''s =5' and B=:__1", {7}},
        {"select * from T where A=Name5 and B=:P1 and C=1234567890123456789",
         "select * from T where A=Name5 and B=:P1 and C=1234567890123456789", {}},
        // Texts whose parts are harder to tell apart are not touched at all.
        {"select * from T where A=1 -- note", "select * from T where A=1 -- note", {}},
        {"select * from T where A=1 /* note */", "select * from T where A=1 /* note */", {}},
        {"select * from T where A=? and B=2", "select * from T where A=? and B=2", {}},
    };
    // SCOPED_TRACE labels every failure with the input text, so a mismatch shows which of the
    // cases produced it.
    for (const LiftCase& c : cases) {
        SCOPED_TRACE(c.sql);
        const LiftedText lifted = LiftComparedIntegers(c.sql);
        EXPECT_EQ(lifted.sql, c.lifted);
        // A count mismatch ends the whole test here, skipping the remaining cases, so the loop
        // below never indexes past lifted.values.
        ASSERT_EQ(lifted.values.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(lifted.values[i].AsInteger(), c.values[i]);
    }
}

// Find takes a parameter name without its colon. In "A=5 and B=6", "__2" gives 6, while "__0",
// "__3" (one past the count), the bare prefix, a non-number and names the lifting did not make all
// give nullptr.
TEST(LiftComparedIntegers, FindsOnlyTheParametersItMade) {
    const LiftedText lifted = LiftComparedIntegers("select * from T where A=5 and B=6");
    ASSERT_NE(lifted.Find("__2"), nullptr);
    EXPECT_EQ(lifted.Find("__2")->AsInteger(), 6);
    for (const char* other : {"__0", "__3", "__", "__x", "Name", "_1"}) EXPECT_EQ(lifted.Find(other), nullptr) << other;
}

// The rows added here give owner 1 the single property Size and owner 2 the properties Clear and
// Open, so each owner's selection has a distinct expected answer.
class StatementReuseTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        db_.ExecSQL("insert into Objects (Object_Name) values ('Alpha'), ('Beta')");
        db_.ExecSQL("insert into Properties (Object_Index, Property_Name) values (1, 'Size'), (2, 'Clear'), (2, 'Open')");
    }

    // Walks the set from its first row and collects Property_Name in the order the set delivers,
    // leaving the set at Eof.
    std::vector<std::string> PropertiesOf(DataSet& set) {
        std::vector<std::string> names;
        for (set.First(); !set.Eof(); set.Next()) names.push_back(set.FieldByName("Property_Name").AsString());
        return names;
    }
};

// The same selection for another owner runs the kept statement with the new key.
TEST_F(StatementReuseTest, EachKeyGetsItsOwnRows) {
    Query query(&db_);
    Table table(&db_, "Properties");
    table.Filtered = true;
    // Owners run 2, 1, 2. Returning to 2 checks that a statement kept after owner 1 is bound with
    // 2 again and does not answer with owner 1's rows. Both a Query with the integer in its where
    // clause and a filtered Table are checked.
    for (const auto& [owner, expected] : {std::pair<int, std::vector<std::string>>{2, {"Clear", "Open"}},
                                          {1, {"Size"}},
                                          {2, {"Clear", "Open"}}}) {
        SCOPED_TRACE(owner);
        query.Close();
        // Only the middle of the three SQL strings carries the owner, so the rounds differ in one
        // integer.
        query.SQL = {"select * from Properties", " where Object_Index=" + std::to_string(owner),
                     " order by Property_Index"};
        query.Open();
        EXPECT_EQ(PropertiesOf(query), expected);
        table.Close();
        // The filter holds the same comparison as the query's where clause, so each round changes
        // only its integer.
        table.Filter = "Object_Index=" + std::to_string(owner);
        table.Open();
        EXPECT_EQ(PropertiesOf(table), expected);
    }
}

// Opening and closing once before the schema changes leaves a statement kept for the old shape of
// Objects. The reopened table must still show the added column, and the table created afterwards
// must be found under its name with the .DB extension.
TEST_F(StatementReuseTest, AChangedTableIsReadWithItsNewFields) {
    Table objects(&db_, "Objects");
    objects.Open();
    objects.Close();
    db_.ExecSQL("alter table Objects add column Extra_Note TEXT");
    db_.ExecSQL("create table Notes (Note TEXT)");
    objects.Open();
    EXPECT_NE(objects.FindField("Extra_Note"), nullptr);
    EXPECT_TRUE(db_.HasTable("Notes.DB"));
}

TEST_F(StatementReuseTest, AnotherDirectoryIsNeverAnsweredFromTheFormerOne) {
    // The second directory has the same tables, but owner 1's only property is 'Elsewhere', so the
    // same text must answer differently in each database.
    const std::string other = MakeTempDirectory();
    CreateDatabaseFile(other, SubProjectTables());
    CreateDatabaseFile(other, {"insert into Properties (Object_Index, Property_Name) values (1, 'Elsewhere')"});
    Query query(&db_);
    query.SQL = {"select * from Properties where Object_Index=1"};
    query.Open();
    EXPECT_EQ(PropertiesOf(query), std::vector<std::string>{"Size"});
    query.Close();

    // The query stays as it is while the connection moves. Its next Open must not reuse a
    // statement prepared against the first file.
    db_.SetDirectory(other);
    query.Open();
    EXPECT_EQ(PropertiesOf(query), std::vector<std::string>{"Elsewhere"});
    query.Close();
    // Closing and reopening the database keeps the directory set above, so the answer is still
    // 'Elsewhere'.
    db_.Close();
    db_.Open();
    query.Open();
    EXPECT_EQ(PropertiesOf(query), std::vector<std::string>{"Elsewhere"});
    query.Close();
    // The fixture's TearDown removes only dir_, so this directory is removed here.
    std::filesystem::remove_all(other);
}

}  // namespace
}  // namespace vt::data::testing
