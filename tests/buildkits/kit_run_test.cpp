// The kit writers' run: the heading and one status line per output in order,
// saves that report replaced files on a second run, the resource copy that
// never overwrites, and a Source_Directory that cannot be written.
#include <gtest/gtest.h>

#include "buildkits/build_kit.h"
#include "platform/fs/paths.h"
#include "kit_support.h"

namespace vt::buildkits {
namespace {

using text::StringList;

// The names each version's kit gives its make file and source, as written under ZLib\Build\BCBn
// and named in the status lines.
struct KitNames {
    int version;
    const char* makeFile;
    const char* source;
};

// Versions 1, 3, 4 and 5; only version 1 names its files ZLib_Build.MAK and ZLib_Build.CPP.
constexpr KitNames kKits[] = {
    {1, "ZLib_Build.MAK", "ZLib_Build.CPP"},
    {3, "ZLib.BPK", "ZLib.CPP"},
    {4, "ZLib.BPK", "ZLib.CPP"},
    {5, "ZLib.BPK", "ZLib.CPP"},
};

class KitRunTest : public KitTest, public ::testing::WithParamInterface<KitNames> {
protected:
    std::string Tag() const { return "BCB" + std::to_string(GetParam().version); }

    // The ten lines of one run, each file reported as saved or as replaced.
    StringList ExpectedStatus(bool replaced, const std::string& resourceLine) const {
        // Picks the sentence for one file, so a single list serves both a first run and a rerun.
        const auto report = [&](const std::string& relative) {
            return replaced ? Replaced(relative) : Saved(relative);
        };
        // Backslashed as the tool writes it; Saved and Replaced turn it into this machine's
        // slashed path under Source_Directory.
        const std::string kit = "ZLib\\Build\\" + Tag() + "\\";
        // The heading, then the make file and source, the resource copy, the two shared Build
        // folder files and the kit's four own files: ten lines in all.
        return {"Generating " + Tag() + " Build Projects",
                report(kit + GetParam().makeFile),
                report(kit + GetParam().source),
                resourceLine,
                report("ZLib\\Build\\Build_ALL.BAT"),
                report("ZLib\\Build\\Readme.TXT"),
                report(kit + "Build.BAT"),
                report(kit + "Before_Build.BAT"),
                report(kit + "After_Build.BAT"),
                report(kit + "Readme.TXT")};
    }
    std::string CopiedOk() const { return Tag() + " version of ZLib.RES Copied OK"; }
    std::string CopyError() const { return Tag() + " version of ZLib .RES Copy ERROR"; }
    // Raw bytes, so the copied resource is compared exactly, without the Source_Directory
    // substitution Read makes.
    std::string Copy() const { return ReadRaw("ZLib/Build/" + Tag() + "/ZLib.RES"); }
};

TEST_P(KitRunTest, ReportsEveryOutputInOrderAndCopiesThePreparedResource) {
    // Writes the file the kit copies from, under Veltrane/RES files/BCBn.
    PrepareResource(GetParam().version, "prepared");
    GenerateBuildKit(demo.run, GetParam().version, false);

    EXPECT_EQ(demo.Status, ExpectedStatus(false, CopiedOk()));
    // Progress gets only the heading, not the per-file lines.
    EXPECT_EQ(demo.Progress, StringList{"Generating " + Tag() + " Build Projects"});
    EXPECT_TRUE(demo.Messages.empty());
    EXPECT_EQ(Copy(), "prepared");
}

TEST_P(KitRunTest, ASecondRunReplacesTheFilesButNeverTheResourceCopy) {
    PrepareResource(GetParam().version, "first");
    GenerateBuildKit(demo.run, GetParam().version, false);
    PrepareResource(GetParam().version, "second");
    // Status accumulates across runs; clearing it leaves only the second run's ten lines to
    // compare.
    demo.Status.clear();

    GenerateBuildKit(demo.run, GetParam().version, false);

    // Every file reports as replaced, while the copy, which never overwrites, reports an error and
    // keeps the first bytes.
    EXPECT_EQ(demo.Status, ExpectedStatus(true, CopyError()));
    EXPECT_EQ(Copy(), "first");
}

TEST_P(KitRunTest, AMissingPreparedResourceIsOnlyReported) {
    GenerateBuildKit(demo.run, GetParam().version, false);

    EXPECT_EQ(demo.Status, ExpectedStatus(false, CopyError()));
    EXPECT_FALSE(Exists("ZLib/Build/" + Tag() + "/ZLib.RES"));
}

TEST_P(KitRunTest, AnUnwritableSourceDirectoryReportsEveryFileAndEndsNormally) {
    PrepareResource(GetParam().version, "prepared");
    // A file where the sub-project's folder would go: nothing below it can be made.
    demo.scratch.WriteFile("demo/output/source/ZLib", "not a folder");

    GenerateBuildKit(demo.run, GetParam().version, false);

    // The heading at index 0 is skipped; index 3 is the resource line, and every other line must
    // name a path under ZLib/Build and end with the directory error.
    EXPECT_EQ(demo.Status.size(), 10u);
    for (std::size_t line = 1; line < demo.Status.size(); ++line) {
        if (line == 3) {
            EXPECT_EQ(demo.Status[line], CopyError());
        } else {
            // rfind at position 0 tests that the line starts with this prefix.
            EXPECT_EQ(demo.Status[line].rfind("could not save the file '" + Source() + "/ZLib/Build/", 0), 0u)
                << demo.Status[line];
            EXPECT_TRUE(demo.Status[line].ends_with("': Not a directory.")) << demo.Status[line];
        }
    }
}

// The sub-project's name names the kit's folders: a name that is no plain
// file name is refused for every file, and nothing is created or written.
TEST(KitSubProjectNameTest, ANameThatIsNoPlainFileNameWritesNoFileOfTheKit) {
    // A name with a separator, a parent-folder name and one holding a control character.
    for (const std::string name : {"a/b", "..", "x\x01y"}) {
        SCOPED_TRACE(name);
        test::DemoProject demo;
        demo.ExecProject("update SubProjects set SubProject_Name=? where SubProject_Name='ZLib'", {name});
        demo.scratch.WriteFile("demo/output/source/Veltrane/RES files/BCB5/" + name + ".RES", "prepared");
        // A listing taken before the run, so the final comparison shows nothing was created or
        // written.
        const std::vector<std::string> before = demo.scratch.Entries("demo");

        GenerateBuildKit(demo.run, 5, false);

        // Joined as the tool joins it, forward slash then backslashes; ToLinuxPath gives the form
        // the refusal sentence shows.
        const std::string build = demo.layout.outputDir + "/source\\" + name + "\\Build\\";
        const auto refused = [&](const std::string& file) {
            return "could not save the file '" + fs::ToLinuxPath(build + file) + "': Not a plain file name.";
        };
        // A refused name still yields all ten lines, and the resource line uses the new name.
        EXPECT_EQ(demo.Status,
                  (StringList{"Generating BCB5 Build Projects", refused("BCB5\\" + name + ".BPK"),
                              refused("BCB5\\" + name + ".CPP"), "BCB5 version of " + name + " .RES Copy ERROR",
                              refused("Build_ALL.BAT"), refused("Readme.TXT"), refused("BCB5\\Build.BAT"),
                              refused("BCB5\\Before_Build.BAT"), refused("BCB5\\After_Build.BAT"),
                              refused("BCB5\\Readme.TXT")}));
        EXPECT_EQ(demo.scratch.Entries("demo"), before);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, KitRunTest, ::testing::ValuesIn(kKits),
                         [](const auto& info) { return "BCB" + std::to_string(info.param.version); });

using SharedBuildFolderTest = KitTest;

// Three kits in one fixture: Status gathers ten lines per run, so index 4 is the first run's
// Build_ALL.BAT, index 14 the second's, and index 25 (20 + 5) the third run's Readme.TXT.
TEST_F(SharedBuildFolderTest, EveryKitWritesTheSameBuildFolderFilesAgain) {
    GenerateBuildKit(demo.run, 1, false);
    const std::string buildAll = ReadRaw("ZLib/Build/Build_ALL.BAT");
    const std::string readme = ReadRaw("ZLib/Build/Readme.TXT");
    GenerateBuildKit(demo.run, 3, true);
    GenerateBuildKit(demo.run, 4, false);

    ASSERT_EQ(demo.Status.size(), 30u);
    EXPECT_EQ(demo.Status[0], "Generating BCB1 Build Projects");
    EXPECT_EQ(demo.Status[10], "Generating BCB3 Build Projects");
    EXPECT_EQ(demo.Status[20], "Generating BCB4 Build Projects");
    EXPECT_EQ(demo.Status[4], Saved("ZLib\\Build\\Build_ALL.BAT"));
    EXPECT_EQ(demo.Status[14], Replaced("ZLib\\Build\\Build_ALL.BAT"));
    EXPECT_EQ(demo.Status[25], Replaced("ZLib\\Build\\Readme.TXT"));
    // The shared files keep the first run's bytes, even after a version 3 run with the debug flag
    // set.
    EXPECT_EQ(ReadRaw("ZLib/Build/Build_ALL.BAT"), buildAll);
    EXPECT_EQ(ReadRaw("ZLib/Build/Readme.TXT"), readme);
}

}  // namespace
}  // namespace vt::buildkits
