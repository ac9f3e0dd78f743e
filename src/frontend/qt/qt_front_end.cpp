// The Qt front end: form windows, modal loops, message boxes and questions.
#include "frontend/qt/qt_front_end.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>

#include "frontend/qt/form_view.h"
#include "frontend/qt/eight_bit.h"
#include "platform/ui/application.h"

namespace vt::qt {

// The model ends the program when the main window closes; a message box or
// any other last window closing must not.
QtFrontEnd::QtFrontEnd() { QApplication::setQuitOnLastWindowClosed(false); }

QtFrontEnd::~QtFrontEnd() = default;

FormView& QtFrontEnd::ViewOf(ui::Form& form) {
    auto& view = views_[&form];
    if (!view) view = std::make_unique<FormView>(form);
    return *view;
}

QWidget* QtFrontEnd::WindowOf(ui::Form& form) { return ViewOf(form).Window(); }

bool QtFrontEnd::SaveScreenshot(ui::Form& form, const std::string& file) {
    QWidget* window = WindowOf(form);
    QApplication::processEvents();
    return window->grab().save(ToQt(file), "PNG");
}

void QtFrontEnd::ModalShowing(ui::Form& form) { WindowOf(form)->setWindowModality(Qt::ApplicationModal); }

QWidget* QtFrontEnd::InnermostWindow() const {
    return shown_.empty() ? nullptr : views_.at(shown_.back())->Window();
}

void QtFrontEnd::FormShown(ui::Form& form) {
    FormView& view = ViewOf(form);
    const ui::Application* app = ui::Application::Current();
    view.SetOwner(app && app->MainForm() == &form ? nullptr : InnermostWindow());
    std::erase(shown_, &form);
    shown_.push_back(&form);
    view.Shown();
}

void QtFrontEnd::FormHidden(ui::Form& form) {
    std::erase(shown_, &form);
    if (auto it = views_.find(&form); it != views_.end()) {
        it->second->Hidden();
        it->second->SetOwner(nullptr);
        ActivateInnermost();
    }
}

void QtFrontEnd::FormDestroying(ui::Form& form) {
    std::erase(shown_, &form);
    views_.erase(&form);
}

void QtFrontEnd::RunModal(ui::Form& form) { ViewOf(form).RunModal(); }

void QtFrontEnd::RunMainLoop(ui::Application& app) {
    if (!app.Terminated()) QApplication::exec();
}

void QtFrontEnd::Terminate() { QApplication::quit(); }

// A message box over the innermost window, which is active again once the
// box is closed (as a window manager makes it; offscreen nothing else does),
// so that the person's keys reach it. The focus Qt gives back to the window
// is not a person's and runs no OnExit or OnEnter.
QMessageBox::StandardButton QtFrontEnd::Box(QMessageBox::Icon icon, const std::string& text,
                                            const std::string& caption, QMessageBox::StandardButtons buttons) {
    QWidget* owner = InnermostWindow();
    QMessageBox box(icon, ToQt(caption), ToQt(text), buttons, owner);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    ActivateInnermost();
    return answer;
}

void QtFrontEnd::ActivateInnermost() {
    if (QWidget* window = InnermostWindow()) window->activateWindow();
}

void QtFrontEnd::MessageBox(const std::string& text, const std::string& caption) {
    Box(QMessageBox::Information, text, caption, QMessageBox::Ok);
}

bool QtFrontEnd::AskYesNo(const std::string& text, const std::string& caption) {
    return Box(QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtFrontEnd::ShowError(const std::string& text, const std::string& caption) {
    Box(QMessageBox::Critical, text, caption, QMessageBox::Ok);
}

void QtFrontEnd::ProcessMessages() { QApplication::processEvents(); }

// Qt Widgets plays no sound files: a named file goes to the desktop's sound
// player, started detached so the tool goes on at once; otherwise, or when no
// player can be started, the notification is the system's bell.
void QtFrontEnd::PlaySound(const std::string& file) {
    if (!file.empty() && QProcess::startDetached("paplay", {QString::fromLocal8Bit(file.c_str())})) return;
    QApplication::beep();
}

}  // namespace vt::qt
