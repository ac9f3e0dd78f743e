// The editor of the flags of the property editor's current property, and the
// flag check of pre-generation: empty booleans, the property's flag counter
// and, with the descriptions option, a placeholder description.
// One instance, PropertyFlagsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/owned_editor_form.h"

class TPropertyFlagsForm : public vt::editors::OwnedEditorForm {
public:
    TPropertyFlagsForm();

    void UpdatePropertyFlagsList() { UpdateList(); }

    vt::data::Table& PropertyFlagsTable = Table;

    vt::ui::DBCheckBox NoIDEAccessCheckBox{this, "NoIDEAccessCheckBox"};

protected:
    vt::editors::OwnerKeys Owners() const override;
    void Place() override;
    std::string RecordCaption() override;
    std::string CreatingCaption() override;
    std::string DeleteQuestion() override;
    std::string ZoomCaption() override;
    void FinishCheck() override;

private:
    std::string PropertyText();  // "Object::Property"
};
