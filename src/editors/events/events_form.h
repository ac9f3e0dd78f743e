// The event editor: the events of the object editor's current object, in
// one of three mode views (all, "Custom", "Auto").
// One instance, EventsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/member_editor_form.h"

class TEventsForm : public vt::editors::MemberEditorForm {
public:
    TEventsForm();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    vt::data::Table& EventsTable = Table;
    // The view: 0 all events, 1 "Custom" only, 2 "Auto" only; kept between openings.
    int ListFilter = 0;

    vt::ui::Button BitBtn1{this, "BitBtn1"};
    vt::ui::Button BitBtn2{this, "BitBtn2"};
    vt::ui::Button BitBtn3{this, "BitBtn3"};
    vt::ui::Label TypeLabel{this, "TypeLabel"};
    vt::ui::DBComboBox TypeCombo{this, "TypeCombo"};

protected:
    std::string ViewTerm() const override;
    void FillNewRecord() override;
    void RewriteRecord() override;
    void PaintOwnControls(bool hasRecords) override;

private:
    void ShowView(int view);
};
