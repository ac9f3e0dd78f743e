// A person's keyboard in the Qt windows, offscreen: keys go where the window
// system sends them (the active window and its focused widget), not to a
// widget the test picks. A second Enter while a run works starts no run; the
// second of two questions in a row takes the keys; an accelerator that two
// buttons share clicks the first, as headless; Alt + a letter never types,
// AltGr does; Alt+X closes a window shown beside a modal one; a name typed
// after Create under a view that hides the new method renames no method; the
// close box closes the object editor over a rename that stays refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/db_form.h"
#include "app/forms.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "app/yes_no_form.h"
#include "app_qt/gui_walk.h"
#include "editors/methods/method_param_flags_form.h"
#include "editors/methods/method_params_form.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/objects_form.h"
#include "frontend/qt/form_view.h"
#include "frontend/qt/qt_front_end.h"
#include "generation/code_generation_form.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "support/qt_app.h"
#include "support/query_column.h"
#include "support/real_input.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dbtool::BuildDemo(dir.Path());
        data::Aliases::LoadFile(dbtool::DemoLayoutOf(dir.Path()).aliasesFile);
        app::CreateForms(app);
        ProjectForm->Show();
        ProjectForm->SelectListBox.UserClickItem(0);  // the ZLib sub-project
        // A box the program shows is recorded and closed, so that a fault ends the test.
        QObject::connect(&boxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                box->reject();
            }
        });
        boxCloser.start(10);
    }
    void TearDown() override {
        boxCloser.stop();
        for (ui::Form* form : {static_cast<ui::Form*>(CodeGenerationForm), static_cast<ui::Form*>(ObjectsForm),
                               static_cast<ui::Form*>(DBForm)}) {
            if (form->Showing()) form->Hide();
        }
        ProjectForm->Hide();
        app::ForgetForms();
        data::Aliases::Clear();
    }

    QWidget* W(ui::Control& control) { return front.ViewOf(*control.OwnerForm()).WidgetOf(control); }
    QWidget* Window(ui::Form& form) { return front.WindowOf(form); }
    void ChoosePage(ui::PageControl& pages, ui::TabSheet& page) {
        ClickTab(qobject_cast<QTabWidget*>(W(pages)), page.PageIndex());
    }
    // Shows the form and waits until the window system made its window active.
    void ShowActive(ui::Form& form) {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window(form)));
    }
    // The key reaches the window the window system made active; none is a fault.
    void PersonsKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QWidget* active = QApplication::activeWindow();
        ASSERT_NE(active, nullptr) << "no window takes the keyboard";
        Key(active, key, modifiers, text);
    }
    // The question shows and the window system has made it active, so a key
    // pressed now reaches it (until then a key would reach the window below).
    bool QuestionIsActive() {
        return YesNoForm->Showing() && QApplication::activeModalWidget() == Window(*YesNoForm) &&
               QApplication::activeWindow() == Window(*YesNoForm);
    }
    bool Asking(const std::string& question) { return QuestionIsActive() && YesNoForm->Label1.Caption() == question; }
    // The form takes input and the window system has made its window active.
    bool Active(ui::Form& form) { return form.TakesInput() && QApplication::activeWindow() == Window(form); }
    void ExpectQuestionHasTheKeyboard() {
        EXPECT_EQ(QApplication::activeWindow(), Window(*YesNoForm));
        EXPECT_EQ(QApplication::focusWidget(), W(YesNoForm->NoButton));
    }

    // Runs the walk from the object editor's Methods button; it must end with
    // the method editor closed and no message box shown.
    void WalkFromTheMethodEditor() {
        walk.Start();
        ChoosePage(ObjectsForm->PageControl1, ObjectsForm->MethodsSheet);
        Click(W(ObjectsForm->MethodsButton));
        EXPECT_TRUE(walk.Finished());
        EXPECT_FALSE(MethodsForm->Showing());
        EXPECT_EQ(boxes, std::vector<std::string>{});
    }

    QApplication& qt = QtApp();
    ScratchDir dir;
    qt::QtFrontEnd front;
    ui::Application app{front};
    GuiWalk walk{[] {
        if (!YesNoForm->Showing()) return false;
        YesNoForm->Close();
        return true;
    }};
    QTimer boxCloser;
    std::vector<std::string> boxes;
};

// Enter on "Generate Code", then Enter again while the run processes its
// events: the run's button is disabled and Qt has moved the focus on, and the
// second key starts nothing. The run reports each object once.
TEST_F(KeyboardTest, ASecondEnterWhileTheCodeRunWorksStartsNoRun) {
    TCodeGenerationForm& form = *CodeGenerationForm;
    ShowActive(form);
    Click(W(form.SelectAllObjectsButton));
    ChoosePage(form.PageControl1, form.CodeSheet);
    Click(W(form.CodeGenAllButton));
    form.GenerateCodeButton.SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), W(form.GenerateCodeButton));
    bool duringTheRun = false;
    QTimer::singleShot(0, [&] {
        duringTheRun = form.Running();
        PersonsKey(Qt::Key_Return);
    });
    PersonsKey(Qt::Key_Return);
    EXPECT_TRUE(duringTheRun);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    const std::vector<std::string> status = form.CodeStatusListBox.Items.Items();
    EXPECT_EQ(std::count(status.begin(), status.end(), "Finished..."), 1);
    EXPECT_EQ(std::count(status.begin(), status.end(), "... Finished Generating files for 6 Object(s) ..."), 1);
    EXPECT_EQ(status.back(), "Finished...");
}

// The object editor asks twice before it deletes, through the same window,
// shown again at once: the second question has the keyboard too. Escape
// answers it No; after Yes, Tab moves to Yes and Enter presses it.
TEST_F(KeyboardTest, TheSecondOfTwoQuestionsTakesTheKeyboard) {
    ShowActive(*ObjectsForm);
    const std::string first = "Delete OBJECT 'TZStream'?";
    const std::string second = "REALLY delete 'TZStream'?";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Tab and Enter" : "Escape");
        walk.Then(first, [&] { return Asking(first); }, [&] {
            ExpectQuestionHasTheKeyboard();
            PersonsKey(Qt::Key_Y, Qt::AltModifier);
        });
        walk.Then(second, [&] { return Asking(second); }, [&, yes] {
            ExpectQuestionHasTheKeyboard();
            if (yes) PersonsKey(Qt::Key_Tab);
            PersonsKey(yes ? Qt::Key_Return : Qt::Key_Escape);
        });
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window(*ObjectsForm)));
        walk.Start();
        PersonsKey(Qt::Key_D, Qt::AltModifier);  // "&Delete current Object"
        EXPECT_TRUE(walk.Finished());
        EXPECT_FALSE(YesNoForm->Showing());
        EXPECT_EQ(ObjectsForm->SelectListBox.Items.IndexOf("TZStream") >= 0, !yes);
    }
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

// "Import Extra Defns" and "Import Extra Code" share Alt+I: the first takes
// it, every time, with a click that asks its question.
TEST_F(KeyboardTest, ASharedAcceleratorClicksTheFirstButtonAsHeadless) {
    ShowActive(*ObjectsForm);
    ChoosePage(ObjectsForm->PageControl1, ObjectsForm->XtraCodeSheet);
    ChoosePage(ObjectsForm->PageControl2, ObjectsForm->ExtraCodeSheet);
    std::vector<std::string> asked;
    for (int press = 0; press < 2; ++press) {
        walk.Then("a question", [&] { return QuestionIsActive(); }, [&] {
            asked.push_back(YesNoForm->Label1.Caption());
            PersonsKey(Qt::Key_Escape);
        });
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window(*ObjectsForm)));
        walk.Start();
        PersonsKey(Qt::Key_I, Qt::AltModifier);
        EXPECT_TRUE(walk.Finished());
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"Import Extra Vars?", "Import Extra Vars?"}));
    EXPECT_EQ(QApplication::focusWidget(), W(ObjectsForm->ImportExtraDefnsButton));
}

// Alt with a letter that no control takes (Q, Shift+Z) types nothing into the
// focused memo, edit, combo box or grid; AltGr, which Qt reports as a group
// switch and not as Alt, types its character. An accelerator that a control
// takes (Alt+N, "&Next >>") clicks it from a memo and types nothing either.
TEST_F(KeyboardTest, AltLettersNeverTypeButAltGrCharactersDo) {
    // "a" in place of the whole text, the Alt letters, then AltGr's "@".
    auto typeKeys = [&] {
        PersonsKey(Qt::Key_A, Qt::ControlModifier);
        PersonsKey(Qt::Key_A, Qt::NoModifier, "a");
        PersonsKey(Qt::Key_Q, Qt::AltModifier, "q");
        PersonsKey(Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier, "Z");
        PersonsKey(Qt::Key_At, Qt::GroupSwitchModifier, "@");
    };
    auto typeInto = [&](ui::TextControl& text) {
        SCOPED_TRACE(text.Name());
        Click(W(text));
        typeKeys();
        EXPECT_EQ(text.Text(), "a@");
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(*ProjectForm)));
    typeInto(ProjectForm->VersionEdit);
    typeInto(ProjectForm->LibFilesMemo);
    PersonsKey(Qt::Key_N, Qt::AltModifier, "n");
    EXPECT_EQ(ProjectForm->SelectListBox.ItemIndex(), 1) << "Alt+N clicked \"&Next >>\"";
    ProjectForm->PrevButton.UserClick();
    EXPECT_EQ(ProjectForm->LibFilesMemo.Text(), "a@") << "as stored when Alt+N left the record";

    ShowActive(*DBForm);
    typeInto(DBForm->ComboBox1);
    // A grid's cell, in the editor a double-click opens; Tab commits it.
    ClickRow(qobject_cast<QListWidget*>(W(DBForm->FileListBox1)), DBForm->FileListBox1.Items.IndexOf("Objects.DB"));
    auto* grid = qobject_cast<QTableWidget*>(W(DBForm->DBGrid1));
    const std::vector<std::string> columns = DBForm->DBGrid1.ColumnNames();
    const auto name = std::find(columns.begin(), columns.end(), "Object_Name") - columns.begin();
    ASSERT_LT(name, static_cast<long>(columns.size()));
    DoubleClick(grid->viewport(), grid->visualRect(grid->model()->index(0, static_cast<int>(name))).center());
    ASSERT_NE(QApplication::focusWidget(), grid) << "the cell's editor has the keyboard";
    typeKeys();
    PersonsKey(Qt::Key_Tab);
    const std::vector<std::vector<std::string>> rows = DBForm->DBGrid1.ReadRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()[static_cast<std::size_t>(name)], "a@");
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

// "Edit Flags" shows the flag editor beside the modal parameter editor: Alt+X
// closes it, and so does a click on its Exit; the keys then go to the
// parameter editor, whose Alt+X closes it in turn.
TEST_F(KeyboardTest, ExitClosesTheFlagEditorShownBesideTheParameterEditor) {
    ShowActive(*ObjectsForm);
    TMethodParamsForm& params = *MethodParamsForm;
    TMethodParamFlagsForm& flags = *MethodParamFlagsForm;
    auto editFlags = [&] {
        ChoosePage(params.PageControl1, params.FlagsSheet);
        Click(W(params.ParamFlagsButton));
    };
    auto flagsBeside = [&] { return Active(flags) && params.Showing(); };
    auto paramsBack = [&] { return !flags.Showing() && Active(params); };
    walk.Then("the method editor", [&] { return Active(*MethodsForm); }, [&] {
        ChoosePage(MethodsForm->PageControl1, MethodsForm->ParamsSheet);
        Click(W(MethodsForm->MethodParamsButton));
    });
    walk.Then("the parameter editor", [&] { return Active(params); }, editFlags);
    walk.Then("the flag editor beside it", flagsBeside, [&] { PersonsKey(Qt::Key_X, Qt::AltModifier, "x"); });
    walk.Then("Alt+X closed the flag editor", paramsBack, editFlags);
    walk.Then("the flag editor beside it again", flagsBeside, [&] { Click(W(flags.CloseButton)); });
    walk.Then("Exit closed the flag editor", paramsBack, [&] { PersonsKey(Qt::Key_X, Qt::AltModifier, "x"); });
    walk.Then("the method editor again", [&] { return Active(*MethodsForm); },
              [&] { PersonsKey(Qt::Key_X, Qt::AltModifier, "x"); });
    WalkFromTheMethodEditor();
}

// Under "Show Auto Only" a new method, which is Custom, would stay out of
// the view: Alt+C creates it and shows every method, and what is typed next,
// then Tab, names the new method and none of the others.
TEST_F(KeyboardTest, ANameTypedAfterCreateUnderAViewThatHidesTheNewMethodNamesIt) {
    ShowActive(*ObjectsForm);
    const auto methodNames = [] {
        return QueryColumn(ProjectForm->SubProjectDatabase, "select Method_Name from Methods order by Method_Index");
    };
    std::vector<std::string> names = methodNames();
    walk.Then("the method editor", [&] { return Active(*MethodsForm); }, [&] {
        Click(W(MethodsForm->BitBtn2));
        PersonsKey(Qt::Key_C, Qt::AltModifier, "c");
        Type(QApplication::activeWindow(), "Typed");
        PersonsKey(Qt::Key_Tab);
        names.push_back("Typed");
        EXPECT_EQ(methodNames(), names);
        EXPECT_EQ(MethodsForm->ListFilter, 0);
        PersonsKey(Qt::Key_X, Qt::AltModifier, "x");
    });
    WalkFromTheMethodEditor();
}

// A rename that stays refused (a trigger refusing every new property): the
// window's close box tries the name typed by keys once, closes the object
// editor all the same, and a box names the name that was not stored.
TEST_F(KeyboardTest, TheCloseBoxClosesTheObjectEditorOverARefusedRenameAndNamesIt) {
    data::Database& db = ProjectForm->SubProjectDatabase;
    db.ExecSQL("create trigger Refuse before insert on Properties begin select raise(abort, 'refused'); end");
    ObjectsForm->SelectName = "TZStream";
    ShowActive(*ObjectsForm);
    QWidget* name = W(ObjectsForm->NameEdit);
    Click(name);
    Key(name, Qt::Key_A, Qt::ControlModifier);
    Type(name, "TZTyped");
    Window(*ObjectsForm)->close();

    EXPECT_FALSE(ObjectsForm->Showing());
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& box) { return box.ends_with(": refused"); }),
              1);
    EXPECT_EQ(boxes.back(), "The name 'TZTyped' was not stored: the object keeps the name 'TZStream'.");
    EXPECT_EQ(QueryColumn(db, "select count(*) from Objects where Object_Name='TZStream'"),
              std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace vt::test
