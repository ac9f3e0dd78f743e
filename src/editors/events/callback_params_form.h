// The editor of the parameters of the callback editor's current callback.
// One instance, CallbackParamsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/events/closure_param_form.h"

class TCallbackParamsForm : public vt::editors::ClosureParamForm {
public:
    TCallbackParamsForm();

    // Pre-generation of the current parameter (pre-generation file of this editor).
    void PreGenerateButtonClick();
    void UpdateCallbackParamsList() { UpdateList(); }

    vt::data::Table& CallbackParamsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
    vt::editors::OwnedEditorForm& FlagEditor() const override;
    void PreGenerateFlag() override;
};
