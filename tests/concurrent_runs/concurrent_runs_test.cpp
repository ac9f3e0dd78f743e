// Several copies of the real program, headless, over one project at once:
// pre-generation runs over one sub-project add each standard member once and
// keep every counter equal to its child rows, a code run beside them waits
// its turn, and no program fails at once on another one's lock. A program
// killed inside an object leaves every counter equal to its rows, and the
// object editor's own pre-generation waits for another program's run; a
// create or rename it refuses stores nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/exclusive_run.h"
#include "support/database_dump.h"
#include "support/headless_demo.h"
#include "support/scratch_dir.h"
#include "support/sub_project_checks.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

const std::string& kPreGenerate = kPreGenerateScript;

// The object editor's own pre-generation of its first two objects, with
// the standard members ticked in the generation window.
const char* const kEditorPreGenerate =
    "select ProjectForm.SelectListBox 0\n"
    "click ProjectForm.GenerateButton\n"
    "select CodeGenerationForm.PageControl1 \"Database Pre-Generation\"\n"
    "click CodeGenerationForm.BitBtn10\n"
    "click CodeGenerationForm.PreGenObjects\n"
    "close CodeGenerationForm\n"
    "click ProjectForm.ObjectsButton\n"
    "select ObjectsForm.SelectListBox 0\n"
    "click ObjectsForm.PreGenerateButton\n"
    "select ObjectsForm.SelectListBox 1\n"
    "click ObjectsForm.PreGenerateButton\n"
    "close ObjectsForm\n";

// In the object editor: Create, twice, then the first object renamed, and
// the name edit shown once the rename has been refused.
const char* const kEditorCreateAndRename =
    "select ProjectForm.SelectListBox 0\n"
    "click ProjectForm.ObjectsButton\n"
    "click ObjectsForm.CreateButton\n"
    "click ObjectsForm.CreateButton\n"
    "select ObjectsForm.SelectListBox 0\n"
    "focus ObjectsForm.NameEdit\n"
    "type ObjectsForm.NameEdit TRenamedObject\n"
    "focus ObjectsForm.CloseButton\n"
    "print ObjectsForm.NameEdit\n"
    "close ObjectsForm\n";

// A demo project whose first sub-project has 120 objects, and the programs
// started over it.
class DemoProject {
public:
    DemoProject() {
        dbtool::BuildDemo(dir_.Path(), 120);
        layout_ = dbtool::DemoLayoutOf(dir_.Path());
    }

    // Starts the program on a script; its output goes to a file of its own.
    pid_t Start(const std::string& script) {
        const std::string name = ScriptFile(script);
        outputs_.push_back(name + ".out");
        const pid_t child = ::fork();
        if (child == 0) {
            if (!std::freopen(outputs_.back().c_str(), "w", stdout)) ::_exit(126);
            ::dup2(STDOUT_FILENO, STDERR_FILENO);
            Exec(name + ".vts");
        }
        return child;
    }

    // Runs the program on a script with its output on a terminal, which it
    // writes line by line, and kills it (SIGKILL) as soon as it has told of
    // its `notices`th insertion ("Adding ..."), which it committed before
    // telling. The number of notices read by then (more when several came at once).
    int KillAfterNotices(const std::string& script, int notices) {
        const std::string name = ScriptFile(script);
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) return -1;
        const std::string side = ::ptsname(terminal);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            const int output = ::open(side.c_str(), O_RDWR);
            if (output < 0) ::_exit(126);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
            Exec(name + ".vts");
        }
        const std::string notice = "message: Adding ";
        std::string output;
        int told = 0;
        char buffer[4096];
        for (ssize_t n; told < notices && (n = ::read(terminal, buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(n));
            told = 0;
            for (auto at = output.find(notice); at != std::string::npos; at = output.find(notice, at + 1)) ++told;
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(terminal);
        return told;
    }

    std::string Root() const { return dir_.Path(); }

    // The first sub-project's database file.
    std::string SubProjectFile() const { return SubProjectFolder() + "/" + data::kDatabaseFileName; }
    std::string SubProjectFolder() const { return layout_.databasesDir + "/" + layout_.subProjects.front(); }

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
        ASSERT_EQ(sqlite3_open_v2(SubProjectFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(DoubledNames(db), std::vector<std::string>{});
        EXPECT_EQ(CountersOff(db), std::set<std::string>{});
        sqlite3_close(db);
    }

private:
    // Writes the script into a file of its own; the name without ".vts".
    std::string ScriptFile(const std::string& script) {
        const std::string name = dir_.Path("run" + std::to_string(scripts_++));
        std::ofstream(name + ".vts") << script;
        return name;
    }

    // In a child process: becomes the program on the script.
    [[noreturn]] void Exec(const std::string& scriptFile) const {
        const std::string program = VT_BINARY_DIR "/src/veltrane";
        ::setenv("VELTRANE_ALIASES", layout_.aliasesFile.c_str(), 1);
        ::execl(program.c_str(), program.c_str(), "--headless", "--script", scriptFile.c_str(), nullptr);
        ::_exit(127);
    }

    ScratchDir dir_;
    dbtool::DemoLayout layout_;
    std::vector<std::string> outputs_;
    int scripts_ = 0;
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
    ExpectCleanRuns(project, WaitAll({project.Start(kPreGenerate), project.Start(kGenerateCodeScript)}));
    EXPECT_EQ(project.Count(1, "... Finished Generating files for 120 Object(s) ..."), 1) << project.Output(1);
    project.ExpectSound();
}

// A program killed right after the commit of a standard member, inside its
// object, at the first insertion, in the first objects, and further on: the
// counters it committed count the rows it committed, and a run afterwards
// finishes the work with every counter still true.
TEST(ConcurrentRuns, AProgramKilledInsideAnObjectLeavesEveryCounterEqualToItsRows) {
    for (const int notices : {1, 4, 31}) {
        SCOPED_TRACE("killed after notice " + std::to_string(notices));
        DemoProject project;
        ASSERT_GE(project.KillAfterNotices(kPreGenerate, notices), notices);
        project.ExpectSound();
        ExpectCleanRuns(project, WaitAll({project.Start(kPreGenerate)}));
        project.ExpectSound();
    }
}

// The object editor's Pre-Generate takes the run lock: while another
// program's run holds it, the editor waits and is then refused, adding
// nothing; once the run has ended it adds the standard members.
TEST(ConcurrentRuns, TheObjectEditorsPreGenerationWaitsForAnotherProgramsRun) {
    DemoProject project;
    const std::string folder = project.SubProjectFolder();
    {
        data::Database other{"Other"};
        other.SetDirectory(folder);
        other.Open();
        const data::ExclusiveRun run(&other);
        ASSERT_EQ(WaitAll({project.Start(kEditorPreGenerate)}), std::vector<int>{1});
    }
    EXPECT_EQ(project.Count(0, "error: Another program is running over the database in '" + folder +
                                   "': try again when it has finished."),
              2)
        << project.Output(0);
    EXPECT_EQ(project.Count(0, "message: Adding "), 0) << project.Output(0);

    EXPECT_EQ(WaitAll({project.Start(kEditorPreGenerate)}), std::vector<int>{0});
    EXPECT_EQ(project.Count(1, "error:"), 0) << project.Output(1);
    EXPECT_GT(project.Count(1, "message: Adding "), 0) << project.Output(1);
    project.ExpectSound();
}

// Another program holding the sub-project database's write lock through a
// whole pre-generation run: the run cannot begin; its error is shown, no
// window of the run stays shown, and Edit Objects opens and closes the
// object editor afterwards. Nothing was stored.
TEST(ConcurrentRuns, APreGenerationUnderAnotherProgramsWriteLockLeavesNoWindowShown) {
    DemoProject project;
    const std::vector<std::string> before = DumpDatabases(project.Root());
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(project.SubProjectFile().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(WaitAll({project.Start("select ProjectForm.SelectListBox 0\n"
                                         "click ProjectForm.GenerateButton\n"
                                         "select CodeGenerationForm.SelectObjectsListBox 0\n"
                                         "select CodeGenerationForm.PageControl1 \"Database Pre-Generation\"\n"
                                         "click CodeGenerationForm.PreGenerateButton\n"
                                         "answer Yes\n"
                                         "print CodeGenerationForm.PreGenStatusListBox\n"
                                         "select CodeGenerationForm.PageControl1 \"Database Status\"\n"
                                         "click CodeGenerationForm.EditButton\n"
                                         "key ObjectsForm Alt+X\n"
                                         "close CodeGenerationForm\n")}),
                  std::vector<int>{1})
            << "the run's error was shown";
        sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    const std::string busy = "The database '" + project.SubProjectFile() + "' is busy: another program is writing to it";
    EXPECT_EQ(project.Count(0, "error: " + busy), 1) << project.Output(0);
    EXPECT_EQ(project.Count(0, "... Pre-Generation stopped: " + busy), 1) << project.Output(0);
    EXPECT_EQ(project.Count(0, "error:"), 1) << project.Output(0);
    EXPECT_EQ(project.Count(0, "closed ObjectsForm -> OK\nclosed CodeGenerationForm -> Cancel\n"), 1)
        << project.Output(0);
    EXPECT_EQ(project.Count(0, "line "), 0) << project.Output(0);
    EXPECT_EQ(DumpDatabases(project.Root()), before);
    project.ExpectSound();
}

// Another program holding the run lock of the sub-project's folder while it
// lives: this test's own process, or the system's flock(1) run as the user
// "nobody" through setpriv.
class LockHolder {
public:
    virtual ~LockHolder() = default;
};

class OwnRun : public LockHolder {
public:
    explicit OwnRun(const std::string& folder) {
        db_.SetDirectory(folder);
        db_.Open();
        run_.emplace(&db_);
    }

private:
    data::Database db_{"Other"};
    std::optional<data::ExclusiveRun> run_;
};

class NobodysFlock : public LockHolder {
public:
    // `folder` lies below `root`, a folder of the test's own.
    NobodysFlock(const std::string& folder, const std::filesystem::path& root) {
        // The lock file as a run of this user leaves it, readable by everyone,
        // on a path "nobody" may walk.
        { OwnRun made(folder); }
        for (std::filesystem::path at = folder;; at = at.parent_path()) {
            std::filesystem::permissions(at, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
            if (at == root || !at.has_relative_path()) break;
        }
        int input[2], output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            for (const int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
            const std::string lock = folder + "/" + data::kRunLockFileName;
            ::execlp("setpriv", "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "flock",
                     lock.c_str(), "sh", "-c", "id -un; cat", nullptr);
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        toHolder_ = input[1];
        // flock(1) runs its command once it holds the lock.
        char said[64] = {};
        const ssize_t n = ::read(output[0], said, sizeof said - 1);
        ::close(output[0]);
        holding_ = n > 0 && std::string(said, static_cast<std::size_t>(n)) == "nobody\n";
    }
    ~NobodysFlock() override {
        ::close(toHolder_);  // cat ends, and flock(1) with it
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    bool Holding() const { return holding_; }

private:
    pid_t child_ = -1;
    int toHolder_ = -1;
    bool holding_ = false;
};

enum class Holder { ThisUser, Nobody };

class RefusedEditorRun : public ::testing::TestWithParam<Holder> {};

// While another program's run holds the lock, the object editor's Create
// (tried twice) and a rename, which pre-generate, wait and are refused, and
// store nothing: no empty object, no new name; the name edit keeps the typed
// name, and closing the editor does not store it without its pre-generation.
TEST_P(RefusedEditorRun, ACreateOrRenameRefusedByAnotherProgramsRunStoresNothing) {
    if (GetParam() == Holder::Nobody && ::geteuid() != 0) GTEST_SKIP() << "acting the user 'nobody' needs root";
    DemoProject project;
    const std::string folder = project.SubProjectFolder();
    const std::vector<std::string> before = DumpDatabases(project.Root());
    {
        std::unique_ptr<LockHolder> holder;
        if (GetParam() == Holder::ThisUser) {
            holder = std::make_unique<OwnRun>(folder);
        } else {
            auto nobodys = std::make_unique<NobodysFlock>(folder, project.Root());
            ASSERT_TRUE(nobodys->Holding());
            holder = std::move(nobodys);
        }
        WaitAll({project.Start(kEditorCreateAndRename)});
    }
    EXPECT_EQ(project.Count(0, "error: Another program is running over the database in '" + folder +
                                   "': try again when it has finished."),
              3)
        << project.Output(0);
    EXPECT_EQ(project.Count(0, "ObjectsForm.NameEdit = \"TRenamedObject\""), 1) << project.Output(0);
    EXPECT_EQ(project.Count(0, "message: Adding "), 0) << project.Output(0);
    EXPECT_EQ(Differences(before, DumpDatabases(project.Root())), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Holders, RefusedEditorRun, ::testing::Values(Holder::ThisUser, Holder::Nobody),
                         [](const auto& info) { return info.param == Holder::ThisUser ? "ThisUser" : "Nobody"; });

}  // namespace
}  // namespace vt::test
