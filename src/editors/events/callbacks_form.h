// The callback editor: the callbacks of the object editor's current object.
// One instance, CallbacksForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/member_editor_form.h"

class TCallbacksForm : public vt::editors::MemberEditorForm {
public:
    TCallbacksForm();

    vt::data::Table& CallbacksTable = Table;

    vt::ui::Label TypeLabel{this, "TypeLabel"};
    // Its item list is empty: a callback's type is typed in.
    vt::ui::DBComboBox TypeCombo{this, "TypeCombo"};

protected:
    void FillNewRecord() override;
    void RewriteRecord() override;
    void PaintOwnControls(bool hasRecords) override;
};
