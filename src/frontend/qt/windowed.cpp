// The windowed program and its screenshot option.
#include "frontend/qt/windowed.h"

#include <QApplication>
#include <QTimer>
#include <iostream>

#include "frontend/qt/qt_front_end.h"
#include "platform/ui/application.h"

namespace vt::qt {

int RunWindowed(int& argc, char** argv, const std::function<int(ui::Application&)>& startUp,
                const std::string& screenshotFile) {
    QApplication qt(argc, argv);
    QtFrontEnd front;
    ui::Application app(front);
    bool screenshotFailed = false;
    if (!screenshotFile.empty()) {
        // Runs once the main loop has started, that is after start-up showed the main window.
        QTimer::singleShot(0, [&] {
            ui::Form* main = app.MainForm();
            if (!main || !front.SaveScreenshot(*main, screenshotFile)) {
                std::cerr << "veltrane: cannot save the screenshot '" << screenshotFile << "'\n";
                screenshotFailed = true;
            }
            if (main) app.Guard([&] { main->Close(); });
            app.Terminate();
        });
    }
    const int status = startUp(app);
    return status != 0 ? status : (screenshotFailed ? 1 : 0);
}

}  // namespace vt::qt
