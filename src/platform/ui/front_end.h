// What draws the control model and brings a person's input to it: the Qt
// front end for people, the headless one for tests and scripts. The model
// calls it to show forms, run modal showings, message boxes and questions.
#pragma once

#include <string>

#include "platform/ui/types.h"

namespace vt::ui {

class Application;
class Form;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // A form is about to be shown modally (its caption is the caller's, before
    // OnShow), or to be run modally again, still shown, after its close failed.
    virtual void ModalShowing(Form& /*form*/) {}
    // A modal showing has ended with the form hidden, with its result.
    virtual void ModalClosed(Form& /*form*/, ModalResult /*result*/) {}
    virtual void FormShown(Form& form) = 0;
    virtual void FormHidden(Form& form) = 0;
    // The application is about to destroy a form: let go of it.
    virtual void FormDestroying(Form& /*form*/) {}
    // Runs the shown form until its modal result is not None (or until the
    // front end gives up on it, which the form takes as Cancel).
    virtual void RunModal(Form& form) = 0;
    // Runs until the application terminates.
    virtual void RunMainLoop(Application& app) = 0;
    virtual void Terminate() = 0;

    // A message box with an OK button; the program waits until it is closed.
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    // A message box with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    // The default display of an error that escaped a handler.
    virtual void ShowError(const std::string& text, const std::string& caption) { MessageBox(text, caption); }
    // Lets pending window work (repaints, a person's input) happen mid-run.
    virtual void ProcessMessages() {}
    // Starts a notification sound and returns at once.
    virtual void PlaySound(const std::string& file) = 0;
};

}  // namespace vt::ui
