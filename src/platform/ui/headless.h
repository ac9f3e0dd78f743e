// The headless front end: nothing is drawn. Modal showings and questions are
// answered by what a test (or the script runner) installed, and every message,
// question, error, modal showing and sound is recorded, so each handler can be
// run and checked with scripted answers.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ui/front_end.h"

namespace vt::ui {

// One thing the windows showed or asked.
struct Shown {
    enum class Kind { Message, Question, Error, Modal, Sound };
    Kind kind;
    std::string text;    // message, question, error text; a modal form's caption; a sound file
    std::string form;    // the modal form's name
    std::string answer;  // "Yes"/"No" for a question, the modal result for a form
};
// "message: ...", "question: ... -> Yes", "error: ...", "modal YesNoForm: ... -> No", "sound: ..."
std::string Describe(const Shown& shown);

// The text as the headless program prints it: control characters other than
// line breaks and tabs become \xNN, so a record's text cannot drive the terminal.
std::string Printable(const std::string& text);

class HeadlessFrontEnd : public FrontEnd {
public:
    // Acts on a shown modal form as a person would (types, clicks) until it has a result.
    using ModalAct = std::function<void(Form&)>;

    // Scripted answers, each used once, in the order given, by the next
    // modal showing of the form with that name.
    void WhenShown(const std::string& formName, ModalAct act);
    // The same, closing the form with a result ("when YesNoForm is shown, answer Yes").
    void WhenShown(const std::string& formName, ModalResult result);
    // The answer to the next AskYesNo question.
    void AnswerNextQuestion(bool yes);
    // Scripted answers not used yet.
    int PendingAnswers() const { return static_cast<int>(modalActs_.size() + questionAnswers_.size()); }

    // What happens when no scripted answer is left: by default a modal form
    // closes with Cancel and a question is answered No.
    ModalAct FallbackModal;
    std::function<bool(const std::string& question)> FallbackQuestion;
    // Runs as the application's main loop (the script runner), else nothing does.
    std::function<void()> MainLoop;
    // Runs at every ProcessMessages: a test's hook to act mid-run.
    std::function<void()> OnProcessMessages;

    // Writes each record as one line while it happens.
    void SetEcho(std::ostream* echo) { echo_ = echo; }
    const std::vector<Shown>& Log() const { return log_; }
    // The texts of the message boxes and error boxes, in order.
    std::vector<std::string> Messages() const;
    // The texts of the AskYesNo questions, in order.
    std::vector<std::string> Questions() const;
    // The captions that a form had when it was shown modally, in order (the
    // tool's yes/no dialog takes its question as caption).
    std::vector<std::string> ModalCaptions(const std::string& formName) const;
    void ClearLog() { log_.clear(); }

    void ModalShowing(Form& form) override;
    void FormShown(Form&) override {}
    void FormHidden(Form&) override {}
    void RunModal(Form& form) override;
    void ModalClosed(Form& form, ModalResult result) override;
    void RunMainLoop(Application& app) override;
    void Terminate() override {}
    void MessageBox(const std::string& text, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void ShowError(const std::string& text, const std::string& caption) override;
    void ProcessMessages() override;
    void PlaySound(const std::string& file) override;

private:
    void Record(Shown shown);
    struct ScriptedAct {
        std::string form;
        ModalAct act;
    };
    std::deque<ScriptedAct> modalActs_;
    std::deque<bool> questionAnswers_;
    std::vector<std::size_t> openModals_;  // log entries of the modal showings under way
    std::vector<Shown> log_;
    std::ostream* echo_ = nullptr;
};

}  // namespace vt::ui
