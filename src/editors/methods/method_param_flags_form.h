// The editor of the flags of the method parameter editor's current parameter.
// One instance, MethodParamFlagsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/param_flag_editor_form.h"

class TMethodParamFlagsForm : public vt::editors::ParamFlagEditorForm {
public:
    TMethodParamFlagsForm();

    void UpdateMethodParamFlagsList() { UpdateList(); }
    // The flag check: the shared record and count check, then the description check.
    void PreGenerateButtonClick();

    vt::data::Table& MethodParamFlagsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
    vt::editors::OwnedEditorForm& ParamEditor() const override;
};
