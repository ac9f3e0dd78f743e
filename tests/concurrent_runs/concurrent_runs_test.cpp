// Several copies of the real program, headless, over one project at once:
// pre-generation runs over one sub-project add each standard member once and
// keep every counter equal to its child rows, a code run beside them waits
// its turn, and no program fails at once on another one's lock.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "support/scratch_dir.h"
#include "support/sub_project_checks.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

// The first sub-project's objects pre-generated with only the standard
// members ticked; the questions the run asks after the script's end are
// cancelled, so the run goes through without a person.
const char* const kPreGenerate =
    "select ProjectForm.SelectListBox 0\n"
    "click ProjectForm.GenerateButton\n"
    "select CodeGenerationForm.PageControl1 \"Database Pre-Generation\"\n"
    "click CodeGenerationForm.SelectAllObjectsButton\n"
    "click CodeGenerationForm.BitBtn10\n"
    "click CodeGenerationForm.PreGenObjects\n"
    "click CodeGenerationForm.PreGenerateButton\n"
    "answer Yes\n";

const char* const kGenerateCode =
    "select ProjectForm.SelectListBox 0\n"
    "click ProjectForm.GenerateButton\n"
    "select CodeGenerationForm.PageControl1 \"Code Generation\"\n"
    "click CodeGenerationForm.SelectAllObjectsButton\n"
    "click CodeGenerationForm.CodeGenAllButton\n"
    "click CodeGenerationForm.GenerateCodeButton\n"
    "print CodeGenerationForm.CodeStatusListBox\n"
    "close CodeGenerationForm\n";

// A demo project whose first sub-project has 120 objects, and the programs
// started over it.
class DemoProject {
public:
    DemoProject() {
        dbtool::BuildDemo(dir_.Path(), 120);
        layout_ = dbtool::DemoLayoutOf(dir_.Path());
    }

    // Starts the program on a script; its output goes to a file of its own.
    pid_t Start(const char* script) {
        const std::string name = dir_.Path("run" + std::to_string(outputs_.size()));
        std::ofstream(name + ".vts") << script;
        outputs_.push_back(name + ".out");
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string program = VT_BINARY_DIR "/src/veltrane";
            const std::string scriptFile = name + ".vts";
            ::setenv("VELTRANE_ALIASES", layout_.aliasesFile.c_str(), 1);
            if (!std::freopen(outputs_.back().c_str(), "w", stdout)) ::_exit(126);
            ::dup2(STDOUT_FILENO, STDERR_FILENO);
            ::execl(program.c_str(), program.c_str(), "--headless", "--script", scriptFile.c_str(), nullptr);
            ::_exit(127);
        }
        return child;
    }

    std::string Output(std::size_t run) const {
        std::ifstream in(outputs_.at(run));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // How often a text stands in a program's output.
    int Count(std::size_t run, const std::string& text) const {
        const std::string output = Output(run);
        int count = 0;
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
        return count;
    }

    // No name doubled, no counter off, in the first sub-project.
    void ExpectSound() const {
        sqlite3* db = nullptr;
        const std::string file =
            layout_.databasesDir + "/" + layout_.subProjects.front() + "/" + data::kDatabaseFileName;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(DoubledNames(db), std::vector<std::string>{});
        EXPECT_EQ(CountersOff(db), std::set<std::string>{});
        sqlite3_close(db);
    }

private:
    ScratchDir dir_;
    dbtool::DemoLayout layout_;
    std::vector<std::string> outputs_;
};

// Waits for the programs; their exit codes.
std::vector<int> WaitAll(const std::vector<pid_t>& children) {
    std::vector<int> codes;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

// Every program ended well, and none showed an error (a bare lock error among them).
void ExpectCleanRuns(const DemoProject& project, const std::vector<int>& codes) {
    for (std::size_t run = 0; run < codes.size(); ++run) {
        EXPECT_EQ(codes[run], 0) << project.Output(run);
        EXPECT_EQ(project.Count(run, "error:"), 0) << project.Output(run);
    }
}

// Each standard member is announced ("Adding ...") by the program that adds
// it: three programs together announce as many as one program alone.
TEST(ConcurrentRuns, PreGenerationsOverOneSubProjectAddEachMemberOnce) {
    DemoProject alone;
    ExpectCleanRuns(alone, WaitAll({alone.Start(kPreGenerate)}));
    const int added = alone.Count(0, "message: Adding ");
    ASSERT_GT(added, 100);

    DemoProject shared;
    const std::vector<int> codes =
        WaitAll({shared.Start(kPreGenerate), shared.Start(kPreGenerate), shared.Start(kPreGenerate)});
    ExpectCleanRuns(shared, codes);
    int addedTogether = 0;
    for (std::size_t run = 0; run < codes.size(); ++run) addedTogether += shared.Count(run, "message: Adding ");
    EXPECT_EQ(addedTogether, added);
    shared.ExpectSound();
}

TEST(ConcurrentRuns, ACodeRunBesideAPreGenerationWaitsForItAndWritesEveryObject) {
    DemoProject project;
    ExpectCleanRuns(project, WaitAll({project.Start(kPreGenerate), project.Start(kGenerateCode)}));
    EXPECT_EQ(project.Count(1, "... Finished Generating files for 120 Object(s) ..."), 1) << project.Output(1);
    project.ExpectSound();
}

}  // namespace
}  // namespace vt::test
