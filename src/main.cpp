// The desktop program: opens the project named by the aliases in the main
// window. With --headless --script FILE it runs without a display and
// performs the script's actions, printing every message and question; with
// --screenshot FILE it saves a picture of the main window and ends.
#include <iostream>
#include <string>

#include "app/startup.h"
#include "frontend/qt/windowed.h"
#include "platform/fs/size_limit.h"
#include "platform/ui/application.h"
#include "platform/ui/headless.h"
#include "platform/ui/script.h"

namespace {

int RunHeadless(const std::string& scriptFile) {
    vt::ui::HeadlessFrontEnd front;
    vt::ui::Application app(front);
    vt::ui::ScriptRunner runner(app, front, std::cout);
    if (!runner.LoadFile(scriptFile)) {
        std::cerr << "veltrane: wrong script file '" << scriptFile << "'\n";
        return 2;
    }
    const int status = vt::app::RunTool(app);
    vt::app::ForgetForms();
    return status != 0 ? status : runner.ExitCode();
}

int RunWindowed(int& argc, char** argv, const std::string& screenshotFile) {
    const int status = vt::qt::RunWindowed(argc, argv, vt::app::RunTool, screenshotFile);
    vt::app::ForgetForms();
    return status;
}

int Usage() {
    std::cerr << "usage: veltrane [--screenshot FILE.png]\n"
                 "       veltrane --headless --script FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vt::fs::FailWritesPastTheSizeLimit();
    std::string script;
    std::string screenshot;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            return Usage();
        }
    }
    if (headless != !script.empty() || (headless && !screenshot.empty())) return Usage();
    return headless ? RunHeadless(script) : RunWindowed(argc, argv, screenshot);
}
