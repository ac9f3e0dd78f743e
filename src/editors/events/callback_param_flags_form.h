// The editor of the flags of the callback parameter editor's current parameter.
// One instance, CallbackParamFlagsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/param_flag_editor_form.h"

class TCallbackParamFlagsForm : public vt::editors::ParamFlagEditorForm {
public:
    TCallbackParamFlagsForm();
    void UpdateCallbackParamFlagsList() { UpdateList(); }

    // The shared flag check, then the "..." check of the flag's description.
    void PreGenerateButtonClick();

    vt::data::Table& CallbackParamFlagsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
    vt::editors::OwnedEditorForm& ParamEditor() const override;
};
