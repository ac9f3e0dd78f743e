// Where a control's children may lie: the area inside the control that the
// front ends draw them in, and where a control lies in its window.
#pragma once

#include "platform/ui/control.h"

namespace vt::ui {

// A page control's tabs and frame take this much of its height and width;
// every front end draws a page's controls in what is left.
inline constexpr int kPageTabsHeight = 28;
inline constexpr int kPageFrameWidth = 4;

// Where a control lies in its parent: its bounds, or all of the parent's
// client area when it fills it.
Bounds PlacedBounds(const Control& control);

// The area children are placed in, in the control's own coordinates: a form
// or container its whole size, a page its page control less tabs and frame.
Bounds ClientArea(const Control& control);

// How far a control's left edge lies from its window's left edge.
int LeftInWindow(const Control& control);

}  // namespace vt::ui
