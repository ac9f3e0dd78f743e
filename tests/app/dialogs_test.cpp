// The shared dialogs: the yes/no question, the large memo editor's Replace
// All, font buttons and placement, and the directory chooser's fall-back.
#include <gtest/gtest.h>

#include "app/big_memo_form.h"
#include "app/choose_location_form.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "support/app_fixture.h"

namespace vt::test {
namespace {

using DialogsTest = AppFixture;

TEST_F(DialogsTest, AskYesNoIsTrueOnlyForYes) {
    AnswerYes();
    EXPECT_TRUE(AskYesNo("Go on?"));
    AnswerNo();
    EXPECT_FALSE(AskYesNo("Go on?"));
    front.WhenShown("YesNoForm", [](ui::Form& form) { form.UserClose(); });
    EXPECT_FALSE(AskYesNo("Go on?"));
    EXPECT_EQ(Questions(), std::vector<std::string>(3, "Go on?"));
}

// The doubled ampersands come back unchanged in both checks, so the question text reaches the
// label as given, without any accelerator processing.
TEST_F(DialogsTest, TheQuestionIsShownInTheLabelUnderImportant) {
    std::string label, caption;
    front.WhenShown("YesNoForm", [&](ui::Form& form) {
        label = YesNoForm->Label1.Caption();
        caption = form.Caption();
        form.SetModalResult(ui::ModalResult::No);
    });
    AskYesNo("Are the Search && Replace params correct??");
    EXPECT_EQ(label, "Are the Search && Replace params correct??");
    EXPECT_EQ(caption, "Important");

    // Shown again without a new caption, the question is "Important".
    front.WhenShown("YesNoForm", [&](ui::Form& form) {
        label = YesNoForm->Label1.Caption();
        form.SetModalResult(ui::ModalResult::No);
    });
    // ShowModal is called directly rather than through AskYesNo, so no question text is set; the
    // label then shows the word also used as the caption.
    YesNoForm->ShowModal();
    EXPECT_EQ(label, "Important");
}

TEST_F(DialogsTest, EnterAndEscapeAnswerNo) {
    for (ui::Key key : {ui::Key::Enter, ui::Key::Escape}) {
        // Even after a Yes click left the focus on the Yes button.
        front.WhenShown("YesNoForm", [](ui::Form&) { YesNoForm->YesButton.UserClick(); });
        EXPECT_TRUE(AskYesNo("First?"));
        // The key is captured by value so that each pass of the loop presses its own key, Enter on
        // the first pass and Escape on the second.
        front.WhenShown("YesNoForm", [key](ui::Form& form) { form.UserKey(key); });
        EXPECT_FALSE(AskYesNo("Really?"));
    }
}

class BigMemoTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The record holds two lower-case matches and one upper-case one, so a replace that
        // compares exactly turns "abc and abc, ABC" into "xy and xy, ABC".
        table().Edit();
        table().FieldByName("Project_Info").SetAsString("abc and abc, ABC");
        table().Post();
    }
    data::Table& table() { return ProjectForm->ProjectsTable; }
    std::string Info() { return table().FieldByName("Project_Info").AsString(); }
    TBigMemoForm& memo() { return *BigMemoForm; }
};

TEST_F(BigMemoTest, ReplaceAllStoresAtOnceEvenWhenTheDialogIsCancelled) {
    memo().Memo.Bind(&table(), "Project_Info");
    front.WhenShown("BigMemoForm", [&](ui::Form& form) {
        memo().ReplaceEdit.UserType("abc");
        memo().WithEdit.UserType("xy");
        AnswerYes();
        memo().ReplaceButton.UserClick();
        form.SetModalResult(ui::ModalResult::Cancel);
    });
    memo().ShowModal();
    // If Replace All had only changed the edit buffer, this Cancel would bring back the old text;
    // the expected result shows the click posted the record itself.
    table().Cancel();
    EXPECT_EQ(Info(), "xy and xy, ABC");
    EXPECT_EQ(Questions(), std::vector<std::string>{"Replace 'abc' with 'xy'?"});
}

TEST_F(BigMemoTest, ReplaceAllDoesNothingUnlessYesAndBound) {
    memo().Memo.Bind(&table(), "Project_Info");
    memo().ReplaceEdit.SetText("abc");
    memo().WithEdit.SetText("xy");
    AnswerNo();
    // ReplaceButtonClick is called directly, so no form is shown, and the preset answer decides
    // the question.
    memo().ReplaceButtonClick();
    EXPECT_EQ(Info(), "abc and abc, ABC");
    memo().Memo.Unbind();
    AnswerYes();
    memo().ReplaceButtonClick();
    EXPECT_EQ(Info(), "abc and abc, ABC");
    // Both calls asked the question, including the one made after Unbind; the unbound memo is
    // refused only after the Yes.
    EXPECT_EQ(Questions().size(), 2u);
}

TEST_F(BigMemoTest, AnEmptySearchLeavesTheTextButStillPosts) {
    memo().Memo.Bind(&table(), "Project_Info");
    front.WhenShown("BigMemoForm", [&](ui::Form& form) {
        memo().Memo.UserType("typed");
        AnswerYes();
        memo().ReplaceButton.UserClick();
        // An empty search changes nothing, but the click still posts what was typed, so the table
        // is out of edit mode before the dialog is cancelled.
        EXPECT_FALSE(table().Editing());
        form.SetModalResult(ui::ModalResult::Cancel);
    });
    memo().ShowModal();
    EXPECT_EQ(Info(), "typed");
}

TEST_F(BigMemoTest, LeavingTheSearchFillsAnEmptyReplacement) {
    front.WhenShown("BigMemoForm", [&](ui::Form&) {
        memo().ReplaceEdit.UserType("abc");
        memo().ExitButton.SetFocus();
        EXPECT_EQ(memo().WithEdit.Text(), "abc");
        // WithEdit already holds "abc" here, so leaving the search field again keeps it.
        memo().ReplaceEdit.UserType("def");
        memo().ExitButton.SetFocus();
        EXPECT_EQ(memo().WithEdit.Text(), "abc");
    });
    memo().ShowModal();
}

TEST_F(BigMemoTest, TheFontStaysBetweenOneAndTwentyPoints) {
    EXPECT_EQ(memo().Memo.GetFont().size, 10);
    EXPECT_EQ(memo().Memo.GetFont().name, "Arial");
    // Thirty clicks pass either bound from the starting size of 10, so ending at exactly 1, and
    // later at 20, shows the size is clamped.
    for (int i = 0; i < 30; ++i) memo().BitBtn1.Click();
    EXPECT_EQ(memo().Memo.GetFont().size, 1);
    for (int i = 0; i < 30; ++i) memo().BitBtn2.Click();
    EXPECT_EQ(memo().Memo.GetFont().size, 20);
}

TEST_F(BigMemoTest, ItTakesTheMainWindowsPlaceAndFocusesTheMemo) {
    // Placement is checked while the form is up: it takes the main window's bounds exactly, and
    // the memo has the focus.
    ProjectForm->SetBounds(10, 20, 800, 600);
    ui::Bounds bounds;
    bool memoFocused = false;
    front.WhenShown("BigMemoForm", [&](ui::Form& form) {
        bounds = form.GetBounds();
        memoFocused = memo().Memo.Focused();
    });
    memo().ShowModal();
    EXPECT_EQ(bounds, (ui::Bounds{10, 20, 800, 600}));
    EXPECT_TRUE(memoFocused);
}

TEST_F(DialogsTest, TheChooserFallsBackToTheRootForAMissingDirectory) {
    dir.WriteFile("here/file.txt", "");
    ChooseLocationForm->FSetLocation(dir.Path("here"));
    EXPECT_EQ(ChooseLocationForm->DirectoryListBox1.Directory(), dir.Path("here"));
    EXPECT_EQ(ChooseLocationForm->CurrentLocationLabel.Caption(), dir.Path("here"));
    // A missing folder written as a Windows path makes the chooser fall back to "/", in both the
    // list box and the label.
    ChooseLocationForm->FSetLocation(dir.WindowsPath("nowhere"));
    EXPECT_EQ(ChooseLocationForm->DirectoryListBox1.Directory(), "/");
    EXPECT_EQ(ChooseLocationForm->CurrentLocationLabel.Caption(), "/");
}

}  // namespace
}  // namespace vt::test
