// An editor closed while the database refuses its record (a trigger, standing
// for another program's lock or a full disk), in the Qt windows offscreen
// with a person's mouse and keys: the editor stays shown and modal under the
// error, its close box and Alt+X work in it again, and once the refusal has
// ended it closes with what was typed stored, and it opens again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "app_qt/demo_paths.h"
#include "app_qt/gui_walk.h"
#include "app_qt/qt_person.h"
#include "frontend/qt/qt_front_end.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "support/qt_app.h"
#include "support/query_column.h"

namespace vt::test {
namespace {

struct Refused {
    std::string editor;       // the editor's form
    std::string way;          // the lines that open it on a record, the last click opening it
    std::string table;        // whose updates are refused
    std::string description;  // the field of the editor's DescriptionMemo
};
void PrintTo(const Refused& r, std::ostream* out) { *out << r.editor; }

// The last "click" line of a script.
std::vector<std::string> LastClick(const std::string& script) {
    const auto lines = LinesOf(script);
    return *std::find_if(lines.rbegin(), lines.rend(), [](const auto& words) { return words[0] == "click"; });
}

class RefusedClose : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedClose, TheEditorStaysUntilItsRecordIsStoredThenClosesAndOpensAgain) {
    const Refused& r = GetParam();
    const std::vector<std::string> opener = LastClick(r.way);
    const std::string stored = "select count(*) from " + r.table + " where " + r.description + "='Typed'";
    QtApp();
    Demo demo;
    {
        qt::QtFrontEnd front;
        ui::Application app(front);
        app::CreateForms(app);
        ui::Form& editor = *app.FindForm(r.editor);
        ui::Form& owner = *app.FindForm(FormOf(opener[1]));
        data::Database& db = ProjectForm->SubProjectDatabase;
        QtPerson person(app, front, true);
        GuiWalk walk([&] { return person.CloseTopmost(); });
        std::vector<QWidget*> boxOwners;
        const auto answerUntilBackInTheEditor = [&](const std::string& what) {
            walk.Repeat(what, [&] { return person.Top(editor); }, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    boxOwners.push_back(box->parentWidget());
                }
                return person.Answer();
            });
        };

        person.Walk(walk, r.way + "type " + r.editor + ".DescriptionMemo Typed\n");
        walk.Then("its close box while refused", [&] { return person.Top(editor); }, [&] {
            db.ExecSQL("create trigger Refuse before update on " + r.table +
                       " begin select raise(abort, 'refused'); end");
            person.Perform({"close", r.editor});
        });
        answerUntilBackInTheEditor("the error, then the editor again");
        walk.Then("Alt+X while refused", [&] { return person.Top(editor); },
                  [&] { person.Perform({"key", r.editor, "Alt+X"}); });
        answerUntilBackInTheEditor("the error again, then the editor");
        walk.Then("Alt+X once the refusal has ended", [&] { return person.Top(editor); }, [&] {
            EXPECT_EQ(QueryColumn(db, stored), std::vector<std::string>{"0"});
            db.ExecSQL("drop trigger Refuse");
            person.Perform({"key", r.editor, "Alt+X"});
        });
        walk.Then("the editor closed", [&] { return person.Top(owner); }, [&] {
            EXPECT_FALSE(front.WindowOf(editor)->isVisible());
            EXPECT_EQ(QueryColumn(db, stored), std::vector<std::string>{"1"});
            person.Perform(opener);
        });
        walk.Then("the editor opened again", [&] { return person.Top(editor); },
                  [&] { person.Perform({"key", r.editor, "Alt+X"}); });
        walk.Repeat("close what is open", [] { return !ProjectForm->Showing(); }, [&] { return person.CloseTopmost(); });
        walk.Start();
        app.Run();

        EXPECT_LE(walk.StepsLeft(), 1u) << "the walk got to closing what is open";
        EXPECT_FALSE(ProjectForm->Showing());
        ASSERT_EQ(person.boxes.size(), 2u);
        for (const std::string& box : person.boxes) {
            EXPECT_TRUE(box.starts_with("The changes to '") && box.ends_with("' were not saved: refused")) << box;
        }
        EXPECT_EQ(boxOwners, std::vector<QWidget*>(2, front.WindowOf(editor))) << "shown over the editor";
    }
    app::ForgetForms();
}

INSTANTIATE_TEST_SUITE_P(
    Editors, RefusedClose,
    ::testing::Values(Refused{"ObjectsForm", kObjects, "Objects", "Object_Description"},
                      Refused{"PropertyFlagsForm",
                              Opened(kProperties, "3", "PropertiesForm.PropertyFlagsButton", "PropertyFlagsForm",
                                     "Z_TEXT"),
                              "PropertyFlags", "PropertyFlag_Description"}),
    [](const auto& info) { return info.param.editor; });

}  // namespace
}  // namespace vt::test
