// The window shared by the event and callback parameter editors: the shared
// parameter editor with its pages ("Description", "#includes", "Param Links",
// "Parameter Flags"), the link to the closure declaration and the drill-down
// into the parameter's flags.
#pragma once

#include <string>

#include "editors/common/param_editor_form.h"
#include "platform/ui/page_control.h"

namespace vt::editors {

class ClosureParamForm : public ParamEditorForm {
public:
    void PageControl1Change();
    void SelectListBoxDblClick() { ParamFlagsButtonClick(); }
    void HIncludesMemoDblClick();
    void CPPIncludesMemoDblClick();
    // Links the current parameter to the double-clicked declaration row.
    void ParamLinksListBoxDblClick();
    void ParamFlagsListBoxDblClick();
    // Posts a pending edit, shows the flag editor modally, repaints.
    void ParamFlagsButtonClick();
    // Pre-generates every flag of the current parameter.
    void PreGenParamFlagsClick();

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet DescriptionSheet{&PageControl1, "DescriptionSheet"};
    ui::TabSheet IncludesSheet{&PageControl1, "IncludesSheet"};
    ui::Label HIncludesLabel{&IncludesSheet, "HIncludesLabel"};
    ui::DBMemo HIncludesMemo{&IncludesSheet, "HIncludesMemo"};
    ui::Label CPPIncludesLabel{&IncludesSheet, "CPPIncludesLabel"};
    ui::DBMemo CPPIncludesMemo{&IncludesSheet, "CPPIncludesMemo"};
    ui::TabSheet LinksSheet{&PageControl1, "LinksSheet"};
    ui::DBEdit LinkNameEdit{&LinksSheet, "LinkNameEdit"};
    ui::DBEdit LinkTypeEdit{&LinksSheet, "LinkTypeEdit"};
    ui::DBText LinkedParamIndexLabel{&LinksSheet, "LinkedParamIndexLabel"};
    ui::Label LinkedLabel{&LinksSheet, "LinkedLabel"};
    ui::Label LinksLabel{&LinksSheet, "LinksLabel"};
    ui::ListBox ParamLinksListBox{&LinksSheet, "ParamLinksListBox"};
    ui::TabSheet FlagsSheet{&PageControl1, "FlagsSheet"};
    ui::ListBox ParamFlagsListBox{&FlagsSheet, "ParamFlagsListBox"};
    ui::Label ParamsExtraLabel{&FlagsSheet, "ParamsExtraLabel"};
    ui::Button ParamFlagsButton{&FlagsSheet, "ParamFlagsButton"};
    ui::Button PreGenParamFlags{&FlagsSheet, "PreGenParamFlags"};

protected:
    explicit ClosureParamForm(ParamEditorKind kind);

    // The flag editor of this editor's parameters and its flag check.
    virtual OwnedEditorForm& FlagEditor() const = 0;
    virtual void PreGenerateFlag() = 0;

    void PaintOwnControls(bool hasRecords) override;

private:
    void FillLinksPage();
    void FillFlagsPage();

    std::string param_;
};

}  // namespace vt::editors
