// The main window drawn by the Qt front end over the demo project, offscreen:
// a picture of the project view and of the sub-project view is saved under
// the build directory (screenshots/) for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <string>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "frontend/qt/qt_front_end.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "support/qt_app.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

std::string ScreenshotFile(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(VT_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Saves the main window and checks that a picture of its size was written.
void SaveAndCheck(qt::QtFrontEnd& front, const std::string& name) {
    const std::string file = ScreenshotFile(name);
    std::filesystem::remove(file);
    QtApp().processEvents();
    ASSERT_TRUE(front.SaveScreenshot(*ProjectForm, file));
    const QImage image(QString::fromStdString(file));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 1000);
    EXPECT_GE(image.height(), 700);
}

TEST(MainWindowScreenshot, ProjectAndSubProjectViews) {
    QtApp();
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path());
    data::Aliases::LoadFile(dbtool::DemoLayoutOf(dir.Path()).aliasesFile);
    {
        qt::QtFrontEnd front;
        ui::Application app(front);
        app::CreateForms(app);
        ProjectForm->Show();
        SaveAndCheck(front, "main_window_project_view.png");

        ProjectForm->SelectListBox.UserClickItem(0);
        ASSERT_FALSE(ProjectForm->ProjectMode);
        SaveAndCheck(front, "main_window_subproject_view.png");
        ProjectForm->Hide();
    }
    app::ForgetForms();
    data::Aliases::Clear();
}

}  // namespace
}  // namespace vt::test
