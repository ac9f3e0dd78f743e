// The program as a process over a project database nobody may write to
// (its folder marked read-only for everyone, which stops root as well): a
// typed project value that cannot be saved is named once when the view is
// switched, and the person either drops it and goes on or keeps it; a change
// the program ends without makes the run fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/headless_process.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(HeadlessViewSwitch, AChangeThatCannotBeSavedIsDroppedOnRequestOrKeptAndFailsTheRun) {
    ASSERT_TRUE(std::filesystem::exists(kVeltraneProgram)) << "build the program first: " << kVeltraneProgram;
    const std::string subProjectView = "Veltrane v1.5   [Editting Sub-Project: 'ZLib']";
    const struct {
        const char* what;
        std::string script;
        int exitCode;
    } cases[] = {
        {"a sub-project chosen, the change dropped",
         "select ProjectForm.SelectListBox 0\nanswer Yes\nexpect ProjectForm \"" + subProjectView + "\"\n", 0},
        {"the sub-project view asked for, the change dropped",
         "click ProjectForm.SubProjectsButton\nanswer Yes\nexpect ProjectForm \"" + subProjectView + "\"\n", 0},
        {"the change kept", "select ProjectForm.SelectListBox 0\nanswer No\nexpect ProjectForm.VersionEdit 9.9\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dbtool::BuildDemo(dir.Path());
        const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path());
        ::chmod(layout.projectDir.c_str(), 0555);
        const HeadlessRun run = RunHeadless(layout.aliasesFile, dir.Path("script.txt"),
                                            "type ProjectForm.VersionEdit 9.9\n" + c.script +
                                                "click ProjectForm.ProjectsButton\nprint ProjectForm.VersionEdit\n");
        ::chmod(layout.projectDir.c_str(), 0755);
        const std::string& out = run.output;
        SCOPED_TRACE(out);
        const std::string notSaved = "The changes to 'ZLibVCL' were not saved: The database in '" + layout.projectDir +
                                     "' is read-only: changes cannot be saved.";
        EXPECT_EQ(Occurrences(out, notSaved + "\nDrop the typed changes and go on?"), 1);
        EXPECT_EQ(out.find("error: "), std::string::npos) << "named in the question only";
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.exitCode == 0) {
            EXPECT_NE(out.find("ProjectForm.VersionEdit = \"1.0\""), std::string::npos) << "the stored value shows";
        } else {
            EXPECT_NE(out.find("ProjectForm.VersionEdit = \"9.9\""), std::string::npos) << "the typed value stays";
            EXPECT_NE(out.find(notSaved + "\nExit Veltrane and lose these changes?"), std::string::npos);
            EXPECT_NE(out.find("end of script: ProjectForm did not close"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vt::test
