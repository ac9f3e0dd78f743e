// Forms: showing, focus and exit order, tab order, the default and cancel
// keys, modal results, and repaints that set unchanged values.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "platform_ui/sample_forms.h"

namespace vt::ui::testing {
namespace {

using Trace = std::vector<std::string>;

class FormTest : public ::testing::Test {
protected:
    HeadlessApp h;
    EditorForm& form = h.app.CreateForm<EditorForm>();
};

TEST_F(FormTest, ShowRunsOnShowFocusesTheFirstTabStopAndPaints) {
    form.Show();
    EXPECT_EQ(form.trace, (Trace{"FormShow", "NameEditEnter", "FormPaint"}));
    EXPECT_TRUE(form.NameEdit.Focused());
    form.Show();  // already shown: nothing runs again
    EXPECT_EQ(form.trace.size(), 3u);
}

TEST_F(FormTest, FocusMovedByCodeRunsExitBeforeEnter) {
    form.Show();
    form.trace.clear();
    form.NotesMemo.SetFocus();
    form.NameEdit.SetFocus();
    form.NameEdit.SetFocus();  // already there: nothing
    EXPECT_EQ(form.trace, (Trace{"NameEditExit", "NotesMemoEnter", "NotesMemoExit", "NameEditEnter"}));
}

// Focus changes made while OnExit or OnEnter runs (a handler's own, or a
// front end's echo of the change under way) never run a handler twice over;
// one made by OnExit supersedes the change that left the control.
TEST_F(FormTest, AFocusChangeInsideOnExitOrOnEnterRunsNoHandlerTwice) {
    struct Case {
        const char* what;
        bool inExit;             // the inner change runs in NameEdit's OnExit, else in NotesMemo's OnEnter
        Control* (*to)(EditorForm&);  // where the inner change moves the focus
        Trace trace;
        const char* focused;
    };
    const Case cases[] = {
        {"the change under way, again", true, [](EditorForm& f) -> Control* { return &f.NotesMemo; },
         {"NameEditExit", "NotesMemoEnter"}, "NotesMemo"},
        {"back to the control being left", true, [](EditorForm& f) -> Control* { return &f.NameEdit; },
         {"NameEditExit", "NameEditEnter"}, "NameEdit"},
        {"on to a third control", true, [](EditorForm& f) -> Control* { return &f.SelectListBox; },
         {"NameEditExit"}, "SelectListBox"},
        {"the control being entered, again", false, [](EditorForm& f) -> Control* { return &f.NotesMemo; },
         {"NameEditExit", "NotesMemoEnter"}, "NotesMemo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessApp fresh;
        auto& f = fresh.app.CreateForm<EditorForm>();
        f.Show();
        f.trace.clear();
        Control* to = c.to(f);
        bool inner = false;
        auto change = [&](const char* name) {
            f.Trace(name);
            if (!std::exchange(inner, true)) to->SetFocus();
        };
        if (c.inExit) {
            f.NameEdit.OnExit = [&] { change("NameEditExit"); };
        } else {
            f.NotesMemo.OnEnter = [&] { change("NotesMemoEnter"); };
        }
        f.NotesMemo.SetFocus();
        EXPECT_EQ(f.trace, c.trace);
        EXPECT_EQ(f.ActiveControl()->Name(), c.focused);
    }
}

// An OnExit that fails keeps the focus where it was; the next move leaves the control again.
TEST_F(FormTest, AFailingOnExitKeepsTheFocus) {
    form.Show();
    form.trace.clear();
    int failures = 1;
    form.NameEdit.OnExit = [&] {
        form.Trace("NameEditExit");
        if (failures-- > 0) throw std::runtime_error("Key violation");
    };
    h.app.Guard([&] { form.UserKey(Key::Tab); });
    EXPECT_TRUE(form.NameEdit.Focused());
    form.UserKey(Key::Tab);
    EXPECT_TRUE(form.SelectListBox.Focused());
    EXPECT_EQ(form.trace, (Trace{"NameEditExit", "NameEditExit"}));
    EXPECT_EQ(h.ui.Messages(), (Trace{"Key violation"}));
}

TEST_F(FormTest, ClickingAButtonLeavesTheEditBeforeTheClickRuns) {
    form.Show();
    form.NameEdit.UserType("abc");
    form.trace.clear();
    form.CloseButton.UserClick();
    EXPECT_EQ(form.trace, (Trace{"NameEditExit", "CloseButtonClick"}));
}

TEST_F(FormTest, HiddenDisabledAndInactivePageControlsTakeNeitherFocusNorClicks) {
    form.Show();
    form.trace.clear();
    form.OtherEdit.SetFocus();  // its page is not the active one
    EXPECT_TRUE(form.NameEdit.Focused());
    EXPECT_FALSE(form.DisabledCancelButton.UserClick());
    EXPECT_FALSE(form.OtherEdit.UserType("x"));
    EXPECT_TRUE(form.trace.empty());

    form.PageControl1.SetActivePage(&form.OtherSheet);  // by code: no OnChange
    EXPECT_TRUE(form.OtherEdit.CanFocus());
    EXPECT_FALSE(form.NotesMemo.CanFocus());
    EXPECT_TRUE(form.trace.empty());
    EXPECT_TRUE(form.PageControl1.UserChoosePage(form.NotesSheet));
    EXPECT_EQ(form.trace, (Trace{"PageControl1Change"}));
}

TEST_F(FormTest, TabWalksTheUsableControlsInTabOrderAndWraps) {
    form.Show();
    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        form.UserKey(Key::Tab);
        visited.push_back(form.ActiveControl()->Name());
    }
    EXPECT_EQ(visited, (Trace{"SelectListBox", "NotesMemo", "OkButton", "CloseButton", "NameEdit"}));
    form.UserKey(Key::ShiftTab);
    EXPECT_EQ(form.ActiveControl()->Name(), "CloseButton");
}

TEST_F(FormTest, EscapeClicksTheFirstUsableCancelButton) {
    form.Show();
    form.trace.clear();
    EXPECT_TRUE(form.UserKey(Key::Escape));
    EXPECT_EQ(form.trace, (Trace{"CloseButtonClick"}));
    form.CloseButton.SetEnabled(false);
    EXPECT_FALSE(form.UserKey(Key::Escape));
}

TEST_F(FormTest, EnterClicksTheFocusedButtonElseTheDefaultButtonButAMemoKeepsIt) {
    form.Show();
    form.trace.clear();
    form.UserKey(Key::Enter);  // focus in the edit: the default button
    form.CloseButton.SetFocus();
    form.UserKey(Key::Enter);  // focus on a button: that button
    form.NotesMemo.SetFocus();
    EXPECT_FALSE(form.UserKey(Key::Enter));
    EXPECT_EQ(form.trace, (Trace{"OkButtonClick", "NameEditExit", "CloseButtonClick", "NotesMemoEnter"}));
}

TEST_F(FormTest, AcceleratorsClickTheMarkedControlAndDoubleAmpersandIsNoMark) {
    EXPECT_EQ(StripAccelerators("E&xit && close"), "Exit & close");
    EXPECT_EQ(AcceleratorOf("E&xit && close"), 'x');
    EXPECT_EQ(AcceleratorOf("Search && Replace"), 0);
    form.Show();
    form.trace.clear();
    EXPECT_TRUE(form.UserAccelerator('x'));
    EXPECT_EQ(form.trace, (Trace{"NameEditExit", "CloseButtonClick"}));
    EXPECT_FALSE(form.UserAccelerator('q'));
}

// A person's keys and clicks reach only what can be used at that moment: a
// focused button that was disabled or hidden (a run disabled it) takes Enter
// and does nothing, not even through the default button; a form under a
// modal form takes no key, accelerator, click, typing or choice at all.
TEST_F(FormTest, KeysAndClicksDoNothingOnWhatAPersonCannotUseNow) {
    form.SelectListBox.Items.Add("Alpha");
    form.Show();
    form.CloseButton.SetFocus();
    form.trace.clear();
    form.CloseButton.SetEnabled(false);
    EXPECT_FALSE(form.UserKey(Key::Enter));
    form.CloseButton.SetEnabled(true);
    form.CloseButton.SetVisible(false);
    EXPECT_FALSE(form.UserKey(Key::Enter));
    form.CloseButton.SetVisible(true);
    EXPECT_TRUE(form.trace.empty());

    auto& question = h.app.CreateForm<QuestionForm>();
    std::vector<bool> taken;
    h.ui.WhenShown("QuestionForm", [&](Form&) {
        EXPECT_FALSE(form.TakesInput());
        taken = {form.UserKey(Key::Enter),        form.UserKey(Key::Escape),
                 form.UserKey(Key::Tab),          form.UserAccelerator('x'),
                 form.OkButton.UserClick(),       form.SelectListBox.UserDblClick(),
                 form.NameEdit.UserType("typed"), form.SelectListBox.UserClickItem(0),
                 form.PageControl1.UserChoosePage(form.OtherSheet)};
    });
    EXPECT_EQ(question.ShowModal(), ModalResult::Cancel);
    EXPECT_EQ(taken, std::vector<bool>(9, false));
    EXPECT_TRUE(form.trace.empty());
    EXPECT_EQ(form.ActiveControl(), &form.CloseButton);

    EXPECT_TRUE(form.TakesInput());  // the question closed: the form takes input again
    EXPECT_TRUE(form.UserKey(Key::Enter));
    EXPECT_EQ(form.trace, (Trace{"CloseButtonClick"}));
}

// Controls that share an accelerator: the first reachable one in creation
// order takes it every time, as a click; a later one takes it only while the
// earlier ones cannot be used (disabled, or on a page not shown).
TEST_F(FormTest, ASharedAcceleratorClicksTheFirstReachableControlEveryTime) {
    struct ImportForm : Form {
        ImportForm() : Form("ImportForm") {
            for (Button* button : {&DefnsButton, &CodeButton, &OtherButton}) {
                button->SetCaption("&Import " + button->Name());
                button->OnClick = [this, button] { clicks.push_back(button->Name()); };
            }
        }
        PageControl Pages{this, "Pages"};
        TabSheet CodeSheet{&Pages, "CodeSheet"};
        Button DefnsButton{&CodeSheet, "DefnsButton"};
        Button CodeButton{&CodeSheet, "CodeButton"};
        TabSheet OtherSheet{&Pages, "OtherSheet"};
        Button OtherButton{&OtherSheet, "OtherButton"};
        Trace clicks;
    };
    struct Case {
        const char* what;
        void (*set)(ImportForm&);
        Trace clicks;  // of two presses of Alt+I
    };
    const Case cases[] = {
        {"all usable", [](ImportForm&) {}, {"DefnsButton", "DefnsButton"}},
        {"the first disabled", [](ImportForm& f) { f.DefnsButton.SetEnabled(false); }, {"CodeButton", "CodeButton"}},
        {"their page not shown", [](ImportForm& f) { f.Pages.SetActivePage(&f.OtherSheet); },
         {"OtherButton", "OtherButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessApp fresh;
        auto& imports = fresh.app.CreateForm<ImportForm>();
        c.set(imports);
        imports.Show();
        EXPECT_TRUE(imports.UserAccelerator('i'));
        EXPECT_TRUE(imports.UserAccelerator('i'));
        EXPECT_EQ(imports.clicks, c.clicks);
        EXPECT_EQ(imports.ActiveControl()->Name(), c.clicks.front());
    }
}

TEST_F(FormTest, ShowModalReturnsTheClickedButtonsResultAfterCloseAndHide) {
    h.ui.WhenShown("EditorForm", [](Form& f) { f.Get<Button>("OkButton").UserClick(); });
    EXPECT_EQ(form.ShowModal(), ModalResult::OK);
    EXPECT_FALSE(form.Showing());
    EXPECT_EQ(form.trace, (Trace{"FormShow", "NameEditEnter", "FormPaint", "NameEditExit", "OkButtonClick",
                                 "FormClose", "FormHide"}));
}

TEST_F(FormTest, ModalShowingWithoutAResultEndsAsCancel) {
    struct Case {
        const char* what;
        HeadlessFrontEnd::ModalAct act;
    };
    const Case cases[] = {
        {"no answer scripted", nullptr},
        {"window closed", [](Form& f) { f.UserClose(); }},
        {"escape", [](Form& f) { f.UserKey(Key::Escape); }},  // a cancel button without a result
    };
    for (const Case& c : cases) {
        if (c.act) h.ui.WhenShown("EditorForm", c.act);
        EXPECT_EQ(form.ShowModal(), ModalResult::Cancel) << c.what;
        EXPECT_FALSE(form.Showing()) << c.what;
    }
    EXPECT_EQ(h.ui.PendingAnswers(), 0);
}

// An Exit button's CloseWith: a modal showing ends with the result given; a
// form shown beside a modal one, which has no modal loop to end, closes.
TEST_F(FormTest, CloseWithEndsAModalShowingWithItsResultAndClosesAFormShownBeside) {
    auto& beside = h.app.CreateForm<EditorForm>();
    h.ui.WhenShown("EditorForm", [&](Form& modal) {
        beside.Show();
        ASSERT_TRUE(beside.TakesInput());
        beside.trace.clear();
        beside.CloseWith(ModalResult::OK);
        EXPECT_FALSE(beside.Showing());
        EXPECT_EQ(beside.trace, (Trace{"FormClose", "FormHide"}));
        EXPECT_TRUE(modal.Showing()) << "the modal form goes on";
        EXPECT_EQ(modal.GetModalResult(), ModalResult::None);
        modal.CloseWith(ModalResult::OK);
    });
    form.Show();  // the main form, under the modal one
    auto& modal = h.app.CreateForm<EditorForm>();
    EXPECT_EQ(modal.ShowModal(), ModalResult::OK);
    EXPECT_FALSE(modal.Showing());
    EXPECT_TRUE(form.Showing());
    EXPECT_EQ(h.ui.PendingAnswers(), 0);
}

TEST_F(FormTest, AModalFormCannotBeShownModallyAgainWhileVisible) {
    form.Show();
    EXPECT_THROW(form.ShowModal(), std::logic_error);
}

// Counts what a front end would be told.
struct ChangeCounter : FormObserver {
    int changes = 0;
    void ControlChanged(Control&, Change) override { ++changes; }
};

TEST_F(FormTest, APaintThatSetsUnchangedValuesChangesNothingAndDoesNotNest) {
    int paints = 0;
    form.OnPaint = [&] {
        ++paints;
        form.SetCaption("Editing 'A'");
        form.OkButton.SetEnabled(false);
        form.OkButton.SetFontColor(colors::Navy);
        form.SelectListBox.Items.Assign({"A", "B"});
        form.SelectListBox.SetItemIndex(0);
        form.Repaint();  // asks again from inside: not nested
    };
    ChangeCounter counter;
    form.SetObserver(&counter);
    form.Repaint();
    EXPECT_EQ(paints, 1);
    EXPECT_GT(counter.changes, 0);
    counter.changes = 0;
    form.Repaint();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(counter.changes, 0);
}

TEST(QuestionFormTest, EnterAndEscapeBothAnswerNoAndTheCaptionIsConsumed) {
    HeadlessApp h;
    auto& question = h.app.CreateForm<QuestionForm>();
    h.ui.WhenShown("QuestionForm", [](Form& f) { f.UserKey(Key::Enter); });
    h.ui.WhenShown("QuestionForm", [](Form& f) { f.UserKey(Key::Escape); });
    h.ui.WhenShown("QuestionForm", [](Form& f) { f.Get<Button>("YesButton").UserClick(); });
    question.SetCaption("Delete 'A'?");
    EXPECT_EQ(question.ShowModal(), ModalResult::No);
    EXPECT_EQ(question.QuestionLabel.Caption(), "Delete 'A'?");
    EXPECT_EQ(question.ShowModal(), ModalResult::No);  // no new caption: the question is "Important"
    EXPECT_EQ(question.QuestionLabel.Caption(), "Important");
    EXPECT_EQ(question.ShowModal(), ModalResult::Yes);
    EXPECT_EQ(h.ui.ModalCaptions("QuestionForm"), (Trace{"Delete 'A'?", "Important", "Important"}));
}

TEST(ColorTest, NamesAndRgb) {
    EXPECT_EQ(ColorByName("clNavy"), colors::Navy);
    EXPECT_EQ(ColorByName("green"), colors::Green);
    EXPECT_EQ(ColorByName("#FF8000"), Color::Rgb(255, 128, 0));
    EXPECT_EQ(ColorByName("clNothing"), std::nullopt);
    EXPECT_EQ(ColorByName("#12345"), std::nullopt);
}

}  // namespace
}  // namespace vt::ui::testing
