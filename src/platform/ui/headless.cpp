// The headless front end: scripted answers and the record of what was shown.
#include "platform/ui/headless.h"

#include <algorithm>
#include <ostream>

#include "platform/ui/application.h"

namespace vt::ui {

// Stands in for a window system in tests: each message, question, error, modal showing and sound
// becomes a Shown entry in log_, and the same entry can also be written to an echo stream.
// Scripted modal acts and question answers wait in queues and are each used once. ModalShowing
// opens a log entry and pushes its index on openModals_. RunModal then runs the first act queued
// for that form's name and writes the resulting answer into that entry. Because the indices form a
// stack, a modal form shown from inside another's act fills in its own entry before the outer one
// gets its answer.
std::string Describe(const Shown& shown) {
    switch (shown.kind) {
        case Shown::Kind::Message: return "message: " + shown.text;
        case Shown::Kind::Question: return "question: " + shown.text + " -> " + shown.answer;
        case Shown::Kind::Error: return "error: " + shown.text;
        case Shown::Kind::Modal: return "modal " + shown.form + ": " + shown.text + " -> " + shown.answer;
        case Shown::Kind::Sound: return "sound: " + shown.text;
    }
    // Reached only for a kind outside the listed cases; that kind describes as empty text.
    return {};
}

std::string Printable(const std::string& text) {
    static const char* kHex = "0123456789abcdef";
    std::string printable;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 other than newline and tab, and 0x7f, become four characters; for
        // example byte 0x1b gives "\x1b" (high nibble 1, low nibble 11). Bytes from 0x80 up pass
        // through unchanged.
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f) {
            printable += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            printable += c;
        }
    }
    return printable;
}

void HeadlessFrontEnd::WhenShown(const std::string& formName, ModalAct act) {
    // Acts are appended at the back. RunModal takes the first one whose form name matches, so acts
    // for one form keep their order, and acts for other forms queued before them do not block
    // them.
    modalActs_.push_back({formName, std::move(act)});
}

void HeadlessFrontEnd::WhenShown(const std::string& formName, ModalResult result) {
    WhenShown(formName, [result](Form& form) { form.SetModalResult(result); });
}

void HeadlessFrontEnd::AnswerNextQuestion(bool yes) { questionAnswers_.push_back(yes); }

std::vector<std::string> HeadlessFrontEnd::Messages() const {
    std::vector<std::string> texts;
    for (const Shown& shown : log_) {
        // Error boxes count as messages here, in log order among them.
        if (shown.kind == Shown::Kind::Message || shown.kind == Shown::Kind::Error) texts.push_back(shown.text);
    }
    return texts;
}

std::vector<std::string> HeadlessFrontEnd::Questions() const {
    std::vector<std::string> texts;
    for (const Shown& shown : log_) {
        if (shown.kind == Shown::Kind::Question) texts.push_back(shown.text);
    }
    return texts;
}

std::vector<std::string> HeadlessFrontEnd::ModalCaptions(const std::string& formName) const {
    std::vector<std::string> texts;
    for (const Shown& shown : log_) {
        if (shown.kind == Shown::Kind::Modal && shown.form == formName) texts.push_back(shown.text);
    }
    return texts;
}

void HeadlessFrontEnd::ModalShowing(Form& form) {
    if (echo_) *echo_ << "show " << form.Name() << ": " << Printable(form.Caption()) << '\n';
    // The index of the entry pushed next, so RunModal can fill in its answer later.
    openModals_.push_back(log_.size());
    log_.push_back({Shown::Kind::Modal, form.Caption(), form.Name(), ""});
}

void HeadlessFrontEnd::RunModal(Form& form) {
    ModalAct act;
    auto scripted = std::find_if(modalActs_.begin(), modalActs_.end(),
                                 [&](const ScriptedAct& s) { return s.form == form.Name(); });
    if (scripted != modalActs_.end()) {
        act = std::move(scripted->act);
        modalActs_.erase(scripted);
    } else {
        // FallbackModal may be empty; then nothing acts on the form, and the result below becomes
        // Cancel.
        act = FallbackModal;
    }
    // An error in the modal form's handlers is shown, as the real message loop does.
    if (act) Application::Instance().Guard([&] { act(form); });

    // A result still None is logged as Cancel, as the form takes a front end that gives up. The
    // form's own result is left unchanged here.
    const ModalResult result = form.GetModalResult() == ModalResult::None ? ModalResult::Cancel : form.GetModalResult();
    // Guards against a RunModal with no ModalShowing before it, which has no entry to fill.
    if (!openModals_.empty()) {
        log_[openModals_.back()].answer = ModalResultName(result);
        openModals_.pop_back();
    }
}

void HeadlessFrontEnd::ModalClosed(Form& form, ModalResult result) {
    if (echo_) *echo_ << "closed " << form.Name() << " -> " << ModalResultName(result) << '\n';
}

void HeadlessFrontEnd::RunMainLoop(Application&) {
    if (MainLoop) MainLoop();
}

void HeadlessFrontEnd::MessageBox(const std::string& text, const std::string&) {
    Record({Shown::Kind::Message, text, "", ""});
}

bool HeadlessFrontEnd::AskYesNo(const std::string& text, const std::string&) {
    bool yes = false;
    if (!questionAnswers_.empty()) {
        yes = questionAnswers_.front();
        // Answers are used front first; with none left and no FallbackQuestion set, the answer
        // stays No.
        questionAnswers_.pop_front();
    } else if (FallbackQuestion) {
        yes = FallbackQuestion(text);
    }
    Record({Shown::Kind::Question, text, "", yes ? "Yes" : "No"});
    return yes;
}

void HeadlessFrontEnd::ShowError(const std::string& text, const std::string&) {
    Record({Shown::Kind::Error, text, "", ""});
}

void HeadlessFrontEnd::ProcessMessages() {
    if (OnProcessMessages) OnProcessMessages();
}

void HeadlessFrontEnd::PlaySound(const std::string& file) { Record({Shown::Kind::Sound, file, "", ""}); }

void HeadlessFrontEnd::Record(Shown shown) {
    // Only the echoed line is made Printable; the log keeps the raw text for the checks.
    if (echo_) *echo_ << Printable(Describe(shown)) << '\n';
    log_.push_back(std::move(shown));
}

}  // namespace vt::ui
