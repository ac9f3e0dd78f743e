// Real `veltrane --headless` processes editing one project at the same time
// while another program holds the project database's write lock longer than
// a post waits: every typed value is either stored in the record it was typed
// into, or named in a report while the window still shows it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/database.h"
#include "support/headless_process.h"
#include "support/scratch_dir.h"
#include "support/storage_messages.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

// One person's session: a script that types one value into the Version
// field of a record and then leaves the record, printing the field after.
struct Session {
    std::string record;  // the record's name, as reports name it
    std::string table, nameField, versionField;
    std::string script;
    std::string value;
    std::string output = "";
    pid_t pid = -1;
};

std::string StoredVersion(const std::string& file, const Session& session) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    const std::string sql =
        "select " + session.versionField + " from " + session.table + " where " + session.nameField + " = ?";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, session.record.c_str(), -1, SQLITE_TRANSIENT);
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST(HeadlessProcesses, EveryTypedValueIsStoredOrReportedWithItsValueKept) {
    ASSERT_TRUE(std::filesystem::exists(kVeltraneProgram)) << "build the program first: " << kVeltraneProgram;
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path());
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path());
    const std::string file = layout.projectDir + "/" + data::kDatabaseFileName;

    // Two sessions edit the project's version, one a sub-project's.
    std::vector<Session> sessions = {
        {"ZLibVCL", "Projects", "Project_Name", "Project_Version",
         "type ProjectForm.VersionEdit 7.7.7\nselect ProjectForm.SelectListBox 0\n", "7.7.7"},
        {"ZLibVCL", "Projects", "Project_Name", "Project_Version",
         "type ProjectForm.VersionEdit 8.8.8\nclick ProjectForm.SubProjectsButton\n", "8.8.8"},
        {"ZLib", "SubProjects", "SubProject_Name", "SubProject_Version",
         "select ProjectForm.SelectListBox 0\ntype ProjectForm.VersionEdit 3.3.3\nclick ProjectForm.ProjectsButton\n",
         "3.3.3"},
    };
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const std::string script = dir.Path("session" + std::to_string(i) + ".txt");
        std::ofstream(script) << sessions[i].script << "print ProjectForm.VersionEdit\n";
        sessions[i].pid = StartHeadless(layout.aliasesFile, script, script + ".out");
        ASSERT_GT(sessions[i].pid, 0);
    }
    std::this_thread::sleep_for(std::chrono::seconds(6));
    sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        int status = 0;
        ::waitpid(sessions[i].pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "session " << i;
        sessions[i].output = ReadWholeFile(dir.Path("session" + std::to_string(i) + ".txt.out"));
    }

    int stored = 0;
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.script + session.output);
        const std::string& out = session.output;
        if (StoredVersion(file, session) == session.value) {
            ++stored;
            continue;
        }
        const bool reported = out.find("The changes to '" + session.record + "' were not saved: ") != std::string::npos ||
                              out.find("The record '" + session.record + "' was changed or removed by another program") !=
                                  std::string::npos;
        EXPECT_TRUE(reported) << "not stored and not reported: " << session.value;
        EXPECT_NE(out.find("ProjectForm.VersionEdit = \"" + session.value + "\""), std::string::npos)
            << "the window kept the value";
    }
    EXPECT_GE(stored, 1) << "the project's version or the sub-project's was stored once the lock was free";
    for (const Session& session : sessions) {
        EXPECT_EQ(session.output.find("error: " + BusyDatabase(layout.projectDir)), std::string::npos)
            << session.output;
    }
}

}  // namespace
}  // namespace vt::test
