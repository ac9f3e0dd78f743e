// Start-up of the tool: creates every window once, in the tool's order with
// the main window first, and runs the application until the main window
// closes. An error while the windows are created is shown and ends the program.
#pragma once

namespace vt::ui {
class Application;
}

namespace vt::app {

// Creates the windows on `app` and sets the instances of app/forms.h.
// Errors go to the caller.
void CreateForms(ui::Application& app);

// Creates the windows and runs the application. Returns the exit code: 0,
// or 1 when start-up failed (the error has been shown).
int RunTool(ui::Application& app);

// Clears the instances once the application has destroyed the windows.
void ForgetForms();

}  // namespace vt::app
