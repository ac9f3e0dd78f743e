// The application object and the default display of escaped errors.
#include "platform/ui/application.h"

#include <stdexcept>

#include "platform/data/work_unit.h"

namespace vt::ui {

namespace {
// The most recently constructed application; a later one replaces it, and a destructor clears it
// only while it still points to that object.
Application* current = nullptr;
}

Application::Application(FrontEnd& frontEnd) : frontEnd_(&frontEnd) { current = this; }

Application::~Application() {
    // Forms go before the application they belong to, the last created first.
    while (!forms_.empty()) {
        // The front end hears of each form while it still exists; pop_back then releases it.
        frontEnd_->FormDestroying(*forms_.back());
        forms_.pop_back();
    }
    if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

Application& Application::Instance() {
    // Unlike Current, which returns null, this refuses to go on without an application.
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

Form* Application::FindForm(const std::string& name) const {
    for (const auto& form : forms_) {
        if (form->Name() == name) return form.get();
    }
    return nullptr;
}

std::vector<Form*> Application::Forms() const {
    std::vector<Form*> forms;
    for (const auto& form : forms_) forms.push_back(form.get());
    return forms;
}

Form* Application::InnermostModal() const {
    Form* innermost = nullptr;
    for (const auto& form : forms_) {
        // The showing modal form with the largest ShownAt wins; on equal values the one earliest
        // in forms_ stays.
        if (form->Modal() && form->Showing() && (!innermost || form->ShownAt() > innermost->ShownAt())) {
            innermost = form.get();
        }
    }
    return innermost;
}

void Application::Run() {
    Form* main = MainForm();
    if (!main) return;  // nothing to run
    // Reset, so a Terminate during an earlier Run does not stop this one.
    terminated_ = false;
    Guard([&] { main->Show(); });
    // When showing the main form called Terminate, the main loop is never entered.
    if (!terminated_) frontEnd_->RunMainLoop(*this);
}

void Application::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    frontEnd_->Terminate();
}

void Application::ProcessMessages() {
    // Pending work is committed before other windows run, so they and other programs see what this
    // run wrote.
    data::CommitPendingWork();
    Waiting waiting(*this);
    frontEnd_->ProcessMessages();
}

void Application::MessageBox(const std::string& text, const std::string& caption) {
    data::CommitPendingWork();
    Waiting waiting(*this);
    frontEnd_->MessageBox(text, caption.empty() ? title_ : caption);
}

bool Application::AskYesNo(const std::string& text, const std::string& caption) {
    data::CommitPendingWork();
    Waiting waiting(*this);
    return frontEnd_->AskYesNo(text, caption.empty() ? title_ : caption);
}

void Application::ErrorBox(const std::string& text) {
    data::CommitPendingWork();
    Waiting waiting(*this);
    frontEnd_->ShowError(text, title_);
}

void Application::HandleException(std::exception_ptr error) {
    std::string text;
    try {
        // Rethrowing is the only way to reach the message inside an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "Unknown error";
    }
    try {
        // A failing commit is added to the text rather than thrown, so the first error is still
        // shown.
        data::CommitPendingWork();
    } catch (const std::exception& e) {
        text += "\n" + std::string(e.what());  // shown with the error, never thrown from here
    }
    Waiting waiting(*this);
    frontEnd_->ShowError(text, title_);
}

// Throws logic_error when no application is running.
void ShowMessage(const std::string& text) { Application::Instance().MessageBox(text); }

void ShowError(const std::string& text) { Application::Instance().ErrorBox(text); }

}  // namespace vt::ui
