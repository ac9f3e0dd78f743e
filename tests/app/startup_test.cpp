// Start-up over the demo project: every window created once in order, both
// connections open, the list filled, the project view shown; a start-up
// error is shown and ends the program.
#include <gtest/gtest.h>

#include <fstream>

#include "app/project_form.h"
#include "support/app_fixture.h"

namespace vt::test {
namespace {

using StartupTest = AppFixture;

TEST_F(StartupTest, CreatesEveryWindowOnceInOrder) {
    const std::vector<std::string> expected = {
        "ProjectForm", "YesNoForm", "BigMemoForm", "CallbackParamFlagsForm", "CallbackParamsForm",
        "CallbacksForm", "ChooseLocationForm", "CodeGenerationForm", "EventParamFlagsForm",
        "EventParamsForm", "EventsForm", "GlobalSearchReplaceForm", "GlossaryForm",
        "MethodParamFlagsForm", "MethodParamsForm", "MethodsForm", "ObjectsForm", "PropertiesForm",
        "PropertyFlagsForm", "SelectLinkForm", "ExampleForm", "DBForm", "GotoForm"};
    std::vector<std::string> names;
    for (const ui::Form* form : app->Forms()) names.push_back(form->Name());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(app->MainForm(), ProjectForm);
    EXPECT_TRUE(ProjectForm->Showing());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StartupTest, OpensBothConnectionsAndListsTheSubProjectsInTableOrder) {
    EXPECT_TRUE(ProjectForm->ProjectDatabase.Connected());
    EXPECT_TRUE(ProjectForm->SubProjectDatabase.Connected());
    EXPECT_EQ(ProjectForm->SubProjectDatabase.Path(), SubProjectDir("ZLib"));  // the alias's own directory
    EXPECT_EQ(ProjectForm->SelectListBox.Items.Items(), layout.subProjects);
    EXPECT_EQ(ProjectForm->SelectListBox.ItemIndex(), -1);
    EXPECT_EQ(ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString(), "ZLibExtras");
}

TEST_F(StartupTest, ShowsTheProjectViewWithTheExitButtonFocused) {
    TProjectForm& form = *ProjectForm;
    EXPECT_EQ(form.Caption(), "Veltrane v1.5   [Editting Project: 'ZLibVCL']");
    EXPECT_EQ(form.SubProjectsCountLabel.Caption(), "2 Sub-Projects");
    EXPECT_TRUE(form.ProjectMode);
    EXPECT_EQ(form.ActiveControl(), &form.ExitButton);
    EXPECT_EQ(form.ProjectNameEdit.Text(), "ZLibVCL");
    // Until the project view is chosen, the Miscellaneous memos edit the current sub-project.
    EXPECT_EQ(form.LibFilesMemo.BoundDataSet(), &form.SubProjectsTable);
    EXPECT_EQ(form.OkMemo.Text(), "Z_OK");
    EXPECT_EQ(form.DoNotGenerateCheckBox.BoundDataSet(), nullptr);
    EXPECT_EQ(form.DatabaseDirectoryCombo.Text(), layout.databasesDir);
}

// Runs start-up as the program does, with the aliases file given.
int StartWith(const std::string& aliasesFile, ui::HeadlessFrontEnd& front) {
    data::Aliases::LoadFile(aliasesFile);
    ui::Application app(front);
    const int status = app::RunTool(app);
    app::ForgetForms();
    data::Aliases::Clear();
    return status;
}

TEST(StartupFailure, AConnectionThatCannotBeOpenedIsShownAndEndsTheProgram) {
    ScratchDir dir;
    dir.WriteFile("aliases", "Veltrane_Project=" + dir.Path("missing") + "\nVeltrane_SubProject=" + dir.Path() + "\n");
    ui::HeadlessFrontEnd front;
    bool mainLoopRan = false;
    front.MainLoop = [&] { mainLoopRan = true; };
    EXPECT_EQ(StartWith(dir.Path("aliases"), front), 1);
    EXPECT_EQ(front.Messages().size(), 1u);
    EXPECT_FALSE(mainLoopRan);
}

// The goto dialog opens its query only when it is used, so an alias
// directory without an Objects table does not stop the program.
TEST(StartupFailure, AnAliasDirectoryWithoutObjectsStillStarts) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path("demo"));
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path("demo"));
    std::filesystem::create_directories(dir.Path("empty"));
    dir.WriteFile("aliases", "Veltrane_Project=" + layout.projectDir + "\nVeltrane_SubProject=" + dir.Path("empty") + "\n");
    ui::HeadlessFrontEnd front;
    EXPECT_EQ(StartWith(dir.Path("aliases"), front), 0);
    EXPECT_TRUE(front.Messages().empty());
}

}  // namespace
}  // namespace vt::test
