// Saving writers' output: the status sentences, folder creation, the old file
// kept when a write fails, and names from records that would leave their folder.
#include "text/file_helpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"
#include "support/write_fault.h"

namespace vt::text {
namespace {

using test::FileSizeLimit;
using test::ScratchDir;
using test::WriteFault;

std::string Saved(const std::string& name) { return "the file '" + name + "' was saved successfully."; }
std::string Replaced(const std::string& name) {
    return "the file '" + name + "' was replaced successfully.";
}
std::string NotSaved(const std::string& name, const std::string& reason) {
    return "could not save the file '" + name + "': " + reason + ".";
}
const std::string kNotPlain = "Not a plain file name";
// A path of the tool's Windows form with Linux separators, for names that exist in no other case.
std::string Linux(const std::string& path) { return ReplaceAll(path, "\\", "/"); }

// The sentences name the file by the path it was written to on this machine.
TEST(SaveListToFile, SavesThenReplacesAndNamesTheFileAsWritten) {
    ScratchDir dir;
    const std::string name = dir.WindowsPath("Source\\Obj.H");
    EXPECT_EQ(SaveListToFile({"a", "", "b"}, name), Saved(dir.Path("Source/Obj.H")));
    EXPECT_EQ(dir.ReadFile("Source/Obj.H"), "a\r\n\r\nb\r\n");

    const std::string otherCase = dir.WindowsPath("SOURCE\\obj.h");
    EXPECT_EQ(SaveListToFile({"c"}, otherCase), Replaced(dir.Path("Source/Obj.H")));
    EXPECT_EQ(dir.ReadFile("Source/Obj.H"), "c\r\n");
    EXPECT_FALSE(dir.Exists("SOURCE"));
}

TEST(SaveListToFile, CreatesTheMissingFolderChainFirst) {
    ScratchDir dir;
    const std::string name = dir.WindowsPath("a\\b\\c.h");
    EXPECT_EQ(SaveListToFile({"x"}, name), Saved(dir.Path("a/b/c.h")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("a/b")));
    EXPECT_EQ(dir.ReadFile("a/b/c.h"), "x\r\n");
}

TEST(SaveListToFile, CreatesAMissingFolderInsideAnExistingOneOfAnotherCase) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path("Source"));
    const std::string name = dir.WindowsPath("SOURCE\\Win32\\Obj.H");
    EXPECT_EQ(SaveListToFile({"x"}, name), Saved(dir.Path("Source/Win32/Obj.H")));
    EXPECT_EQ(dir.ReadFile("Source/Win32/Obj.H"), "x\r\n");
    EXPECT_FALSE(dir.Exists("SOURCE"));
}

TEST(SaveListToFile, AFileInTheWayOfTheFolderIsAFailure) {
    ScratchDir dir;
    dir.WriteFile("a", "a file");
    const std::string name = dir.WindowsPath("a\\c.h");
    EXPECT_EQ(SaveListToFile({"x"}, name), NotSaved(dir.Path("a/c.h"), "Not a directory"));
    EXPECT_EQ(dir.ReadFile("a"), "a file");
}

TEST(SaveListToFile, AFailedWriteSaysSaveAndKeepsTheOldFile) {
    ScratchDir dir;
    dir.WriteFile("Obj.H", "old");
    const std::string name = dir.WindowsPath("Obj.H");
    std::string status;
    {
        FileSizeLimit limit(2);
        status = SaveListToFile({"new contents"}, name);
    }
    EXPECT_EQ(status, NotSaved(dir.Path("Obj.H"), "File too large"));
    EXPECT_EQ(dir.ReadFile("Obj.H"), "old");
}

TEST(SaveListToFile, AReadOnlyFileSaysSaveAndIsLeftAsItWas) {
    ScratchDir dir;
    dir.WriteFile("Obj.H", "old");
    std::filesystem::permissions(dir.Path("Obj.H"), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    const std::string name = dir.WindowsPath("Obj.H");
    EXPECT_EQ(SaveListToFile({"new"}, name), NotSaved(Linux(name), "Permission denied"));
    EXPECT_EQ(dir.ReadFile("Obj.H"), "old");
}

// What the system says stops the write, also where no real failure can be
// made here: a full disk, a refused write, a read-only file system.
TEST(SaveListToFile, AFailedWriteGivesTheSystemsReasonAndLeavesNoTrace) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {{ENOSPC, "No space left on device"}, {EACCES, "Permission denied"}, {EROFS, "Read-only file system"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        ScratchDir dir;
        dir.WriteFile("Source/Obj.H", "old");
        WriteFault fault(c.error);
        for (const std::string name : {"Obj.H", "New.H"}) {
            EXPECT_EQ(SaveListToFile({"new"}, dir.WindowsPath("Source\\" + name)),
                      NotSaved(dir.Path("Source/" + name), c.reason));
        }
        EXPECT_EQ(dir.ReadFile("Source/Obj.H"), "old");
        EXPECT_EQ(dir.Entries("Source"), std::vector<std::string>{"Obj.H"});
    }
}

// A run's report: of every file it was asked to save, those not saved, the
// folder that holds them all and the first one's reason. A run inside another
// counts for both; an empty memo is nothing to save and counts for none.
TEST(SaveTally, ReportsTheFilesNotSavedOfItsRunAndOfEveryRunInside) {
    ScratchDir dir;
    dir.WriteFile("Out/Help", "a file where a folder must be made");
    const auto file = [&](const std::string& name) { return dir.WindowsPath("Out\\" + name); };
    SaveListToFile({"x"}, file("Before.H"));  // outside any run: counted by none

    SaveTally run;
    SaveListToFile({"x"}, file("Source\\A.H"));
    SaveTextToFile("", file("Source\\Empty.H"));
    EXPECT_EQ(run.FailureReport(), std::nullopt);
    {
        SaveTally inner;
        SaveListToFile({"x"}, file("Help\\A.RTF"));
        SaveListToFile({"x"}, file("Help\\B.RTF"));
        EXPECT_EQ(inner.FailureReport(),
                  "2 of 2 files could not be saved in " + dir.Path("Out/Help") + ": Not a directory");
    }
    {
        WriteFault full(ENOSPC);
        SaveListToFile({"x"}, file("Source\\B.H"));
        SaveListToFolder({"x"}, Folder::Named(dir.WindowsPath("Out"), "a/b").Append("\\Source\\"), "C.H");
    }
    EXPECT_EQ(run.FailureReport(), "4 of 5 files could not be saved in " + dir.Path("Out") + ": Not a directory");
}

TEST(SaveTextToFile, SavesTheLinesOfTheText) {
    ScratchDir dir;
    const std::string name = dir.WindowsPath("Defns.h");
    EXPECT_EQ(SaveTextToFile("one\r\ntwo\n", name), Saved(dir.Path("Defns.h")));
    EXPECT_EQ(dir.ReadFile("Defns.h"), "one\r\ntwo\r\n");
}

TEST(SaveTextToFile, AnEmptyTextDeletesTheOldFileAndFails) {
    ScratchDir dir;
    dir.WriteFile("Defns.h", "old");
    const std::string name = dir.WindowsPath("defns.h");
    EXPECT_EQ(SaveTextToFile("", name), NotSaved(dir.Path("defns.h"), "Nothing to save"));
    EXPECT_FALSE(dir.Exists("Defns.h"));
    EXPECT_EQ(SaveTextToFile("", name), NotSaved(dir.Path("defns.h"), "Nothing to save"));
}

TEST(SaveHelpers, RefuseANameThatLeavesItsFolderAndTouchNothing) {
    ScratchDir dir;
    dir.WriteFile("Victim.H", "keep");
    dir.WriteFile("Out/Source/Obj.H", "keep");
    for (const std::string recordName : {"..\\..\\Victim", "../../Victim", "..\\Source\\Obj"}) {
        const std::string name = dir.WindowsPath("Out\\Source\\") + recordName + ".H";
        EXPECT_EQ(SaveListToFile({"x"}, name), NotSaved(Linux(name), kNotPlain)) << recordName;
        EXPECT_EQ(SaveTextToFile("x", name), NotSaved(Linux(name), kNotPlain)) << recordName;
        EXPECT_EQ(SaveTextToFile("", name), NotSaved(Linux(name), kNotPlain)) << recordName;
    }
    EXPECT_EQ(dir.ReadFile("Victim.H"), "keep");
    EXPECT_EQ(dir.ReadFile("Out/Source/Obj.H"), "keep");

    // Dots inside a name are not a way out.
    for (const std::string recordName : {"a..b", "..", "."}) {
        const std::string name = dir.WindowsPath("Out\\Source\\") + recordName + ".H";
        EXPECT_EQ(SaveListToFile({"x"}, name), Saved(Linux(name))) << recordName;
    }
}

// A record's name makes one file in the folder meant for it, or none: no
// sub-folder, no control character in a file name, no empty text deleting
// a file elsewhere.
TEST(SaveHelpers, RefuseARecordNameThatIsNoPlainFileNameAndTouchNothing) {
    ScratchDir dir;
    dir.WriteFile("Out/Source/a", "keep");
    const std::string folder = dir.WindowsPath("Out\\Source\\");
    for (const std::string name : {"a/b.CPP", "a\\b.CPP", "..", "red\x1b[31m.H", "tab\t.H", "line\nbreak.H", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SaveListToFolder({"x"}, folder, name), NotSaved(Linux(folder + name), kNotPlain));
        EXPECT_EQ(SaveTextToFolder("x", folder, name), NotSaved(Linux(folder + name), kNotPlain));
        EXPECT_EQ(SaveTextToFolder("", folder, name), NotSaved(Linux(folder + name), kNotPlain));
    }
    EXPECT_EQ(dir.Entries("Out"), (std::vector<std::string>{"Source", "Source/a"}));
    EXPECT_EQ(SaveListToFolder({"x"}, folder, "My Object.H"), Saved(Linux(folder + "My Object.H")));
}

TEST(ForceDirectoryPath, CreatesTheSameFoldersWithOrWithoutATrailingBackslash) {
    ScratchDir dir;
    const auto before = std::filesystem::current_path();
    EXPECT_TRUE(ForceDirectoryPath(dir.WindowsPath("a\\b\\")));
    EXPECT_TRUE(ForceDirectoryPath(dir.WindowsPath("A\\B")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("a/b")));
    EXPECT_FALSE(dir.Exists("A"));
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_FALSE(ForceDirectoryPath(""));
}

TEST(CopyFileTo, TakesTheDestinationFirstAndNeverOverwrites) {
    ScratchDir dir;
    dir.WriteFile("Res/Sub.RES", "icon");
    dir.WriteFile("Taken.RES", "old");
    EXPECT_TRUE(CopyFileTo(dir.WindowsPath("Copy.RES"), dir.WindowsPath("res\\sub.res"), true));
    EXPECT_EQ(dir.ReadFile("Copy.RES"), "icon");
    EXPECT_FALSE(CopyFileTo(dir.WindowsPath("Taken.RES"), dir.WindowsPath("Res\\Sub.RES"), true));
    EXPECT_FALSE(CopyFileTo(dir.WindowsPath("Taken.RES"), dir.WindowsPath("Res\\Sub.RES"), false));
    EXPECT_EQ(dir.ReadFile("Taken.RES"), "old");
    EXPECT_FALSE(CopyFileTo(dir.WindowsPath("New.RES"), dir.WindowsPath("Missing.RES"), true));
}

}  // namespace
}  // namespace vt::text
