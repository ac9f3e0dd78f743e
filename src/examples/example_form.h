// The editor of the sub-project's example programs.
// One instance, ExampleForm, is created at start-up (app/forms.h).
#pragma once

#include "platform/ui/form.h"

class TExampleForm : public vt::ui::Form {
public:
    TExampleForm();
};
