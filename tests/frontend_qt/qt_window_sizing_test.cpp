// Window sizes through the Qt front end: a sizeable form's window may be
// resized down to its design and a person's resize reaches the model (its
// anchored controls and its resize handler); any other window keeps its size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "frontend/qt/form_view.h"
#include "frontend/qt/qt_front_end.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "support/qt_app.h"

namespace vt::qt {
namespace {

using namespace vt::ui;

class GrowingForm : public Form {
public:
    explicit GrowingForm(bool sizeable) : Form("GrowingForm") {
        SetBounds(0, 0, 400, 300);
        ResultsMemo.SetBounds(8, 8, 384, 240);
        ResultsMemo.SetAnchors(anchors::All);
        CloseButton.SetBounds(312, 260, 80, 28);
        CloseButton.SetAnchors(anchors::BottomRight);
        if (sizeable) MakeSizeable();
        OnResize = [this] { ++resizes; };
    }
    Memo ResultsMemo{this, "ResultsMemo"};
    Button CloseButton{this, "CloseButton"};
    int resizes = 0;
};

TEST(FormSizing, SizeableWindowFollowsAPersonsResizeAndFixedOneKeepsItsSize) {
    test::QtApp();
    for (const bool sizeable : {true, false}) {
        QtFrontEnd front;
        Application app(front);
        auto& form = app.CreateForm<GrowingForm>(sizeable);
        form.Show();
        QWidget* window = front.WindowOf(form);
        QApplication::processEvents();
        if (!sizeable) {
            EXPECT_EQ(window->minimumSize(), QSize(400, 300));
            EXPECT_EQ(window->maximumSize(), QSize(400, 300));
            form.Hide();
            continue;
        }
        EXPECT_EQ(window->minimumSize(), QSize(400, 300));
        window->resize(520, 360);
        QApplication::processEvents();
        EXPECT_EQ(form.Width(), 520);
        EXPECT_EQ(form.Height(), 360);
        EXPECT_EQ(form.ResultsMemo.GetBounds(), (Bounds{8, 8, 504, 300}));
        EXPECT_EQ(form.CloseButton.GetBounds(), (Bounds{432, 320, 80, 28}));
        EXPECT_EQ(front.ViewOf(form).WidgetOf(form.CloseButton)->geometry(), QRect(432, 320, 80, 28));
        EXPECT_EQ(form.resizes, 1);
        form.Hide();
    }
}

}  // namespace
}  // namespace vt::qt
