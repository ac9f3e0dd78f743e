// Connections: aliases, switching the directory (and keeping the old one when
// the switch fails), directories without a database, and transactions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

// The same tables in a second folder let a switch be told apart by its rows.
TEST_F(StorageTest, AFailedDirectorySwitchKeepsThePreviousDirectory) {
    const std::string other = dir_ + "/Other";
    std::filesystem::create_directory(other);
    CreateDatabaseFile(other, SubProjectTables());
    db_.ExecSQL("insert into Objects (Object_Name) values ('Here')");

    // The switch reads the other folder's own database, where no row 'Here' exists.
    db_.SetDirectory(other);
    EXPECT_EQ(db_.Path(), other);
    EXPECT_TRUE(Column("select Object_Name from Objects").empty());

    db_.SetDirectory(dir_);
    const std::string missing = dir_ + "\\New SubProject";
    // The backslash reads as a slash in the message, and after the failure the connection is still
    // open on dir_ with its row.
    const std::string error = ErrorOf([&] { db_.SetDirectory(missing); });
    EXPECT_NE(error.find("could not"), std::string::npos) << error;
    EXPECT_NE(error.find("'" + dir_ + "/New SubProject'"), std::string::npos) << error;
    EXPECT_TRUE(db_.Connected());
    EXPECT_EQ(db_.Path(), dir_);
    EXPECT_EQ(db_.Directory(), dir_);
    EXPECT_EQ(Column("select Object_Name from Objects"), (std::vector<std::string>{"Here"}));
}

TEST_F(StorageTest, ADirectoryWithoutADatabaseSaysSoAndStaysEmpty) {
    const std::string bare = dir_ + "/Bare";
    std::filesystem::create_directory(bare);
    db_.SetDirectory(dir_ + "\\bare");  // a Windows path text, found whatever the case
    EXPECT_EQ(db_.Path(), bare);
    Table objects(&db_, "Objects.DB");
    // Opening reports the missing file and creates nothing, so the folder stays empty.
    EXPECT_EQ(ErrorOf([&] { objects.Open(); }), "The folder '" + bare + "' holds no database file 'veltrane.sqlite3'");
    EXPECT_TRUE(std::filesystem::is_empty(bare));
}

TEST(AliasesTest, AliasesFileNamesDirectoriesRelativeToItself) {
    const std::string dir = MakeTempDirectory();
    std::filesystem::create_directories(dir + "/data/project");
    std::ofstream(dir + "/aliases") << "# comment\n"
                                    << "Veltrane_Project = data/project\r\n"
                                    << "Veltrane_SubProject=/srv/sub\n";
    // Lines starting with # are skipped, CR line ends and spaces around = are trimmed, names match
    // in any case, and a relative directory is taken from the file's own folder while an absolute
    // one stays.
    Aliases::LoadFile(dir + "/aliases");
    EXPECT_EQ(Aliases::DirectoryOf("veltrane_project"), dir + "/data/project");
    EXPECT_EQ(Aliases::DirectoryOf("Veltrane_SubProject"), "/srv/sub");

    const std::string error = ErrorOf([] { Aliases::DirectoryOf("Veltrane_Other"); });
    EXPECT_NE(error.find("Veltrane_Other"), std::string::npos);
    // An alias with no directory makes Open throw and leaves the connection unconnected.
    Database unknown("ProjectDatabase", "Veltrane_Other");
    EXPECT_THROW(unknown.Open(), DatabaseError);
    EXPECT_FALSE(unknown.Connected());
    std::filesystem::remove_all(dir);
}

// Deletes an object's properties and then the object, all or nothing.
void DeleteObject(Database& db, std::int64_t key, const std::string& objectTable) {
    // If either statement throws, Commit is never reached and the transaction, leaving scope,
    // rolls both back, as the test below checks.
    Transaction transaction(db);
    db.ExecSQL("delete from Properties where Object_Index=?", {key});
    db.ExecSQL("delete from " + objectTable + " where Object_Index=?", {key});
    transaction.Commit();
}

TEST_F(StorageTest, ACascadingDeleteIsUndoneWhenAStepFails) {
    db_.ExecSQL("insert into Objects (Object_Name) values ('A'), ('B')");
    db_.ExecSQL("insert into Properties (Object_Index, Property_Name) values (1, 'P1'), (2, 'P2')");

    // The first delete takes P1, then the unknown table throws; the rollback brings P1 back and
    // leaves no transaction open.
    EXPECT_THROW(DeleteObject(db_, 1, "NoSuchTable"), DatabaseError);
    EXPECT_FALSE(db_.InTransaction());
    EXPECT_EQ(Column("select Property_Name from Properties order by Property_Index"),
              (std::vector<std::string>{"P1", "P2"}));

    DeleteObject(db_, 1, "Objects");
    EXPECT_EQ(Column("select Property_Name from Properties"), (std::vector<std::string>{"P2"}));
    EXPECT_EQ(Column("select Object_Name from Objects"), (std::vector<std::string>{"B"}));
}

TEST_F(StorageTest, FirstValueGivesTheFirstRowsFirstColumnOrNothing) {
    db_.ExecSQL("insert into Objects (Object_Name, Num_Properties) values ('B', 2), ('A', 1), ('A', 3)");
    // Of rows 1 and 3 for A, descending order puts 3 first; a query with no rows gives an empty
    // optional rather than an error.
    const auto first = db_.FirstValue("select Num_Properties from Objects where Object_Name=? order by Num_Properties desc",
                                      {Value("A")});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->AsInteger(), 3);
    EXPECT_FALSE(db_.FirstValue("select 1 from Objects where Object_Name=?", {Value("C")}).has_value());
    db_.Close();
    EXPECT_EQ(db_.FirstValue("select count(*) from Objects")->AsInteger(), 3);  // connects again
}

}  // namespace
}  // namespace vt::data::testing
