// Page controls and their sheets.
#include "platform/ui/page_control.h"

#include <algorithm>

#include "platform/ui/form.h"

namespace vt::ui {

void PageControl::SetActivePage(TabSheet* page) {
    // A page of another page control is ignored; null clears the active page.
    if (page && &page->Owner() != this) return;
    if (active_ == page) return;
    // A focused control on the page that goes out of view loses the focus.
    Control* focused = OwnerForm() ? OwnerForm()->ActiveControl() : nullptr;
    active_ = page;
    Changed(Change::Content);
    // Walks up from the focused control; only one inside this page control can have been hidden by
    // the switch, and it loses focus if it can no longer take it.
    for (const Control* c = focused; c; c = c->Parent()) {
        if (c == this) {
            if (!focused->CanFocus()) OwnerForm()->FocusControl(nullptr);
            break;
        }
    }
}

int PageControl::ActivePageIndex() const {
    auto it = std::find(pages_.begin(), pages_.end(), active_);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void PageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr);
}

bool PageControl::UserChoosePage(TabSheet& page) {
    if (!Reachable() || &page.Owner() != this || !page.Visible()) return false;
    if (active_ == &page) return true;
    SetActivePage(&page);
    // OnChange runs only when a person's choice changed the page; choosing the tab already active
    // returns true without it.
    if (OnChange) OnChange();
    return true;
}

TabSheet::TabSheet(PageControl* parent, std::string name) : Control(parent, std::move(name)), owner_(parent) {
    owner_->pages_.push_back(this);
    // The first sheet made becomes active directly, with no Changed call.
    if (!owner_->active_) owner_->active_ = this;
}

TabSheet::~TabSheet() {
    std::erase(owner_->pages_, this);
    // When the active sheet goes, the first remaining sheet becomes active, or none when it was
    // the last.
    if (owner_->active_ == this) owner_->active_ = owner_->pages_.empty() ? nullptr : owner_->pages_.front();
}

int TabSheet::PageIndex() const {
    const auto& pages = owner_->Pages();
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::SetPageIndex(int index) {
    auto& pages = owner_->pages_;
    std::erase(pages, this);
    // The index is clamped against the list without this page, so 99 among 3 other pages puts it
    // last and -1 puts it first.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pages.size())));
    pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(at), this);
    owner_->Changed(Change::Content);
}

}  // namespace vt::ui
