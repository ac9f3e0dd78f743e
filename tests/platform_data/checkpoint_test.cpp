// The write-ahead log is copied back into the database file while a writer
// commits without pause: the log stays bounded, nothing committed is lost,
// and closing leaves the file whole with no log beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data/checkpointer.h"
#include "platform/data/database.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

TEST_F(StorageTest, TheLogStaysBoundedWhileAWriterCommitsWithoutPause) {
    const std::string log = dir_ + "/" + kDatabaseFileName + "-wal";
    const std::string text(6000, 'x');  // two pages a row
    constexpr int kRows = 4 * Checkpointer::kLogFramesLimit;
    std::uintmax_t largest = 0;
    for (int i = 0; i < kRows; ++i) {
        db_.ExecSQL("insert into Objects (Object_Name, Object_Description) values (?, ?)",
                    {Value("Object " + std::to_string(i)), Value(text)});
        if (i % 100 == 0) largest = std::max(largest, std::filesystem::file_size(log));
    }
    // A frame is a 4 KB page and its 24-byte header.
    constexpr std::uintmax_t kFrame = 4096 + 24;
    EXPECT_LT(largest, 2 * Checkpointer::kLogFramesLimit * kFrame);

    db_.Close();
    EXPECT_FALSE(std::filesystem::exists(log));
    db_.Open();
    EXPECT_EQ(Column("pragma integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(Column("select count(*) from Objects"), std::vector<std::string>{std::to_string(kRows)});
}

}  // namespace
}  // namespace vt::data::testing
