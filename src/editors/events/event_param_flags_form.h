// The editor of the flags of the event parameter editor's current parameter.
// One instance, EventParamFlagsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/param_flag_editor_form.h"

class TEventParamFlagsForm : public vt::editors::ParamFlagEditorForm {
public:
    TEventParamFlagsForm();
    void UpdateEventParamFlagsList() { UpdateList(); }

    // The shared flag check, then the "..." check of the flag's description.
    void PreGenerateButtonClick();

    vt::data::Table& EventParamFlagsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
    vt::editors::OwnedEditorForm& ParamEditor() const override;
};
