// The program as a process over databases another program wrote to first:
// values stored as REALs or BLOBs are saved over like any other, and fields
// that nothing in the tool reads or writes may be dropped; a dropped field
// the tool uses is named, with its table and file, where it is needed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "support/headless_demo.h"

namespace vt::test {
namespace {

// Another program's statements on a database file; with a selection, the
// first column of its rows.
std::vector<std::string> OtherProgram(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> values;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const auto collect = [](void* into, int, char** row, char**) {
        static_cast<std::vector<std::string>*>(into)->push_back(row[0] ? row[0] : "NULL");
        return 0;
    };
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &values, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return values;
}

using HeadlessStoredDataTest = HeadlessDemoTest;

// Opens the first sub-project's object editor on its first object, types a
// description and closes the editor.
const std::string kEditFirstObject =
    "select ProjectForm.SelectListBox 0\n"
    "click ProjectForm.ObjectsButton\n"
    "select ObjectsForm.SelectListBox 0\n"
    "print ObjectsForm.SelectListBox\n"
    "type ObjectsForm.DescriptionMemo typed\n"
    "click ObjectsForm.CloseButton\n";

TEST_F(HeadlessStoredDataTest, ValuesStoredAsRealsOrBlobsAreSavedOver) {
    OtherProgram(projectFile_, "update Projects set Project_Name = cast(Project_Name as blob)");
    const std::string first = "(select min(Object_Index) from Objects)";
    OtherProgram(subProjectFile_, "update Objects set Do_Not_Generate = 0.1 + 0.2, Times_Generated = 9223372036854775808.0,"
                                  " Object_Description = cast('old' as blob) where Object_Index = " + first);
    const HeadlessRun run = Run("type ProjectForm.VersionEdit 2.0\n" + kEditFirstObject +
                                "click ProjectForm.ObjectsButton\n"
                                "select ObjectsForm.SelectListBox 0\n"
                                "click ObjectsForm.DoNotGenerateCheckBox\n"
                                "click ObjectsForm.CloseButton\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("changed or removed by another program"), std::string::npos) << run.output;
    EXPECT_EQ(OtherProgram(projectFile_, "select typeof(Project_Name) || ' ' || Project_Version from Projects"),
              std::vector<std::string>{"blob 2.0"});
    EXPECT_EQ(OtherProgram(subProjectFile_, "select Object_Description || ' ' || Do_Not_Generate || ' ' || "
                                            "typeof(Times_Generated) from Objects where Object_Index = " + first),
              std::vector<std::string>{"typed 1 real"});
}

TEST_F(HeadlessStoredDataTest, FieldsNothingUsesMayBeDroppedAndAUsedOneIsNamedWhereItIsNeeded) {
    OtherProgram(subProjectFile_,
                 "alter table Objects drop column Finished; alter table Objects drop column Object_Location;"
                 " alter table Objects drop column Do_Not_PreGen; alter table Objects drop column Example;"
                 " alter table MethodParameters drop column Translation_Code");
    const HeadlessRun unused = Run(kEditFirstObject);
    EXPECT_EQ(unused.exitCode, 0) << unused.output;
    EXPECT_EQ(unused.output.find("has no field"), std::string::npos) << unused.output;
    EXPECT_EQ(unused.output.find("ObjectsForm.SelectListBox = \"\""), std::string::npos) << "the objects are listed";
    EXPECT_EQ(OtherProgram(subProjectFile_, "select count(*) from Objects where Object_Description = 'typed'"),
              std::vector<std::string>{"1"});

    OtherProgram(subProjectFile_, "alter table Objects drop column Object_Description");
    const HeadlessRun used = Run(kEditFirstObject);
    EXPECT_EQ(used.exitCode, 1) << used.output;
    EXPECT_NE(used.output.find("error: The table 'Objects' in the file '" + subProjectFile_ +
                               "' has no field 'Object_Description'"),
              std::string::npos)
        << used.output;
}

}  // namespace
}  // namespace vt::test
