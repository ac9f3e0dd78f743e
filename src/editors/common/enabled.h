// Setting the enabled state of a group of controls at once, as every editor's
// paint handler does for the controls that need a current record.
//
// Usage: vt::editors::SetEnabled({&DeleteButton, &PrevButton, &NextButton}, hasRecords);
// Inside a form write it qualified: the form's own SetEnabled hides it.
#pragma once

#include <initializer_list>

#include "platform/ui/control.h"

namespace vt::editors {

inline void SetEnabled(std::initializer_list<ui::Control*> controls, bool enabled) {
    for (ui::Control* control : controls) control->SetEnabled(enabled);
}

}  // namespace vt::editors
