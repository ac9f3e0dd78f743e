// An editor closed while the database refuses its record, in the Qt windows
// offscreen with a person's mouse and keys. A refusal that ends (a trigger,
// standing for another program's lock or a full disk): the editor stays shown
// and modal under the error once the person chooses to stay, its close box and
// Alt+X work in it again, and once the refusal has ended it closes with what
// was typed stored, and it opens again. A refusal that never ends (the
// sub-project database read-only from the start): the person chooses to close
// without the change, the editor opens again on the stored record and the
// program quits; the database holds the old value, whole.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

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
#include "platform/ui/script.h"
#include "support/qt_app.h"
#include "support/query_column.h"
#include "support/sub_project_checks.h"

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
            person.AnswerQuestions(false);  // stays in the editor to wait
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

// The sub-project database of the demo, read-only from the start: its folder
// and file without write permission (taken as read-only by root too).
class ReadOnlyDemo : public Demo {
public:
    ReadOnlyDemo() : database_(DatabasesDir() + "/ZLib") {
        ::chmod((database_ + "/veltrane.sqlite3").c_str(), 0444);
        ::chmod(database_.c_str(), 0555);
    }
    ~ReadOnlyDemo() { ::chmod(database_.c_str(), 0755); }
    // What `sql` reads from the file, by a connection of its own.
    std::vector<std::string> Read(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2((database_ + "/veltrane.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::vector<std::string> values = ColumnOf(db, sql);
        sqlite3_close(db);
        return values;
    }

private:
    std::string database_;
};

class ReadOnlyClose : public ::testing::TestWithParam<Refused> {};

// The first close (the close box) is answered "stay", the second (Alt+X)
// "close without the change"; the editor then opens again on the stored
// record and Alt+X closes it at once.
TEST_P(ReadOnlyClose, TheEditorClosesWithoutTheChangeWhenThePersonChoosesItAndOpensAgain) {
    const Refused& r = GetParam();
    const std::vector<std::string> opener = LastClick(r.way);
    const std::string typed = "select count(*) from " + r.table + " where " + r.description + "='Typed'";
    QtApp();
    ReadOnlyDemo demo;
    const std::vector<std::string> before = demo.Databases();
    std::string reopened;
    {
        qt::QtFrontEnd front;
        ui::Application app(front);
        app::CreateForms(app);
        ui::Form& editor = *app.FindForm(r.editor);
        ui::Form& owner = *app.FindForm(FormOf(opener[1]));
        QtPerson person(app, front, true);
        GuiWalk walk([&] { return person.CloseTopmost(); });
        const auto answerUntil = [&](const std::string& what, ui::Form& form) {
            walk.Repeat(what, [&] { return person.Top(form); }, [&] { return person.Answer(); });
        };

        person.Walk(walk, r.way + "type " + r.editor + ".DescriptionMemo Typed\n");
        walk.Then("its close box, staying", [&] { return person.Top(editor); }, [&] {
            person.AnswerQuestions(false);
            person.Perform({"close", r.editor});
        });
        answerUntil("the error and the question, then the editor again", editor);
        walk.Then("Alt+X, closing without the change", [&] { return person.Top(editor); }, [&] {
            person.AnswerQuestions(true);
            person.Perform({"key", r.editor, "Alt+X"});
        });
        answerUntil("the error and the question, then the editor's owner", owner);
        walk.Then("the editor opened again", [&] { return person.Top(owner); }, [&] {
            EXPECT_FALSE(front.WindowOf(editor)->isVisible());
            person.Perform(opener);
        });
        walk.Then("the stored record shown, and Alt+X", [&] { return person.Top(editor); }, [&] {
            reopened = ui::ValueOf(editor.Get<ui::Control>("DescriptionMemo"));
            person.Perform({"key", r.editor, "Alt+X"});
        });
        walk.Then("the editor closed at once", [&] { return person.Top(owner); }, [&] {
            EXPECT_FALSE(front.WindowOf(editor)->isVisible());
            person.boxes.push_back("closed");
        });
        walk.Repeat("close what is open", [] { return !ProjectForm->Showing(); }, [&] { return person.CloseTopmost(); });
        walk.Start();
        app.Run();

        EXPECT_LE(walk.StepsLeft(), 1u) << "the walk got to closing what is open";
        EXPECT_FALSE(ProjectForm->Showing());
        EXPECT_TRUE(app.Terminated()) << "the program quits";
        // The read-only notice at the start, then one error per try.
        ASSERT_EQ(person.boxes.size(), 4u);
        for (std::size_t i : {1u, 2u}) {
            EXPECT_TRUE(person.boxes[i].starts_with("The changes to '") &&
                        person.boxes[i].ends_with("is read-only: changes cannot be saved."))
                << person.boxes[i];
        }
        EXPECT_EQ(person.boxes.back(), "closed") << "no box on the way out after closing without the change";
    }
    app::ForgetForms();
    EXPECT_NE(reopened, "Typed");
    EXPECT_FALSE(reopened.empty());
    EXPECT_EQ(demo.Read(typed), std::vector<std::string>{"0"});
    EXPECT_EQ(demo.Read("pragma integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(demo.Databases(), before) << "nothing was stored";
}

const std::string kMethodParams =
    Opened(Opened(kObjects, "5", "ObjectsForm.MethodsButton", "MethodsForm", "Deflate"), "3",
           "MethodsForm.MethodParamsButton", "MethodParamsForm", "Flush");

INSTANTIATE_TEST_SUITE_P(
    Editors, ReadOnlyClose,
    ::testing::Values(Refused{"ObjectsForm", kObjects, "Objects", "Object_Description"},
                      Refused{"PropertiesForm", kProperties, "Properties", "Property_Description"},
                      Refused{"MethodParamsForm", kMethodParams, "MethodParameters", "MethodParam_Desc"},
                      Refused{"MethodParamFlagsForm",
                              Opened(kMethodParams, "4", "MethodParamsForm.ParamFlagsButton", "MethodParamFlagsForm",
                                     "Z_FINISH"),
                              "MethodParameterFlags", "MethodParamFlag_Desc"},
                      Refused{"PropertyFlagsForm",
                              Opened(kProperties, "3", "PropertiesForm.PropertyFlagsButton", "PropertyFlagsForm",
                                     "Z_TEXT"),
                              "PropertyFlags", "PropertyFlag_Description"}),
    [](const auto& info) { return info.param.editor; });

}  // namespace
}  // namespace vt::test
