// The script runner: reading a script, finding forms and controls by name,
// performing each line as a person's action, and answering modal windows and
// questions from the lines that follow them.
#include "platform/ui/script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

namespace vt::ui {

namespace {

// A line that names what is not there, or asks what cannot be done.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Words separated by blanks; "..." holds blanks, with \" \\ and \n inside;
// a # outside quotes starts a comment.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // Blanks between words are skipped; blanks inside a quoted word are kept.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '#') {
            // Only a # at the start of a word opens a comment; one inside a bare word such as a#b
            // stays part of it.
            break;
        } else if (line[i] == '"') {
            std::string word;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // A backslash takes the next character as it is, so \" keeps a quote in the word,
                // and \n becomes a newline.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    word += line[i] == 'n' ? '\n' : line[i];
                } else {
                    word += line[i];
                }
            }
            // Reaching the end of the line without a closing quote rejects the whole line.
            if (i >= line.size()) throw ScriptError("unclosed quote");
            ++i;
            // A quoted word may be empty, so "" passes an empty argument.
            words.push_back(word);
        } else {
            std::size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        // Quote and backslash are escaped and newlines written as \n, the forms Words reads back.
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return Printable(quoted + "\"");
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A number from 0 below `count`.
int NumberBelow(int count, const std::string& word) {
    // Only 1 to 8 digits count as a number, which keeps std::stoi within int; a sign, blank or
    // letter gives -1 and so an error.
    bool number = !word.empty() && word.size() < 9;
    for (char c : word) number = number && std::isdigit(static_cast<unsigned char>(c));
    const int index = number ? std::stoi(word) : -1;
    // With count 3, "2" gives 2, while "3" and "x" both fail.
    if (index < 0 || index >= count) throw ScriptError("no entry " + word);
    return index;
}

// An entry named by its number (from 0) or by its text.
int EntryOf(const std::vector<std::string>& entries, const std::string& word) {
    // Text is tried first, so an entry whose text is "1" is found by text before the number 1
    // could pick the second entry.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == word) return static_cast<int>(i);
    }
    return NumberBelow(static_cast<int>(entries.size()), word);
}

std::vector<std::string> PageCaptions(const PageControl& pages) {
    std::vector<std::string> captions;
    // The same stripped caption that ValueOf prints for the active page, so a select names a page
    // the way print shows it.
    for (const TabSheet* page : pages.Pages()) captions.push_back(StripAccelerators(page->Caption()));
    return captions;
}

// What the runner prints when a question finds no answer in the script.
constexpr const char* kNoAnswer = "no answer in the script: No\n";

// Each command and the number of words after it.
const std::map<std::string, std::size_t> kArgumentCounts = {
    {"click", 1},  {"dblclick", 1}, {"type", 2},  {"select", 2}, {"ctrl-select", 2}, {"dblselect", 2}, {"key", 2},
    {"focus", 1},  {"close", 1},    {"answer", 1}, {"print", 1}, {"dump", 1},         {"expect", 2},
};

// A line's words make a command with its arguments, or the line is wrong.
void CheckCommand(const std::vector<std::string>& words) {
    // Command names ignore case, so Click and CLICK both match; words[0] exists because Load
    // checks only non-empty lines.
    const auto known = kArgumentCounts.find(Lower(words[0]));
    if (known == kArgumentCounts.end()) throw ScriptError("unknown command " + words[0]);
    // The count must be exact, e.g. type needs three words in all; Perform and NextLineIsFor index
    // w[1] and w[2] relying on it.
    if (words.size() != known->second + 1) {
        throw ScriptError(known->first + " takes " + std::to_string(known->second) + " argument(s)");
    }
}

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> kKeys = {
        {"enter", Key::Enter}, {"return", Key::Enter}, {"escape", Key::Escape}, {"esc", Key::Escape},
        {"tab", Key::Tab},     {"shift+tab", Key::ShiftTab},
    };
    // Key names ignore case; enter and return, escape and esc name the same keys.
    auto it = kKeys.find(Lower(name));
    if (it == kKeys.end()) throw ScriptError("no key " + name);
    return it->second;
}

}  // namespace

std::string ValueOf(const Control& control) {
    // The checks run in order, so a control matching more than one type gets the value of the
    // first match.
    if (auto* text = dynamic_cast<const TextControl*>(&control)) return text->Text();
    if (auto* box = dynamic_cast<const CheckBox*>(&control)) return box->Checked() ? "True" : "False";
    if (auto* list = dynamic_cast<const ListBox*>(&control)) {
        return list->ItemIndex() >= 0 ? list->Items[list->ItemIndex()] : std::string();
    }
    if (auto* radio = dynamic_cast<const RadioGroup*>(&control)) {
        return radio->ItemIndex() >= 0 ? radio->Items[radio->ItemIndex()] : std::string();
    }
    if (auto* pages = dynamic_cast<const PageControl*>(&control)) {
        return pages->ActivePage() ? StripAccelerators(pages->ActivePage()->Caption()) : std::string();
    }
    // Any other control yields its caption with accelerator marks stripped.
    return StripAccelerators(control.Caption());
}

ScriptRunner::ScriptRunner(Application& app, HeadlessFrontEnd& front, std::ostream& out)
    : app_(app), front_(front), out_(out) {
    // Echo goes to the same stream as the runner's own output; the destructor clears the echo and
    // all three callbacks so the front end keeps none pointing into a destroyed runner.
    front_.SetEcho(&out_);
    front_.MainLoop = [this] { Run(); };
    front_.FallbackModal = [this](Form& form) { RunModal(form); };
    front_.FallbackQuestion = [this](const std::string&) { return AnswerQuestion(); };
}

ScriptRunner::~ScriptRunner() {
    front_.SetEcho(nullptr);
    front_.MainLoop = nullptr;
    front_.FallbackModal = nullptr;
    front_.FallbackQuestion = nullptr;
}

bool ScriptRunner::Load(const std::string& text) {
    // Counting from the failures before the call lets one bad line reject this text even when
    // earlier failures were already counted.
    const int failuresBefore = failures_;
    int number = 0;
    std::size_t start = 0;
    // The <= also reads the empty piece after a final newline, or an empty text, as one line that
    // is then skipped, keeping the numbering right.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Drops a trailing CR so CRLF scripts read like LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number;
        try {
            std::vector<std::string> words = Words(line);
            if (!words.empty()) {
                CheckCommand(words);
                // The line number stays with the words so errors while running point at the script
                // line.
                commands_.push_back({number, std::move(words)});
            }
        } catch (const ScriptError& e) {
            // Reading goes on after an error so every bad line is reported in one pass.
            Fail(number, e.what());
        }
        start = end + 1;
    }
    if (failures_ == failuresBefore) return true;
    // Every kept line is dropped, including any from an earlier Load, so nothing of a wrong script
    // runs.
    commands_.clear();
    return false;
}

bool ScriptRunner::LoadFile(const std::string& path) {
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // is_regular_file turns away a folder even if the stream opened; the error_code overload keeps
    // it from throwing.
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        out_ << "cannot read the script '" << path << "'\n";
        ++failures_;
        return false;
    }
    std::stringstream script;
    // Opened in binary mode, so CRs reach Load, which drops them itself.
    script << in.rdbuf();
    return Load(script.str());
}

int ScriptRunner::ExitCode() const {
    const auto& log = front_.Log();
    const bool errorShown =
        std::any_of(log.begin(), log.end(), [](const Shown& shown) { return shown.kind == Shown::Kind::Error; });
    return failures_ > 0 || errorShown ? 1 : 0;
}

// A main window that does not close at the end holds a change that could
// not be saved: the program ends without it, and the run has failed.
void ScriptRunner::Run() {
    // The condition never stops early; only the end of the script or the application's termination
    // ends this run.
    RunUntil([] { return false; });
    Form* main = app_.MainForm();
    if (!main || !main->Showing() || app_.Terminated()) return;
    // Closing runs through Guard like a person's action; a form still showing afterwards, with the
    // application still running, refused to close.
    app_.Guard([&] { main->Close(); });
    if (main->Showing() && !app_.Terminated()) {
        ++failures_;
        out_ << "end of script: " << main->Name() << " did not close: its unsaved changes are lost\n";
    }
}

template <class Done>
void ScriptRunner::RunUntil(Done done) {
    // next_ advances before Perform, so a modal run started inside Perform continues from the
    // following line and a failing line is never repeated.
    while (next_ < commands_.size() && !done() && !app_.Terminated()) {
        const Command& command = commands_[next_++];
        try {
            Perform(command);
        } catch (const ScriptError& e) {
            // A failed line is reported and counted, and the script goes on with the next.
            Fail(command.line, e.what());
        }
    }
}

// A question takes the lines that answer it or act on its window; the first
// other line finds it answered No.
void ScriptRunner::RunModal(Form& form) {
    // A modal window is done once it holds a result other than None or is no longer showing.
    const auto closed = [&] { return form.GetModalResult() != ModalResult::None || !form.Showing(); };
    // modals_ lets an answer line reach the innermost open window; it is pushed and popped around
    // the nested run.
    modals_.push_back(&form);
    // For a question the loop also stops, before running it, at the first line that is neither an
    // answer nor aimed at this form.
    RunUntil([&] { return closed() || (form.AsksQuestion() && !NextLineIsFor(form)); });
    modals_.pop_back();
    if (closed() || app_.Terminated()) return;
    // With no lines left the window is reported as cancelled and its result stays None.
    if (next_ >= commands_.size()) {
        out_ << "end of script: " << form.Name() << " is cancelled\n";
        return;
    }
    // A question met a line not meant for it: it is answered No and the outer run goes on with
    // that line.
    out_ << kNoAnswer;
    form.SetModalResult(ModalResult::No);
}

bool ScriptRunner::NextLineIsFor(const Form& form) const {
    // Only called while next_ is inside commands_; the form part is the target up to its first
    // dot, so Dialog.OK and Dialog both count for Dialog.
    const std::vector<std::string>& words = commands_[next_].words;
    return Lower(words[0]) == "answer" || words[1].substr(0, words[1].find('.')) == form.Name();
}

bool ScriptRunner::AnswerQuestion() {
    // Consumes the next line only when it is an answer; any answer but yes, in any case, means No,
    // so "answer Cancel" gives false.
    if (next_ < commands_.size() && Lower(commands_[next_].words[0]) == "answer") {
        return Lower(commands_[next_++].words[1]) == "yes";
    }
    // No line is consumed here, so the following line still runs as a command.
    out_ << kNoAnswer;
    return false;
}

void ScriptRunner::Perform(const Command& command) {
    const std::vector<std::string>& w = command.words;
    const std::string verb = Lower(w[0]);
    // A person's action: an error in the tool's handlers is shown as the
    // program shows it; an action the control refuses fails the line.
    auto act = [&](auto&& action, const std::string& refusal) {
        // done starts true, so when the action does not return because a handler error was shown,
        // the line still counts as performed; only a false from the action fails it.
        bool done = true;
        app_.Guard([&] { done = action(); });
        if (!done) throw ScriptError(refusal);
    };

    if (verb == "click") {
        // ReachableTarget throws when a modal window covers the control's form.
        Control& control = ReachableTarget(w[1]);
        act([&] { return control.UserClick(); }, w[1] + " cannot be clicked");
    } else if (verb == "dblclick") {
        Control& control = ReachableTarget(w[1]);
        act([&] { return control.UserDblClick(); }, w[1] + " cannot be clicked");
    } else if (verb == "type") {
        auto* edit = dynamic_cast<TextControl*>(&ReachableTarget(w[1]));
        if (!edit) throw ScriptError(w[1] + " takes no typing");
        act([&] { return edit->UserType(w[2]); }, w[1] + " takes no typing now");
    } else if (verb == "select" || verb == "ctrl-select" || verb == "dblselect") {
        Control& control = ReachableTarget(w[1]);
        if (auto* list = dynamic_cast<ListBox*>(&control)) {
            const int index = EntryOf(list->Items.Items(), w[2]);
            if (verb == "dblselect") {
                act([&] { return list->UserDblClickItem(index); }, w[1] + " cannot be clicked");
            } else {
                // ctrl-select flips the entry in a multi-selection list; select replaces the
                // selection.
                act([&] { return list->UserClickItem(index, verb == "ctrl-select"); }, w[1] + " cannot be clicked");
            }
        } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
            const int index = EntryOf(combo->Items.Items(), w[2]);
            act([&] { return combo->UserChoose(index); }, w[1] + " cannot be changed");
        } else if (auto* radio = dynamic_cast<RadioGroup*>(&control)) {
            const int index = EntryOf(radio->Items.Items(), w[2]);
            act([&] { return radio->UserChoose(index); }, w[1] + " cannot be changed");
        } else if (auto* pages = dynamic_cast<PageControl*>(&control)) {
            // EntryOf returns an index below the caption count, which equals the page count, so
            // indexing Pages() with it stays in range.
            TabSheet* page = pages->Pages()[static_cast<std::size_t>(EntryOf(PageCaptions(*pages), w[2]))];
            act([&] { return pages->UserChoosePage(*page); }, w[1] + " cannot be changed");
        } else if (auto* grid = dynamic_cast<DBGrid*>(&control)) {
            // A grid with no data set has no rows, so any row number fails.
            const int row = NumberBelow(grid->BoundDataSet() ? grid->BoundDataSet()->RecordCount() : 0, w[2]);
            act([&] { return grid->UserSelectRow(row); }, "no row " + w[2]);
        } else {
            throw ScriptError(w[1] + " has no entries");
        }
    } else if (verb == "key") {
        Form& form = ReachableForm(w[1]);
        const std::string key = Lower(w[2]);
        // alt+ with exactly one more character, e.g. alt+s, is an accelerator; the character is
        // already lower case.
        if (key.size() == 5 && key.rfind("alt+", 0) == 0) {
            act([&] { return form.UserAccelerator(key[4]); }, "nothing takes " + w[2]);
        } else {
            // An unknown key name throws here, before any action runs.
            const Key k = KeyNamed(key);
            act([&] { form.UserKey(k); return true; }, "");
        }
    } else if (verb == "focus") {
        Control& control = ReachableTarget(w[1]);
        if (!control.CanFocus()) throw ScriptError(w[1] + " cannot take the focus");
        act([&] { control.SetFocus(); return true; }, "");
    } else if (verb == "close") {
        Form& form = ReachableForm(w[1]);
        act([&] { form.UserClose(); return true; }, "");
    } else if (verb == "answer") {
        const auto result = ModalResultFromName(w[1]);
        // None is refused because RunModal waits for a result other than None and would not end on
        // it.
        if (!result || *result == ModalResult::None) throw ScriptError("no answer " + w[1]);
        if (modals_.empty()) throw ScriptError("no question or window is waiting for an answer");
        // The answer goes only to the innermost modal window, whose closed check then ends its
        // nested run.
        modals_.back()->SetModalResult(*result);
    } else if (verb == "print") {
        // print, dump and expect do not check reachability, so they can read forms under a modal
        // window.
        Control& control = Target(w[1]);
        out_ << w[1] << " = " << Quoted(ValueOf(control)) << '\n';
        if (auto* list = dynamic_cast<ListBox*>(&control)) {
            for (int i = 0; i < list->Items.Count(); ++i) {
                // Each entry is listed with * when selected, then its index and text.
                out_ << "  " << (list->Selected(i) ? '*' : ' ') << ' ' << i << ' ' << Printable(list->Items[i]) << '\n';
            }
        }
    } else if (verb == "dump") {
        Form& form = FormNamed(w[1]);
        out_ << form.Name() << " = " << Quoted(form.Caption()) << '\n';
        for (const Control* control : form.AllControls()) {
            // Controls that are not usable are marked after their value.
            out_ << "  " << control->Name() << " = " << Quoted(ValueOf(*control))
                 << (control->Usable() ? "" : "  (not usable)") << '\n';
        }
    } else if (verb == "expect") {
        const std::string value = ValueOf(Target(w[1]));
        // The comparison is exact, case included.
        if (value != w[2]) throw ScriptError("expected " + w[1] + " = " + Quoted(w[2]) + ", found " + Quoted(value));
    } else {
        throw ScriptError("unknown command " + w[0]);
    }
}

Form& ScriptRunner::FormNamed(const std::string& name) const {
    Form* form = app_.FindForm(name);
    if (!form) throw ScriptError("no form " + name);
    return *form;
}

Control& ScriptRunner::Target(const std::string& target) const {
    // A name without a dot is the form itself; with one, the text after the first dot goes to
    // FindControl, so in Main.Edit1 the form is Main and the control Edit1.
    const std::size_t dot = target.find('.');
    Form& form = FormNamed(target.substr(0, dot));
    if (dot == std::string::npos) return form;
    Control* control = form.FindControl(target.substr(dot + 1));
    if (!control) throw ScriptError("no control " + target);
    return *control;
}

void ScriptRunner::CheckReachable(const Form& form) const {
    // A form under an open modal window is refused unless it takes input.
    if (const Form* modal = app_.InnermostModal(); modal && !form.TakesInput()) {
        throw ScriptError(form.Name() + " is under the modal window " + modal->Name());
    }
}

Form& ScriptRunner::ReachableForm(const std::string& name) const {
    Form& form = FormNamed(name);
    CheckReachable(form);
    return form;
}

Control& ScriptRunner::ReachableTarget(const std::string& target) const {
    Control& control = Target(target);
    // The check is on the owning form, so Main.Edit1 is refused while a modal window is open over
    // Main.
    CheckReachable(*control.OwnerForm());
    return control;
}

void ScriptRunner::Fail(int line, const std::string& what) {
    ++failures_;
    // Load errors and run errors print alike, each with its script line number.
    out_ << "line " << line << ": " << Printable(what) << '\n';
}

}  // namespace vt::ui
