// Client areas of forms, containers and pages, and places in a window.
#include "platform/ui/layout.h"

#include "platform/ui/page_control.h"

namespace vt::ui {

Bounds PlacedBounds(const Control& control) {
    // A client-aligned control fills its parent's client area, which for a page is the page
    // control's size less tabs and frame.
    if (control.GetAlign() == Align::Client && control.Parent()) return ClientArea(*control.Parent());
    return control.GetBounds();
}

Bounds ClientArea(const Control& control) {
    if (const auto* page = dynamic_cast<const TabSheet*>(&control)) {
        const Bounds pages = PlacedBounds(page->Owner());
        return {0, 0, pages.width - kPageFrameWidth, pages.height - kPageTabsHeight};
    }
    const Bounds placed = PlacedBounds(control);
    return {0, 0, placed.width, placed.height};
}

int LeftInWindow(const Control& control) {
    int left = 0;
    // The walk stops at the parentless window, whose own left is never added; a sheet adds half
    // the frame width, so a sheet of a page control at left 10 lies at 12.
    for (const Control* c = &control; c->Parent(); c = c->Parent()) {
        if (dynamic_cast<const TabSheet*>(c)) left += kPageFrameWidth / 2;
        else left += PlacedBounds(*c).left;
    }
    return left;
}

}  // namespace vt::ui
