// The "Param Links" page of the method parameter editor: the method's
// original definition broken into rows, the row the current parameter is
// linked to marked, and a double-click that links the parameter to a row.
#include "editors/methods/method_params_form.h"

#include "app/forms.h"
#include "editors/common/param_links.h"
#include "editors/methods/methods_form.h"

void TMethodParamsForm::FillLinksPage() {
    ParamLinksListBox.Items.Assign(
        vt::editors::LinkRows(vt::editors::Text(MemberTable(), "Original_Function_Defn"), 1));

    const std::string linkedName = Field("LinkedParam_Name");
    const std::string linkedType = Field("LinkedParam_Type");
    int selected = -1;
    const std::vector<vt::editors::ParamLink> links = vt::editors::RowLinks(ParamLinksListBox.Items.Items());
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        const vt::editors::ParamLink& link = links[static_cast<std::size_t>(i)];
        if (link.name == linkedName && link.type == linkedType) selected = i;
    }
    ParamLinksListBox.SetItemIndex(selected);
    const bool linked = selected >= 0;
    vt::editors::ShowLinkMark(
        LinkedLabel, linked,
        linked && vt::editors::RowNames(ParamLinksListBox.Items[selected], Field("MethodParam_Name")));
}

void TMethodParamsForm::ParamLinksListBoxDblClick() { LinkToSelectedRow(ParamLinksListBox); }
