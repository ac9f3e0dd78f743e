// A run's put-back beside another program that writes between the run's
// commits: at the commit of the notice that the run added a member (TZStream's
// ErrorValue, TGzHeaderList's Clear() with its parameter), another connection
// removes that member, replaces it, puts its own at its key, builds on it
// (gives it a flag or a parameter, writes one of its parameters, moves its
// counter), and refuses the run's next insertion, which stops the run. Or
// the run is refused a write to a member it did not add, its object's
// counter one short and the count fix-up declined.
// Whatever it did, after the put-back every counter equals its rows or keeps
// what it held before the run, no row of the other program is gone or left
// without its owner, and a member it built on stays with what it holds; a
// sweep does the same at each of the first notices of a run over every
// object. A rename whose pre-generation is refused keeps what the person
// typed: the other fields stored, the name in the edit.
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/forms.h"
#include "app/yes_no_form.h"
#include "editors/methods/methods_form.h"
#include "platform/data/exclusive_run.h"
#include "support/each_line.h"
#include "support/sub_project_checks.h"
#include "window_fixture.h"

namespace vt::test {
namespace {

// GenerationRunAgain pre-generates the object once before, then gives it a
// property that Num_Properties does not count (as the structure-member
// commands leave it) and declines every count fix-up.
enum class Path { GenerationRun, GenerationRunAgain, EditorPreGenerate, EditorRename };

struct PutBackCase {
    const char* label;
    Path path;
    const char* object = "TZStream";
    // The member whose "Adding" notice another program acts at ("Clear()" for
    // a method), committing `atNotice` with :O the object's key and :K the
    // member's; or a trigger made beforehand.
    const char* member = "ErrorValue";
    const char* atNotice = "";
    const char* trigger = "";
    // What is left of the member's kind under the object, named as the member
    // or as the other program names its own, then the rows holding the
    // member's key, by name.
    const char* left = "";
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
const char* const kFlagGiven =
    "insert into PropertyFlags (Object_Index, Property_Index, PropertyFlag_Name) values (:O, :K, 'THEIR_FLAG');"
    "update Properties set Num_Flags = ifnull(Num_Flags, 0) + 1 where Property_Index = :K";
const char* const kFlagCounted = "update Properties set Num_Flags = 1 where Property_Index = :K";
const char* const kParameterGiven =
    "insert into MethodParameters (Object_Index, Method_Index, MethodParam_Name) values (:O, :K, 'TheirParam');"
    "update Methods set Num_Parameters = Num_Parameters + 1 where Method_Index = :K";
const char* const kParameterWritten = "update MethodParameters set MethodParam_Desc = 'Theirs.' where Method_Index = :K";
const char* const kPropertiesRefused =
    "create trigger OtherProgram before insert on Properties begin select raise(abort, 'refused (injected)'); end";
// Refuses the method pass's writes; the standard members' pass before the
// properties writes Clear().
const char* const kMethodPassRefused =
    "create trigger OtherProgram before update on Methods when old.Method_Name <> 'Clear' "
    "begin select raise(abort, 'refused (injected)'); end";

// The table of a member's kind and of the rows its counter counts.
struct MemberKind {
    std::string word, table, key, name, children, childName;
};
MemberKind KindOf(const std::string& member) {
    if (member.ends_with("()")) {
        return {"Method", "Methods", "Method_Index", "Method_Name", "MethodParameters", "MethodParam_Name"};
    }
    return {"Property", "Properties", "Property_Index", "Property_Name", "PropertyFlags", "PropertyFlag_Name"};
}

// The tool over the demo beside another program: a second connection to the
// sub-project's database.
class BesideAnotherProgram : public GenerationWindowTest {
protected:
    void SetUp() override {
        GenerationWindowTest::SetUp();
        db = ProjectForm->SubProjectDatabase.Handle();
        const std::string file = ProjectForm->SubProjectDatabase.Path() + "/" + data::kDatabaseFileName;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        sqlite3_busy_timeout(other, 5000);
        ASSERT_EQ(CountersOff(db), std::set<std::string>{});
        ASSERT_EQ(Orphans(db), std::set<std::string>{});
    }
    void TearDown() override {
        sqlite3_close(other);
        GenerationWindowTest::TearDown();
    }

    sqlite3* db = nullptr;
    sqlite3* other = nullptr;
};

class PutBackBesideAnotherProgram : public BesideAnotherProgram, public ::testing::WithParamInterface<PutBackCase> {
protected:
    void SetUp() override {
        BesideAnotherProgram::SetUp();
        object = Stored(std::string("select Object_Index from Objects where Object_Name='") + GetParam().object + "'");
    }

    std::string Stored(const std::string& sql) {
        const std::vector<std::string> values = ColumnOf(db, sql);
        return values.empty() ? "<none>" : values.front();
    }
    static void Fill(std::string& sql, const std::string& mark, const std::string& value) {
        for (std::size_t at; (at = sql.find(mark)) != std::string::npos;) sql.replace(at, mark.size(), value);
    }
    // The other program's transaction, its :O and :K filled in, which also
    // refuses the run's next insertion.
    bool TheyRun(std::string sql) {
        const MemberKind kind = KindOf(GetParam().member);
        memberKey = ColumnOf(other, "select " + kind.key + " from " + kind.table + " where " + kind.name + "='" +
                                        MemberName() + "' and Object_Index=" + object).at(0);
        Fill(sql, ":O", object);
        Fill(sql, ":K", memberKey);
        sql = "begin immediate;" + sql + ";";
        for (const char* table : {"Properties", "Methods", "Events"}) {
            sql += std::string("create trigger OtherProgram") + table + " before insert on " + table +
                   " begin select raise(abort, 'refused (injected)'); end;";
        }
        return sqlite3_exec(other, (sql + "commit").c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    static std::string MemberName() {
        const std::string member = GetParam().member;
        return member.ends_with("()") ? member.substr(0, member.size() - 2) : member;
    }
    // See PutBackCase::left.
    std::string Left() {
        const MemberKind kind = KindOf(GetParam().member);
        std::string names;
        for (const std::string& name :
             ColumnOf(db, "select " + kind.name + " from " + kind.table + " where Object_Index=" + object + " and " +
                              kind.name + " in ('" + MemberName() + "', 'Their" + kind.word + "') union all select " +
                              kind.childName + " from " + kind.children + " where " + kind.key + "=" + memberKey)) {
            names += (names.empty() ? "" : ",") + name;
        }
        return names;
    }

    // Answers Yes to every question but the count fix-ups.
    void DeclineCountFixups() {
        front.FallbackModal = [](ui::Form& modal) {
            const auto* question = dynamic_cast<TYesNoForm*>(&modal);
            bench::CloseAsCarefulAuthor(modal, !question || question->Label1.Caption().rfind("Fixup # of", 0) != 0);
        };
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

    void PreGenerate() {
        form().PreGenAllButtonClick();
        Select({GetParam().object});
        Act([&] { form().PreGenerateButtonClick(); });
    }

    std::string object;
    std::string memberKey;
};

TEST_P(PutBackBesideAnotherProgram, KeepsEveryCounterWithItsRowsAndTheOtherProgramsRows) {
    const PutBackCase& c = GetParam();
    AnswerAsCarefulAuthor();
    if (c.path == Path::GenerationRunAgain) {
        PreGenerate();
        Exec("insert into Properties (Object_Index, Property_Name) values (" + object + ", 'Uncounted')");
        DeclineCountFixups();
    }
    const std::set<std::string> offBefore = CountersOff(db);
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
    const std::string notice =
        "message: Adding " + KindOf(c.member).word + ":  '" + c.object + "::" + c.member + " [";
    EachLine notices([&](const std::string& line) {
        if (acted > 0 || !*c.atNotice || line.rfind(notice, 0) != 0) return;
        acted = TheyRun(c.atNotice) ? 2 : 1;
    });
    std::ostream echo(&notices);
    front.SetEcho(&echo);
    switch (c.path) {
        case Path::GenerationRun:
        case Path::GenerationRunAgain:
            PreGenerate();
            break;
        case Path::EditorPreGenerate:
            ObjectsForm->SelectName = c.object;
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
    // The run was stopped, and put back.
    ASSERT_FALSE(Messages().empty());
    const std::string error = Messages().back();
    EXPECT_TRUE(error.find("(injected)") != std::string::npos || error.find("nother program") != std::string::npos)
        << error;
    EXPECT_EQ(CountersOff(db), offBefore) << error;
    EXPECT_EQ(Orphans(db), std::set<std::string>{});
    if (*c.atNotice) {
        EXPECT_EQ(Left(), c.left);
    }
    if (c.path == Path::GenerationRunAgain) {
        const std::vector<std::string> asked = Questions();
        EXPECT_NE(std::find(asked.begin(), asked.end(), "Fixup # of Properties for this Object?"), asked.end()) << ::testing::PrintToString(asked) << error;
    }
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
    // Once the other program lets it, Pre-Generate or leaving the name edit
    // again stores it as a rename.
    otherRun.reset();
    if (*c.trigger) {
        Exec("drop trigger OtherProgram");
        Act([&] { editor.PreGenerateButtonClick(); });
    } else {
        editor.NameEditEnter();
        Act([&] { editor.NameEditExit(); });
    }
    EXPECT_EQ(Stored("select Object_Name" + where), "TZTyped");
    EXPECT_EQ(Stored("select Object_Description" + where), "Typed about TZTyped.");
    EXPECT_EQ(Stored("select CPP_Code from Methods where Method_Name='Clear' and Object_Index=" + object)
                  .rfind("void __fastcall TZTyped::Clear()", 0),
              0u);
    EXPECT_EQ(CountersOff(db), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PutBackBesideAnotherProgram,
    ::testing::Values(
        PutBackCase{.label = "RunsRowDeleted", .path = Path::GenerationRun, .atNotice = kDeleted},
        PutBackCase{.label = "RunsRowReplaced", .path = Path::GenerationRun, .atNotice = kReplaced,
                    .left = "TheirProperty"},
        PutBackCase{.label = "RunsKeyTaken", .path = Path::GenerationRun, .atNotice = kKeyTaken,
                    .left = "TheirProperty"},
        PutBackCase{.label = "RunsRowGivenAFlag", .path = Path::GenerationRun, .atNotice = kFlagGiven,
                    .left = "ErrorValue,THEIR_FLAG"},
        PutBackCase{.label = "RunsRowsCounterMoved", .path = Path::GenerationRun, .atNotice = kFlagCounted,
                    .left = "ErrorValue"},
        PutBackCase{.label = "RunsMethodGivenAParameter", .path = Path::GenerationRun, .object = "TGzHeaderList",
                    .member = "Clear()", .atNotice = kParameterGiven, .left = "Clear,TheirParam"},
        PutBackCase{.label = "RunsParameterWritten", .path = Path::GenerationRun, .object = "TGzHeaderList",
                    .member = "Clear()", .atNotice = kParameterWritten, .left = "Clear,ArrayIndex"},
        PutBackCase{.label = "UnmovedCounterOneShort", .path = Path::GenerationRunAgain,
                    .trigger = kMethodPassRefused},
        PutBackCase{.label = "EditorsRowDeleted", .path = Path::EditorPreGenerate, .atNotice = kDeleted},
        PutBackCase{.label = "EditorsRowReplaced", .path = Path::EditorPreGenerate, .atNotice = kReplaced,
                    .left = "TheirProperty"},
        PutBackCase{.label = "EditorsKeyTaken", .path = Path::EditorPreGenerate, .atNotice = kKeyTaken,
                    .left = "TheirProperty"},
        PutBackCase{.label = "EditorsRowGivenAFlag", .path = Path::EditorPreGenerate, .atNotice = kFlagGiven,
                    .left = "ErrorValue,THEIR_FLAG"},
        PutBackCase{.label = "RenameRefusedByATrigger", .path = Path::EditorRename, .trigger = kPropertiesRefused},
        PutBackCase{.label = "RenameWhileAnotherRunHoldsTheLock", .path = Path::EditorRename}),
    [](const auto& info) { return std::string(info.param.label); });

// A sweep over the first notices of a pre-generation run over every object:
// at the k-th "Adding ..." notice, which commits the member it tells of,
// another program removes that member with its counter lowered, replaces it
// with one of its own, or puts its own at its key, and refuses the run's next
// insertion, which stops it; or it only removes the member with its counter
// lowered, and the run goes on to its end, adding the member again where it
// is missing. Whichever run ends so, no counter may differ from its rows and
// no row of the other program may be gone.
enum class Theirs { Remove, Replace, TakeKey, RemoveAndLetRun };

class PutBackSweep : public BesideAnotherProgram, public ::testing::WithParamInterface<std::tuple<Theirs, int>> {};

// The member a notice tells of: its table, name, key and counter fields.
struct Told {
    std::string table, nameField, keyField, counter, object, name;
};
bool Parse(const std::string& line, Told& told) {
    const std::string head = "message: Adding ";
    if (line.rfind(head, 0) != 0) return false;
    const std::size_t colon = line.find(":  '"), scope = line.find("::"), end = line.find(" [");
    if (colon == std::string::npos || scope == std::string::npos || end == std::string::npos) return false;
    const std::string kind = line.substr(head.size(), colon - head.size());
    const std::string word = kind == "Property" ? "Property" : kind == "Method" ? "Method" : "Event";
    if (kind != word) return false;
    told.table = word == "Property" ? "Properties" : word + "s";
    told.nameField = word + "_Name";
    told.keyField = word + "_Index";
    told.counter = "Num_" + told.table;
    told.object = line.substr(colon + 4, scope - colon - 4);
    told.name = line.substr(scope + 2, end - scope - 2);
    if (told.name.size() > 2 && told.name.ends_with("()")) told.name.resize(told.name.size() - 2);
    return true;
}

TEST_P(PutBackSweep, EveryCounterEqualsItsRowsAndTheOtherProgramsRowStays) {
    const Theirs act = std::get<0>(GetParam());
    const int at = std::get<1>(GetParam());
    int notices = 0;
    bool acted = false;
    EachLine hook([&](const std::string& line) {
        Told told;
        if (acted || !Parse(line, told) || ++notices != at) return;
        const std::string object = "(select Object_Index from Objects where Object_Name='" + told.object + "')";
        const std::string key = "(select " + told.keyField + " from " + told.table + " where Object_Index=" + object +
                                " and " + told.nameField + "='" + told.name + "')";
        std::string sql = "begin immediate; create temp table Gone as select " + key + " as k;";
        sql += "delete from " + told.table + " where " + told.keyField + "=(select k from Gone);";
        const bool removes = act == Theirs::Remove || act == Theirs::RemoveAndLetRun;
        if (removes) {
            sql += "update Objects set " + told.counter + "=" + told.counter + "-1 where Object_Index=" + object + ";";
        } else {
            const bool atKey = act == Theirs::TakeKey;
            sql += "insert into " + told.table + " (" + (atKey ? told.keyField + ", " : "") + "Object_Index, " +
                   told.nameField + ") values (" + (atKey ? "(select k from Gone), " : "") + object + ", 'Theirs');";
        }
        for (const char* table : {"Properties", "Methods", "Events", "MethodParameters"}) {
            if (act == Theirs::RemoveAndLetRun) break;
            sql += std::string("create trigger Refuse") + table + " before insert on " + table +
                   " begin select raise(abort, 'refused (injected)'); end;";
        }
        sql += "commit; drop table Gone;";
        acted = sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    std::ostream echo(&hook);
    front.SetEcho(&echo);
    AnswerAsCarefulAuthor();
    form().PreGenAllButtonClick();
    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });
    front.SetEcho(nullptr);
    const std::vector<std::string> theirs =
        ColumnOf(db, "select 1 from Properties where Property_Name='Theirs' union all select 1 from Methods where "
                     "Method_Name='Theirs' union all select 1 from Events where Event_Name='Theirs'");

    ASSERT_TRUE(acted);
    EXPECT_EQ(CountersOff(db), std::set<std::string>{});
    EXPECT_EQ(Orphans(db), std::set<std::string>{});
    const bool removes = act == Theirs::Remove || act == Theirs::RemoveAndLetRun;
    EXPECT_EQ(theirs.size(), removes ? 0u : 1u) << "a row of the other program is gone";
}

INSTANTIATE_TEST_SUITE_P(FirstNotices, PutBackSweep,
                         ::testing::Combine(::testing::Values(Theirs::Remove, Theirs::Replace, Theirs::TakeKey,
                                                              Theirs::RemoveAndLetRun),
                                            ::testing::Range(1, 27)));

// A run whose method walk stands past its first entry shows something (which
// commits); then another program removes that first method, pre-generated
// already, and lowers Num_Methods, and the run goes on. The walk's count
// checks compare the counter with the rows as stored, not with the list read
// before: no fix-up stores one too many.
TEST_F(BesideAnotherProgram, CountChecksUnderAWalkCompareTheCounterWithTheRowsAsStored) {
    ui::ListBox& methods = MethodsForm->SelectListBox;
    std::string removed;
    EachLine hook([&](const std::string& line) {
        const bool shows = line.rfind("message: ", 0) == 0 || line.rfind("show ", 0) == 0;
        if (!removed.empty() || !shows || !MethodsForm->Showing() || methods.ItemIndex() < 1) return;
        const std::string object = ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsString();
        const std::string sql = "begin immediate; delete from Methods where Object_Index=" + object +
                                " and Method_Name='" + methods.Items[0] +
                                "'; update Objects set Num_Methods=Num_Methods-1 where Object_Index=" + object +
                                "; commit";
        if (sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) removed = methods.Items[0];
    });
    std::ostream echo(&hook);
    front.SetEcho(&echo);
    AnswerAsCarefulAuthor();
    form().PreGenAllButtonClick();
    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });
    front.SetEcho(nullptr);

    ASSERT_NE(removed, "") << sqlite3_errmsg(other);
    EXPECT_EQ(CountersOff(db), std::set<std::string>{});
    for (const std::string& message : Messages()) EXPECT_EQ(message.find(" reckons\n"), std::string::npos) << message;
}

}  // namespace
}  // namespace vt::test
