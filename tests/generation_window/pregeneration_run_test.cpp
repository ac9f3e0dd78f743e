// The pre-generation run over a stand-in object editor that records each
// routine with the current object and the first-pass flag: visiting order,
// selection by record, step order and gating, the abort option and failures.
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "generation/pregeneration_run.h"
#include "support/query_column.h"
#include "window_fixture.h"

namespace vt::test {
namespace {

class RecordingEditor : public generation::PreGenObjectEditor {
public:
    explicit RecordingEditor(std::vector<std::string> names) : names_(std::move(names)) {}

    void Show() override { trace.push_back("show"); }
    void Hide() override { trace.push_back("hide"); }
    int Count() override { return static_cast<int>(names_.size()); }
    // The demo's record of the entry, as the object editor's list pairs them:
    // the n-th entry of a name stands for the n-th record of that name.
    std::int64_t Choose(int index) override {
        const auto entry = names_.begin() + index;
        current_ = *entry;
        const auto namesakes = static_cast<std::size_t>(std::count(names_.begin(), entry, current_));
        currentKey_ = std::stoll(QueryColumn(ProjectForm->SubProjectDatabase,
                                             "select Object_Index from Objects where Object_Name=:p0 "
                                             "order by Object_Index",
                                             {current_})
                                     .at(namesakes));
        return currentKey_;
    }
    void PreGenerate() override {
        if (CodeGenerationForm->PreGenFirstPass) preGenerated.push_back(currentKey_);
        Step(CodeGenerationForm->PreGenFirstPass ? "first" : "second");
    }
    void Verify() override { Step("verify"); }
    void PreGenProperties() override { Step("properties"); }
    void PreGenMethods() override { Step("methods"); }
    void PreGenEvents() override { Step("events"); }
    void PreGenCallbacks() override { Step("callbacks"); }

    std::vector<std::string> trace;
    std::vector<std::int64_t> preGenerated;  // the records whose first pass ran, in order
    // Runs at the step whose trace entry equals the key ("TZStream second").
    std::string actAt;
    std::function<void()> act;

private:
    void Step(const std::string& what) {
        trace.push_back(current_ + " " + what);
        if (act && trace.back() == actAt) act();
    }
    std::vector<std::string> names_;
    std::string current_;
    std::int64_t currentKey_ = 0;
};

class PreGenerationRunTest : public GenerationWindowTest {
protected:
    void SetUp() override {
        GenerationWindowTest::SetUp();
        Select({"TZStream", "TGzFile", "TZLibInfo"});
    }
    // The editor's list in its own order, with an object the window does not select.
    RecordingEditor editor{{"TZStream", "TZCompressor", "TGzFile", "TZLibInfo"}};

    void Run() {
        Act([&] { form().RunPreGeneration(editor); });
    }
};

const std::vector<std::string> kAllSteps = {"first",  "verify",    "properties", "methods",
                                            "events", "callbacks", "second"};

std::vector<std::string> Steps(const std::string& object, const std::vector<std::string>& steps) {
    std::vector<std::string> lines;
    for (const std::string& step : steps) lines.push_back(object + " " + step);
    return lines;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(PreGenerationRunTest, VisitsTheEditorsListAndRunsEachSelectedObjectsStepsInOrder) {
    form().PreGenStatusListBox.Items.Add("old line");
    AnswerYes();
    Run();
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Pre-Generate database fields for Selected Objects?"}));
    EXPECT_EQ(editor.trace, Concat({{"show"}, Steps("TZStream", kAllSteps), Steps("TGzFile", kAllSteps),
                                    Steps("TZLibInfo", kAllSteps), {"hide"}}));
    EXPECT_EQ(Items(form().PreGenStatusListBox),
              (std::vector<std::string>{"Pre-Generating....", "... Finished Pre-Generating."}));
    EXPECT_EQ(form().PreGenStatusListBox.ItemIndex(), -1);
    EXPECT_EQ(form().PageControl1.ActivePage(), &form().PreGenSheet);
    EXPECT_TRUE(form().PreGenFirstPass);
}

// With two objects of one name, only the selected entry's record is pre-generated.
TEST_F(PreGenerationRunTest, ATwinRunsOnlyForItsOwnSelectedEntry) {
    Exec("update Objects set Object_Name='TGzFile' where Object_Name='TZLibInfo'");
    const std::int64_t secondTwin = std::stoll(
        QueryColumn(ProjectForm->SubProjectDatabase, "select max(Object_Index) from Objects where Object_Name='TGzFile'")
            .at(0));
    form().Hide();
    form().Show();
    ui::ListBox& list = form().SelectObjectsListBox;
    list.ClearSelection();
    list.SetSelected(list.Items.IndexOf("TGzFile") + 1, true);
    RecordingEditor twins{{"TZStream", "TGzFile", "TGzFile"}};
    AnswerYes();
    Act([&] { form().RunPreGeneration(twins); });
    EXPECT_EQ(twins.trace, Concat({{"show"}, Steps("TGzFile", kAllSteps), {"hide"}}));
    EXPECT_EQ(twins.preGenerated, std::vector<std::int64_t>{secondTwin});
}

TEST_F(PreGenerationRunTest, UntickedStepsAreSkipped) {
    form().BitBtn10Click();  // "None"
    form().PreGenMethods.SetChecked(true);
    AnswerYes();
    Run();
    EXPECT_EQ(editor.trace, Concat({{"show"}, Steps("TZStream", {"methods"}), Steps("TGzFile", {"methods"}),
                                    Steps("TZLibInfo", {"methods"}), {"hide"}}));
}

TEST_F(PreGenerationRunTest, AnAbortEndsTheWholeRunAfterTheStepThatTickedIt) {
    struct Case {
        std::string at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"TGzFile properties",
         Concat({{"show"}, Steps("TZStream", kAllSteps), Steps("TGzFile", {"first", "verify", "properties"}),
                 {"hide"}})},
        {"TGzFile second", Concat({{"show"}, Steps("TZStream", kAllSteps), Steps("TGzFile", kAllSteps), {"hide"}})},
    };
    for (const Case& c : cases) {
        editor.trace.clear();
        editor.actAt = c.at;
        editor.act = [&] { form().PreGenAbort.SetChecked(true); };
        AnswerYes();
        Run();
        EXPECT_EQ(editor.trace, c.expected) << c.at;
        EXPECT_TRUE(form().PreGenFirstPass) << c.at;
        EXPECT_FALSE(form().PreGenAbort.Checked()) << c.at;
    }
}

TEST_F(PreGenerationRunTest, AnAbortTickedBeforeTheRunStopsAfterTheFirstStep) {
    form().PreGenAbort.SetChecked(true);
    AnswerYes();
    Run();
    EXPECT_EQ(editor.trace, (std::vector<std::string>{"show", "TZStream first", "hide"}));
    EXPECT_FALSE(form().PreGenAbort.Checked());
}

TEST_F(PreGenerationRunTest, AnsweredNoOnlyAppendsTheClosingLine) {
    form().PreGenStatusListBox.Items.Add("old line");
    form().PreGenAbort.SetChecked(true);
    AnswerNo();
    Run();
    EXPECT_TRUE(editor.trace.empty());
    EXPECT_EQ(Items(form().PreGenStatusListBox),
              (std::vector<std::string>{"old line", "... Finished Pre-Generating."}));
    EXPECT_FALSE(form().PreGenAbort.Checked());
}

TEST_F(PreGenerationRunTest, AnErrorInTheSecondPassEndsTheRunSayingItStopped) {
    editor.actAt = "TGzFile second";
    editor.act = [] { throw data::DatabaseError("disk I/O error"); };
    AnswerYes();
    Run();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"disk I/O error"}));
    EXPECT_EQ(editor.trace.back(), "hide");
    EXPECT_TRUE(form().PreGenFirstPass);
    EXPECT_EQ(form().PreGenStatusListBox.Items[form().PreGenStatusListBox.Items.Count() - 1],
              "... Pre-Generation stopped: disk I/O error");
    EXPECT_TRUE(form().PreGenerateButton.Enabled());
    EXPECT_TRUE(form().CloseButton.Enabled());
}

// The object editor itself, whose check leaves the current object in edit
// while the database refuses every change of Objects from then on, as a
// lock that outlasts the run or a full disk does.
class RefusedAfterTheLastRoutine : public generation::ObjectsFormEditor {
public:
    void Verify() override {
        ObjectsFormEditor::Verify();
        data::Table& objects = ObjectsForm->ObjectsTable;
        objects.Edit();
        objects.FieldByName("Object_Description").SetAsString("Unstored");
        ProjectForm->SubProjectDatabase.ExecSQL(
            "create trigger Refuse before update on Objects begin select raise(abort, 'refused'); end");
    }
};

// Whether the run's own steps end well (no second pass; the moves over the
// list's other entries post what the check left) or the second pass fails,
// the editor's hide then cannot store what it holds either: the editor hides
// all the same, without it, and opens again; both errors are shown.
TEST_F(PreGenerationRunTest, AnEditorThatCannotStoreWhatItHoldsHidesWithoutIt) {
    Select({"TZStream"});
    for (ui::CheckBox* step : {&form().PreGenProperties, &form().PreGenMethods, &form().PreGenEvents,
                               &form().PreGenCallbacks}) {
        step->SetChecked(false);
    }
    form().PreGenVerify.SetChecked(true);
    for (const bool secondPass : {false, true}) {
        SCOPED_TRACE(secondPass ? "the second pass fails" : "only the hide fails");
        form().PreGenObjects.SetChecked(secondPass);
        RefusedAfterTheLastRoutine objectEditor;
        AnswerYes();
        front.ClearLog();
        Act([&] { form().RunPreGeneration(objectEditor); });

        EXPECT_FALSE(ObjectsForm->Showing());
        const std::string unstored = "The changes to 'TZStream' were not saved: refused";
        std::vector<std::string> errors = Messages();
        std::erase_if(errors, [](const std::string& text) { return text.find("refused") == std::string::npos; });
        EXPECT_EQ(errors, std::vector<std::string>(2, unstored)) << "the run's error and the hide's";
        EXPECT_TRUE(form().PreGenStatusListBox.Items[form().PreGenStatusListBox.Items.Count() - 1].starts_with(
            "... Pre-Generation stopped: " + unstored));
        ProjectForm->SubProjectDatabase.ExecSQL("drop trigger Refuse");
        EXPECT_EQ(QueryColumn(ProjectForm->SubProjectDatabase,
                              "select count(*) from Objects where Object_Description='Unstored'"),
                  std::vector<std::string>{"0"});
        front.WhenShown("ObjectsForm", ui::ModalResult::OK);
        EXPECT_EQ(ObjectsForm->ShowModal(), ui::ModalResult::OK) << "the object editor opens again";
    }
}

TEST_F(PreGenerationRunTest, CommandsThatStartRunsOrCloseTheWindowWaitWhileItWorks) {
    std::vector<bool> enabled;
    editor.actAt = "TZStream first";
    editor.act = [&] {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&form().PreGenerateButton, &form().GenerateCodeButton,
                                                                  &form().BitBtn16, &form().CloseButton,
                                                                  &form().BitBtn4, &form().EditButton}) {
            enabled.push_back(c->Enabled());
        }
    };
    AnswerYes();
    Run();
    EXPECT_EQ(enabled, std::vector<bool>(6, false));
    EXPECT_TRUE(form().PreGenerateButton.Enabled());
    EXPECT_TRUE(form().EditButton.Enabled());
}

}  // namespace
}  // namespace vt::test
