// How a careful author closes the windows a pre-generation run opens, for
// runs driven without a person (the benchmark and the tests): the answer the
// caller chose for a question; every editor closed unchanged. A list the
// see-also check shows for editing stays as it is, so a pre-generation that
// leaves a corrupted list keeps asking and the run's question limit tells.
#pragma once

#include "platform/ui/form.h"

namespace vt::bench {

inline void CloseAsCarefulAuthor(ui::Form& modal, bool yes) {
    if (modal.Name() == "YesNoForm") return modal.SetModalResult(yes ? ui::ModalResult::Yes : ui::ModalResult::No);
    modal.SetModalResult(ui::ModalResult::Cancel);
}

}  // namespace vt::bench
