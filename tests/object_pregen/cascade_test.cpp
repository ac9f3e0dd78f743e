// The walk of the member pre-generation cascades over small stand-in editors:
// children before their parent, each entry selected through its list's click
// handler, the abort option tested after every entry, editors hidden on the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/events/event_params_form.h"
#include "editors/events/events_form.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/member_cascades.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"
#include "platform/ui/headless.h"
#include "support/app_fixture.h"
#include "support/query_column.h"

namespace {

using vt::editors::CascadeLevel;
using vt::editors::RunCascade;

std::vector<std::string> trace;

// An editor whose show handler fills its list from the entry its parent has
// current, as the member editors restrict themselves to their parent record.
class StandInEditor : public vt::ui::Form {
public:
    StandInEditor(const std::string& name, StandInEditor* parent, std::map<std::string, std::vector<std::string>> entries)
        : Form(name), parent_(parent), entries_(std::move(entries)) {
        OnShow = [this] {
            trace.push_back("show " + Name());
            SelectListBox.Items.Clear();
            for (const std::string& entry : entries_[parent_ ? parent_->Current() : ""]) SelectListBox.Items.Add(entry);
        };
        OnHide = [this] { trace.push_back("hide " + Name()); };
        SelectListBox.OnClick = [this] { current_ = SelectListBox.Items[SelectListBox.ItemIndex()]; };
    }
    std::string Current() const { return current_; }
    std::int64_t Children() { return static_cast<std::int64_t>(childCounts[current_]); }
    CascadeLevel Level(StandInEditor* child) {
        CascadeLevel level{*this, Table, SelectListBox, [this] { trace.push_back("pregen " + current_); }};
        if (child) level.children = [this] { return Children(); };
        return level;
    }

    // Adds an entry under the parent's entry, as an insertion of a record does.
    void Add(const std::string& parentEntry, const std::string& entry) { entries_[parentEntry].push_back(entry); }

    vt::data::Table Table;
    vt::ui::ListBox SelectListBox{this, "SelectListBox"};
    std::map<std::string, int> childCounts;  // the counter stored on each entry

private:
    StandInEditor* parent_;
    std::map<std::string, std::vector<std::string>> entries_;
    std::string current_;
};

class CascadeTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }

    // Methods with parameters with flags; "P2" says 1 flag but has none.
    StandInEditor methods{"MethodsForm", nullptr, {{"", {"M1", "M2"}}}};
    StandInEditor params{"MethodParamsForm", &methods, {{"M1", {"P1", "P2"}}, {"M2", {"P3"}}}};
    StandInEditor flags{"MethodParamFlagsForm", &params, {{"P1", {"F1", "F2"}}, {"P3", {"F3"}}}};

    void Run(std::int64_t memberCount, const std::function<bool()>& aborted) {
        methods.childCounts = {{"M1", 2}, {"M2", 1}};
        params.childCounts = {{"P1", 2}, {"P2", 1}, {"P3", 1}};
        RunCascade(memberCount, {methods.Level(&params), params.Level(&flags), flags.Level(nullptr)}, aborted);
    }

    vt::ui::HeadlessFrontEnd front;
    vt::ui::Application app{front};
};

// The walk over the stand-in editors when no entry adds children.
const std::vector<std::string> kPlainWalk = {
    "show MethodsForm",
    "show MethodParamsForm",
    "show MethodParamFlagsForm", "pregen F1", "pregen F2", "hide MethodParamFlagsForm",
    "pregen P1",
    "show MethodParamFlagsForm", "hide MethodParamFlagsForm",  // a counter over an empty list
    "pregen P2",
    "hide MethodParamsForm",
    "pregen M1",
    "show MethodParamsForm",
    "show MethodParamFlagsForm", "pregen F3", "hide MethodParamFlagsForm",
    "pregen P3",
    "hide MethodParamsForm",
    "pregen M2",
    "hide MethodsForm",
};

TEST_F(CascadeTest, PreGeneratesChildrenFirstInListOrder) {
    Run(2, [] { return false; });
    EXPECT_EQ(trace, kPlainWalk);
}

TEST_F(CascadeTest, ZeroCounterSkipsTheLevel) {
    Run(0, [] { return false; });
    EXPECT_TRUE(trace.empty());

    methods.childCounts.clear();
    RunCascade(2, {methods.Level(&params), params.Level(&flags), flags.Level(nullptr)}, [] { return false; });
    EXPECT_EQ(trace, (std::vector<std::string>{"show MethodsForm", "pregen M1", "pregen M2", "hide MethodsForm"}));
}

// A member whose own pre-generation inserts a parameter (and raises its
// counter) gets the new parameter pre-generated and is pre-generated once
// more; the parameter the second time inserts starts no third round.
TEST_F(CascadeTest, MemberThatAddedChildrenIsPreGeneratedOnceMoreAfterThem) {
    methods.childCounts = {{"M1", 2}, {"M2", 1}};
    params.childCounts = {{"P1", 2}, {"P2", 1}, {"P3", 1}};
    CascadeLevel methodLevel = methods.Level(&params);
    methodLevel.preGenerate = [this] {
        trace.push_back("pregen " + methods.Current());
        if (methods.Current() != "M2") return;
        const int count = ++methods.childCounts["M2"];
        params.Add("M2", "P" + std::to_string(2 + count));
    };
    RunCascade(2, {methodLevel, params.Level(&flags), flags.Level(nullptr)}, [] { return false; });
    // After the plain walk's last method: its new parameter, then the method again.
    std::vector<std::string> expected(kPlainWalk.begin(), kPlainWalk.end() - 1);
    expected.insert(expected.end(),
                    {"show MethodParamsForm", "pregen P4", "hide MethodParamsForm", "pregen M2", "hide MethodsForm"});
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(methods.childCounts["M2"], 3);
}

// The abort ticked inside the first flag: the remaining flags are skipped, the
// parameter and the method are still pre-generated, and every walk stops.
TEST_F(CascadeTest, AbortStopsEachWalkAfterItsCurrentEntry) {
    // Answering No while the first flag is pre-generated ticks the abort option.
    Run(2, [] { return std::find(trace.begin(), trace.end(), "pregen F1") != trace.end(); });
    const std::vector<std::string> expected = {
        "show MethodsForm",
        "show MethodParamsForm",
        "show MethodParamFlagsForm", "pregen F1", "hide MethodParamFlagsForm",
        "pregen P1",
        "hide MethodParamsForm",
        "pregen M1",
        "hide MethodsForm",
    };
    EXPECT_EQ(trace, expected);
}

// A step that fails hides every editor the walk showed on its way out, so
// none stays open beside its owner's editor, and the error goes on.
TEST_F(CascadeTest, FailedStepHidesEveryEditorShown) {
    methods.childCounts = {{"M1", 2}, {"M2", 1}};
    params.childCounts = {{"P1", 2}, {"P2", 1}, {"P3", 1}};
    CascadeLevel flagLevel = flags.Level(nullptr);
    flagLevel.preGenerate = [] { throw std::runtime_error("refused"); };
    EXPECT_THROW(RunCascade(2, {methods.Level(&params), params.Level(&flags), flagLevel}, [] { return false; }),
                 std::runtime_error);
    const std::vector<std::string> expected = {
        "show MethodsForm", "show MethodParamsForm", "show MethodParamFlagsForm",
        "hide MethodParamFlagsForm", "hide MethodParamsForm", "hide MethodsForm",
    };
    EXPECT_EQ(trace, expected);
}

// The object editor's cascades over the demo's real editors.
class ObjectCascadeTest : public vt::test::AppFixture {
protected:
    void OpenObject(const std::string& name) {
        ObjectsForm->SelectName = name;
        ObjectsForm->Show();
        ASSERT_EQ(ObjectsForm->ObjectsTable.FieldByName("Object_Name").AsString(), name);
    }
    std::vector<std::string> StatusLines() const {
        std::vector<std::string> lines;
        const auto& items = CodeGenerationForm->PreGenStatusListBox.Items;
        for (int i = 0; i < items.Count(); ++i) lines.push_back(items[i]);
        return lines;
    }
};

TEST_F(ObjectCascadeTest, ZeroCounterShowsNoEditor) {
    OpenObject("TZStream");
    ObjectsForm->ObjectsTable.Edit();
    ObjectsForm->ObjectsTable.FieldByName("Num_Methods").SetAsInteger(0);
    ObjectsForm->ObjectsTable.Post();
    front.ClearLog();
    Act([] { ObjectsForm->PreGenMethodsClick(); });
    EXPECT_TRUE(front.Log().empty());
    EXPECT_FALSE(MethodsForm->Showing());
    EXPECT_TRUE(StatusLines().empty());
}

// The walks leave the editors' lists where they ended: with the abort option
// ticked beforehand that is the first event and its first parameter; without
// it, the last of each. Every editor the cascade showed is hidden again.
TEST_F(ObjectCascadeTest, TickedAbortStopsAfterTheFirstMember) {
    OpenObject("TZStream");
    CodeGenerationForm->PreGenAbort.SetChecked(true);
    Act([] { ObjectsForm->PreGenEventsClick(); });
    EXPECT_EQ(EventsForm->SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(EventParamsForm->SelectListBox.ItemIndex(), 0);
    EXPECT_FALSE(EventsForm->Showing());
    EXPECT_FALSE(EventParamsForm->Showing());
    EXPECT_TRUE(CodeGenerationForm->PreGenAbort.Checked());

    CodeGenerationForm->PreGenAbort.SetChecked(false);
    front.FallbackQuestion = [](const std::string&) { return true; };
    front.FallbackModal = [](vt::ui::Form& form) { form.SetModalResult(vt::ui::ModalResult::Yes); };
    Act([] { ObjectsForm->PreGenEventsClick(); });
    EXPECT_EQ(EventsForm->SelectListBox.ItemIndex(), EventsForm->SelectListBox.Items.Count() - 1);
    EXPECT_GT(EventsForm->SelectListBox.ItemIndex(), 0);
    EXPECT_FALSE(CodeGenerationForm->PreGenAbort.Checked());
}

// A method that inserts its missing parameter while it is pre-generated gets
// that parameter pre-generated and its declaration written in the same cascade.
TEST_F(ObjectCascadeTest, MethodThatInsertedAParameterIsDeclaredWithIt) {
    OpenObject("TZStream");
    vt::data::Database& db = ProjectForm->SubProjectDatabase;
    db.ExecSQL("delete from MethodParameters where LinkedParam_Name='level' and Method_Index=(select "
               "Method_Index from Methods where Method_Name='DeflateInit')");
    db.ExecSQL("update Methods set Num_Parameters=1, H_Definition='' where Method_Name='DeflateInit'");
    CodeGenerationForm->PreGenVerify.SetChecked(true);
    front.FallbackQuestion = [](const std::string&) { return true; };
    front.FallbackModal = [](vt::ui::Form& form) {
        form.SetModalResult(form.Name() == "YesNoForm" ? vt::ui::ModalResult::Yes : vt::ui::ModalResult::Cancel);
    };
    Act([] { ObjectsForm->PreGenMethodsClick(); });
    const auto column = [&db](const std::string& sql) { return vt::test::QueryColumn(db, sql); };
    EXPECT_EQ(column("select MethodParam_Name||'|'||MethodParam_Mode from MethodParameters where "
                     "LinkedParam_Name='level' and Method_Index=(select Method_Index from Methods where "
                     "Method_Name='DeflateInit')"),
              std::vector<std::string>{"level|NOT TRANSLATED"});
    EXPECT_EQ(column("select H_Definition from Methods where Method_Name='DeflateInit'"),
              std::vector<std::string>{"virtual bool __fastcall DeflateInit( int plevel );"});
}

}  // namespace
