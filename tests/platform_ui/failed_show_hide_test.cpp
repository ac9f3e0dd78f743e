// A form whose showing or hiding fails part way, a handler throwing at one
// step (as a post of what was typed does when the database refuses it):
// whatever the step, the form and the window system agree on whether it
// shows; a modal form that a person closes stays shown and modal until it
// can close; and the form shows again afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/script.h"
#include "platform_ui/sample_forms.h"

namespace vt::ui::testing {
namespace {

using Lines = std::vector<std::string>;

// The headless front end, keeping which windows the window system shows.
class WindowSystem : public HeadlessFrontEnd {
public:
    void FormShown(Form& form) override { shown_.insert(&form); }
    void FormHidden(Form& form) override { shown_.erase(&form); }
    bool Shows(const Form& form) const { return shown_.contains(&form); }

private:
    std::set<const Form*> shown_;
};

enum class Step { OnShow, OnEnter, OnPaint, OnClose, OnHide };
std::string StepName(Step step) {
    const char* const names[] = {"OnShow", "OnEnter", "OnPaint", "OnClose", "OnHide"};
    return names[static_cast<int>(step)];
}
void PrintTo(Step step, std::ostream* out) { *out << StepName(step); }

class FailedShowHide : public ::testing::Test {
protected:
    // The step's handler throws `error` for as long as `refused` holds.
    void Refuse(EditorForm& form, Step step, const std::string& error = "refused") {
        Handler& handler = step == Step::OnShow    ? form.OnShow
                           : step == Step::OnEnter ? form.NameEdit.OnEnter
                           : step == Step::OnPaint ? form.OnPaint
                           : step == Step::OnClose ? form.OnClose
                                                   : form.OnHide;
        handler = [this, error, traced = handler] {
            if (traced) traced();
            if (refused) throw std::runtime_error(error);
        };
    }
    void ExpectShows(const Form& form, bool shows) {
        EXPECT_EQ(form.Showing(), shows);
        EXPECT_EQ(ws.Shows(form), shows) << "the window system";
    }
    static std::string ErrorOf(const std::function<void()>& act) {
        try {
            act();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    Lines Transcript() const {
        Lines lines;
        for (const Shown& shown : ws.Log()) lines.push_back(Describe(shown));
        return lines;
    }

    WindowSystem ws;
    Application app{ws};
    EditorForm& form = app.CreateForm<EditorForm>();  // the main form
    bool refused = true;
};

struct Closing {
    const char* what;
    Step failing;
    std::function<void(Form&)> close;
    ModalResult result;
};
void PrintTo(const Closing& c, std::ostream* out) { *out << c.what; }

class EachFailedClosing : public FailedShowHide, public ::testing::WithParamInterface<Closing> {};

// The person closes the modal form and closing fails: the error is shown and
// the person is back in the form, shown and modal, where the same way out
// closes it once the cause has ended. It then shows modally again.
TEST_P(EachFailedClosing, LeavesTheFormShownAndModalUntilItCloses) {
    const Closing& c = GetParam();
    Refuse(form, c.failing);
    ws.WhenShown("EditorForm", c.close);
    ws.WhenShown("EditorForm", [&](Form&) {
        ExpectShows(form, true);
        EXPECT_TRUE(form.Modal());
        EXPECT_TRUE(form.TakesInput());
        EXPECT_EQ(form.GetModalResult(), ModalResult::None);
        refused = false;
        c.close(form);
    });
    EXPECT_EQ(form.ShowModal(), c.result);
    ExpectShows(form, false);
    EXPECT_FALSE(form.Modal());
    const std::string shown = std::string("modal EditorForm: Editor -> ") + ModalResultName(c.result);
    EXPECT_EQ(Transcript(), (Lines{shown, "error: refused", shown}));

    ws.WhenShown("EditorForm", ModalResult::OK);
    EXPECT_EQ(form.ShowModal(), ModalResult::OK) << "shown again";
    EXPECT_EQ(ws.PendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EachFailedClosing,
    ::testing::Values(Closing{"ExitWhileHiding", Step::OnHide, [](Form& f) { f.CloseWith(ModalResult::OK); },
                              ModalResult::OK},
                      Closing{"CloseBoxWhileHiding", Step::OnHide, [](Form& f) { f.UserClose(); }, ModalResult::Cancel},
                      Closing{"ExitWhileClosing", Step::OnClose, [](Form& f) { f.CloseWith(ModalResult::OK); },
                              ModalResult::OK}),
    [](const auto& info) { return std::string(info.param.what); });

// A front end that gives up on a modal showing (the program quits, a script
// runs out) has no loop to run again: it gets the error of a closing that
// fails, and the form stays shown, no longer modal, so that its close box
// closes it once the cause has ended.
TEST_F(FailedShowHide, AFrontEndThatGivesUpGetsTheErrorAndTheFormStaysShown) {
    Refuse(form, Step::OnHide);
    ws.WhenShown("EditorForm", [](Form& f) { f.UserClose(); });
    EXPECT_EQ(ErrorOf([&] { form.ShowModal(); }), "refused");
    ExpectShows(form, true);
    EXPECT_FALSE(form.Modal());
    EXPECT_EQ(ws.Messages(), Lines{"refused"}) << "the failure of the person's close";

    refused = false;
    form.UserClose();
    ExpectShows(form, false);
    ws.WhenShown("EditorForm", ModalResult::OK);
    EXPECT_EQ(form.ShowModal(), ModalResult::OK);
}

class EachFailedShowing : public FailedShowHide, public ::testing::WithParamInterface<Step> {};

// Shown alone, a form whose showing fails part way shows all the same, so
// that the person sees it and can close it; shown modally, it is taken down
// again. Either way the error goes on to the caller.
TEST_P(EachFailedShowing, ShowsTheFormAloneAndTakesTheModalShowingDown) {
    Refuse(form, GetParam());
    EXPECT_EQ(ErrorOf([&] { form.Show(); }), "refused");
    ExpectShows(form, true);
    form.Hide();
    ExpectShows(form, false);

    auto& modal = app.CreateForm<EditorForm>();
    Refuse(modal, GetParam());
    EXPECT_EQ(ErrorOf([&] { modal.ShowModal(); }), "refused");
    ExpectShows(modal, false);
    EXPECT_FALSE(modal.Modal());
    refused = false;
    ws.WhenShown("EditorForm", ModalResult::OK);
    EXPECT_EQ(modal.ShowModal(), ModalResult::OK);
}

INSTANTIATE_TEST_SUITE_P(Steps, EachFailedShowing, ::testing::Values(Step::OnShow, Step::OnEnter, Step::OnPaint),
                         [](const auto& info) { return StepName(info.param); });

// A modal showing that fails is taken down again; when that fails too, the
// form stays shown, not modal: the failure to hide is shown, and the one that
// ended the showing goes on to the caller.
TEST_F(FailedShowHide, AModalShowingThatFailsAndCannotHideStaysShown) {
    Refuse(form, Step::OnPaint);
    Refuse(form, Step::OnHide, "not stored");
    EXPECT_EQ(ErrorOf([&] { form.ShowModal(); }), "refused");
    ExpectShows(form, true);
    EXPECT_FALSE(form.Modal());
    EXPECT_EQ(ws.Messages(), Lines{"not stored"});

    refused = false;
    form.UserClose();
    ExpectShows(form, false);
}

struct LettingGo {
    const char* what;
    bool modal;
    bool yes;  // the answer to whether the form may close without its work
};
void PrintTo(const LettingGo& l, std::ostream* out) { *out << l.what; }

class EachRefusedClose : public FailedShowHide, public ::testing::WithParamInterface<LettingGo> {};

// A close that cannot finish its work: once the error has been shown,
// OnCloseRefused decides. No keeps the form shown, modal when it was, for the
// next try; Yes closes it, the handler having undone the work. Modal or shown
// beside the modal form, the error is shown once per try and never goes on to
// the caller. The second try is answered by the case.
TEST_P(EachRefusedClose, ShowsTheErrorAndClosesOnlyWhenTheFormMayGoWithoutItsWork) {
    const LettingGo& l = GetParam();
    auto& editor = app.CreateForm<EditorForm>();
    Refuse(editor, Step::OnHide);
    int asked = 0;
    editor.OnCloseRefused = [&] {
        EXPECT_TRUE(editor.Showing());
        if (++asked == 1 || !l.yes) return false;
        refused = false;  // the work is undone
        return true;
    };
    const auto close = [](Form& f) { f.UserClose(); };
    if (l.modal) {
        ws.WhenShown("EditorForm", close);
        ws.WhenShown("EditorForm", [&](Form& f) {
            EXPECT_TRUE(f.Modal()) << "back in the form after the first No";
            EXPECT_EQ(f.GetModalResult(), ModalResult::None);
            f.UserClose();
        });
        // The cause ends before the third try.
        ws.WhenShown("EditorForm", [&](Form& f) {
            refused = false;
            f.UserClose();
        });
        EXPECT_EQ(editor.ShowModal(), ModalResult::Cancel);
        EXPECT_EQ(ws.PendingAnswers(), l.yes ? 1 : 0);
    } else {
        editor.Show();
        editor.UserClose();
        ExpectShows(editor, true);
        editor.UserClose();
        ExpectShows(editor, !l.yes);
        refused = false;
        editor.UserClose();
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ws.Messages(), Lines(2, "refused"));
    ExpectShows(editor, false);
    EXPECT_FALSE(editor.Modal());
    EXPECT_FALSE(app.Terminated());
}

INSTANTIATE_TEST_SUITE_P(Answers, EachRefusedClose,
                         ::testing::Values(LettingGo{"ModalYes", true, true}, LettingGo{"ModalNo", true, false},
                                           LettingGo{"BesideYes", false, true},
                                           LettingGo{"BesideNo", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct Hiding {
    const char* what;
    Step failing;
    std::function<void(Form&)> hide;
};
void PrintTo(const Hiding& h, std::ostream* out) { *out << h.what; }

class EachFailedHiding : public FailedShowHide, public ::testing::WithParamInterface<Hiding> {};

// A form shown alone whose hiding fails stays shown, and the main form's
// close ends no program; once the cause has ended, it hides.
TEST_P(EachFailedHiding, LeavesTheFormShownAndTheProgramRunning) {
    const Hiding& h = GetParam();
    form.Show();
    Refuse(form, h.failing);
    EXPECT_EQ(ErrorOf([&] { h.hide(form); }), "refused");
    ExpectShows(form, true);
    EXPECT_FALSE(app.Terminated());

    refused = false;
    h.hide(form);
    ExpectShows(form, false);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EachFailedHiding,
    ::testing::Values(Hiding{"Hide", Step::OnHide, [](Form& f) { f.Hide(); }},
                      Hiding{"CloseWhileHiding", Step::OnHide, [](Form& f) { f.Close(); }},
                      Hiding{"CloseWhileClosing", Step::OnClose, [](Form& f) { f.Close(); }}),
    [](const auto& info) { return std::string(info.param.what); });

struct Script {
    const char* what;
    const char* lines;
    const char* printed;
    bool stays;  // the modal form is left shown
};
void PrintTo(const Script& s, std::ostream* out) { *out << s.what; }

class EachScript : public FailedShowHide, public ::testing::WithParamInterface<Script> {};

// A script goes on in a modal form that could not close, as a person does:
// the error is printed, the form shows again and takes the next lines (here
// typing ends the refusal). One still refused when the script ends is
// cancelled once more; that failing, it stays shown and the run ends.
TEST_P(EachScript, GoesOnInAModalFormThatCouldNotClose) {
    auto& modal = app.CreateForm<EditorForm>("ModalForm");
    Refuse(modal, Step::OnHide);
    modal.NameEdit.OnChange = [this] { refused = false; };
    form.OkButton.SetModalResult(ModalResult::None);
    form.OkButton.OnClick = [&] { modal.ShowModal(); };
    std::ostringstream out;
    ScriptRunner runner(app, ws, out);
    ASSERT_TRUE(runner.Load(GetParam().lines));
    form.Show();
    runner.Run();
    EXPECT_EQ(out.str(), GetParam().printed);
    ExpectShows(modal, GetParam().stays);
    EXPECT_FALSE(modal.Modal());
    ExpectShows(form, false);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EachScript,
    ::testing::Values(Script{"TheRefusalEnds",
                             "click EditorForm.OkButton\n"
                             "close ModalForm\n"
                             "type ModalForm.NameEdit typed\n"
                             "close ModalForm\n"
                             "click EditorForm.OkButton\n",
                             "show ModalForm: Editor\n"
                             "error: refused\n"
                             "show ModalForm: Editor\n"
                             "closed ModalForm -> Cancel\n"
                             "show ModalForm: Editor\n"
                             "end of script: ModalForm is cancelled\n"
                             "closed ModalForm -> Cancel\n",
                             false},
                      Script{"TheScriptEndsFirst",
                             "click EditorForm.OkButton\n"
                             "close ModalForm\n",
                             "show ModalForm: Editor\n"
                             "error: refused\n"
                             "show ModalForm: Editor\n"
                             "end of script: ModalForm is cancelled\n"
                             "error: refused\n",
                             true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vt::ui::testing
