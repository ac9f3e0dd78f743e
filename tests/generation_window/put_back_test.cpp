// A run's put-back beside another program that writes between the run's
// commits: at the commit of the notice that TZStream gets ErrorValue, another
// connection removes that property, replaces it, or puts its own at its key.
// Whatever it did, after the put-back every counter equals its rows and no
// row of the other program is gone. A rename whose pre-generation is refused
// keeps what the person typed: the other fields stored, the name in the edit.
#include <sqlite3.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/data/exclusive_run.h"
#include "support/each_line.h"
#include "support/sub_project_checks.h"
#include "window_fixture.h"

namespace vt::test {
namespace {

enum class Path { GenerationRun, EditorPreGenerate, EditorRename };

struct PutBackCase {
    const char* label;
    Path path;
    // What another program commits at the run's ErrorValue notice, :O the
    // object's key and :K ErrorValue's; or a trigger made beforehand.
    const char* atNotice;
    const char* trigger;
    // The property that other program leaves, "" for none.
    const char* theirs;
};
void PrintTo(const PutBackCase& c, std::ostream* out) { *out << c.label; }

const char* const kDeleted =
    "delete from Properties where Property_Index = :K;"
    "update Objects set Num_Properties = Num_Properties - 1 where Object_Index = :O";
const char* const kReplaced =
    "delete from Properties where Property_Index = :K;"
    "insert into Properties (Object_Index, Property_Name) values (:O, 'TheirProperty')";
const char* const kKeyTaken =
    "delete from Properties where Property_Index = :K;"
    "insert into Properties (Property_Index, Object_Index, Property_Name) values (:K, :O, 'TheirProperty')";
const char* const kPropertiesRefused =
    "create trigger OtherProgram before insert on Properties begin select raise(abort, 'refused (injected)'); end";

class PutBackBesideAnotherProgram : public GenerationWindowTest, public ::testing::WithParamInterface<PutBackCase> {
protected:
    void SetUp() override {
        GenerationWindowTest::SetUp();
        db = ProjectForm->SubProjectDatabase.Handle();
        object = Stored("select Object_Index from Objects where Object_Name='TZStream'");
        const std::string file = ProjectForm->SubProjectDatabase.Path() + "/" + data::kDatabaseFileName;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        sqlite3_busy_timeout(other, 5000);
        ASSERT_EQ(CountersOff(db), std::set<std::string>{});
    }
    void TearDown() override {
        sqlite3_close(other);
        GenerationWindowTest::TearDown();
    }

    std::string Stored(const std::string& sql) {
        const std::vector<std::string> values = ColumnOf(db, sql);
        return values.empty() ? "<none>" : values.front();
    }
    // The other program's transaction, its :O and :K filled in.
    bool TheyRun(std::string sql) {
        const std::string key = ColumnOf(other, "select Property_Index from Properties where Property_Name="
                                                "'ErrorValue' and Object_Index=" + object).at(0);
        for (const auto& [mark, value] : {std::pair<std::string, std::string>{":O", object}, {":K", key}}) {
            for (std::size_t at; (at = sql.find(mark)) != std::string::npos;) sql.replace(at, mark.size(), value);
        }
        return sqlite3_exec(other, ("begin immediate;" + sql + "; commit").c_str(), nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    }

    // The object editor on TZStream, with a description and an ancestor
    // typed, then a new name typed and the name edit left.
    void RenameWithFieldsTyped() {
        TObjectsForm& editor = *ObjectsForm;
        editor.SelectName = "TZStream";
        editor.Show();
        editor.NameEditEnter();
        editor.ObjectsTable.Edit();
        editor.ObjectsTable.FieldByName("Object_Description").SetAsString("Typed about TZStream.");
        editor.ObjectsTable.FieldByName("Object_Ancestor").SetAsString("TPersistent");
        editor.ObjectsTable.FieldByName("Object_Name").SetAsString("TZTyped");
        Act([&] { editor.NameEditExit(); });
    }

    sqlite3* db = nullptr;
    sqlite3* other = nullptr;
    std::string object;
};

TEST_P(PutBackBesideAnotherProgram, KeepsEveryCounterWithItsRowsAndTheOtherProgramsRows) {
    const PutBackCase& c = GetParam();
    if (*c.trigger) Exec(c.trigger);
    std::optional<data::Database> lockHolder;  // another program's run over the database
    std::optional<data::ExclusiveRun> otherRun;
    if (!*c.trigger && !*c.atNotice) {
        lockHolder.emplace("Other");
        lockHolder->SetDirectory(ProjectForm->SubProjectDatabase.Path());
        lockHolder->Open();
        otherRun.emplace(&*lockHolder);
    }
    int acted = 0;
    EachLine notices([&](const std::string& line) {
        if (acted > 0 || !*c.atNotice || line.rfind("message: Adding Property:  'TZStream::ErrorValue", 0) != 0) return;
        acted = TheyRun(c.atNotice) ? 2 : 1;
    });
    std::ostream echo(&notices);
    front.SetEcho(&echo);
    AnswerAsCarefulAuthor();
    switch (c.path) {
        case Path::GenerationRun:
            form().PreGenAllButtonClick();
            Select({"TZStream"});
            Act([&] { form().PreGenerateButtonClick(); });
            break;
        case Path::EditorPreGenerate:
            ObjectsForm->SelectName = "TZStream";
            ObjectsForm->Show();
            Act([&] { ObjectsForm->PreGenerateButtonClick(); });
            break;
        case Path::EditorRename:
            RenameWithFieldsTyped();
            break;
    }
    front.SetEcho(nullptr);

    if (*c.atNotice) {
        ASSERT_EQ(acted, 2) << sqlite3_errmsg(other);
    }
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(CountersOff(db), std::set<std::string>{}) << Messages().back();
    EXPECT_EQ(ColumnOf(db, "select Property_Name from Properties where Property_Name in ('TheirProperty', "
                           "'ErrorValue') and Object_Index=" + object),
              *c.theirs ? std::vector<std::string>{c.theirs} : std::vector<std::string>{});
    if (c.path != Path::EditorRename) return;

    // The typed fields are stored; the name and its code fields are as
    // before, and the typed name waits in the edit for its pre-generation.
    const std::string where = " from Objects where Object_Index=" + object;
    EXPECT_EQ(Stored("select Object_Description" + where), "Typed about TZStream.");
    EXPECT_EQ(Stored("select Object_Ancestor" + where), "TPersistent");
    EXPECT_EQ(Stored("select Object_Name" + where), "TZStream");
    for (const std::string& record : RecordsOf(ProjectForm->SubProjectDatabase)) {
        EXPECT_EQ(record.find("TZTyped"), std::string::npos) << record;
    }
    TObjectsForm& editor = *ObjectsForm;
    EXPECT_TRUE(editor.ObjectsTable.Editing());
    EXPECT_EQ(editor.NameEdit.Text(), "TZTyped");
    // Once the other program lets it, leaving the name edit again stores it.
    otherRun.reset();
    if (*c.trigger) Exec("drop trigger OtherProgram");
    editor.NameEditEnter();
    Act([&] { editor.NameEditExit(); });
    EXPECT_EQ(Stored("select Object_Name" + where), "TZTyped");
    EXPECT_EQ(Stored("select Object_Description" + where), "Typed about TZTyped.");
    EXPECT_EQ(Stored("select CPP_Code from Methods where Method_Name='Clear' and Object_Index=" + object)
                  .rfind("void __fastcall TZTyped::Clear()", 0),
              0u);
    EXPECT_EQ(CountersOff(db), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PutBackBesideAnotherProgram,
    ::testing::Values(PutBackCase{"RunsRowDeleted", Path::GenerationRun, kDeleted, "", ""},
                      PutBackCase{"RunsRowReplaced", Path::GenerationRun, kReplaced, "", "TheirProperty"},
                      PutBackCase{"RunsKeyTaken", Path::GenerationRun, kKeyTaken, "", "TheirProperty"},
                      PutBackCase{"EditorsRowDeleted", Path::EditorPreGenerate, kDeleted, "", ""},
                      PutBackCase{"EditorsRowReplaced", Path::EditorPreGenerate, kReplaced, "", "TheirProperty"},
                      PutBackCase{"EditorsKeyTaken", Path::EditorPreGenerate, kKeyTaken, "", "TheirProperty"},
                      PutBackCase{"RenameRefusedByATrigger", Path::EditorRename, "", kPropertiesRefused, ""},
                      PutBackCase{"RenameWhileAnotherRunHoldsTheLock", Path::EditorRename, "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vt::test
