// The layout check itself: it finds a control without a place, one outside
// its window or page, and overlapping siblings, on every page, and passes by
// hidden controls and controls that only touch.
#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "support/layout_check.h"

namespace vt::test {
namespace {

// A window with a two-page control and two buttons placed edge to edge, so each case moves only
// what it tests.
class CheckedForm : public ui::Form {
public:
    CheckedForm() : ui::Form("CheckedForm") {
        SetBounds(0, 0, 300, 200);
        Pages.SetBounds(0, 0, 300, 150);
        OkButton.SetBounds(200, 160, 80, 30);
        // 120 + 80 = 200, so the right edge meets OkButton's left edge without overlapping it.
        CancelButton.SetBounds(120, 160, 80, 30);  // touches OkButton
    }
    ui::PageControl Pages{this, "Pages"};
    ui::TabSheet First{&Pages, "First"};
    ui::TabSheet Second{&Pages, "Second"};
    // The memo lies on the second page, so the check must also walk pages that are not shown.
    ui::Memo SecondMemo{&Second, "SecondMemo"};
    ui::Button OkButton{this, "OkButton"};
    ui::Button CancelButton{this, "CancelButton"};
};

TEST(LayoutCheck, FindsEachKindOfFault) {
    struct Case {
        const char* name;
        void (*arrange)(CheckedForm&);
        std::vector<std::string> faults;
    };
    // Each case arranges a fresh form and lists the exact fault lines expected, in order.
    const Case cases[] = {
        {"sound", [](CheckedForm& f) { f.SecondMemo.SetBounds(8, 8, 280, 110); }, {}},
        {"no place", [](CheckedForm&) {}, {"SecondMemo: no place"}},
        {"hidden", [](CheckedForm& f) { f.SecondMemo.SetVisible(false); }, {}},
        {"past the page's tabs",
         [](CheckedForm& f) { f.SecondMemo.SetBounds(8, 8, 280, 120); },
         {"SecondMemo (8,8 280x120): outside Second (0,0 296x122)"}},
        {"outside the window",
         [](CheckedForm& f) {
             // The memo gets a sound place so that only the button's fault is reported.
             f.SecondMemo.SetBounds(8, 8, 100, 100);
             // 230 + 80 = 310 passes the window's width of 300.
             f.OkButton.SetBounds(230, 160, 80, 30);
         },
         {"OkButton (230,160 80x30): outside CheckedForm (0,0 300x200)"}},
        {"overlap",
         [](CheckedForm& f) {
             f.SecondMemo.SetBounds(8, 8, 100, 100);
             // 121 + 80 = 201, which overlaps OkButton, starting at 200, by one pixel.
             f.CancelButton.SetBounds(121, 160, 80, 30);
         },
         {"CancelButton (121,160 80x30): over OkButton (200,160 80x30)"}},
    };
    for (const Case& c : cases) {
        // A new form per case keeps one case's bounds from carrying into the next.
        CheckedForm form;
        c.arrange(form);
        EXPECT_EQ(LayoutFaults(form), c.faults) << c.name;
    }
}

}  // namespace
}  // namespace vt::test
