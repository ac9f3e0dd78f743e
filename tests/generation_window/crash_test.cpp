// A pre-generation run killed at an arbitrary moment: the sub-project
// database it wrote is sound when opened again, and every record's counter
// agrees with its child rows, as a crash loses at most the object being
// worked on and never leaves an object half-counted.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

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

std::string One(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? text : "";
    }
    sqlite3_finalize(statement);
    return value;
}

TEST(CrashDuringPreGeneration, LeavesASoundDatabaseWhoseCountersMatchTheirRows) {
    ScratchDir dir;
    dbtool::BuildDemo(dir.Path(), 300);
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(dir.Path());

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

    sqlite3* db = nullptr;
    const std::string file = layout.databasesDir + "/" + layout.subProjects.front() + "/" + data::kDatabaseFileName;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(One(db, "pragma integrity_check"), "ok");
    const struct {
        const char *table, *key, *counter, *children;
    } counters[] = {
        {"Objects", "Object_Index", "Num_Properties", "Properties"},
        {"Objects", "Object_Index", "Num_Methods", "Methods"},
        {"Objects", "Object_Index", "Num_Events", "Events"},
        {"Objects", "Object_Index", "Num_Callbacks", "Callbacks"},
        {"Methods", "Method_Index", "Num_Parameters", "MethodParameters"},
    };
    for (const auto& c : counters) {
        const std::string mismatches = One(
            db, std::string("select count(*) from ") + c.table + " t where t." + c.counter +
                    " <> (select count(*) from " + c.children + " c where c." + c.key + " = t." + c.key + ")");
        EXPECT_EQ(mismatches, "0") << c.table << "." << c.counter;
    }
    sqlite3_close(db);
}

}  // namespace
}  // namespace vt::test
