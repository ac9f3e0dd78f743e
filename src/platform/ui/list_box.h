// A list box: items, the selected index (-1 for none) and, with multiple
// selection, a selected flag per item. Selecting by code runs no handler; a
// person's click selects and then runs OnClick, a double-click also OnDblClick.
// Revision() tells whether the entries or the selection may have changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/strings.h"

namespace vt::ui {

class ListBox : public Control {
public:
    ListBox(Control* parent, std::string name);
    bool TakesFocus() const override { return true; }

    Strings Items;

    // The current entry: -1 for none. Setting it in a single-selection list
    // also selects that entry alone.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multi) { Assign(multiSelect_, multi); }
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    void ClearSelection();
    void SelectAll();

    // Grows with every change of the entries (texts or keys), the current
    // entry or the selection; equal revisions mean an unchanged list.
    std::uint64_t Revision() const { return Items.Revision() + selectionRevision_; }

    // A person clicks entry i. With `extend` (Ctrl) in a multi-selection list
    // the entry's selection flips and the others stay.
    bool UserClickItem(int index, bool extend = false);
    // A person double-clicks entry i: the click, then OnDblClick.
    bool UserDblClickItem(int index);

private:
    void ItemsChanged();
    void SelectionChanged();
    int itemIndex_ = -1;
    bool multiSelect_ = false;
    std::vector<bool> selected_;
    std::uint64_t selectionRevision_ = 0;
};

}  // namespace vt::ui
