// The file-system boundary: Windows path texts onto a Linux tree, found
// whatever their letter case, written so that a failed write keeps the old file.
#include "platform/fs/paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"
#include "support/write_fault.h"

namespace vt::fs {
namespace {

using test::FileSizeLimit;
using test::ScratchDir;

// Each part of the path is matched against the names in the existing folder, ignoring case. An
// exact name wins; otherwise the first match in byte order is taken, so "A.h" picks "A.H" over
// "a.h", because 'A' sorts before 'a'.
TEST(ToLinuxPath, TurnsBackslashesIntoSlashesAndFindsExistingNamesWhateverTheirCase) {
    ScratchDir dir;
    dir.WriteFile("Source/Obj.H", "");
    dir.WriteFile("Both/a.h", "");
    dir.WriteFile("Both/A.H", "");
    struct Case {
        std::string written, expected;
    } cases[] = {
        {"SOURCE\\obj.h", "Source/Obj.H"},
        {"source\\OBJ.H", "Source/Obj.H"},
        {"SOURCE\\New\\x.h", "Source/New/x.h"},  // missing parts stay as written
        {"nowhere\\SOURCE", "nowhere/SOURCE"},    // nothing below a missing part is looked up
        {"Both\\a.h", "Both/a.h"},                // an exact name wins
        {"Both\\A.h", "Both/A.H"},                // several matches: the first in byte order
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLinuxPath(dir.WindowsPath(c.written)), dir.Path(c.expected)) << c.written;
    }
    // A trailing backslash becomes a trailing slash, and the empty text stays empty; neither needs
    // any folder to exist.
    EXPECT_EQ(ToLinuxPath("no\\such\\dir\\"), "no/such/dir/");
    EXPECT_EQ(ToLinuxPath(""), "");
}

// Folder listings are kept between look-ups; every change, ours or another
// program's, must show in the next look-up.
TEST(ToLinuxPath, SeesEveryChangeOfAFolderItHasRead) {
    ScratchDir dir;
    dir.WriteFile("Out/keep.h", "");
    const auto resolve = [&](const std::string& name) { return ToLinuxPath(dir.WindowsPath("out\\" + name)); };
    // This first look-up reads Out and keeps its listing before any of the files below exist.
    EXPECT_EQ(resolve("NEW.H"), dir.Path("Out/NEW.H"));  // read and kept

    // Files written through WriteLinesCRLF or copied with CopyFileNoOverwrite must show in the
    // next look-up, even though Out's listing was already kept.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WriteLinesCRLF(dir.WindowsPath("Out\\File" + std::to_string(i) + ".H"), {"x"}));
    }
    EXPECT_EQ(resolve("file1.h"), dir.Path("Out/File1.H"));
    ASSERT_TRUE(CopyFileNoOverwrite(dir.WindowsPath("Out\\File0.H"), dir.WindowsPath("Out\\Copy.H")));
    EXPECT_EQ(resolve("COPY.h"), dir.Path("Out/Copy.H"));

    // Once File2.H is deleted, the look-up no longer finds it and returns the name as written.
    EXPECT_TRUE(DeleteFile(dir.WindowsPath("out\\file2.h")));
    EXPECT_EQ(resolve("FILE2.H"), dir.Path("Out/FILE2.H"));

    // Another program's change shows by the folder's time stamps, which the
    // file system keeps to its clock's tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // WriteFile goes around the path functions, so only Out's changed time stamp can make this
    // file show.
    dir.WriteFile("Out/Other.H", "");
    EXPECT_EQ(resolve("other.h"), dir.Path("Out/Other.H"));
}

// FileExists is true only for files and DirectoryExists only for folders, both found whatever the
// case. DeleteFile refuses a folder and returns false for a file that is already gone.
TEST(FileAndDirectoryTests, TellFilesFromFolders) {
    ScratchDir dir;
    dir.WriteFile("Sub/File.txt", "x");
    EXPECT_TRUE(FileExists(dir.WindowsPath("sub\\FILE.TXT")));
    EXPECT_FALSE(FileExists(dir.WindowsPath("sub")));
    EXPECT_TRUE(DirectoryExists(dir.WindowsPath("SUB")));
    EXPECT_FALSE(DirectoryExists(dir.WindowsPath("sub\\file.txt")));
    EXPECT_FALSE(DirectoryExists(""));

    EXPECT_FALSE(DeleteFile(dir.WindowsPath("sub")));
    EXPECT_TRUE(dir.Exists("Sub"));
    EXPECT_TRUE(DeleteFile(dir.WindowsPath("sub\\file.txt")));
    EXPECT_FALSE(dir.Exists("Sub/File.txt"));
    EXPECT_FALSE(DeleteFile(dir.WindowsPath("sub\\file.txt")));
}

// Writing OUT reuses the existing Out and creates only a and b under it. Calling again with other
// cases succeeds on the chain that now exists.
TEST(ForceDirectories, CreatesTheWholeChainWithoutChangingTheCurrentDirectory) {
    ScratchDir dir;
    dir.WriteFile("Out/readme", "");
    const auto before = std::filesystem::current_path();

    EXPECT_TRUE(ForceDirectories(dir.WindowsPath("OUT\\a\\b\\")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("Out/a/b")));
    EXPECT_FALSE(dir.Exists("OUT"));  // the existing folder was used, not a second one
    EXPECT_TRUE(ForceDirectories(dir.WindowsPath("out\\A\\B")));
    EXPECT_EQ(std::filesystem::current_path(), before);

    // The result carries the error number in .error. A file where a folder is needed gives
    // ENOTDIR, whether it is a middle part or the last part, and the empty path fails.
    EXPECT_EQ(ForceDirectories(dir.WindowsPath("out\\readme\\c")).error, ENOTDIR);  // a file in the way
    EXPECT_EQ(ForceDirectories(dir.WindowsPath("out\\readme")).error, ENOTDIR);
    EXPECT_FALSE(ForceDirectories(""));
}

// The copy keeps embedded zero bytes. An existing target, in any case, or a missing source gives
// false and leaves no file behind.
TEST(CopyFileNoOverwrite, CopiesOnlyOntoAFreeName) {
    ScratchDir dir;
    dir.WriteFile("from.ico", std::string("icon\0bytes", 10));
    dir.WriteFile("taken.ico", "old");

    EXPECT_TRUE(CopyFileNoOverwrite(dir.WindowsPath("FROM.ICO"), dir.WindowsPath("to.ico")));
    EXPECT_EQ(dir.ReadFile("to.ico"), std::string("icon\0bytes", 10));

    EXPECT_FALSE(CopyFileNoOverwrite(dir.WindowsPath("from.ico"), dir.WindowsPath("TAKEN.ICO")));
    EXPECT_EQ(dir.ReadFile("taken.ico"), "old");
    EXPECT_FALSE(CopyFileNoOverwrite(dir.WindowsPath("missing.ico"), dir.WindowsPath("new.ico")));
    EXPECT_FALSE(dir.Exists("new.ico"));
}

// Everything in the folder, so a test sees temporary files left behind.
std::vector<std::string> Entries(const ScratchDir& dir) {
    // Unlike ListFiles, this shows every name, including the writer's temporaries, sorted so the
    // results compare as lists.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every line, the last included, ends with CR LF, and an empty list gives an empty file. A missing
// folder gives ENOENT, a file used as a folder gives ENOTDIR, and a folder as the target gives
// EISDIR; none of these leaves a temporary.
TEST(WriteLinesCRLF, EndsEveryLineWithCrLfAndReplacesTheExistingFile) {
    ScratchDir dir;
    dir.WriteFile("Obj.H", "old");
    ASSERT_TRUE(WriteLinesCRLF(dir.WindowsPath("obj.h"), {"a", "", "b"}));
    EXPECT_EQ(dir.ReadFile("Obj.H"), "a\r\n\r\nb\r\n");
    ASSERT_TRUE(WriteLinesCRLF(dir.WindowsPath("empty.h"), {}));
    EXPECT_EQ(dir.ReadFile("empty.h"), "");
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"Obj.H", "empty.h"}));

    EXPECT_EQ(WriteLinesCRLF(dir.WindowsPath("missing\\x.h"), {"a"}).error, ENOENT);
    EXPECT_EQ(WriteLinesCRLF(dir.WindowsPath("Obj.H\\x.h"), {"a"}).error, ENOTDIR);
    EXPECT_EQ(WriteLinesCRLF(dir.Path(), {"a"}).error, EISDIR);  // a folder is not replaced
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"Obj.H", "empty.h"}));
}

TEST(WriteLinesCRLF, AFailedWriteLeavesTheOldFileAsItWas) {
    ScratchDir dir;
    dir.WriteFile("Obj.H", "old contents");
    {
        // A four-byte file size limit makes writing the new contents fail with EFBIG. The old file
        // keeps its contents, and no temporary stays.
        FileSizeLimit limit(4);
        EXPECT_EQ(WriteLinesCRLF(dir.WindowsPath("Obj.H"), {"a line longer than the limit"}).error, EFBIG);
    }
    EXPECT_EQ(dir.ReadFile("Obj.H"), "old contents");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"Obj.H"});
}

// An injected error stops the write after its temporary was made: the old
// file stays, the temporary goes, only the files the fault picks fail.
TEST(WriteLinesCRLF, AnInjectedErrorFailsThePickedWritesLikeARealOne) {
    ScratchDir dir;
    dir.WriteFile("Obj.H", "old");
    {
        // The predicate receives the target path, so only names ending in ".H" fail: Obj.CPP is
        // written while Obj.H and New.H are refused. Once the fault goes out of scope, New.H
        // writes normally.
        test::WriteFault full(ENOSPC, [](const std::string& path) { return path.ends_with(".H"); });
        EXPECT_EQ(WriteLinesCRLF(dir.WindowsPath("Obj.H"), {"new"}).error, ENOSPC);
        EXPECT_EQ(WriteLinesCRLF(dir.WindowsPath("New.H"), {"new"}).error, ENOSPC);
        EXPECT_TRUE(WriteLinesCRLF(dir.WindowsPath("Obj.CPP"), {"new"}));
    }
    EXPECT_TRUE(WriteLinesCRLF(dir.WindowsPath("New.H"), {"new"}));
    EXPECT_EQ(dir.ReadFile("Obj.H"), "old");
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"New.H", "Obj.CPP", "Obj.H"}));
}

// Why a path is not there, in the system's words that the messages quote.
TEST(LookUpError, TellsAMissingPathFromALinkLoopAndNamesTheErrorsInWords) {
    ScratchDir dir;
    dir.WriteFile("file", "");
    // A link pointing at itself gives ELOOP, a path through a file gives ENOTDIR, and an existing
    // file gives 0 with no words to compare.
    std::filesystem::create_symlink(dir.Path("loop"), dir.Path("loop"));
    const struct {
        std::string path;
        int error;
        const char* words;
    } cases[] = {
        {dir.Path("file"), 0, nullptr},
        {dir.Path("missing"), ENOENT, "No such file or directory"},
        {dir.Path("loop"), ELOOP, "Too many levels of symbolic links"},
        {dir.Path("file/x"), ENOTDIR, "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LookUpError(c.path), c.error);
        if (c.words) {
            EXPECT_EQ(ErrorText(c.error), c.words);
        }
    }
    EXPECT_EQ(ErrorText(ENOSPC), "No space left on device");
    EXPECT_EQ(ErrorText(EACCES), "Permission denied");
}

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits, so the result compares directly with chmod's modes.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// A file marked read-only for everyone is left alone, also when the tool runs
// as root; any other file is replaced and keeps its mode.
TEST(WriteLinesCRLF, RefusesAReadOnlyFileAndKeepsTheModeOfAReplacedOne) {
    // Modes with no write bit for anyone (0444, 0400) are refused with EACCES. Every other mode
    // listed is replaced and keeps exactly its mode; for example, 0755 stays 0755.
    struct Case {
        mode_t mode;
        bool replaced;
    } cases[] = {{0444, false}, {0400, false}, {0644, true}, {0600, true}, {0755, true}, {0640, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        ScratchDir dir;
        dir.WriteFile("Obj.H", "old");
        ::chmod(dir.Path("Obj.H").c_str(), c.mode);
        EXPECT_EQ(WriteLinesCRLF(dir.WindowsPath("Obj.H"), {"new"}).error, c.replaced ? 0 : EACCES);
        EXPECT_EQ(dir.ReadFile("Obj.H"), c.replaced ? "new\r\n" : "old");
        EXPECT_EQ(ModeOf(dir.Path("Obj.H")), c.mode);
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"Obj.H"});
    }
}

// The id of a process that has ended.
pid_t EndedProcess() {
    // The child exits at once and the parent reaps it with waitpid, so the returned id belongs to
    // no running process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(WriteLinesCRLF, RemovesTheTemporariesOfEndedWritersAndListingsNeverShowTemporaries) {
    ScratchDir dir;
    // Temporaries are named ".vt-" process id "-" number ".tmp": dead carries an ended process's
    // id and live carries this process's id. ".vt-1x-2.tmp" has no plain number as its id and
    // "a.tmp" lacks the prefix, so both count as ordinary files.
    const std::string dead = ".vt-" + std::to_string(EndedProcess()) + "-7.tmp";
    const std::string live = ".vt-" + std::to_string(::getpid()) + "-999999.tmp";
    for (const std::string& name : {dead, live, std::string(".vt-1x-2.tmp"), std::string("a.tmp")})
        dir.WriteFile(name, "partial");
    // ListFiles leaves out the two well-formed temporaries even when the mask matches them, and
    // keeps the malformed one.
    EXPECT_EQ(ListFiles(dir.Path(), "*.*"), (std::vector<std::string>{".vt-1x-2.tmp", "a.tmp"}));
    EXPECT_EQ(ListFiles(dir.Path(), ".vt-*"), std::vector<std::string>{".vt-1x-2.tmp"});

    // A write sweeps away the temporaries of ended processes only. The live one and the two
    // ordinary files stay.
    ASSERT_TRUE(WriteLinesCRLF(dir.WindowsPath("Obj.H"), {"a"}));
    EXPECT_FALSE(dir.Exists(dead));
    EXPECT_TRUE(dir.Exists(live)) << "a running writer's temporary stays";
    std::vector<std::string> left{live, ".vt-1x-2.tmp", "Obj.H", "a.tmp"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Entries(dir), left);
}

TEST(IsSafeFileName, RefusesNamesThatLeaveTheirFolder) {
    // Inner dots, a leading dot and spaces are allowed. The empty name, "." and "..", either
    // separator, NUL and control characters such as tab, newline, CR, ESC and DEL are refused.
    for (const std::string name : {"Obj.H", "a..b", ".hidden", "My Object"})
        EXPECT_TRUE(IsSafeFileName(name)) << name;
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", "..\\x", std::string("a\0b", 3),
                                                            "a\tb", "line\nbreak", "\x1b[31mred", "a\rb", "del\x7f"})
        EXPECT_FALSE(IsSafeFileName(name)) << name;
}

// Masks match ignoring case. "*.*" also takes "readme", which has no dot; "?" takes exactly one
// character, so "?.db*" matches b.DB and x.dbx but not Props.Db. Folders are skipped even when
// they match, a missing folder gives an empty list, and names come in byte order, uppercase first.
TEST(ListFiles, MatchesTheMaskWhateverTheCaseAndSkipsFolders) {
    ScratchDir dir;
    for (const char* name : {"objects.db", "Props.Db", "x.dbx", "readme", "b.DB"})
        dir.WriteFile(name, "");
    std::filesystem::create_directories(dir.Path("folder.db"));
    std::filesystem::create_directories(dir.Path("Sub"));

    using Names = std::vector<std::string>;
    EXPECT_EQ(ListFiles(dir.Path(), "*.DB"), (Names{"Props.Db", "b.DB", "objects.db"}));
    EXPECT_EQ(ListFiles(dir.Path(), "*.*"),
              (Names{"Props.Db", "b.DB", "objects.db", "readme", "x.dbx"}));
    EXPECT_EQ(ListFiles(dir.Path(), "?.db*"), (Names{"b.DB", "x.dbx"}));
    EXPECT_EQ(ListFiles(dir.Path(), "READ*"), (Names{"readme"}));
    EXPECT_EQ(ListFiles(dir.Path("missing"), "*.*"), Names{});
    EXPECT_EQ(ListDirectories(dir.Path()), (Names{"Sub", "folder.db"}));
}

}  // namespace
}  // namespace vt::fs
