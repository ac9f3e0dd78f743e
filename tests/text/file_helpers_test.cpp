// Saving writers' output: the status sentences, folder creation, the old file
// kept when a write fails, and names from records that would leave their folder.
#include "text/file_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

namespace vt::text {
namespace {

using test::FileSizeLimit;
using test::ScratchDir;

std::string Saved(const std::string& name) { return "the file '" + name + "' was saved successfully."; }
std::string Replaced(const std::string& name) {
    return "the file '" + name + "' was replaced successfully.";
}
std::string NotSaved(const std::string& name) { return "could not save the file '" + name + "'."; }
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
    EXPECT_EQ(SaveListToFile({"x"}, name), NotSaved(dir.Path("a/c.h")));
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
    EXPECT_EQ(status, NotSaved(dir.Path("Obj.H")));
    EXPECT_EQ(dir.ReadFile("Obj.H"), "old");
}

TEST(SaveListToFile, AReadOnlyFileSaysSaveAndIsLeftAsItWas) {
    ScratchDir dir;
    dir.WriteFile("Obj.H", "old");
    std::filesystem::permissions(dir.Path("Obj.H"), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    const std::string name = dir.WindowsPath("Obj.H");
    EXPECT_EQ(SaveListToFile({"new"}, name), NotSaved(Linux(name)));
    EXPECT_EQ(dir.ReadFile("Obj.H"), "old");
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
    EXPECT_EQ(SaveTextToFile("", name), NotSaved(dir.Path("defns.h")));
    EXPECT_FALSE(dir.Exists("Defns.h"));
    EXPECT_EQ(SaveTextToFile("", name), NotSaved(dir.Path("defns.h")));
}

TEST(SaveHelpers, RefuseANameThatLeavesItsFolderAndTouchNothing) {
    ScratchDir dir;
    dir.WriteFile("Victim.H", "keep");
    dir.WriteFile("Out/Source/Obj.H", "keep");
    for (const std::string recordName : {"..\\..\\Victim", "../../Victim", "..\\Source\\Obj"}) {
        const std::string name = dir.WindowsPath("Out\\Source\\") + recordName + ".H";
        EXPECT_EQ(SaveListToFile({"x"}, name), NotSaved(Linux(name))) << recordName;
        EXPECT_EQ(SaveTextToFile("x", name), NotSaved(Linux(name))) << recordName;
        EXPECT_EQ(SaveTextToFile("", name), NotSaved(Linux(name))) << recordName;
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
        EXPECT_EQ(SaveListToFolder({"x"}, folder, name), NotSaved(Linux(folder + name)));
        EXPECT_EQ(SaveTextToFolder("x", folder, name), NotSaved(Linux(folder + name)));
        EXPECT_EQ(SaveTextToFolder("", folder, name), NotSaved(Linux(folder + name)));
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
