// Every window of the tool over the demo, opened as a person opens it (the
// editors on TZStream and its members), checked at the size it opens at:
// each visible control lies inside its window and its parent (every page of a
// page control), and no two visible siblings overlap. The result is a table
// with one line per window.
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
    std::cout << table;
    EXPECT_EQ(faulty, std::vector<std::string>{});
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace vt::test
