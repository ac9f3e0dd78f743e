// The script runner of the headless program: performs a script of a person's
// actions (click, type, choose, answer) on the application's forms, found by
// name, and prints every message box, question and modal window it meets.
// The language is described in docs/HEADLESS.md.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/headless.h"

namespace vt::ui {

// The value a script compares and prints for a control: the text of an edit,
// the caption of a label or button, "True"/"False" for a check box, the
// current entry of a list, the caption of the active page.
std::string ValueOf(const Control& control);

class ScriptRunner {
public:
    // Installs itself on the front end as its main loop and as the answer to
    // modal showings and questions that no test scripted.
    ScriptRunner(Application& app, HeadlessFrontEnd& front, std::ostream& out);
    ~ScriptRunner();

    // Reads a script. A line that cannot be read is reported and counted, and
    // makes the whole script wrong: false, and no line of it is kept.
    bool Load(const std::string& text);
    // Reads the script file; false, reported, when it cannot be read (a folder)
    // or is wrong.
    bool LoadFile(const std::string& path);
    // Runs what is left of the script, then closes the main form; a main
    // form that does not close (it holds a change that could not be saved,
    // which is lost) counts as a failure.
    void Run();
    // Lines that could not be read or performed, failed expectations, and a
    // main form left unclosed at the end.
    int Failures() const { return failures_; }
    // 0 when every line was performed, every expectation held, the tool
    // showed no error and the main form closed; 1 otherwise.
    int ExitCode() const;

private:
    struct Command {
        int line = 0;
        std::vector<std::string> words;
    };
    template <class Done>
    void RunUntil(Done done);
    void Perform(const Command& command);
    void RunModal(Form& form);
    // Whether the next line answers the question or acts on its window.
    bool NextLineIsFor(const Form& form) const;
    bool AnswerQuestion();
    Form& FormNamed(const std::string& name) const;
    Control& Target(const std::string& target) const;
    // The same, for a line acting on it: a person cannot reach a window under
    // an open modal one.
    Form& ReachableForm(const std::string& name) const;
    Control& ReachableTarget(const std::string& target) const;
    void CheckReachable(const Form& form) const;
    void Fail(int line, const std::string& what);

    Application& app_;
    HeadlessFrontEnd& front_;
    std::ostream& out_;
    std::vector<Command> commands_;
    std::size_t next_ = 0;
    std::vector<Form*> modals_;  // modal forms the script is inside of, innermost last
    int failures_ = 0;
};

}  // namespace vt::ui
