// The project and sub-project definition and function files: one memo per
// file written as it stands, a status sentence per file, and the icon
// resource copied once and never overwritten.
#include <gtest/gtest.h>

#include "veltrane-db/demo_content.h"
#include "generation/project_files.h"
#include "support/demo_fixture.h"

namespace vt::generation {
namespace {

using text::StringList;

// `Shown` builds paths as the status sentences print them, while `Read` takes paths relative to
// the scratch directory. Both point to the same file under `output/source`.
class ProjectFilesTest : public ::testing::Test {
protected:
    // The path on this machine of a file under Source_Directory ("ZLib/Source/X.H").
    std::string Shown(const std::string& relative) const { return demo.layout.outputDir + "/source/" + relative; }
    // The sentence reported for a file that did not exist before the write.
    std::string Saved(const std::string& relative) const {
        return "the file '" + Shown(relative) + "' was saved successfully.";
    }
    std::string Read(const std::string& relative) const {
        return demo.scratch.ReadFile("demo/output/source/" + relative);
    }
    // Places the resource that the sub-project run copies from `Veltrane/RES files`. The bytes are
    // a parameter so that a second run can tell which copy survived.
    void PrepareIcons(const std::string& bytes = "icon bytes") const {
        demo.scratch.WriteFile("demo/output/source/Veltrane/RES files/ZLib_Icons.RES", bytes);
    }

    test::DemoProject demo;
};

// The project run writes its four memo files under `Source/` in this order, after one heading
// status. It creates no sub-project folder.
TEST_F(ProjectFilesTest, ProjectMemosBecomeTheirFiles) {
    GenerateProject(demo.run);

    EXPECT_EQ(demo.Status, (StringList{"Generating Project Files", Saved("Source/ZLibVCL_Defns.H"),
                                       Saved("Source/ZLibVCL_Defns.CPP"), Saved("Source/ZLibVCL_Functions.H"),
                                       Saved("Source/ZLibVCL_Functions.CPP")}));
    EXPECT_EQ(demo.Progress, StringList{"Generating Project Files"});
    // Rebuilds the expected bytes with CR LF endings. A CR goes in before each LF, and the next
    // search starts at `at + 2` to pass the inserted pair: `"a\nb"` finds LF at 1, becomes
    // `"a\r\nb"`, and resumes at 3.
    std::string defns = vt::dbtool::demo::ProjectDefns();  // its lines, each ended by CR LF
    for (std::size_t at = defns.find('\n'); at != std::string::npos; at = defns.find('\n', at + 2)) {
        defns.insert(at, "\r");
    }
    EXPECT_EQ(Read("Source/ZLibVCL_Defns.H"), defns);
    // A one-line memo is still written with its line ending.
    EXPECT_EQ(Read("Source/ZLibVCL_Functions.CPP"), "#include \"ZLibVCL_Functions.H\"\r\n");
    EXPECT_FALSE(demo.scratch.Exists("demo/output/source/ZLib"));
}

// The sub-project run writes its four files under `ZLib/Source` and then copies the icon resource
// beside them. Nothing goes to the project's own `Source` folder.
TEST_F(ProjectFilesTest, SubProjectFilesAndTheIconCopy) {
    PrepareIcons();
    GenerateSubProject(demo.run);

    EXPECT_EQ(demo.Status, (StringList{"Generating Sub-Project Files", Saved("ZLib/Source/ZLib_Defns.H"),
                                       Saved("ZLib/Source/ZLib_Defns.CPP"), Saved("ZLib/Source/ZLib_Functions.H"),
                                       Saved("ZLib/Source/ZLib_Functions.CPP"), "Resource Files Copied OK"}));
    EXPECT_EQ(demo.Progress, StringList{"Generating Sub-Project Files"});
    EXPECT_EQ(Read("ZLib/Source/ZLib_Defns.CPP"), "#include \"ZLib_Defns.H\"\r\n");
    EXPECT_EQ(Read("ZLib/Source/ZLib_Icons.RES"), "icon bytes");
    EXPECT_FALSE(demo.scratch.Exists("demo/output/source/Source"));
}

// On a second run, each file is reported as replaced (`Status[3]` is the functions header, after
// the heading and two definition files). The resource copy refuses an existing target, so the
// status reports an error and the file keeps its first bytes.
TEST_F(ProjectFilesTest, ASecondRunReplacesTheFilesButNeverTheIconCopy) {
    PrepareIcons("first");
    GenerateSubProject(demo.run);
    PrepareIcons("second");
    demo.Status.clear();
    GenerateSubProject(demo.run);

    const std::string replaced = "the file '" + Shown("ZLib/Source/ZLib_Functions.H") + "' was replaced successfully.";
    ASSERT_EQ(demo.Status.size(), 6u);
    EXPECT_EQ(demo.Status[3], replaced);
    EXPECT_EQ(demo.Status[5], "Resource Files ERROR");
    EXPECT_EQ(Read("ZLib/Source/ZLib_Icons.RES"), "first");
}

// With no prepared resource, the copy fails and its error is the last status.
TEST_F(ProjectFilesTest, AMissingPreparedResourceIsAnError) {
    GenerateSubProject(demo.run);
    EXPECT_EQ(demo.Status.back(), "Resource Files ERROR");
}

// An empty memo removes the file left by the first run and reports that nothing could be saved.
// `Status[2]` is the definitions source, after the heading and the definitions header. The
// two-line memo gets CR LF after each line, including the last.
TEST_F(ProjectFilesTest, AnEmptyMemoDeletesAnOldFileAndSaysItCouldNotSave) {
    GenerateProject(demo.run);
    demo.ExecProject("update Projects set Project_Defns_CPP='', Project_Functions_H=?", {"first\nlast line"});
    demo.Status.clear();
    GenerateProject(demo.run);

    EXPECT_EQ(demo.Status[2], "could not save the file '" + Shown("Source/ZLibVCL_Defns.CPP") + "': Nothing to save.");
    EXPECT_FALSE(demo.scratch.Exists("demo/output/source/Source/ZLibVCL_Defns.CPP"));
    EXPECT_EQ(Read("Source/ZLibVCL_Functions.H"), "first\r\nlast line\r\n");
}

// All four memos are empty, so no written file creates `ZLib/Source`. The copy still succeeds and
// leaves the resource there.
TEST_F(ProjectFilesTest, TheIconIsCopiedEvenWhenNoMemoMadeTheFolder) {
    demo.ExecProject("update SubProjects set SubProject_Defns_H='', SubProject_Defns_CPP='', "
                     "SubProject_Functions_H='', SubProject_Functions_CPP=''");
    PrepareIcons();
    GenerateSubProject(demo.run);
    EXPECT_EQ(demo.Status.back(), "Resource Files Copied OK");
    EXPECT_TRUE(demo.scratch.Exists("demo/output/source/ZLib/Source/ZLib_Icons.RES"));
}

}  // namespace
}  // namespace vt::generation
