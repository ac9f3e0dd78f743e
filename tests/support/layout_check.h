// Checks a window's layout in the control model: every visible control has a
// place inside its parent's client area, and no two visible siblings overlap.
// Every page of a page control is checked, not only the active one.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/layout.h"
#include "platform/ui/page_control.h"

namespace vt::test {

inline bool Overlap(const ui::Bounds& a, const ui::Bounds& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

inline bool Inside(const ui::Bounds& inner, const ui::Bounds& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width && inner.top + inner.height <= outer.top + outer.height;
}

inline std::string Describe(const ui::Bounds& b) {
    return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) + "x" +
           std::to_string(b.height) + ")";
}

// The faults under one control, each as "name: what".
inline void CollectLayoutFaults(const ui::Control& parent, std::vector<std::string>& faults) {
    const ui::Bounds area = ui::ClientArea(parent);
    std::vector<const ui::Control*> placed;
    for (const ui::Control* child : parent.Children()) {
        if (!child->Visible()) continue;
        CollectLayoutFaults(*child, faults);
        if (dynamic_cast<const ui::TabSheet*>(child)) continue;  // the page control places its pages
        const ui::Bounds b = ui::PlacedBounds(*child);
        if (b.Empty()) {
            faults.push_back(child->Name() + ": no place");
            continue;
        }
        if (!Inside(b, area)) {
            faults.push_back(child->Name() + " " + Describe(b) + ": outside " + parent.Name() + " " + Describe(area));
        }
        for (const ui::Control* other : placed) {
            if (Overlap(b, ui::PlacedBounds(*other))) {
                faults.push_back(child->Name() + " " + Describe(b) + ": over " + other->Name() + " " +
                                 Describe(ui::PlacedBounds(*other)));
            }
        }
        placed.push_back(child);
    }
}

inline std::vector<std::string> LayoutFaults(const ui::Form& form) {
    std::vector<std::string> faults;
    CollectLayoutFaults(form, faults);
    return faults;
}

}  // namespace vt::test
