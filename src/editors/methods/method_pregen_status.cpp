// The status list, abort option and checks shared by the method routines.
#include "editors/methods/method_pregen_status.h"

#include "app/forms.h"
#include "app/yes_no_form.h"
#include "editors/common/pregen_checks.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"

namespace vt::editors {

// Lines are appended to the code-generation form's status list in call order.
void AddPreGenStatus(const std::string& line) { CodeGenerationForm->PreGenStatusListBox.Items.Add(line); }

bool PreGenAborted() { return CodeGenerationForm->PreGenAbort.Checked(); }

// The check applies only when the option is on and the description still contains "...". It then
// shows the description, offers to edit it and asks whether to go on.
void CheckDescription(const std::string& description, const std::string& message,
                      const std::function<void()>& zoom) {
    if (!CodeGenerationForm->PreGenDescription.Checked()) return;
    if (description.find("...") == std::string::npos) return;
    ui::ShowMessage(message + "\nDescription:\n" + description);
    if (AskYesNo("Modify This Description?")) zoom();
    AskContinuePreGeneration();
}

}  // namespace vt::editors
