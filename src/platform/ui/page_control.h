// Containers: page controls with their tab sheets (pages may hold further page
// controls), panels and group boxes. Only the active sheet's controls are
// usable; choosing a page by code runs no handler, a person's choice runs OnChange.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace vt::ui {

class TabSheet;

class PageControl : public Control {
public:
    using Control::Control;

    const std::vector<TabSheet*>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* ActivePage() const { return active_; }
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);

    Handler OnChange;
    // A person clicks a page's tab.
    bool UserChoosePage(TabSheet& page);

private:
    friend class TabSheet;
    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

// A page of a page control; its parent must be the page control. The first
// page made is the active one.
class TabSheet : public Control {
public:
    TabSheet(PageControl* parent, std::string name);
    ~TabSheet() override;
    PageControl& Owner() const { return *owner_; }
    int PageIndex() const;
    // Moves the page to `index` among its control's pages (clamped).
    void SetPageIndex(int index);
    bool ShownInParent() const override { return Visible() && owner_->ActivePage() == this; }
    // A page takes its size from its page control.
    bool FillsParent() const override { return true; }

private:
    PageControl* owner_;
};

// A plain container, drawn without a frame.
class Panel : public Control {
public:
    using Control::Control;
};

// A container framed with its caption.
class GroupBox : public Control {
public:
    using Control::Control;
};

}  // namespace vt::ui
