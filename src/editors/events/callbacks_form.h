// The callback editor: the callbacks of the object editor's current object.
// One instance, CallbacksForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/events/closure_member_form.h"

class TCallbacksForm : public vt::editors::ClosureMemberForm {
public:
    TCallbacksForm();

    void UpdateCallbacksList() { UpdateList(); }
    void CallbackParamsButtonClick() { ParamsButtonClick(); }

    vt::data::Table& CallbacksTable = Table;
    vt::ui::Button& CallbackParamsButton = ParamsButton;

    vt::ui::Label TypeLabel{this, "TypeLabel"};
    // Its item list is empty: a callback's type is typed in.
    vt::ui::DBComboBox TypeCombo{this, "TypeCombo"};

protected:
    void FillNewRecord() override;
    void PaintOwnControls(bool hasRecords) override;
    vt::editors::OwnedEditorForm& ParamEditor() const override;
    vt::editors::OwnedEditorForm& FlagEditor() const override;
    void PreGenerateParam() override;
    void PreGenerateFlag() override;
};
