// The run lock over a database folder: one holder at a time, a second one
// waits and is then refused with a sentence naming the folder, and the lock
// goes with its holder. Folders without a database file take none.
#include "platform/data/exclusive_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/data/database.h"
#include "storage_fixture.h"
#include "support/scratch_dir.h"

namespace vt::data {
namespace {

using std::chrono::milliseconds;

class ExclusiveRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::CreateDatabaseFile(dir.Path(), {"create table T (Key integer primary key)"});
        db.SetDirectory(dir.Path());
        db.Open();
    }
    test::ScratchDir dir;
    Database db{"Runs"};
};

TEST_F(ExclusiveRunTest, ASecondRunWaitsAndIsThenRefusedUntilTheFirstEnds) {
    std::optional<ExclusiveRun> first(std::in_place, &db);
    try {
        ExclusiveRun second(&db, milliseconds(60));
        ADD_FAILURE() << "a second run took the lock";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Another program is running over the database in '" + dir.Path() +
                                             "': try again when it has finished.");
    }
    first.reset();
    EXPECT_NO_THROW(ExclusiveRun(&db, milliseconds(0)));
}

TEST_F(ExclusiveRunTest, AFolderWithoutADatabaseFileOrNoDatabaseTakesNoLock) {
    test::ScratchDir empty;
    Database none{"None"};
    none.SetDirectory(empty.Path());
    none.Open();
    ExclusiveRun first(&none);
    EXPECT_NO_THROW(ExclusiveRun(&none, milliseconds(0)));
    EXPECT_FALSE(std::filesystem::exists(empty.Path(kRunLockFileName)));
    ExclusiveRun nothing(nullptr);
}

}  // namespace
}  // namespace vt::data
