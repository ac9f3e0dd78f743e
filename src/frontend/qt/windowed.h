// The windowed program: makes the Qt application and the Qt front end and
// hands the application to the tool's start-up. Kept here so that no file
// outside this folder needs a Qt header.
#pragma once

#include <functional>
#include <string>

namespace vt::ui {
class Application;
}

namespace vt::qt {

// Returns the start-up's exit code. With a screenshot file, the main window
// is saved as a PNG once it is shown and then closed, which ends the program
// (exit code 1 when the picture cannot be written).
int RunWindowed(int& argc, char** argv, const std::function<int(ui::Application&)>& startUp,
                const std::string& screenshotFile = "");

}  // namespace vt::qt
