// The application on the headless front end: forms in creation order, the
// main loop, scripted answers, the record of messages and questions, and
// errors that escape handlers; and the script runner on a small window.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/ui/script.h"
#include "platform_ui/sample_forms.h"
#include "support/scratch_dir.h"

namespace vt::ui::testing {
namespace {

using Lines = std::vector<std::string>;

// A list window whose delete asks through the question dialog.
class ListForm : public Form {
public:
    ListForm() : Form("ListForm") {
        SetCaption("Lists");
        SelectListBox.Items.Assign({"Alpha", "Beta"});
        DeleteButton.SetCaption("&Delete");
        DeleteButton.OnClick = [this] { DeleteButtonClick(); };
        FailButton.OnClick = [] { throw std::runtime_error("Key violation"); };
        EditButton.OnClick = [] { Application::Instance().FindForm("EditorForm")->ShowModal(); };
        ExitButton.OnClick = [this] { Close(); };
        OnHide = [this] { hidden = true; };
    }
    void DeleteButtonClick() {
        const int index = SelectListBox.ItemIndex();
        if (index < 0) return ShowMessage("Nothing selected");
        // The question dialog is another window of the application, reached by name.
        Form& question = *Application::Instance().FindForm("QuestionForm");
        question.SetCaption("Delete '" + SelectListBox.Items[index] + "'?");
        if (question.ShowModal() != ModalResult::Yes) return;
        SelectListBox.Items.Delete(index);
        ShowMessage("Deleted " + NameEdit.Text());
    }
    ListBox SelectListBox{this, "SelectListBox"};
    Edit NameEdit{this, "NameEdit"};
    Button DeleteButton{this, "DeleteButton"};
    Button FailButton{this, "FailButton"};
    Button EditButton{this, "EditButton"};
    Button ExitButton{this, "ExitButton"};
    bool hidden = false;
};

TEST(ApplicationTest, TheFirstFormIsTheMainFormAndClosingItEndsTheMainLoop) {
    HeadlessApp h;
    auto& main = h.app.CreateForm<EditorForm>();
    h.app.CreateForm<QuestionForm>();
    EXPECT_EQ(h.app.MainForm(), &main);
    EXPECT_EQ(h.app.FindForm("QuestionForm"), h.app.Forms()[1]);
    EXPECT_EQ(h.app.FindForm("Nothing"), nullptr);
    bool looped = false;
    h.ui.MainLoop = [&] {
        looped = true;
        EXPECT_TRUE(main.Showing());
        main.CloseButton.OnClick = [&] { main.Close(); };
        main.CloseButton.UserClick();
    };
    h.app.Run();
    EXPECT_TRUE(looped);
    EXPECT_TRUE(h.app.Terminated());
    EXPECT_FALSE(main.Showing());
    EXPECT_EQ(main.trace.back(), "FormHide");
}

TEST(ApplicationTest, MessagesQuestionsSoundsAndEscapedErrorsAreRecorded) {
    HeadlessApp h;
    h.app.SetTitle("Veltrane");
    int processed = 0;
    h.ui.OnProcessMessages = [&] { ++processed; };
    h.ui.AnswerNextQuestion(true);
    ShowMessage("Done");
    EXPECT_TRUE(h.app.AskYesNo("Continue?"));
    EXPECT_FALSE(h.app.AskYesNo("Again?")) << "no answer left: No";
    h.app.PlaySound("chime.wav");
    h.app.ProcessMessages();
    h.app.Guard([] { throw std::runtime_error("Field 'X' not found"); });
    Lines described;
    for (const Shown& shown : h.ui.Log()) described.push_back(Describe(shown));
    EXPECT_EQ(described, (Lines{"message: Done", "question: Continue? -> Yes", "question: Again? -> No",
                                "sound: chime.wav", "error: Field 'X' not found"}));
    EXPECT_EQ(h.ui.Messages(), (Lines{"Done", "Field 'X' not found"}));
    EXPECT_EQ(h.ui.Questions(), (Lines{"Continue?", "Again?"}));
    EXPECT_EQ(processed, 1);
}

class ListFormTest : public ::testing::Test {
protected:
    HeadlessApp h;
    ListForm& list = h.app.CreateForm<ListForm>();
    void SetUp() override {
        h.app.CreateForm<QuestionForm>();
        h.app.CreateForm<EditorForm>();
        list.Show();
    }
};

TEST_F(ListFormTest, ScriptedAnswersDriveTheQuestionDialog) {
    h.ui.WhenShown("QuestionForm", ModalResult::No);
    h.ui.WhenShown("QuestionForm", [](Form& f) { f.Get<Button>("YesButton").UserClick(); });
    list.SelectListBox.UserClickItem(1);
    list.DeleteButton.UserClick();  // No
    list.DeleteButton.UserClick();  // Yes
    EXPECT_EQ(list.SelectListBox.Items.Items(), (Lines{"Alpha"}));
    EXPECT_EQ(h.ui.ModalCaptions("QuestionForm"), (Lines{"Delete 'Beta'?", "Delete 'Beta'?"}));
    EXPECT_EQ(h.ui.Messages(), (Lines{"Deleted "}));
    EXPECT_EQ(h.ui.PendingAnswers(), 0);
}

TEST_F(ListFormTest, AnErrorInAModalFormsHandlerIsShownAndTheShowingGoesOn) {
    h.ui.WhenShown("QuestionForm", [](Form& f) {
        f.Get<Button>("YesButton").OnClick = [] { throw std::runtime_error("Post failed"); };
        f.Get<Button>("YesButton").UserClick();
    });
    list.SelectListBox.UserClickItem(0);
    list.DeleteButton.UserClick();  // the result was given before the handler failed
    EXPECT_EQ(h.ui.Messages(), (Lines{"Post failed", "Deleted "}));
}

TEST_F(ListFormTest, AScriptDrivesTheWindowsAndPrintsWhatTheyShowAndAsk) {
    std::ostringstream out;
    ScriptRunner runner(h.app, h.ui, out);
    runner.Load(R"(# delete Beta after saying No once
type ListForm.NameEdit "Beta & co"
select ListForm.SelectListBox Beta
click ListForm.DeleteButton
answer No
click ListForm.DeleteButton
click QuestionForm.YesButton
print ListForm.SelectListBox
expect ListForm.NameEdit "Beta & co"
expect ListForm.NameEdit other
click ListForm.FailButton
click ListForm.Nothing
select ListForm.SelectListBox 4
click ListForm.DeleteButton
answer Yes
)");
    runner.Run();
    EXPECT_EQ(out.str(), R"(show QuestionForm: Delete 'Beta'?
closed QuestionForm -> No
show QuestionForm: Delete 'Beta'?
closed QuestionForm -> Yes
message: Deleted Beta & co
ListForm.SelectListBox = ""
    0 Alpha
line 10: expected ListForm.NameEdit = "other", found "Beta & co"
error: Key violation
line 12: no control ListForm.Nothing
line 13: no entry 4
message: Nothing selected
line 15: no question or window is waiting for an answer
)");
    EXPECT_EQ(runner.Failures(), 4);
    EXPECT_EQ(runner.ExitCode(), 1);
    EXPECT_TRUE(list.hidden) << "the main form is closed at the end";
    EXPECT_TRUE(h.app.Terminated());
}

// A record's text reaches the terminal with its control characters escaped.
TEST_F(ListFormTest, ControlCharactersArePrintedEscaped) {
    list.SelectListBox.Items.Assign({"Red\x1b[31m", "Tab\tand\rbreak"});
    std::ostringstream out;
    ScriptRunner runner(h.app, h.ui, out);
    ASSERT_TRUE(runner.Load("select ListForm.SelectListBox 0\nprint ListForm.SelectListBox\nclick ListForm.DeleteButton\n"));
    runner.Run();
    EXPECT_EQ(out.str(), R"(ListForm.SelectListBox = "Red\x1b[31m"
  * 0 Red\x1b[31m
    1 Tab	and\x0dbreak
show QuestionForm: Delete 'Red\x1b[31m'?
end of script: QuestionForm is cancelled
closed QuestionForm -> Cancel
)");
}

// A script with one line that cannot be read is wrong as a whole: nothing of
// it runs, not even the lines before the wrong one.
TEST_F(ListFormTest, AScriptWithAWrongLineRunsNoLine) {
    struct Case {
        std::string wrongLine, report;
    } cases[] = {
        {"type ListForm.NameEdit \"unclosed", "line 3: unclosed quote\n"},
        {"frobnicate ListForm", "line 3: unknown command frobnicate\n"},
        {"click", "line 3: click takes 1 argument(s)\n"},
        {"TYPE ListForm.NameEdit a b", "line 3: type takes 2 argument(s)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrongLine);
        std::ostringstream out;
        ScriptRunner runner(h.app, h.ui, out);
        EXPECT_FALSE(runner.Load("select ListForm.SelectListBox Beta\nclick ListForm.DeleteButton\n" + c.wrongLine +
                                 "\nanswer Yes\n"));
        EXPECT_EQ(out.str(), c.report);
        EXPECT_EQ(list.SelectListBox.ItemIndex(), -1);
        EXPECT_TRUE(h.ui.Log().empty());
    }
}

TEST_F(ListFormTest, AScriptFileMustBeAReadableFile) {
    test::ScratchDir dir;
    dir.WriteFile("good.vts", "select ListForm.SelectListBox Beta\n");
    std::filesystem::create_directory(dir.Path("folder.vts"));
    struct Case {
        std::string file;
        bool read;
        std::string report;
    } cases[] = {
        {dir.Path("good.vts"), true, ""},
        {dir.Path("folder.vts"), false, "cannot read the script '" + dir.Path("folder.vts") + "'\n"},
        {dir.Path("missing.vts"), false, "cannot read the script '" + dir.Path("missing.vts") + "'\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        ScriptRunner runner(h.app, h.ui, out);
        EXPECT_EQ(runner.LoadFile(c.file), c.read) << c.file;
        EXPECT_EQ(out.str(), c.report);
    }
}

// An error the tool shows makes the run fail, though every line was performed.
TEST(ScriptExitCode, AnErrorShownDuringTheScriptMakesItOne) {
    struct Case {
        std::string script;
        int exitCode;
    } cases[] = {
        {"select ListForm.SelectListBox Beta\nexpect ListForm.SelectListBox Beta\n", 0},
        {"click ListForm.FailButton\n", 1},
        {"expect ListForm.NameEdit other\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        HeadlessApp fresh;
        fresh.app.CreateForm<ListForm>().Show();
        std::ostringstream out;
        ScriptRunner runner(fresh.app, fresh.ui, out);
        ASSERT_TRUE(runner.Load(c.script));
        runner.Run();
        EXPECT_EQ(runner.ExitCode(), c.exitCode) << out.str();
    }
}

// A main window that will not close at the end of the script (it holds a
// change it could not save, and the question whether to lose it goes
// unanswered) ends the program without that change: the run has failed.
TEST(ScriptExitCode, AMainWindowThatDoesNotCloseAtTheEndMakesItOne) {
    for (const bool unsaved : {false, true}) {
        SCOPED_TRACE(unsaved ? "a change not saved" : "nothing pending");
        HeadlessApp fresh;
        ListForm& main = fresh.app.CreateForm<ListForm>();
        main.OnCloseQuery = [&] { return !unsaved || Application::Instance().AskYesNo("Exit and lose it?"); };
        main.Show();
        std::ostringstream out;
        ScriptRunner runner(fresh.app, fresh.ui, out);
        ASSERT_TRUE(runner.Load("select ListForm.SelectListBox Beta\n"));
        runner.Run();
        EXPECT_EQ(runner.ExitCode(), unsaved ? 1 : 0) << out.str();
        EXPECT_EQ(out.str().find("end of script: ListForm did not close") != std::string::npos, unsaved) << out.str();
    }
}

// While a modal window is open, a person can only act in it: a line acting
// on the window beneath fails and changes nothing; looking at it is allowed.
TEST_F(ListFormTest, ALineActingOnAWindowUnderAnOpenModalWindowFails) {
    std::ostringstream out;
    ScriptRunner runner(h.app, h.ui, out);
    ASSERT_TRUE(runner.Load(R"(select ListForm.SelectListBox Beta
click ListForm.EditButton
click ListForm.DeleteButton
type ListForm.NameEdit changed
select ListForm.SelectListBox Alpha
key ListForm Escape
focus ListForm.NameEdit
close ListForm
print ListForm.SelectListBox
answer Cancel
)"));
    runner.Run();
    EXPECT_EQ(out.str(), R"(show EditorForm: Editor
line 3: ListForm is under the modal window EditorForm
line 4: ListForm is under the modal window EditorForm
line 5: ListForm is under the modal window EditorForm
line 6: ListForm is under the modal window EditorForm
line 7: ListForm is under the modal window EditorForm
line 8: ListForm is under the modal window EditorForm
ListForm.SelectListBox = "Beta"
    0 Alpha
  * 1 Beta
closed EditorForm -> Cancel
)");
    EXPECT_EQ(list.NameEdit.Text(), "");
    EXPECT_EQ(list.SelectListBox.Items.Items(), (Lines{"Alpha", "Beta"}));
    EXPECT_EQ(runner.Failures(), 6);
}

// A window shown while a modal window is open stands beside it and takes
// input as the modal window does; the window under both does not.
TEST_F(ListFormTest, AWindowShownBesideAModalWindowTakesInput) {
    struct NotesForm : Form {
        NotesForm() : Form("NotesForm") {}
        Edit NotesEdit{this, "NotesEdit"};
    };
    auto& notes = h.app.CreateForm<NotesForm>();
    h.app.FindForm("EditorForm")->Get<Button>("CloseButton").OnClick = [&] { notes.Show(); };
    std::ostringstream out;
    ScriptRunner runner(h.app, h.ui, out);
    ASSERT_TRUE(runner.Load(R"(click ListForm.EditButton
click EditorForm.CloseButton
type NotesForm.NotesEdit beside
type ListForm.NameEdit under
answer OK
)"));
    runner.Run();
    EXPECT_EQ(out.str(), "show EditorForm: Editor\nline 4: ListForm is under the modal window EditorForm\n"
                         "closed EditorForm -> OK\n");
    EXPECT_EQ(notes.NotesEdit.Text(), "beside");
    EXPECT_EQ(list.NameEdit.Text(), "");
}

// A question takes the next line when it answers it or acts on the question's
// window; any other line finds it answered No and is then performed.
TEST_F(ListFormTest, AQuestionTheScriptDoesNotAnswerIsAnsweredNo) {
    const std::string yes = "closed QuestionForm -> Yes\nmessage: Deleted \n";
    const std::string no = "closed QuestionForm -> No\n";
    const std::string unanswered = "no answer in the script: No\n" + no;
    struct Case {
        std::string next;
        std::string printed;  // after the question is shown
        Lines left;           // the list's entries after the run
        std::string typed;    // the name edit's text after the run
        int exitCode = 0;
    } cases[] = {
        {"answer Yes", yes, {"Alpha"}, ""},
        {"click QuestionForm.YesButton", yes, {"Alpha"}, ""},
        {"key QuestionForm Escape", no, {"Alpha", "Beta"}, ""},
        {"expect QuestionForm.QuestionLabel \"Delete 'Beta'?\"\nanswer No", no, {"Alpha", "Beta"}, ""},
        {"type ListForm.NameEdit typed", unanswered, {"Alpha", "Beta"}, "typed"},
        {"expect ListForm.SelectListBox Beta", unanswered, {"Alpha", "Beta"}, ""},
        {"click ListForm.Nothing", unanswered + "line 3: no control ListForm.Nothing\n", {"Alpha", "Beta"}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        HeadlessApp fresh;
        auto& form = fresh.app.CreateForm<ListForm>();
        fresh.app.CreateForm<QuestionForm>();
        form.Show();
        std::ostringstream out;
        ScriptRunner runner(fresh.app, fresh.ui, out);
        ASSERT_TRUE(runner.Load("select ListForm.SelectListBox Beta\nclick ListForm.DeleteButton\n" + c.next));
        runner.Run();
        EXPECT_EQ(out.str(), "show QuestionForm: Delete 'Beta'?\n" + c.printed);
        EXPECT_EQ(form.SelectListBox.Items.Items(), c.left);
        EXPECT_EQ(form.NameEdit.Text(), c.typed);
        EXPECT_EQ(runner.ExitCode(), c.exitCode) << "an unanswered question fails no line";
    }
}

}  // namespace
}  // namespace vt::ui::testing
