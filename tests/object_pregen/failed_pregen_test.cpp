// The object editor's own pre-generation is all or nothing: when a write is
// refused on the way, the error is shown and every record is as before it,
// also what the notices on the way committed, and the editor shows the object
// as stored. A create or rename whose pre-generation fails stores no object,
// no new name; the rename's name stays typed in the editor, and closing the
// editor does not store it without its pre-generation.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"
#include "support/app_fixture.h"
#include "support/database_dump.h"
#include "support/sub_project_checks.h"

namespace vt::test {
namespace {

struct Refusal {
    const char* label;
    const char* trigger;  // standing for another program's refusal, or for a failing disk
    void (*command)();  // on the object editor showing TGzHeaderList
    const char* error;
    const char* typed;  // the name the editor keeps typed, "" for none
};
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.label; }

class FailedPreGeneration : public AppFixture, public ::testing::WithParamInterface<Refusal> {
protected:
    static data::Database& SubProjectDatabase() { return ProjectForm->SubProjectDatabase; }
    static std::string Stored(const std::string& sql) {
        const std::optional<data::Value> value = SubProjectDatabase().FirstValue(sql);
        return value ? value->AsString() : "<none>";
    }
};

TEST_P(FailedPreGeneration, PutsBackEverythingItDidAndShowsTheError) {
    ObjectsForm->SelectName = "TGzHeaderList";
    ObjectsForm->Show();
    const std::vector<std::string> before = DumpDatabases(dir.Path());
    SubProjectDatabase().ExecSQL(GetParam().trigger);
    front.ClearLog();
    Act(GetParam().command);

    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), GetParam().error);
    EXPECT_EQ(messages.front().rfind("Adding ", 0), 0u) << "a notice committed on the way: " << messages.front();
    EXPECT_EQ(Differences(before, DumpDatabases(dir.Path())), std::vector<std::string>{});
    EXPECT_EQ(CountersOff(SubProjectDatabase().Handle()), std::set<std::string>{});
    // The editor shows what is stored but a typed name, and closing it stores nothing more.
    data::DataSet& shown = ObjectsForm->ObjectsTable;
    const std::string typed = GetParam().typed;
    EXPECT_EQ(shown.Editing(), !typed.empty());
    const std::string where = " where Object_Index=" + shown.FieldByName("Object_Index").AsString();
    EXPECT_EQ(shown.FieldByName("Num_Properties").AsString(), Stored("select Num_Properties from Objects" + where));
    EXPECT_EQ(shown.FieldByName("Object_Name").AsString(),
              typed.empty() ? Stored("select Object_Name from Objects" + where) : typed);
    for (const std::string& name : ObjectsForm->SelectListBox.Items.Items()) {
        EXPECT_EQ(Stored("select count(*) from Objects where Object_Name='" + name + "'"), "1") << name;
    }
    ObjectsForm->Hide();
    EXPECT_EQ(Differences(before, DumpDatabases(dir.Path())), std::vector<std::string>{});
}

const char* const kFailingDisk =
    "create trigger FailingDisk before insert on Events begin select raise(abort, 'disk I/O error (injected)'); end";
const char* const kOnErrorNotWritten = "The changes to 'OnError' were not saved: disk I/O error (injected)";

INSTANTIATE_TEST_SUITE_P(
    Refusals, FailedPreGeneration,
    ::testing::Values(
        Refusal{"ClearsCounterRefused",
                "create trigger OtherProgram before update of Num_Parameters on Methods begin select raise(ignore); end",
                [] { ObjectsForm->PreGenerateButtonClick(); },
                "The record 'Clear' was changed or removed by another program: the changes were not saved", ""},
        Refusal{"CreateWithOnErrorNotWritten", kFailingDisk, [] { ObjectsForm->CreateButtonClick(); },
                kOnErrorNotWritten, ""},
        Refusal{"RenameWithOnErrorNotWritten", kFailingDisk,
                [] {
                    ObjectsForm->NameEditEnter();
                    ObjectsForm->ObjectsTable.Edit();
                    ObjectsForm->ObjectsTable.FieldByName("Object_Name").SetAsString("TRenamedList");
                    ObjectsForm->NameEditExit();
                },
                kOnErrorNotWritten, "TRenamedList"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vt::test
