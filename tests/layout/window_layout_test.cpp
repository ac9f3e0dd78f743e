// Every window of the tool over the demo, opened as a person opens it (the
// editors on TZStream and its members), checked at the size it opens at:
// each visible control lies inside its window and its parent (every page of a
// page control), and no two visible siblings overlap. The result is a table
// with one line per window.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/big_memo_form.h"
#include "app/choose_location_form.h"
#include "app/db_form.h"
#include "app/global_search_replace_form.h"
#include "app/glossary_form.h"
#include "app/goto_form.h"
#include "app/yes_no_form.h"
#include "editors/properties/select_link_form.h"
#include "examples/example_form.h"
#include "member_editors/member_editors_fixture.h"
#include "platform/ui/application.h"
#include "support/layout_check.h"

namespace vt::test {
namespace {

class WindowLayoutTest : public MemberEditorsTest {
protected:
    // The windows in an order in which each finds the records it opens on.
    std::vector<ui::Form*> OpeningOrder() const {
        return {ProjectForm,          YesNoForm,           BigMemoForm,          ChooseLocationForm,
                CodeGenerationForm,   GlobalSearchReplaceForm, GlossaryForm,     ObjectsForm,
                PropertiesForm,       PropertyFlagsForm,   SelectLinkForm,       MethodsForm,
                MethodParamsForm,     MethodParamFlagsForm, EventsForm,          EventParamsForm,
                EventParamFlagsForm,  CallbacksForm,       CallbackParamsForm,   CallbackParamFlagsForm,
                ExampleForm,          DBForm,              GotoForm};
    }

    // One line of the table: the window, its size and what is wrong with it.
    static std::string TableLine(const ui::Form& form) {
        const std::vector<std::string> faults = LayoutFaults(form);
        std::string line = form.Name() + " " + std::to_string(form.Width()) + "x" + std::to_string(form.Height());
        if (faults.empty()) return line + ": ok";
        line += ": " + std::to_string(faults.size()) + " faults";
        for (const std::string& fault : faults) line += "\n    " + fault;
        return line;
    }
};

TEST_F(WindowLayoutTest, EveryWindowFitsItsControlsAtTheSizeItOpens) {
    ShowOn(*MethodsForm, "Deflate");
    ShowOn(*MethodParamsForm, "Flush");
    std::vector<ui::Form*> forms = OpeningOrder();
    ASSERT_EQ(forms.size(), app->Forms().size());
    std::string table;
    std::vector<std::string> faulty;
    for (ui::Form* form : forms) {
        if (!form->Showing()) Act([&] { form->Show(); });
        table += TableLine(*form) + "\n";
        if (!LayoutFaults(*form).empty()) faulty.push_back(form->Name());
    }
    // The main window's other view, on a sub-project.
    ASSERT_TRUE(ProjectForm->ProjectMode);
    Act([] { ProjectForm->SelectListBox.UserClickItem(0); });
    ASSERT_FALSE(ProjectForm->ProjectMode);
    table += TableLine(*ProjectForm) + " (sub-project view)\n";
    if (!LayoutFaults(*ProjectForm).empty()) faulty.push_back("ProjectForm (sub-project view)");
    std::cout << table;
    EXPECT_EQ(faulty, std::vector<std::string>{});
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// A person resizes every window: a sizeable one grows with its layout intact
// and shrinks no further than its design, the rest keep their size.
TEST_F(WindowLayoutTest, WindowsGrowSensiblyOrKeepTheirSize) {
    ShowOn(*MethodsForm, "Deflate");
    ShowOn(*MethodParamsForm, "Flush");
    const std::vector<std::string> fixed = {"ProjectForm",   "YesNoForm",      "BigMemoForm", "ChooseLocationForm",
                                            "ObjectsForm",   "SelectLinkForm", "ExampleForm", "GotoForm"};
    for (ui::Form* form : OpeningOrder()) {
        if (!form->Showing()) Act([&] { form->Show(); });
        const int width = form->Width(), height = form->Height();
        const bool sizeable = std::find(fixed.begin(), fixed.end(), form->Name()) == fixed.end();
        EXPECT_EQ(form->Sizeable(), sizeable) << form->Name();
        form->UserResize(width + 240, height + 160);
        if (!sizeable) {
            EXPECT_EQ(form->Width(), width) << form->Name();
            EXPECT_EQ(form->Height(), height) << form->Name();
            continue;
        }
        EXPECT_EQ(form->Width(), width + 240) << form->Name();
        EXPECT_EQ(form->Height(), height + 160) << form->Name();
        EXPECT_EQ(LayoutFaults(*form), std::vector<std::string>{}) << form->Name() << " grown";
        form->UserResize(100, 100);
        EXPECT_EQ(form->Width(), form->MinimumSize().width) << form->Name();
        EXPECT_EQ(form->Height(), form->MinimumSize().height) << form->Name();
        EXPECT_EQ(LayoutFaults(*form), std::vector<std::string>{}) << form->Name() << " at its minimum";
    }
}

// Growing, the lists and memos take the new room and the commands keep to
// the edge they stand at.
TEST_F(WindowLayoutTest, ListsAndMemosGrowAndCommandsKeepTheirEdge) {
    struct Case {
        ui::Form* form;
        ui::Control* grows;         // takes the added width and height
        ui::Control* keepsCorner;   // keeps its distance to the bottom right corner
    };
    ShowOn(*MethodsForm, "Deflate");
    const Case cases[] = {
        {GlossaryForm, &GlossaryForm->DescriptionMemo, &GlossaryForm->CloseButton},
        {GlobalSearchReplaceForm, &GlobalSearchReplaceForm->SearchResultsMemo, &GlobalSearchReplaceForm->ReplaceAllButton},
        {DBForm, &DBForm->DBGrid1, nullptr},
        {CodeGenerationForm, &CodeGenerationForm->PageControl1, &CodeGenerationForm->BitBtn4},
        {MethodsForm, &MethodsForm->PageControl1, &MethodsForm->CloseButton},
        {MethodParamsForm, &MethodParamsForm->PageControl1, &MethodParamsForm->CloseButton},
        {MethodParamFlagsForm, &MethodParamFlagsForm->DescriptionMemo, &MethodParamFlagsForm->CloseButton},
    };
    for (const Case& c : cases) {
        if (!c.form->Showing()) Act([&] { c.form->Show(); });
        const ui::Bounds grows = c.grows->GetBounds();
        const ui::Bounds corner = c.keepsCorner ? c.keepsCorner->GetBounds() : ui::Bounds{};
        c.form->UserResize(c.form->Width() + 100, c.form->Height() + 50);
        EXPECT_EQ(c.grows->Width(), grows.width + 100) << c.form->Name();
        EXPECT_EQ(c.grows->Height(), grows.height + 50) << c.form->Name();
        if (c.keepsCorner) {
            EXPECT_EQ(c.keepsCorner->GetBounds(),
                      (ui::Bounds{corner.left + 100, corner.top + 50, corner.width, corner.height}))
                << c.form->Name();
        }
    }
    // The search window's report is sized by its own resize handler.
    EXPECT_EQ(GlobalSearchReplaceForm->SearchResultsMemo.Width(), GlobalSearchReplaceForm->Width() - 20);
}

}  // namespace
}  // namespace vt::test
