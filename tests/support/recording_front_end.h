// A front end that hands everything on to another one and records what the
// windows showed and asked on the way, in the headless front end's terms: the
// same transcript whichever front end draws, so two runs compare line by line.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/front_end.h"
#include "platform/ui/headless.h"

namespace vt::test {

class RecordingFrontEnd : public ui::FrontEnd {
public:
    explicit RecordingFrontEnd(ui::FrontEnd& drawing) : drawing_(drawing) {}

    // In order; ui::Describe gives each its line.
    const std::vector<ui::Shown>& Log() const { return log_; }

    void ModalShowing(ui::Form& form) override {
        modals_.push_back({&form, log_.size()});
        log_.push_back({ui::Shown::Kind::Modal, form.Caption(), form.Name(), ""});
        drawing_.ModalShowing(form);
    }
    void FormShown(ui::Form& form) override { drawing_.FormShown(form); }
    void FormHidden(ui::Form& form) override { drawing_.FormHidden(form); }
    void FormDestroying(ui::Form& form) override { drawing_.FormDestroying(form); }
    // A modal showing ends with its result, or Cancel when it has none.
    void RunModal(ui::Form& form) override {
        drawing_.RunModal(form);
        const ui::ModalResult result = form.GetModalResult();
        log_[modals_.back().second].answer =
            ui::ModalResultName(result == ui::ModalResult::None ? ui::ModalResult::Cancel : result);
        modals_.pop_back();
    }
    void RunMainLoop(ui::Application& app) override { drawing_.RunMainLoop(app); }
    void Terminate() override { drawing_.Terminate(); }
    void MessageBox(const std::string& text, const std::string& caption) override {
        log_.push_back({ui::Shown::Kind::Message, text, "", ""});
        drawing_.MessageBox(text, caption);
    }
    bool AskYesNo(const std::string& text, const std::string& caption) override {
        const bool yes = drawing_.AskYesNo(text, caption);
        log_.push_back({ui::Shown::Kind::Question, text, "", yes ? "Yes" : "No"});
        return yes;
    }
    void ShowError(const std::string& text, const std::string& caption) override {
        log_.push_back({ui::Shown::Kind::Error, text, "", ""});
        drawing_.ShowError(text, caption);
    }
    void ProcessMessages() override { drawing_.ProcessMessages(); }
    void PlaySound(const std::string& file) override {
        log_.push_back({ui::Shown::Kind::Sound, file, "", ""});
        drawing_.PlaySound(file);
    }

private:
    ui::FrontEnd& drawing_;
    std::vector<ui::Shown> log_;
    std::vector<std::pair<ui::Form*, std::size_t>> modals_;  // modal runs under way, with their entries
};

}  // namespace vt::test
