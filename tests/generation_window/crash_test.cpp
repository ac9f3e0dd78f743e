// A pre-generation run killed at an arbitrary moment: the sub-project
// database it wrote is sound when opened again, and the counters of every
// object but the one being worked on agree with their child rows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "generation/code_generation_form.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "platform/ui/headless.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

// In the child: the tool headless over the demo, every question answered Yes,
// the whole sub-project pre-generated; `started` gets a byte just before.
[[noreturn]] void PreGenerateInChild(const dbtool::DemoLayout& layout, int started) {
    data::Aliases::LoadFile(layout.aliasesFile);
    ui::HeadlessFrontEnd front;
    front.FallbackModal = [](ui::Form& modal) {
        modal.SetModalResult(modal.Name() == "YesNoForm" ? ui::ModalResult::Yes : ui::ModalResult::Cancel);
    };
    front.FallbackQuestion = [](const std::string&) { return true; };
    front.OnProcessMessages = [&front] { front.ClearLog(); };
    ui::Application app(front);
    app::CreateForms(app);
    app.Run();
    app.Guard([&] {
        ProjectForm->SelectListBox.SetItemIndex(0);
        ProjectForm->SelectListBoxClick();
        CodeGenerationForm->Show();
        CodeGenerationForm->SelectAllObjectsButtonClick();
        CodeGenerationForm->PreGenAllButtonClick();
        const char byte = 1;
        if (::write(started, &byte, 1) != 1) ::_exit(3);
        CodeGenerationForm->PreGenerateButtonClick();
    });
    ::_exit(0);
}

std::vector<std::string> Column(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    std::vector<std::string> values;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        values.emplace_back(text ? text : "");
    }
    sqlite3_finalize(statement);
    return values;
}

TEST(CrashDuringPreGeneration, LeavesASoundDatabaseWithAtMostOneObjectHalfDone) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path(), 300);
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path());

    const std::string file = layout.databasesDir + "/" + layout.subProjects.front() + "/" + data::kDatabaseFileName;
    const auto rowsOfEveryTable = [&file] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        const std::vector<std::string> rows = Column(
            db, "select (select count(*) from Properties) + (select count(*) from Methods) + "
                "(select count(*) from Events) + (select count(*) from Callbacks)");
        sqlite3_close(db);
        return rows;
    };
    const std::vector<std::string> membersBefore = rowsOfEveryTable();

    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        PreGenerateInChild(layout, channel[1]);
    }
    ::close(channel[1]);
    char byte = 0;
    ASSERT_EQ(::read(channel[0], &byte, 1), 1);
    ::close(channel[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";

    // The objects done before the kill are on disk: pre-generation adds members.
    EXPECT_NE(rowsOfEveryTable(), membersBefore);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(Column(db, "pragma integrity_check"), std::vector<std::string>{"ok"});
    // Messages and questions commit what was done so far, also in the middle
    // of an object whose record still holds its raised counters unposted: the
    // object being worked on may be caught half done, every other one is whole.
    const struct {
        const char *table, *key, *counter, *children;
    } counters[] = {
        {"Objects", "Object_Index", "Num_Properties", "Properties"},
        {"Objects", "Object_Index", "Num_Methods", "Methods"},
        {"Objects", "Object_Index", "Num_Events", "Events"},
        {"Objects", "Object_Index", "Num_Callbacks", "Callbacks"},
        {"Methods", "Method_Index", "Num_Parameters", "MethodParameters"},
    };
    std::set<std::string> unevenObjects;
    for (const auto& c : counters) {
        for (const std::string& object :
             Column(db, std::string("select distinct t.Object_Index from ") + c.table + " t where t." + c.counter +
                            " <> (select count(*) from " + c.children + " c where c." + c.key + " = t." + c.key +
                            ")")) {
            unevenObjects.insert(object);
        }
    }
    EXPECT_LE(unevenObjects.size(), 1u) << "objects whose counters disagree with their rows";
    sqlite3_close(db);
}

}  // namespace
}  // namespace vt::test
