// A rename that stays refused (a trigger refusing every new property, standing
// for a failing disk or another program's refusal; or another program's run
// holding the lock) never holds the person in the object editor: each way out
// of the record tries the typed name once, then goes ahead with the stored
// name and says which typed name was not stored. The description and ancestor
// typed with it are stored either way.
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "objects_editor/objects_fixture.h"
#include "platform/data/exclusive_run.h"
#include "support/database_dump.h"

namespace vt::test {
namespace {

const char* const kPropertiesRefused =
    "create trigger OtherProgram before insert on Properties begin select raise(abort, 'refused (injected)'); end";
const char* const kNotStored = "The name 'TZTyped' was not stored: the object keeps the name 'TZStream'.";

struct WayOut {
    const char* label;
    std::function<void(TObjectsForm&)> act;
    // Where the person is after it: the editor's modal result (None while it
    // shows) and, while it shows, its current object.
    ui::ModalResult result;
    const char* current;
};
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.label; }

class RefusedRename : public ObjectsEditorTest {
protected:
    // Opens the editor on TZStream as the main window does, types a
    // description, an ancestor and the name TZTyped, then runs `act`. Returns
    // the editor's modal result and current object right after it.
    std::pair<ui::ModalResult, std::string> TypeAndThen(const std::function<void(TObjectsForm&)>& act) {
        std::pair<ui::ModalResult, std::string> after;
        front.WhenShown("ObjectsForm", [&](ui::Form&) {
            TObjectsForm& editor = form();
            editor.DescriptionMemo.UserType("Typed about TZStream.");
            editor.DBEdit1.UserType("TPersistent");
            editor.NameEdit.UserType("TZTyped");
            Act([&] { act(editor); });
            after = {editor.GetModalResult(), Current("Object_Name")};
        });
        form().SelectName = "TZStream";
        Act([] { ProjectForm->ObjectsButtonClick(); });
        return after;
    }
    int Count(const std::string& text) const {
        const std::vector<std::string> messages = Messages();
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const std::string& message) {
            return message.find(text) != std::string::npos;
        }));
    }
    // The code of an object's method, "" for none.
    std::string CodeOf(const std::string& method, const std::string& object) {
        const std::vector<std::string> code = Column(
            "select CPP_Code from Methods where Method_Name=:p0 and Object_Index="
            "(select Object_Index from Objects where Object_Name=:p1)",
            {method, object});
        return code.empty() ? "" : code.front();
    }
    // The stored name kept with its code fields, what was typed with it
    // stored, and TZTyped nowhere.
    void ExpectStoredName() {
        EXPECT_EQ(Stored("Object_Description", "TZStream"), "Typed about TZStream.");
        EXPECT_EQ(Stored("Object_Ancestor", "TZStream"), "TPersistent");
        EXPECT_EQ(CodeOf("Reset", "TZStream").rfind("void __fastcall TZStream::Reset()", 0), 0u);
        for (const std::string& line : DumpDatabases(dir.Path())) {
            EXPECT_EQ(line.find("TZTyped"), std::string::npos) << line;
        }
    }
};

class EachWayOut : public RefusedRename, public ::testing::WithParamInterface<WayOut> {};

TEST_P(EachWayOut, TriesTheNameOnceThenGoesAheadAndNamesIt) {
    Exec(kPropertiesRefused);
    const auto [result, current] = TypeAndThen(GetParam().act);

    EXPECT_EQ(result, GetParam().result);
    if (result == ui::ModalResult::None) {
        EXPECT_EQ(current, GetParam().current);
    }
    EXPECT_EQ(Count("refused (injected)"), 1) << "the rename was tried once";
    EXPECT_EQ(Count(kNotStored), 1);
    EXPECT_EQ(Messages().back(), kNotStored);
    EXPECT_FALSE(form().ObjectsTable.Active() && form().ObjectsTable.Editing());
    ExpectStoredName();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EachWayOut,
    ::testing::Values(
        WayOut{"TheList",
               [](TObjectsForm& e) { e.SelectListBox.UserClickItem(e.SelectListBox.Items.IndexOf("TGzFile")); },
               ui::ModalResult::None, "TGzFile"},
        WayOut{"Next", [](TObjectsForm& e) { e.NextButton.UserClick(); }, ui::ModalResult::None, "TGzHeaderList"},
        WayOut{"AViewButton", [](TObjectsForm& e) { e.BitBtn6.UserClick(); }, ui::ModalResult::None, "TGzFile"},
        WayOut{"Exit", [](TObjectsForm& e) { e.CloseButton.UserClick(); }, ui::ModalResult::OK, ""},
        WayOut{"AltX", [](TObjectsForm& e) { e.UserAccelerator('x'); }, ui::ModalResult::OK, ""},
        WayOut{"TheCloseBox", [](TObjectsForm& e) { e.UserClose(); }, ui::ModalResult::Cancel, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// A move to another field keeps the typed name in the name edit; once the
// refusal has ended, leaving the name edit again stores it as a rename.
TEST_F(RefusedRename, AMoveWithinTheRecordKeepsTheNameUntilItCanBeStored) {
    Exec(kPropertiesRefused);
    TypeAndThen([&](TObjectsForm& editor) {
        Act([&] { editor.DescriptionMemo.UserClick(); });
        EXPECT_EQ(editor.ActiveControl(), &editor.NameEdit);
        EXPECT_EQ(editor.NameEdit.Text(), "TZTyped");
        Exec("drop trigger OtherProgram");
        Act([&] { editor.DescriptionMemo.UserClick(); });
        EXPECT_EQ(editor.ActiveControl(), &editor.DescriptionMemo);
        Act([&] { editor.CloseButton.UserClick(); });
    });
    EXPECT_EQ(Count("refused (injected)"), 1);
    EXPECT_EQ(Count("was not stored"), 0);
    EXPECT_EQ(Stored("Object_Description", "TZTyped"), "Typed about TZTyped.");
    EXPECT_EQ(Stored("Object_Ancestor", "TZTyped"), "TPersistent");
    EXPECT_EQ(CodeOf("Clear", "TZTyped").rfind("void __fastcall TZTyped::Clear()", 0), 0u) << "pre-generated";
}

// Under another program's run, Exit waits for its lock once, then closes.
TEST_F(RefusedRename, ExitUnderAnotherProgramsRunWaitsOnce) {
    data::Database other("Other");
    other.SetDirectory(SubProjectDatabase().Path());
    other.Open();
    std::optional<data::ExclusiveRun> otherRun(&other);
    const auto [result, current] = TypeAndThen([](TObjectsForm& editor) { editor.CloseButton.UserClick(); });
    otherRun.reset();

    EXPECT_EQ(result, ui::ModalResult::OK);
    EXPECT_EQ(Count("Another program is running over the database"), 1) << "one wait for the lock";
    EXPECT_EQ(Messages().back(), kNotStored);
    ExpectStoredName();
}

}  // namespace
}  // namespace vt::test
