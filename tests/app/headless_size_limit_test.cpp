// The program as a process under a file-size limit (`ulimit -f`) smaller than
// what it writes: a write past the limit is reported like any failed write,
// never by the system's SIGXFSZ ending the program. A pre-generation run whose
// log outgrows the limit stops as on a full disk and leaves the database
// sound; a code run names the files it could not save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/headless_demo.h"
#include "support/sub_project_checks.h"

namespace vt::test {
namespace {

// The pre-generation, its closing line printed.
const std::string kPreGenerate =
    kPreGenerateScript + "print CodeGenerationForm.PreGenStatusListBox\nclose CodeGenerationForm\n";

// More than the log's index (32 KiB) and the program's output, less than the
// log the demo's pre-generation writes (some 450 KiB).
constexpr rlim_t kBelowTheLog = 128 * 1024;
// Less than the demo's largest generated files (some 25 KiB).
constexpr rlim_t kBelowTheLargestFiles = 16 * 1024;

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection Open(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    return {db, &sqlite3_close};
}

class HeadlessSizeLimitTest : public HeadlessDemoTest {
protected:
    // Both databases are whole, and every counter of the sub-project equals its rows.
    void ExpectSound() {
        for (const std::string& file : {projectFile_, subProjectFile_}) {
            const Connection db = Open(file);
            EXPECT_EQ(ColumnOf(db.get(), "pragma integrity_check"), std::vector<std::string>{"ok"}) << file;
            if (file == subProjectFile_) {
                EXPECT_EQ(CountersOff(db.get()), std::set<std::string>{});
            }
        }
    }
};

TEST_F(HeadlessSizeLimitTest, ALogPastTheLimitStopsThePreGenerationAsAFullDiskDoes) {
    const HeadlessRun limited = Run(kPreGenerate, kBelowTheLog);
    const std::string failure =
        "The database '" + subProjectFile_ + "' could not be read or written: File too large.";
    EXPECT_EQ(limited.exitCode, 1) << limited.output;  // -1: ended by a signal
    EXPECT_NE(limited.output.find("error: " + failure + "\n"), std::string::npos) << limited.output;
    // The put-back of the object in hand meets the limit too, as it would a full disk.
    EXPECT_NE(limited.output.find("... Pre-Generation stopped: " + failure), std::string::npos) << limited.output;
    ExpectSound();

    const HeadlessRun rerun = Run(kPreGenerate);
    EXPECT_EQ(rerun.exitCode, 0) << rerun.output;
    EXPECT_EQ(rerun.output.find("error:"), std::string::npos) << rerun.output;
    EXPECT_NE(rerun.output.find("... Finished Pre-Generating.\n"), std::string::npos) << rerun.output;
    ExpectSound();
}

// Another program keeps the databases open, and with them their logs' index
// as large as it needs to be, so the code run reads them under a limit below
// that index's size and meets the limit only in the files it writes.
TEST_F(HeadlessSizeLimitTest, AFilePastTheLimitIsNotSavedAndNamed) {
    const Connection project = Open(projectFile_);
    const Connection subProject = Open(subProjectFile_);
    for (sqlite3* db : {project.get(), subProject.get()}) {
        ASSERT_EQ(sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const std::string folder = layout_.outputDir + "/source/" + layout_.subProjects.front() + "/Source";
    const HeadlessRun limited = Run(kGenerateCodeScript, kBelowTheLargestFiles);
    EXPECT_EQ(limited.exitCode, 1) << limited.output;
    EXPECT_NE(limited.output.find("could not save the file '" + folder + "/"), std::string::npos) << limited.output;
    EXPECT_NE(limited.output.find("': File too large.\n"), std::string::npos) << limited.output;
    EXPECT_NE(limited.output.find(" files could not be saved in " + folder + ": File too large\n"),
              std::string::npos)
        << limited.output;
}

}  // namespace
}  // namespace vt::test
