// The link picker that chooses another property of the object.
// One instance, SelectLinkForm, is created at start-up (app/forms.h).
#pragma once

#include "platform/ui/form.h"

class TSelectLinkForm : public vt::ui::Form {
public:
    TSelectLinkForm();
};
