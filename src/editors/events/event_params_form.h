// The editor of the parameters of the event editor's current event.
// One instance, EventParamsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/param_editor_form.h"

class TEventParamsForm : public vt::editors::ParamEditorForm {
public:
    TEventParamsForm();

    vt::data::Table& EventParamsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
};
