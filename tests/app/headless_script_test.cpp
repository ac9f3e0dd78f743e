// The headless program's way of running the tool: start-up, then a script of
// a person's actions on the main window, every question printed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "app/startup.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "platform/ui/headless.h"
#include "platform/ui/script.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

TEST(HeadlessScript, RunsAPersonsActionsOnTheMainWindow) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path());
    data::Aliases::LoadFile(dbtool::DemoLayoutOf(dir.Path()).aliasesFile);
    std::ostringstream out;
    int status = -1;
    int failures = -1;
    {
        ui::HeadlessFrontEnd front;
        ui::Application app(front);
        ui::ScriptRunner runner(app, front, out);
        runner.Load(
            "select ProjectForm.SelectListBox ZLibExtras\n"
            "expect ProjectForm \"Veltrane v1.5   [Editting Sub-Project: 'ZLibExtras']\"\n"
            "click ProjectForm.DeleteButton\n"
            "answer No\n"
            "click ProjectForm.ProjectsButton\n"
            "expect ProjectForm.ProjectNameEdit ZLibVCL\n");
        status = app::RunTool(app);
        failures = runner.Failures();
        EXPECT_TRUE(app.Terminated());
    }
    app::ForgetForms();
    data::Aliases::Clear();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(failures, 0) << out.str();
    EXPECT_NE(out.str().find("show YesNoForm: Really delete 'ZLibExtras' SubProject?"), std::string::npos) << out.str();
}

// A project folder the user may not write to (marked read-only for everyone,
// which stops root as well): the tool starts, says once that changes cannot
// be saved, and refuses a typed change with the same words.
TEST(HeadlessScript, ADatabaseInAReadOnlyFolderIsOpenedForLookingOnly) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path());
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path());
    data::Aliases::LoadFile(layout.aliasesFile);
    ::chmod(layout.projectDir.c_str(), 0555);
    std::ostringstream out;
    int exitCode = -1;
    {
        ui::HeadlessFrontEnd front;
        ui::Application app(front);
        ui::ScriptRunner runner(app, front, out);
        ASSERT_TRUE(runner.Load("type ProjectForm.VersionEdit 9.9\n"
                                "select ProjectForm.SelectListBox 1\n"
                                "select ProjectForm.SelectListBox 0\n"));
        EXPECT_EQ(app::RunTool(app), 0);
        exitCode = runner.ExitCode();
    }
    app::ForgetForms();
    data::Aliases::Clear();
    ::chmod(layout.projectDir.c_str(), 0755);
    const std::string message = "The database in '" + layout.projectDir + "' is read-only: changes cannot be saved.";
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("message: " + message), printed.rfind("message: " + message)) << printed;
    EXPECT_NE(printed.find("message: " + message), std::string::npos) << printed;
    EXPECT_NE(printed.find("error: The changes to 'ZLibVCL' were not saved: " + message), std::string::npos) << printed;
    EXPECT_EQ(exitCode, 1);
}

}  // namespace
}  // namespace vt::test
