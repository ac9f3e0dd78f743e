// The headless program's way of running the tool: start-up, then a script of
// a person's actions on the main window, every question printed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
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

// What a script printed over the demo, and how the program ended.
struct ScriptRun {
    std::string printed;
    int exitCode = -1;
    int failures = -1;
};

ScriptRun RunScriptOverDemo(const dbtool::DemoLayout& layout, const std::string& script) {
    data::Aliases::LoadFile(layout.aliasesFile);
    std::ostringstream out;
    ScriptRun run;
    {
        ui::HeadlessFrontEnd front;
        ui::Application app(front);
        ui::ScriptRunner runner(app, front, out);
        EXPECT_TRUE(runner.Load(script));
        EXPECT_EQ(app::RunTool(app), 0);
        run.exitCode = runner.ExitCode();
        run.failures = runner.Failures();
    }
    app::ForgetForms();
    data::Aliases::Clear();
    run.printed = out.str();
    return run;
}

// The script over a demo of its own, built for it.
ScriptRun RunScriptOverNewDemo(const std::string& script) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path());
    return RunScriptOverDemo(dbtool::DemoLayoutOf(dir.Path()), script);
}

// A project folder the user may not write to (marked read-only for everyone,
// which stops root as well): the tool starts, says once that changes cannot
// be saved, and refuses a typed change with the same words; the run ends
// without it and fails.
TEST(HeadlessScript, ADatabaseInAReadOnlyFolderIsOpenedForLookingOnly) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path());
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path());
    ::chmod(layout.projectDir.c_str(), 0555);
    const ScriptRun run = RunScriptOverDemo(layout,
                                            "type ProjectForm.VersionEdit 9.9\n"
                                            "select ProjectForm.SelectListBox 1\n"
                                            "select ProjectForm.SelectListBox 0\n");
    ::chmod(layout.projectDir.c_str(), 0755);
    const std::string message = "The database in '" + layout.projectDir + "' is read-only: changes cannot be saved.";
    const std::string& printed = run.printed;
    EXPECT_EQ(printed.find("message: " + message), printed.rfind("message: " + message)) << printed;
    EXPECT_NE(printed.find("message: " + message), std::string::npos) << printed;
    EXPECT_NE(printed.find("question: The changes to 'ZLibVCL' were not saved: " + message), std::string::npos) << printed;
    EXPECT_EQ(run.exitCode, 1);
}

// A code run that cannot save the sub-project's files (a file stands where
// their folder must be made) ends with an error box saying how many, where
// and why, and the headless program ends with exit code 1.
TEST(HeadlessScript, ARunThatCouldNotSaveItsFilesEndsWithAnErrorAndExitCode1) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path());
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path());
    const std::string blocker = layout.outputDir + "/source/ZLib";
    std::filesystem::remove_all(blocker);
    dir.WriteFile(std::filesystem::relative(blocker, dir.Path()).string(), "a file where a folder must be made");
    const ScriptRun run = RunScriptOverDemo(layout,
                                            "select ProjectForm.SelectListBox ZLib\n"
                                            "click ProjectForm.GenerateButton\n"
                                            "click CodeGenerationForm.SelectAllObjectsButton\n"
                                            "select CodeGenerationForm.PageControl1 \"Code Generation\"\n"
                                            "click CodeGenerationForm.BitBtn2\n"
                                            "click CodeGenerationForm.GenerateCodeButton\n");
    EXPECT_EQ(run.failures, 0) << run.printed;
    const std::string report = "error: 16 of 20 files could not be saved in " + blocker + "/Source: Not a directory";
    EXPECT_NE(run.printed.find(report + "\n"), std::string::npos) << run.printed;
    EXPECT_EQ(run.printed.find("error: "), run.printed.rfind("error: ")) << run.printed;
    EXPECT_EQ(run.exitCode, 1);
}

// Two questions in a row through the same yes/no window, answered by keys:
// Escape answers the second one No; Enter presses the focused No; after Yes,
// Tab moves to Yes and Enter presses it.
TEST(HeadlessScript, KeysAnswerTwoQuestionsInARow) {
    const ScriptRun run = RunScriptOverNewDemo(
        "select ProjectForm.SelectListBox ZLib\n"
        "click ProjectForm.ObjectsButton\n"
        "click ObjectsForm.DeleteButton\n"
        "key YesNoForm Alt+Y\n"
        "key YesNoForm Escape\n"
        "click ObjectsForm.DeleteButton\n"
        "key YesNoForm Enter\n"
        "click ObjectsForm.DeleteButton\n"
        "key YesNoForm Alt+Y\n"
        "key YesNoForm Tab\n"
        "key YesNoForm Enter\n"
        "expect ObjectsForm.SelectListBox TGzHeaderList\n"
        "click ObjectsForm.CloseButton\n");
    EXPECT_EQ(run.failures, 0) << run.printed;
    const std::string first = "show YesNoForm: Delete OBJECT 'TZStream'?\n";
    const std::string second = "show YesNoForm: REALLY delete 'TZStream'?\n";
    EXPECT_NE(run.printed.find(first + "closed YesNoForm -> Yes\n" + second + "closed YesNoForm -> No\n" + first +
                               "closed YesNoForm -> No\n" + first + "closed YesNoForm -> Yes\n" + second +
                               "closed YesNoForm -> Yes\n"),
              std::string::npos)
        << run.printed;
}

// "Import Extra Defns" and "Import Extra Code" share Alt+I: the first of them
// takes it every time.
TEST(HeadlessScript, ASharedAcceleratorClicksTheFirstControlThatHasIt) {
    const ScriptRun run = RunScriptOverNewDemo(
        "select ProjectForm.SelectListBox ZLib\n"
        "click ProjectForm.ObjectsButton\n"
        "select ObjectsForm.PageControl1 \"Xtra Code\"\n"
        "select ObjectsForm.PageControl2 \"Extra Code\"\n"
        "key ObjectsForm Alt+I\n"
        "answer No\n"
        "key ObjectsForm Alt+I\n"
        "answer No\n"
        "click ObjectsForm.CloseButton\n");
    EXPECT_EQ(run.failures, 0) << run.printed;
    const std::string asked = "show YesNoForm: Import Extra Vars?\nclosed YesNoForm -> No\n";
    EXPECT_NE(run.printed.find(asked + asked), std::string::npos) << run.printed;
    EXPECT_EQ(run.printed.find("Import Extra Code?"), std::string::npos) << run.printed;
}

}  // namespace
}  // namespace vt::test
