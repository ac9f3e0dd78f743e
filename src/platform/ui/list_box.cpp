// List box selection: the current index and the per-item selected flags.
#include "platform/ui/list_box.h"

namespace vt::ui {

ListBox::ListBox(Control* parent, std::string name)
    : Control(parent, std::move(name)), Items([this] { ItemsChanged(); }) {}

// Given to Items in the constructor as its change callback, so it runs after changes to the
// entries.
void ListBox::ItemsChanged() {
    // An emptied list loses its selection; new entries come unselected.
    if (Items.Empty()) {
        itemIndex_ = -1;
        selected_.clear();
    }
    // Keeps one flag per entry so Selected, SelCount and SelectAll stay in step with Items; flags
    // added by growth start false.
    selected_.resize(static_cast<std::size_t>(Items.Count()), false);
    // A current index past the new end, e.g. 4 after the list shrinks to 3 entries, falls back to
    // none.
    if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
    Changed(Change::Items);
}

void ListBox::SelectionChanged() {
    // The counter makes Revision() grow even when Items did not change.
    ++selectionRevision_;
    Changed(Change::Content);
}

void ListBox::SetItemIndex(int index) {
    // Any out-of-range index, like 7 in a 3-entry list or -5, means no current entry.
    if (index < -1 || index >= Items.Count()) index = -1;
    // Works on a copy so the new state can be compared with the old one and dropped, with no
    // Changed call, when nothing differs.
    std::vector<bool> selected = selected_;
    if (!multiSelect_) {
        selected.assign(selected.size(), false);
        if (index >= 0) selected[static_cast<std::size_t>(index)] = true;
    }
    if (index == itemIndex_ && selected == selected_) return;
    itemIndex_ = index;
    selected_ = std::move(selected);
    SelectionChanged();
}

bool ListBox::Selected(int index) const {
    return index >= 0 && index < static_cast<int>(selected_.size()) && selected_[static_cast<std::size_t>(index)];
}

void ListBox::SetSelected(int index, bool selected) {
    if (index < 0 || index >= Items.Count()) return;
    if (!multiSelect_) {
        // A single-selection list goes through SetItemIndex so its one flag and the current index
        // always agree.
        if (selected) SetItemIndex(index);
        else if (index == itemIndex_) SetItemIndex(-1);
        return;
    }
    if (selected_[static_cast<std::size_t>(index)] == selected) return;
    selected_[static_cast<std::size_t>(index)] = selected;
    SelectionChanged();
}

int ListBox::SelCount() const {
    int count = 0;
    for (bool s : selected_) count += s ? 1 : 0;
    return count;
}

void ListBox::ClearSelection() {
    if (!multiSelect_) {
        SetItemIndex(-1);
        return;
    }
    if (SelCount() == 0) return;
    selected_.assign(selected_.size(), false);
    SelectionChanged();
}

void ListBox::SelectAll() {
    if (!multiSelect_ || SelCount() == Items.Count()) return;
    selected_.assign(selected_.size(), true);
    SelectionChanged();
}

bool ListBox::UserClickItem(int index, bool extend) {
    // Refuses, returning false, when a person cannot reach the control or the index is outside the
    // list.
    if (!Reachable() || index < 0 || index >= Items.Count()) return false;
    SetFocus();
    // A plain click in a multi-selection list leaves only this entry selected; with extend it
    // flips just this one.
    if (multiSelect_ && !extend) {
        ClearSelection();
        SetSelected(index, true);
    } else if (multiSelect_) {
        SetSelected(index, !Selected(index));
    }
    // The clicked entry also becomes current; in a single-selection list this alone selects it.
    SetItemIndex(index);
    Click();
    return true;
}

bool ListBox::UserDblClickItem(int index) {
    if (!UserClickItem(index)) return false;
    DblClick();
    return true;
}

}  // namespace vt::ui
