// The application: owns every form (created once, in order, the first being
// the main form), runs the main loop through its front end, shows messages
// and questions, and shows an error that escapes a handler in a message box
// so that the program goes on.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/front_end.h"

namespace vt::ui {

class Application {
public:
    // One application at a time; it is the one that forms and ShowMessage use.
    explicit Application(FrontEnd& frontEnd);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();
    static Application& Instance();  // throws when there is none

    FrontEnd& Front() const { return *frontEnd_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Constructs a form, keeps it until the application ends and runs its
    // OnCreate. The first form created is the main form.
    template <class F, class... Args>
    F& CreateForm(Args&&... args) {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        F& ref = *form;
        forms_.push_back(std::move(form));
        ref.Created();
        return ref;
    }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    Form* FindForm(const std::string& name) const;
    std::vector<Form*> Forms() const;
    // The modal form shown last that still shows, or null: a person reaches
    // only it and the forms shown after it (Form::TakesInput).
    Form* InnermostModal() const;

    // Shows the main form and runs until the main form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    void MessageBox(const std::string& text, const std::string& caption = "");
    // A message box that reports an error, as HandleException shows one.
    void ErrorBox(const std::string& text);
    bool AskYesNo(const std::string& text, const std::string& caption = "");
    // Each of these first commits the open units of work (data/work_unit.h):
    // what the person sees, or another window reads, is on disk.
    void ProcessMessages();
    void PlaySound(const std::string& file) { frontEnd_->PlaySound(file); }

    // How many waits for a person's input the program is inside of: message
    // processing, modal forms, message boxes and questions. An action a wait
    // runs (a person's key or click) is deeper than the code that waits.
    int WaitDepth() const { return waitDepth_; }
    // Counts a wait while it lasts.
    class Waiting {
    public:
        explicit Waiting(Application& app) : app_(app) { ++app_.waitDepth_; }
        ~Waiting() { --app_.waitDepth_; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        Application& app_;
    };

    // The default error display: the error's message in a message box.
    void HandleException(std::exception_ptr error);
    // Runs a person's action; an error that escapes it is shown, not thrown.
    template <class Fn>
    void Guard(Fn&& action) {
        try {
            action();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

private:
    FrontEnd* frontEnd_;
    std::string title_;
    std::vector<std::unique_ptr<Form>> forms_;
    bool terminated_ = false;
    int waitDepth_ = 0;
};

// A message box with an OK button on the current application.
void ShowMessage(const std::string& text);
// The same for an error: the headless program then ends with exit code 1.
void ShowError(const std::string& text);

}  // namespace vt::ui
