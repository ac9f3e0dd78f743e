// How a careful author closes the windows a pre-generation run opens, for
// runs driven without a person (the benchmark and the tests): the answer the
// caller chose for a question; a see-also list shown for editing cleared of
// its empty lines and kept, as the check that showed it asks; every other
// editor closed unchanged.
#pragma once

#include <string>

#include "app/big_memo_form.h"
#include "app/forms.h"
#include "platform/ui/form.h"
#include "platform/ui/strings.h"

namespace vt::bench {

inline void CloseAsCarefulAuthor(ui::Form& modal, bool yes) {
    if (modal.Name() == "YesNoForm") return modal.SetModalResult(yes ? ui::ModalResult::Yes : ui::ModalResult::No);
    const std::string text = BigMemoForm->Memo.Text();
    if (modal.Name() != "BigMemoForm" || !modal.Caption().ends_with(" - See-Also's") ||
        text.find("\n\n") == std::string::npos) {
        return modal.SetModalResult(ui::ModalResult::Cancel);
    }
    std::string kept;
    for (const std::string& line : ui::SplitLines(text)) {
        if (!line.empty()) kept += line + "\n";
    }
    BigMemoForm->Memo.UserType(kept);
    BigMemoForm->ExitButton.UserClick();
}

}  // namespace vt::bench
