// Placement in the control model: children follow their anchors when their
// parent changes size (through pages and controls that fill their parent),
// a sizeable form never shrinks below its design, and client areas and
// places in the window account for a page control's tabs and frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/layout.h"
#include "platform/ui/page_control.h"

namespace vt::ui {
namespace {

// Design size of the form is 400x300. Pages is anchored on all sides, so it takes the form's whole
// growth. On the sheet, PageMemo grows and PageButton shifts by whatever the sheet's client area
// gains.
class PlacedForm : public Form {
public:
    PlacedForm() : Form("PlacedForm") {
        SetBounds(0, 0, 400, 300);
        Pages.SetBounds(10, 20, 200, 150);
        Pages.SetAnchors(anchors::All);
        PageMemo.SetBounds(4, 4, 100, 50);
        PageMemo.SetAnchors(anchors::All);
        PageButton.SetBounds(120, 100, 60, 20);
        PageButton.SetAnchors(anchors::BottomRight);
    }
    PageControl Pages{this, "Pages"};
    TabSheet Sheet{&Pages, "Sheet"};
    Memo PageMemo{&Sheet, "PageMemo"};
    Button PageButton{&Sheet, "PageButton"};
    Button Probe{this, "Probe"};
};

TEST(Anchors, ChildrenFollowTheirAnchorsWhenTheParentGrows) {
    struct Case {
        const char* name;
        Anchors anchors;
        Bounds after;  // from (50, 60, 100, 40) when the form grows by 30 x 20
    };
    // Worked example for "top right": only the right edge is held, so the left edge moves with the
    // growth, 50 + 30 = 80. For "all", the size takes the growth, 100 + 30 = 130 and 40 + 20 = 60.
    const Case cases[] = {
        {"top left", anchors::TopLeft, {50, 60, 100, 40}},
        {"all", anchors::All, {50, 60, 130, 60}},
        {"down", anchors::Down, {50, 60, 100, 60}},
        {"across", anchors::Across, {50, 60, 130, 40}},
        {"top right", anchors::TopRight, {80, 60, 100, 40}},
        {"bottom left", anchors::BottomLeft, {50, 80, 100, 40}},
        {"bottom right", anchors::BottomRight, {80, 80, 100, 40}},
        {"bottom across", anchors::BottomAcross, {50, 80, 130, 40}},
    };
    for (const Case& c : cases) {
        // A fresh form for each case, so that one case's resize does not become the next case's
        // starting size.
        PlacedForm form;
        form.Probe.SetBounds(50, 60, 100, 40);
        form.Probe.SetAnchors(c.anchors);
        // Grows the form from its 400x300 design to 430x320, that is by 30 x 20.
        form.SetBounds(0, 0, 430, 320);
        EXPECT_EQ(form.Probe.GetBounds(), c.after) << c.name;
    }
}

// The form grows by 50 x 30. Pages goes from 200x150 to 250x180, and the sheet inside it gains the
// same 50 x 30. So PageMemo goes from 100x50 to 150x80, and PageButton moves from (120,100) to
// (170,130).
TEST(Anchors, PagesPassTheirControlsTheGrowthOfTheirPageControl) {
    PlacedForm form;
    form.SetBounds(0, 0, 450, 330);
    EXPECT_EQ(form.Pages.GetBounds(), (Bounds{10, 20, 250, 180}));
    EXPECT_EQ(form.PageMemo.GetBounds(), (Bounds{4, 4, 150, 80}));
    EXPECT_EQ(form.PageButton.GetBounds(), (Bounds{170, 130, 60, 20}));
    EXPECT_EQ(ClientArea(form.Sheet), (Bounds{0, 0, 250 - kPageFrameWidth, 180 - kPageTabsHeight}));
    // Left edge of Pages (10), plus half the page frame width, plus the memo's own left (4).
    EXPECT_EQ(LeftInWindow(form.PageMemo), 10 + kPageFrameWidth / 2 + 4);
}

// The form's first SetBounds sets the size the anchors measure from; it is not counted as growth,
// so the bottom-right button stays where it was put.
TEST(Anchors, TheFirstSizeOfAControlMovesNothing) {
    Form form("Empty");
    Button button(&form, "Button");
    button.SetBounds(8, 8, 80, 24);
    button.SetAnchors(anchors::BottomRight);
    form.SetBounds(0, 0, 300, 200);
    EXPECT_EQ(button.GetBounds(), (Bounds{8, 8, 80, 24}));
}

// A form that is not sizeable ignores UserResize and does not run OnResize. Once sizeable, each
// side is held at least at its 300 or 400 design: 500x250 becomes 500x300, and 100x100 falls back
// to 400x300, taking Pages with it. Both sizeable resizes run the handler.
TEST(Sizing, ASizeableFormKeepsToItsDesignAndRunsItsResizeHandler) {
    PlacedForm form;
    int resizes = 0;
    form.OnResize = [&] { ++resizes; };
    form.UserResize(500, 400);
    EXPECT_EQ(form.GetBounds(), (Bounds{0, 0, 400, 300}));  // not sizeable
    EXPECT_EQ(resizes, 0);

    form.MakeSizeable();
    form.UserResize(500, 250);
    EXPECT_EQ(form.GetBounds(), (Bounds{0, 0, 500, 300}));
    EXPECT_EQ(form.Pages.GetBounds(), (Bounds{10, 20, 300, 150}));
    form.UserResize(100, 100);
    EXPECT_EQ(form.GetBounds(), (Bounds{0, 0, 400, 300}));
    EXPECT_EQ(form.Pages.GetBounds(), (Bounds{10, 20, 200, 150}));
    EXPECT_EQ(resizes, 2);
}

// SetParent takes Probe out of the form's children and appends it to the sheet's children.
// FindControl on the form still reaches it below the page.
TEST(Placement, AControlMovedToAPageBelongsToThatPageOnly) {
    PlacedForm form;
    form.Probe.SetParent(form.Sheet);
    EXPECT_EQ(form.Probe.Parent(), &form.Sheet);
    EXPECT_EQ(form.Sheet.Children().back(), &form.Probe);
    EXPECT_EQ(std::count(form.Children().begin(), form.Children().end(), &form.Probe), 0);
    EXPECT_EQ(form.FindControl("Probe"), &form.Probe);
}

}  // namespace
}  // namespace vt::ui
