// What a connection says when its directory holds no database it can use:
// each message names the folder, file, table or field and the cause.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

// The fields the tool's Objects table must have, for the connections here.
const std::vector<FieldInfo> kObjectFields = {
    {"Object_Index", FieldKind::Key}, {"Object_Name", FieldKind::Text}, {"Do_Not_Generate", FieldKind::Logical}};

const std::vector<FieldInfo>* DemandObjectFields(const std::string& table) {
    return table == "Objects" ? &kObjectFields : nullptr;
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Opens the Objects table on a connection whose alias names `folder`; the
// error raised, "" when it opens.
std::string OpeningObjects(const std::string& folder) {
    Aliases::Clear();
    Aliases::Set("Veltrane_SubProject", folder);
    Database db("SubProjectDatabase", "Veltrane_SubProject");
    db.DemandFields(DemandObjectFields);
    Table objects(&db, "Objects.DB");
    return ErrorOf([&] { objects.Open(); });
}

TEST(OpenMessages, NameTheFolderFileTableOrFieldAndTheCause) {
    const std::string root = MakeTempDirectory();
    const struct {
        const char* what;
        void (*make)(const std::string& folder);
        std::string message;  // "<F>" stands for the folder, "<DB>" for its database file
    } cases[] = {
        {"no folder", [](const std::string&) {}, "The directory '<F>' does not exist"},
        {"a link loop", [](const std::string& f) { std::filesystem::create_symlink(f, f); },
         "The directory '<F>' cannot be opened: Too many levels of symbolic links"},
        {"a file for the folder", [](const std::string& f) { WriteFile(f, "x"); },
         "The directory '<F>' cannot be opened: Not a directory"},
        {"no database file", [](const std::string& f) { std::filesystem::create_directory(f); },
         "The folder '<F>' holds no database file 'veltrane.sqlite3'"},
        {"a zero-byte file",
         [](const std::string& f) {
             std::filesystem::create_directory(f);
             WriteFile(f + "/veltrane.sqlite3", "");
         },
         "The file '<DB>' holds no table of Veltrane"},
        {"no database at all",
         [](const std::string& f) {
             std::filesystem::create_directory(f);
             WriteFile(f + "/veltrane.sqlite3", std::string(4096, 'x'));
         },
         "The file '<DB>' cannot be used: file is not a database"},
        {"other tables only",
         [](const std::string& f) {
             std::filesystem::create_directory(f);
             CreateDatabaseFile(f, {"create table Notes (Note text)"});
         },
         "The file '<DB>' has no table 'Objects.DB'"},
        {"a missing field",
         [](const std::string& f) {
             std::filesystem::create_directory(f);
             CreateDatabaseFile(f, {CreateTableSQL("Objects", {{"Object_Index", FieldKind::Key},
                                                               {"object_name", FieldKind::Text}})});
         },
         "The table 'Objects' in the file '<DB>' has no field 'Do_Not_Generate'"},
        {"every field, any case",
         [](const std::string& f) {
             std::filesystem::create_directory(f);
             CreateDatabaseFile(f, {CreateTableSQL("objects", {{"Object_Index", FieldKind::Key},
                                                               {"OBJECT_NAME", FieldKind::Text},
                                                               {"Extra", FieldKind::Text},
                                                               {"Do_Not_Generate", FieldKind::Logical}})});
         },
         ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = root + "/Sub" + std::to_string(n++);
        c.make(folder);
        std::string message = c.message;
        message = std::regex_replace(message, std::regex("<DB>"), folder + "/veltrane.sqlite3");
        message = std::regex_replace(message, std::regex("<F>"), folder);
        EXPECT_EQ(OpeningObjects(folder), message);
    }
    Aliases::Clear();
    std::filesystem::remove_all(root);
}

// A field asked for by name that the dataset lacks is named with the table
// and file it was read from, where there is one such table.
TEST_F(StorageTest, AMissingFieldAskedForIsNamedWithItsTableAndFile) {
    const std::string file = dir_ + "/" + kDatabaseFileName;
    Table objects(&db_, "objects.db");
    Query all(&db_);
    all.SQL = {"select * from objects", " where Object_Index > 0"};
    Query joined(&db_);
    joined.SQL = {"select Object_Name, Property_Name from Objects join Properties using (Object_Index)"};
    const struct {
        DataSet* dataSet;
        std::string message;
    } cases[] = {
        {&objects, "The table 'Objects' in the file '" + file + "' has no field 'Finished'"},
        {&all, "The table 'Objects' in the file '" + file + "' has no field 'Finished'"},
        {&joined, "Field 'Finished' not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        c.dataSet->Open();
        EXPECT_EQ(ErrorOf([&] { c.dataSet->FieldByName("Finished"); }), c.message);
    }
}

// Switching to a folder that cannot be opened keeps the old one and says why.
TEST_F(StorageTest, ASwitchToALinkLoopSaysSo) {
    const std::string loop = dir_ + "/Loop";
    std::filesystem::create_symlink(loop, loop);
    EXPECT_EQ(ErrorOf([&] { db_.SetDirectory(loop); }),
              "The database 'SubProjectDatabase' could not be set to the directory '" + loop +
                  "': it cannot be opened: Too many levels of symbolic links");
    EXPECT_EQ(db_.Path(), dir_);
}

// What `action` returns when run by a user whom permissions stop; root, whom
// they do not, runs it as nobody in a child process.
std::string AsAnUnprivilegedUser(const std::function<std::string()>& action) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        const std::string result = action();
        const bool written = ::write(pipeEnds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return result;
}

// A folder the user may not read holds a database all the same: it is not
// said to hold none.
TEST(OpenMessages, AFolderTheUserMayNotReadSaysPermissionDenied) {
    const std::string root = MakeTempDirectory();
    ::chmod(root.c_str(), 0755);
    const std::string folder = root + "/Sub";
    std::filesystem::create_directory(folder);
    CreateDatabaseFile(folder, SubProjectTables());
    ::chmod(folder.c_str(), 0);
    EXPECT_EQ(AsAnUnprivilegedUser([&] { return OpeningObjects(folder); }),
              "The folder '" + folder + "' cannot be read: Permission denied");
    ::chmod(folder.c_str(), 0755);
    Aliases::Clear();
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vt::data::testing
