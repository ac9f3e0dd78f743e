// The front end for people: draws every form with Qt Widgets, runs modal
// showings in nested event loops, and shows message boxes and questions.
// The program ends only when its main window closes. Each window shown, and
// each message box and question, is owned by the innermost window the tool
// shows at that moment (the last one shown that is still showing), so it stays
// above that window and, beside a modal window, takes input.
// With QT_QPA_PLATFORM=offscreen it runs without a display.
#pragma once

#include <QMessageBox>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/front_end.h"

namespace vt::qt {

class FormView;

class QtFrontEnd : public ui::FrontEnd {
public:
    // A QApplication must exist for as long as this front end does.
    QtFrontEnd();
    ~QtFrontEnd() override;

    // The window of a form, built on first use.
    QWidget* WindowOf(ui::Form& form);
    FormView& ViewOf(ui::Form& form);
    // Saves a PNG picture of a form's window; false when it cannot be written.
    bool SaveScreenshot(ui::Form& form, const std::string& file);
    // The window that owns what is shown next, or null when none shows.
    QWidget* InnermostWindow() const;

    void ModalShowing(ui::Form& form) override;
    void FormShown(ui::Form& form) override;
    void FormHidden(ui::Form& form) override;
    void FormDestroying(ui::Form& form) override;
    void RunModal(ui::Form& form) override;
    void RunMainLoop(ui::Application& app) override;
    void Terminate() override;
    void MessageBox(const std::string& text, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void ShowError(const std::string& text, const std::string& caption) override;
    void ProcessMessages() override;
    void PlaySound(const std::string& file) override;

private:
    QMessageBox::StandardButton Box(QMessageBox::Icon icon, const std::string& text, const std::string& caption,
                                    QMessageBox::StandardButtons buttons);
    void ActivateInnermost();

    std::map<ui::Form*, std::unique_ptr<FormView>> views_;
    std::vector<ui::Form*> shown_;  // in the order they were shown
};

}  // namespace vt::qt
