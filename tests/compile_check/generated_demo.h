// The demo pre-generated and generated as a careful author would, for the
// tests that compile and run what the tool writes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/yes_no_form.h"
#include "generation_window/window_fixture.h"

namespace vt::test {

// A careful author lets pre-generation write what it offers to and goes on;
// the editors it offers to open are left for later.
inline bool CarefulAnswer(const std::string& question) {
    const std::vector<std::string> yes = {"Pre-Generate database fields for Selected Objects?",
                                          "Replace the Existing Constructor Code?",
                                          "Replace the Existing Destructor Code?", "Continue Pre-Generation?"};
    return std::find(yes.begin(), yes.end(), question) != yes.end() || question.rfind("Fixup # of", 0) == 0;
}

class CompileCheckTest : public GenerationWindowTest {
protected:
    void PreGenerateAndGenerate(bool (*answer)(const std::string&) = CarefulAnswer) {
        front.FallbackModal = [answer](ui::Form& modal) {
            const auto* question = dynamic_cast<TYesNoForm*>(&modal);
            if (!question) return modal.SetModalResult(ui::ModalResult::Cancel);
            modal.SetModalResult(answer(question->Label1.Caption()) ? ui::ModalResult::Yes : ui::ModalResult::No);
        };
        front.FallbackQuestion = answer;
        Act([&] {
            form().SelectAllObjectsButtonClick();
            form().PreGenAllButtonClick();
            form().PreGenerateButtonClick();
        });
        for (ui::CheckBox* box : {&form().CodeCheckBox, &form().ProjectCheckBox, &form().SubProjectCheckBox,
                                  &form().InstallCheckBox}) {
            box->SetChecked(true);
        }
        Act([&] { form().GenerateCodeButtonClick(); });
    }
};

}  // namespace vt::test
