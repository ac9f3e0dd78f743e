// Client areas of forms, containers and pages.
#include "platform/ui/layout.h"

#include "platform/ui/page_control.h"

namespace vt::ui {

Bounds PlacedBounds(const Control& control) {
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

}  // namespace vt::ui
