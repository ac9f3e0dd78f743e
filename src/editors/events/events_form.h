// The event editor: the events of the object editor's current object, in
// one of three mode views (all, "Custom", "Auto").
// One instance, EventsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/events/closure_member_form.h"

class TEventsForm : public vt::editors::ClosureMemberForm {
public:
    TEventsForm();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void CustomEventButtonClick() { SetModeAndPreGenerate(CustomEventButton); }
    void AutoEventButtonClick() { SetModeAndPreGenerate(AutoEventButton); }
    void UpdateEventsList() { UpdateList(); }
    void EventParamsButtonClick() { ParamsButtonClick(); }

    vt::data::Table& EventsTable = Table;
    vt::ui::Button& EventParamsButton = ParamsButton;
    // The view: 0 all events, 1 "Custom" only, 2 "Auto" only; kept between openings.
    int ListFilter = 0;

    vt::ui::Button BitBtn1{this, "BitBtn1"};
    vt::ui::Button BitBtn2{this, "BitBtn2"};
    vt::ui::Button BitBtn3{this, "BitBtn3"};
    vt::ui::Label TypeLabel{this, "TypeLabel"};
    vt::ui::DBComboBox TypeCombo{this, "TypeCombo"};
    vt::ui::Label ModeLabel{this, "ModeLabel"};
    vt::ui::Button AutoEventButton{this, "AutoEventButton"};
    vt::ui::Button CustomEventButton{this, "CustomEventButton"};

protected:
    std::string ViewTerm() const override;
    void ShowEveryMember() override { ShowView(0); }
    void FillNewRecord() override;
    void PaintOwnControls(bool hasRecords) override;
    vt::editors::OwnedEditorForm& ParamEditor() const override;
    vt::editors::OwnedEditorForm& FlagEditor() const override;
    void PreGenerateParam() override;
    void PreGenerateFlag() override;
    bool BeginPreGeneration() override;
    void FillModeDefault() override;
    void AddCrossReferences() override;

private:
    void ShowView(int view);
    void SetModeAndPreGenerate(const vt::ui::Button& button);
};
