// The Qt front end, offscreen: a form is drawn, a click and typing through Qt
// reach the model's handlers, model changes show at once, an edit the model
// focuses has its text selected, a modal showing runs in a nested loop, texts
// survive Latin-1, and a screenshot is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/qt/qt_front_end.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"
#include "support/qt_app.h"
#include "support/real_input.h"

namespace vt::qt {
namespace {

using namespace vt::ui;

using test::QtApp;

// A form holding one control of each kind the tests drive. The counters and clicked record which
// handlers ran, so the tests can tell a person's input from changes made by code.
class SampleForm : public Form {
public:
    SampleForm() : Form("SampleForm") {
        SetCaption("Sample");
        SetBounds(0, 0, 400, 300);
        TitleLabel.SetBounds(8, 8, 200, 20);
        // The doubled ampersand must show as a single literal '&' in the QLabel.
        TitleLabel.SetCaption("Search && Replace");
        NameEdit.SetBounds(8, 32, 200, 24);
        // Counts OnChange calls: 0 after the model's SetText, and 1 after one key typed through
        // Qt.
        NameEdit.OnChange = [this] { ++changes; };
        SelectListBox.SetBounds(8, 60, 200, 80);
        SelectListBox.Items.Assign({"Alpha", "Beta"});
        // Records the index the model reports when the list's click handler runs.
        SelectListBox.OnClick = [this] { clicked = SelectListBox.ItemIndex(); };
        ReadyCheckBox.SetBounds(220, 8, 120, 20);
        ReadyCheckBox.SetCaption("Ready");
        PageControl1.SetBounds(220, 40, 170, 100);
        FirstSheet.SetCaption("First");
        SecondSheet.SetCaption("Second");
        OkButton.SetCaption("&OK");
        OkButton.SetBounds(8, 260, 80, 28);
        // Clicking this button ends a ShowModal with ModalResult::OK.
        OkButton.SetModalResult(ModalResult::OK);
        OkButton.OnClick = [this] { ++okClicks; };
    }
    Label TitleLabel{this, "TitleLabel"};
    Edit NameEdit{this, "NameEdit"};
    ListBox SelectListBox{this, "SelectListBox"};
    CheckBox ReadyCheckBox{this, "ReadyCheckBox"};
    PageControl PageControl1{this, "PageControl1"};
    TabSheet FirstSheet{&PageControl1, "FirstSheet"};
    TabSheet SecondSheet{&PageControl1, "SecondSheet"};
    Button OkButton{this, "OkButton"};
    // Has no bounds or caption here. The focus test gives it the cancel role and an OnClick.
    Button CancelButton{this, "CancelButton"};
    int okClicks = 0;
    int cancelClicks = 0;
    // Counts NameEdit OnExit calls; only the focus test sets that handler.
    int nameExits = 0;
    int changes = 0;
    // -1 means the list's click handler never ran.
    int clicked = -1;
};

class QtFrontEndTest : public ::testing::Test {
protected:
    // QtApp comes first so a QApplication exists before the front end and any widget. The members
    // after it depend on one another in declaration order.
    QApplication& qt = QtApp();
    QtFrontEnd front;
    Application app{front};
    SampleForm& form = app.CreateForm<SampleForm>();

    template <class W>
    W* Find(const char* name) {
        // Looks the widget up by object name under the form's window. A missing name is recorded
        // as a failed expectation, and the null pointer is still returned.
        W* widget = front.WindowOf(form)->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(QtFrontEndTest, AClickThroughQtRunsTheModelsHandler) {
    form.Show();
    EXPECT_TRUE(front.WindowOf(form)->isVisible());
    // Clicking the Qt button runs the model's OnClick before click() returns, so the count is
    // already 1.
    Find<QPushButton>("OkButton")->click();
    EXPECT_EQ(form.okClicks, 1);
    // The other direction: disabling in the model disables the Qt widget at once.
    form.OkButton.SetEnabled(false);
    EXPECT_FALSE(Find<QPushButton>("OkButton")->isEnabled());
}

TEST_F(QtFrontEndTest, ModelChangesShowAtOnce) {
    form.Show();
    EXPECT_EQ(Find<QLabel>("TitleLabel")->text(), "Search & Replace");
    form.TitleLabel.SetCaption("Other");
    form.NameEdit.SetText("TObject");
    form.SelectListBox.Items.Add("Gamma");
    form.SelectListBox.SetItemIndex(2);
    form.ReadyCheckBox.SetChecked(true);
    form.PageControl1.SetActivePage(&form.SecondSheet);
    form.SetCaption("Editing");
    EXPECT_EQ(Find<QLabel>("TitleLabel")->text(), "Other");
    EXPECT_EQ(Find<QLineEdit>("NameEdit")->text(), "TObject");
    EXPECT_EQ(Find<QListWidget>("SelectListBox")->count(), 3);
    EXPECT_EQ(Find<QListWidget>("SelectListBox")->currentRow(), 2);
    EXPECT_TRUE(Find<QCheckBox>("ReadyCheckBox")->isChecked());
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(front.WindowOf(form)->windowTitle(), "Editing");
    // None of the setters above ran OnChange or OnClick; only input through the widgets does.
    EXPECT_EQ(form.changes, 0) << "what code sets runs no handler";
    EXPECT_EQ(form.clicked, -1);
}

// However the model changes a list's entries, one at a time or all at once,
// the widget shows them, with the model's selection.
TEST_F(QtFrontEndTest, AListShowsItsEntriesAfterEveryKindOfChange) {
    form.Show();
    Strings& items = form.SelectListBox.Items;
    // Each change is named so a failure says which step lost sync. The changes build on one
    // another, each applied to the list the previous one left.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"add", [&] { items.Add("Gamma"); }},
        {"select", [&] { form.SelectListBox.SetItemIndex(1); }},
        {"add after a selection", [&] { items.Add("Delta"); }},
        {"insert", [&] { items.Insert(1, "Between"); }},
        {"set", [&] { items.Set(0, "First"); }},
        {"delete", [&] { items.Delete(3); }},
        {"assign a longer list", [&] { items.Assign({"First", "Between", "Beta", "Delta", "Epsilon"}); }},
        {"assign a shorter list", [&] { items.Assign({"Zeta"}); }},
        {"clear", [&] { items.Clear(); }},
        {"add to an empty list", [&] { items.Add("Eta"); }},
    };
    // For example, after "set" the list is First, Between, Beta, Gamma, Delta, and "delete" at
    // index 3 removes Gamma.
    for (const auto& c : changes) {
        c.apply();
        const auto* list = Find<QListWidget>("SelectListBox");
        std::vector<std::string> shown;
        for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->text().toStdString());
        // Texts are compared in order with the model's Items(), so missing, repeated or misordered
        // entries fail.
        EXPECT_EQ(shown, items.Items()) << c.change;
        for (int i = 0; i < list->count(); ++i) {
            // Selection is compared row by row, so a selection left on the wrong row after an
            // insert or delete shows up.
            EXPECT_EQ(list->item(i)->isSelected(), form.SelectListBox.Selected(i)) << c.change << " " << i;
        }
    }
}

TEST_F(QtFrontEndTest, APersonsInputReachesTheModel) {
    form.Show();
    QLineEdit* edit = Find<QLineEdit>("NameEdit");
    // The key is sent straight to the edit with its text "a", without giving the edit the focus
    // first.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(form.NameEdit.Text(), "a");
    EXPECT_EQ(form.changes, 1);

    // A row changed through Qt reaches the model's click handler with index 1.
    Find<QListWidget>("SelectListBox")->setCurrentRow(1);
    EXPECT_EQ(form.clicked, 1);
    Find<QCheckBox>("ReadyCheckBox")->click();
    EXPECT_TRUE(form.ReadyCheckBox.Checked());
    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.SecondSheet);
}

TEST_F(QtFrontEndTest, FocusAndTheEnterAndEscapeKeysGoThroughTheModel) {
    // Handlers and the cancel role are set before Show.
    form.CancelButton.SetCancel(true);
    form.CancelButton.OnClick = [this] { ++form.cancelClicks; };
    form.NameEdit.OnExit = [this] { ++form.nameExits; };
    form.Show();
    // Lets the window appear and take its first focus. That focus is on NameEdit, so the click on
    // the list below is NameEdit's one exit.
    QApplication::processEvents();
    // A real mouse click: the list becomes the ActiveControl and NameEdit's OnExit runs once.
    test::Click(Find<QListWidget>("SelectListBox"));
    EXPECT_EQ(form.ActiveControl(), &form.SelectListBox);
    EXPECT_EQ(form.nameExits, 1);
    // Focus set by the model moves Qt's focus too.
    form.NameEdit.SetFocus();
    EXPECT_TRUE(Find<QLineEdit>("NameEdit")->hasFocus());

    // Escape sent to the edit, not to the button, runs the cancel button's OnClick.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Find<QLineEdit>("NameEdit"), &escape);
    EXPECT_EQ(form.cancelClicks, 1);
    // The default role is set after Show and still takes effect: Return in the edit runs OK's
    // OnClick.
    form.OkButton.SetDefault(true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Find<QLineEdit>("NameEdit"), &enter);
    EXPECT_EQ(form.okClicks, 1);
}

// Only a person's focus change reaches the model, once: a click into a
// control, Tab, Shift+Tab. The focus Qt moves by itself (code, a box
// closing, the window active again, the focused widget hidden) runs no
// OnExit or OnEnter, though a box shown while leaving a field gives it back.
TEST_F(QtFrontEndTest, OnlyAPersonsFocusChangeReachesTheModelOnce) {
    std::vector<std::string> trace;
    for (Control* control : std::initializer_list<Control*>{&form.NameEdit, &form.SelectListBox, &form.OkButton}) {
        control->OnEnter = [&trace, control] { trace.push_back("enter " + control->Name()); };
        // Each exit also shows a box. The focus change therefore runs a modal loop partway
        // through, and the focus must still end where the person sent it.
        control->OnExit = [&trace, control] {
            trace.push_back("exit " + control->Name());
            ShowMessage("Leaving " + control->Name());
        };
    }
    std::vector<std::string> boxes;
    // Repeats every 5 ms and answers any box with a real click on Ok, whichever loop is running at
    // the time.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text().toStdString());
            test::Click(box->button(QMessageBox::Ok));
        }
    });
    answer.start(5);
    form.Show();
    QWidget* window = front.WindowOf(form);
    auto* edit = Find<QLineEdit>("NameEdit");
    QApplication::processEvents();
    // Drops whatever the first focus at showing recorded, so the trace holds only the four moves
    // below.
    trace.clear();

    test::Key(window, Qt::Key_Tab);  // to the list
    test::Key(window, Qt::Key_Tab, Qt::ShiftModifier);  // back to the edit
    test::Click(Find<QListWidget>("SelectListBox"));
    test::Click(edit);
    EXPECT_TRUE(edit->hasFocus());
    // Four moves by a person, each giving exactly one exit and then one enter. The box during each
    // exit adds no extra entry.
    const std::vector<std::string> byAPerson = {"exit NameEdit",      "enter SelectListBox", "exit SelectListBox",
                                                "enter NameEdit",     "exit NameEdit",       "enter SelectListBox",
                                                "exit SelectListBox", "enter NameEdit"};
    EXPECT_EQ(trace, byAPerson);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Leaving NameEdit", "Leaving SelectListBox", "Leaving NameEdit",
                                               "Leaving SelectListBox"}));

    // Every focus change from here on is made by code or by Qt itself, and none may add to the
    // trace.
    Find<QPushButton>("OkButton")->setFocus();  // code
    window->activateWindow();
    QApplication::processEvents();
    edit->setFocus();
    // Hiding the focused edit makes Qt move its focus on, yet the model's ActiveControl stays
    // NameEdit.
    form.NameEdit.SetVisible(false);  // Qt moves its focus on
    QApplication::processEvents();
    EXPECT_EQ(trace, byAPerson) << "no focus Qt moved by itself reached the model";
    EXPECT_EQ(form.ActiveControl(), &form.NameEdit);
}

// An edit the model gives the focus to, by code or by Tab and Shift+Tab, has
// its whole text selected, so that what is typed replaces it; a click into it
// places the cursor where it lands, and what is typed goes in there.
TEST_F(QtFrontEndTest, AnEditGivenTheFocusSelectsItsTextAndAClickPlacesTheCursor) {
    form.NameEdit.SetText("TNewObject");
    form.Show();
    QWidget* window = front.WindowOf(form);
    auto* edit = Find<QLineEdit>("NameEdit");
    QApplication::processEvents();
    // Types through the window as real key presses, then reads the model's text.
    const auto typedInto = [&](const QString& text) {
        test::Type(window, text);
        return form.NameEdit.Text();
    };

    // Focus leaves and returns by code, so NameEdit receives it from the model.
    form.SelectListBox.SetFocus();
    form.NameEdit.SetFocus();
    EXPECT_EQ(edit->selectedText(), "TNewObject");
    // The whole text was selected, so typing replaces it: "TTyped".
    EXPECT_EQ(typedInto("TTyped"), "TTyped");

    // Tab to the list and Shift+Tab back select the whole text again.
    test::Key(window, Qt::Key_Tab);
    test::Key(window, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), "TTyped");
    EXPECT_EQ(typedInto("T2"), "T2");

    // The text is reset and the list is clicked, so the click on the edit below is a focus gain by
    // mouse.
    form.NameEdit.SetText("TNewObject");
    test::Click(Find<QListWidget>("SelectListBox"));
    // Steps right along the vertical middle, one pixel at a time, until the position there is 3,
    // within the edit's width. In "TNewObject" that point lies between "TNe" and "wObject".
    QPoint atThird(0, edit->height() / 2);
    while (edit->cursorPositionAt(atThird) < 3 && atThird.x() < edit->width()) atThird.rx()++;
    // Stops the test if no pixel gives position 3, since the click below would land elsewhere.
    ASSERT_EQ(edit->cursorPositionAt(atThird), 3);
    test::Click(edit, atThird);
    EXPECT_EQ(form.ActiveControl(), &form.NameEdit);
    EXPECT_FALSE(edit->hasSelectedText());
    // The click put the cursor at 3 with nothing selected, so "TNe" + "X" + "wObject" results.
    EXPECT_EQ(typedInto("X"), "TNeXwObject");
}

TEST_F(QtFrontEndTest, EveryByteSurvivesTheWayThroughAWidget) {
    std::string bytes;
    // Bytes 32 to 255; the control characters below 32 are left out.
    for (int c = 32; c < 256; ++c) bytes += static_cast<char>(c);
    form.Show();
    form.NameEdit.SetText(bytes);
    QLineEdit* edit = Find<QLineEdit>("NameEdit");
    // Moves the cursor to the end without selecting, so the typed '!' is appended and the typed
    // path must also give every byte back.
    edit->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, "!");
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(form.NameEdit.Text(), bytes + "!");
}

TEST_F(QtFrontEndTest, ShowModalRunsANestedLoopUntilAButtonGivesTheResult) {
    // This timer fires only inside ShowModal's nested loop, and the OK click ends that loop with
    // its result.
    QTimer::singleShot(0, [&] { Find<QPushButton>("OkButton")->click(); });
    EXPECT_EQ(form.ShowModal(), ModalResult::OK);
    // Once the loop ends, the window is hidden again.
    EXPECT_FALSE(front.WindowOf(form)->isVisible());
    EXPECT_EQ(form.okClicks, 1);

    // Closing the window without any button gives Cancel.
    QTimer::singleShot(0, [&] { front.WindowOf(form)->close(); });
    EXPECT_EQ(form.ShowModal(), ModalResult::Cancel);
}

TEST_F(QtFrontEndTest, AScreenshotIsAPicture) {
    form.Show();
    const std::string file = (std::filesystem::temp_directory_path() / "vt-qt-screenshot.png").string();
    ASSERT_TRUE(front.SaveScreenshot(form, file));
    QPixmap picture(QString::fromStdString(file));
    // The picture has the form's designed size of 400 by 300.
    EXPECT_EQ(picture.width(), 400);
    EXPECT_EQ(picture.height(), 300);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace vt::qt
