// Which window owns what the tool shows: a window shown while another shows
// is owned by the innermost one (beside a modal window it takes a real
// click), message boxes are owned by the innermost window, and a hidden
// window is on its own again.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "frontend/qt/qt_front_end.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "support/qt_app.h"
#include "support/real_input.h"

namespace vt::qt {
namespace {

class ButtonForm : public ui::Form {
public:
    explicit ButtonForm(const std::string& name) : Form(name) {
        SetBounds(0, 0, 200, 100);
        ActButton.SetBounds(8, 8, 120, 28);
    }
    ui::Button ActButton{this, "ActButton"};
};

class WindowOwnerTest : public ::testing::Test {
protected:
    QWidget* Window(ui::Form& form) { return front.WindowOf(form); }
    QPushButton* ButtonOf(ButtonForm& form) { return Window(form)->findChild<QPushButton*>("ActButton"); }

    // Reads and closes the message box that is up, from the event loop.
    void CloseNextBox() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxOwners.push_back(box->parentWidget());
            box->close();
        });
    }

    QApplication& qt = test::QtApp();
    QtFrontEnd front;
    ui::Application app{front};
    ButtonForm& main = app.CreateForm<ButtonForm>("MainForm");
    ButtonForm& modal = app.CreateForm<ButtonForm>("ModalForm");
    ButtonForm& beside = app.CreateForm<ButtonForm>("BesideForm");
    std::vector<QWidget*> boxOwners;
};

TEST_F(WindowOwnerTest, AWindowShownBesideAModalWindowTakesRealInputAndBoxesBelongToTheInnermost) {
    int besideClicks = 0;
    beside.ActButton.OnClick = [&] {
        ++besideClicks;
        CloseNextBox();
        ui::ShowMessage("From beside");
    };
    modal.ActButton.OnClick = [&] { beside.Show(); };
    main.Show();
    QTimer::singleShot(0, [&] {
        test::Click(ButtonOf(modal));
        EXPECT_TRUE(beside.Showing());
        EXPECT_EQ(Window(beside)->parentWidget(), Window(modal)) << "owned by the modal window";
        test::Click(ButtonOf(beside));
        beside.Hide();
        CloseNextBox();
        ui::ShowMessage("From the modal window");
        modal.SetModalResult(ui::ModalResult::OK);
    });
    EXPECT_EQ(modal.ShowModal(), ui::ModalResult::OK);

    EXPECT_EQ(besideClicks, 1) << "a real click reached the window beside the modal one";
    EXPECT_EQ(boxOwners, (std::vector<QWidget*>{Window(beside), Window(modal)}));
    EXPECT_EQ(Window(modal)->parentWidget(), nullptr) << "a hidden window is on its own";
    EXPECT_EQ(Window(beside)->parentWidget(), nullptr);
    EXPECT_EQ(Window(main)->parentWidget(), nullptr);
    EXPECT_FALSE(app.Terminated());
}

}  // namespace
}  // namespace vt::qt
