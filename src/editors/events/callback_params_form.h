// The editor of the parameters of the callback editor's current callback.
// One instance, CallbackParamsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/param_editor_form.h"

class TCallbackParamsForm : public vt::editors::ParamEditorForm {
public:
    TCallbackParamsForm();

    vt::data::Table& CallbackParamsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
};
