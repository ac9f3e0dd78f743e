// The editor of the parameters of the event editor's current event.
// One instance, EventParamsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/events/closure_param_form.h"

class TEventParamsForm : public vt::editors::ClosureParamForm {
public:
    TEventParamsForm();

    // Pre-generation of the current parameter (pre-generation file of this editor).
    void PreGenerateButtonClick();
    void UpdateEventParamsList() { UpdateList(); }

    vt::data::Table& EventParamsTable = Table;

protected:
    vt::data::Table& MemberTable() const override;
    vt::editors::OwnedEditorForm& FlagEditor() const override;
    void PreGenerateFlag() override;
};
