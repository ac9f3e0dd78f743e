// The editor of the parameters of the method editor's current method, with
// its pages of settings, includes, links to the original definition and
// flags, and parameter pre-generation (type translation).
// One instance, MethodParamsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/param_editor_form.h"
#include "editors/methods/subproject_search.h"
#include "platform/data/database.h"
#include "platform/ui/page_control.h"

class TMethodParamsForm : public vt::editors::ParamEditorForm {
public:
    TMethodParamsForm();

    void UpdateMethodParamsList() { UpdateList(); }
    void PageControl1Change();
    void SelectListBoxDblClick();
    void HIncludesMemoDblClick();
    void CPPIncludesMemoDblClick();
    void ParamLinksListBoxDblClick();
    void ParamFlagsListBoxDblClick();
    void ParamFlagsButtonClick();
    void PreGenParamFlagsClick();
    // Translates the current parameter's linked type (method_param_pregen.cpp).
    void PreGenerateButtonClick();

    vt::data::Table& MethodParamsTable = Table;
    vt::data::Query SubProjectsQuery;
    vt::editors::SubProjectConnections SubProjectDBs;

    vt::ui::DBText LinkedParamModeText{this, "LinkedParamModeText"};
    vt::ui::PageControl PageControl1{this, "PageControl1"};
    vt::ui::TabSheet DescriptionSheet{&PageControl1, "DescriptionSheet"};
    vt::ui::TabSheet SettingsSheet{&PageControl1, "SettingsSheet"};
    vt::ui::Label ModeLabel{&SettingsSheet, "ModeLabel"};
    vt::ui::DBCheckBox MustBeCheckBox{&SettingsSheet, "MustBeCheckBox"};
    vt::ui::DBEdit MustBeValueEdit{&SettingsSheet, "MustBeValueEdit"};
    vt::ui::DBCheckBox CannotBeCheckBox{&SettingsSheet, "CannotBeCheckBox"};
    vt::ui::DBEdit CannotBeValueEdit{&SettingsSheet, "CannotBeValueEdit"};
    vt::ui::DBCheckBox DBCheckBox1{&SettingsSheet, "DBCheckBox1"};
    vt::ui::TabSheet IncludesSheet{&PageControl1, "IncludesSheet"};
    vt::ui::Label HIncludesLabel{&IncludesSheet, "HIncludesLabel"};
    vt::ui::DBMemo HIncludesMemo{&IncludesSheet, "HIncludesMemo"};
    vt::ui::Label CPPIncludesLabel{&IncludesSheet, "CPPIncludesLabel"};
    vt::ui::DBMemo CPPIncludesMemo{&IncludesSheet, "CPPIncludesMemo"};
    vt::ui::TabSheet LinksSheet{&PageControl1, "LinksSheet"};
    vt::ui::DBEdit LinkNameEdit{&LinksSheet, "LinkNameEdit"};
    vt::ui::DBEdit LinkTypeEdit{&LinksSheet, "LinkTypeEdit"};
    vt::ui::DBText LinkedParamIndexLabel{&LinksSheet, "LinkedParamIndexLabel"};
    vt::ui::Label LinkedLabel{&LinksSheet, "LinkedLabel"};
    vt::ui::Label LinksLabel{&LinksSheet, "LinksLabel"};
    vt::ui::ListBox ParamLinksListBox{&LinksSheet, "ParamLinksListBox"};
    vt::ui::TabSheet FlagsSheet{&PageControl1, "FlagsSheet"};
    vt::ui::ListBox ParamFlagsListBox{&FlagsSheet, "ParamFlagsListBox"};
    vt::ui::Label ParamsExtraLabel{&FlagsSheet, "ParamsExtraLabel"};
    vt::ui::Button ParamFlagsButton{&FlagsSheet, "ParamFlagsButton"};
    vt::ui::Button PreGenParamFlags{&FlagsSheet, "PreGenParamFlags"};

protected:
    vt::data::Table& MemberTable() const override;
    // A name left empty becomes "NewParameter".
    void BeforeRename() override;
    void PaintOwnControls(bool hasRecords) override;

private:
    void FillLinksPage();
    void FillFlagsPage();
    // Hides a flag editor left open by "&Edit Flags" before its table is needed again.
    void CloseFlagEditor();
    // Hides the flag editor beside once another parameter is current: it
    // works only on the parameter whose flags it shows.
    void CloseFlagEditorOfAnotherParameter();
    // Parameter pre-generation steps (method_param_pregen.cpp).
    bool TranslateByRules();
    bool FindWrapperObject();
    void ReportNotTranslated();
};
