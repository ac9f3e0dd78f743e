// The editor of the parameters of the method editor's current method.
// One instance, MethodParamsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/param_editor_form.h"

class TMethodParamsForm : public vt::editors::ParamEditorForm {
public:
    TMethodParamsForm();

    vt::data::Table& MethodParamsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
    // A name left empty becomes "NewParameter".
    void BeforeRename() override;
};
