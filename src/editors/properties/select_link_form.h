// The link picker: a modal two-list chooser of another record. In the mode
// "Property" the left list holds the sub-project's objects and the right one
// the properties of the object chosen on the left; the mode "Object" offers
// the objects alone. The modes "Member" and "...Parameters..." offer the
// members of the current object's structure and the parameters of the
// current method, event or callback (select_link_modes.h).
// The caller sets LinkMode, shows the picker modally and, unless it ended
// with Abort, reads NameLabel and MinorIndexes.
// One instance, SelectLinkForm, is created at start-up (app/forms.h).
#pragma once

#include <string>

#include "editors/properties/select_link_modes.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "text/text_helpers.h"

class TSelectLinkForm : public vt::ui::Form {
public:
    TSelectLinkForm();

    void FormShow();
    void FormClose();
    void MajorListBoxClick();
    void MajorListBoxDblClick();
    void MinorListBoxClick();
    void MinorListBoxDblClick();

    std::string LinkMode;
    // The keys of the records that the entries of the two lists stand for.
    vt::text::StringList MajorIndexes;
    vt::text::StringList MinorIndexes;

    vt::ui::Label Label1{this, "Label1"};
    vt::ui::Label MajorCountLabel{this, "MajorCountLabel"};
    vt::ui::ListBox MajorListBox{this, "MajorListBox"};
    vt::ui::Label Label2{this, "Label2"};
    vt::ui::Label MinorCountLabel{this, "MinorCountLabel"};
    vt::ui::ListBox MinorListBox{this, "MinorListBox"};
    vt::ui::Label Label5{this, "Label5"};
    vt::ui::Label ModeLabel{this, "ModeLabel"};
    vt::ui::Label Label3{this, "Label3"};
    vt::ui::Label SelectedLabel{this, "SelectedLabel"};
    vt::ui::Label Label4{this, "Label4"};
    vt::ui::Label NameLabel{this, "NameLabel"};
    vt::ui::Label Label6{this, "Label6"};
    vt::ui::Label TypeLabel{this, "TypeLabel"};
    vt::ui::Button UseCurrentButton{this, "UseCurrentButton"};
    vt::ui::Button AbortButton{this, "AbortButton"};

    vt::data::Query Query1;
    vt::data::Query Query2;

private:
    // The mode LinkMode names; nullptr for none the picker knows.
    const vt::editors::LinkModeTexts* Mode() const { return vt::editors::FindLinkMode(LinkMode); }
    void ShowModeTexts(const vt::editors::LinkModeTexts& mode);
    void ClearLists();
    void FillMajor(vt::editors::LinkKind kind);
    // The right list for the left selection, its first entry selected.
    void FillMinor(vt::editors::LinkKind kind);
    void FillProperties();
    // The right list from the variable keyed at the left selection; false,
    // and nothing changed, when the left entry has no key.
    bool FillVariableMembers();
    void SetMinor(const vt::editors::LinkEntries& entries);
    // The result rows from the current selections.
    void ShowSelection(const vt::editors::LinkModeTexts& mode);
    void ShowCounts();
    // Whether the right-list handlers apply: a two-list mode with both lists filled.
    bool BothListsFilled(const vt::editors::LinkModeTexts* mode) const;
};
