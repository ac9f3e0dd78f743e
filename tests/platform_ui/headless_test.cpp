// The application on the headless front end: forms in creation order, the
// main loop, scripted answers, the record of messages and questions, and
// errors that escape handlers; and the script runner on a small window.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/ui/script.h"
#include "platform_ui/sample_forms.h"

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
frobnicate
type ListForm.NameEdit "unclosed
)");
    runner.Run();
    EXPECT_EQ(out.str(), R"(line 17: unclosed quote
show QuestionForm: Delete 'Beta'?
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
line 16: unknown command frobnicate
)");
    EXPECT_EQ(runner.Failures(), 6);
    EXPECT_TRUE(list.hidden) << "the main form is closed at the end";
    EXPECT_TRUE(h.app.Terminated());
}

}  // namespace
}  // namespace vt::ui::testing
