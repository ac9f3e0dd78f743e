// A temporary database directory for the storage tests: a veltrane.sqlite3 file
// with an Objects table of every field kind and a Properties child table, the
// alias Veltrane_SubProject pointing at it, and an open connection.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "support/query_column.h"

namespace vt::data::testing {

inline std::string MakeTempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

inline std::string CreateTableSQL(const std::string& table, const std::vector<std::pair<std::string, FieldKind>>& fields) {
    std::string sql = "create table " + table + " (";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        sql += (i ? ", " : "") + fields[i].first + " " + ColumnDeclaration(fields[i].second);
    }
    return sql + ")";
}

// Creates the database file of a directory, as the database utility would.
inline void CreateDatabaseFile(const std::string& directory, const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    const std::string file = directory + "/" + kDatabaseFileName;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const auto& sql : statements) ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

inline std::vector<std::string> SubProjectTables() {
    return {CreateTableSQL("Objects", {{"Object_Index", FieldKind::Key},
                                       {"Object_Name", FieldKind::Text},
                                       {"Object_Description", FieldKind::Memo},
                                       {"Num_Properties", FieldKind::Integer},
                                       {"Do_Not_Generate", FieldKind::Logical}}),
            CreateTableSQL("Properties", {{"Property_Index", FieldKind::Key},
                                          {"Object_Index", FieldKind::Integer},
                                          {"Property_Name", FieldKind::Text}})};
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDirectory();
        CreateDatabaseFile(dir_, SubProjectTables());
        Aliases::Clear();
        Aliases::Set("Veltrane_SubProject", dir_);
        db_.Open();
    }
    void TearDown() override {
        db_.Close();
        std::filesystem::remove_all(dir_);
    }

    // Appends an object through a table and returns its key.
    std::int64_t AddObject(Table& objects, const std::string& name) {
        objects.Append();
        objects.FieldByName("Object_Name").SetAsString(name);
        objects.Post();
        return objects.FieldByName("Object_Index").AsInteger();
    }

    // Values of one column, read fresh from the database in key order.
    std::vector<std::string> Column(const std::string& sql) { return vt::test::QueryColumn(db_, sql); }

    std::string dir_;
    Database db_{"SubProjectDatabase", "Veltrane_SubProject"};
};

// The storage tests with a SubProjects table beside the objects (no key: its
// rows are told apart by their fields) and another program's connection.
class OtherProgramStorageTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        db_.ExecSQL(CreateTableSQL("SubProjects", {{"SubProject_Name", FieldKind::Text},
                                                   {"SubProject_Version", FieldKind::Text},
                                                   {"SubProject_Overview", FieldKind::Memo}}));
    }

    // Another program's statements, on a connection of its own.
    void Other(const std::string& sql) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir_ + "/" + kDatabaseFileName).c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(other);
    }
};

// The storage error an action raises, "" when it raises none.
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DatabaseError& e) {
        return e.what();
    }
    return "";
}

}  // namespace vt::data::testing
