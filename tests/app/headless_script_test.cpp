// The headless program's way of running the tool: start-up, then a script of
// a person's actions on the main window, every question printed.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vt::test
