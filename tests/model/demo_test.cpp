// The demo project built by the database utility: every table with its exact
// fields, counters and parent keys that agree with the records, the aliases
// file, the Projects record's directories, and refusal to overwrite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/schema.h"
#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "veltrane-db/create.h"
#include "veltrane-db/demo.h"
#include "model/tables_as_defined.h"
#include "support/scratch_dir.h"

namespace vt::dbtool {
namespace {

using model::DatabaseKind;

std::int64_t Count(data::Database& db, const std::string& sql) {
    data::Query query(&db);
    query.AddSQL(sql);
    query.Open();
    return query.FieldAt(0).AsInteger();
}

// Returns the directory of the i-th sub-project under the databases folder; index 0 is the
// database the fixture opens as main_ and index 1 the second one, and at() throws
// std::out_of_range if the layout names fewer sub-projects.
std::string SubProjectDir(const DemoLayout& layout, std::size_t i) {
    return (std::filesystem::path(layout.databasesDir) / layout.subProjects.at(i)).string();
}

// Builds the demo once for the whole suite, so every test reads the same files; each test still
// gets its own freshly opened connections.
class DemoTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so BuildDemo writes into the scratch directory only
    // once and layout_ is filled before any SetUp reads it.
    static void SetUpTestSuite() {
        dir_ = new test::ScratchDir;
        BuildDemo(dir_->Path());
        layout_ = DemoLayoutOf(dir_->Path());
    }
    // Runs after the suite's last test; nulling the pointer leaves the static in the state it had
    // before SetUpTestSuite.
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Opens the project database and the first sub-project database anew for each test, so no open
    // query or cursor carries over from a previous test.
    void SetUp() override {
        OpenDatabaseAt(project_, layout_.projectDir);
        OpenDatabaseAt(main_, SubProjectDir(layout_, 0));
    }

    static test::ScratchDir* dir_;
    static DemoLayout layout_;
    data::Database project_{"project"};
    data::Database main_{"main"};
};

// Static members need definitions outside the class; layout_ stays default-constructed until
// SetUpTestSuite assigns it.
test::ScratchDir* DemoTest::dir_ = nullptr;
DemoLayout DemoTest::layout_;

// Both sub-project databases and the project database must hold exactly their kind's tables,
// checked field by field in order.
TEST_F(DemoTest, EveryTableHasItsExactFields) {
    test::ExpectTablesAsDefined(project_, DatabaseKind::Project);
    test::ExpectTablesAsDefined(main_, DatabaseKind::SubProject);
    data::Database extras("extras");
    OpenDatabaseAt(extras, SubProjectDir(layout_, 1));
    test::ExpectTablesAsDefined(extras, DatabaseKind::SubProject);

    const auto objects = main_.TableFields("Objects.DB");
    // ASSERT rather than EXPECT, so that objects[47] is never read from a shorter list.
    ASSERT_EQ(objects.size(), 48u);
    EXPECT_EQ(objects[0].name, "Object_Index");
    EXPECT_EQ(objects[1].name, "Object_Name");
    EXPECT_EQ(objects[47].name, "Finished");
}

// Each counter equals its children's count, and every child's parent keys
// name an existing parent that belongs to the same object.
TEST_F(DemoTest, CountersAndParentKeysMatchTheRecords) {
    // One parent-child relation: the parent table, the key column both tables share, the child
    // table, and the parent's column that stores how many children it has.
    struct Link {
        const char* parent;
        const char* key;
        const char* child;
        const char* counter;
    };
    const Link links[] = {
        {"Objects", "Object_Index", "Properties", "Num_Properties"},
        {"Objects", "Object_Index", "Methods", "Num_Methods"},
        {"Objects", "Object_Index", "Events", "Num_Events"},
        {"Objects", "Object_Index", "Callbacks", "Num_Callbacks"},
        {"Properties", "Property_Index", "PropertyFlags", "Num_Flags"},
        {"Methods", "Method_Index", "MethodParameters", "Num_Parameters"},
        {"MethodParameters", "MethodParam_Index", "MethodParameterFlags", "Num_Flags"},
        {"Events", "Event_Index", "EventParameters", "Num_Parameters"},
        {"EventParameters", "EventParam_Index", "EventParameterFlags", "Num_Flags"},
        {"Callbacks", "Callback_Index", "CallbackParameters", "Num_Parameters"},
        {"CallbackParameters", "CallbackParam_Index", "CallbackParameterFlags", "Num_Flags"},
        {"Objects", "Object_Index", "Variables", "Num_Variables"},
    };
    // Each relation gets three checks: the child table is not empty, no parent's counter disagrees
    // with its real child count, and no child lacks its parent.
    for (const Link& l : links) {
        SCOPED_TRACE(std::string(l.parent) + " -> " + l.child);
        const std::string p = l.parent, k = l.key, c = l.child;
        // Without at least one child row, the two checks below would count zero mismatches and
        // pass without testing anything.
        EXPECT_GT(Count(main_, "select count(*) from " + c), 0) << "the demo should exercise every table";
        // Counts parents whose counter differs from their children; for example, a method with
        // Num_Parameters 2 but three MethodParameters rows makes the count 1 and fails the test.
        EXPECT_EQ(Count(main_, "select count(*) from " + p + " p where p." + l.counter +
                                   " <> (select count(*) from " + c + " c where c." + k + " = p." + k + ")"),
                  0);
        // Counts orphans, where a child has no parent with the same key and the same Object_Index;
        // for the Objects links both conditions compare the same column.
        EXPECT_EQ(Count(main_, "select count(*) from " + c + " c where not exists (select 1 from " + p +
                                   " p where p." + k + " = c." + k + " and p.Object_Index = c.Object_Index)"),
                  0);
    }
    // Deeper keys agree too: a method parameter flag's method is its parameter's method.
    EXPECT_EQ(Count(main_, "select count(*) from MethodParameterFlags f join MethodParameters p "
                           "on p.MethodParam_Index = f.MethodParam_Index where p.Method_Index <> f.Method_Index"),
              0);
    // For PropertyFlags the flag's object must be its property's object, the same check one level
    // down.
    EXPECT_EQ(Count(main_, "select count(*) from PropertyFlags f join Properties p "
                           "on p.Property_Index = f.Property_Index where p.Object_Index <> f.Object_Index"),
              0);
}

TEST_F(DemoTest, ContentCoversWhatTheToolWorksOn) {
    // Each of the five Object_Type values must occur at least once; the kind is bound as a
    // parameter rather than spliced into the SQL.
    for (const char* kind : {"Wrapper", "MultiWrapper", "DynamicWrapper", "Interface", "Custom"}) {
        SCOPED_TRACE(kind);
        data::Query query(&main_);
        query.AddSQL("select count(*) from Objects where Object_Type = :Kind");
        query.ParamByName("Kind").SetAsString(kind);
        query.Open();
        EXPECT_GT(query.FieldAt(0).AsInteger(), 0);
    }
    // Structure names come from the definitions' head lines.
    EXPECT_EQ(Count(main_, "select count(*) from Objects where Object_Type like '%Wrapper' and "
                           "(Structure_Defn not like 'struct ' || Structure_Name || ' {%' or Structure_Name = '')"),
              0);
    // Exactly one property takes its flags from another property; the other is found both by
    // Duplicate_Flags_Index and by its name in Duplicate_Flags, and it must own at least one flag.
    EXPECT_EQ(Count(main_, "select count(*) from Properties p join Properties d "
                           "on d.Property_Index = p.Duplicate_Flags_Index "
                           "where d.Property_Name = p.Duplicate_Flags and d.Num_Flags > 0"),
              1);
    // Exactly one method is marked not to be generated, so that path is exercised in the demo.
    EXPECT_EQ(Count(main_, "select count(*) from Methods where Do_Not_Generate = 1"), 1);
    // The "is null" clause is needed because in SQL a null Do_Not_Generate makes "<> 0" neither
    // true nor false, and such a row would escape the first condition.
    EXPECT_EQ(Count(main_, "select count(*) from Objects where Do_Not_Generate <> 0 or Do_Not_Generate is null"),
              0);
    EXPECT_GT(Count(main_, "select count(*) from Glossary where Glossary_Keywords <> ''"), 0);
    EXPECT_GT(Count(main_, "select count(*) from Examples"), 0);
}

TEST_F(DemoTest, ProjectRecordsPointAtTheDemoFolders) {
    data::Table projects(&project_, "Projects");
    projects.Open();
    // Stops the test before FieldByName reads an empty table.
    ASSERT_EQ(projects.RecordCount(), 1);
    EXPECT_EQ(projects.FieldByName("Database_Directory").AsString(), layout_.databasesDir);
    // The output folders are joined to outputDir with a forward slash and must match these strings
    // exactly.
    EXPECT_EQ(projects.FieldByName("Source_Directory").AsString(), layout_.outputDir + "/source");
    EXPECT_EQ(projects.FieldByName("HTML_Directory").AsString(), layout_.outputDir + "/html");
    EXPECT_EQ(projects.FieldByName("Help_Directory").AsString(), layout_.outputDir + "/help");
    EXPECT_NE(projects.FieldByName("Project_Alias").AsString(), "");

    data::Table subProjects(&project_, "SubProjects.DB");
    subProjects.Open();
    ASSERT_EQ(subProjects.RecordCount(), 2);
    // i and the cursor advance together, so the i-th record is compared with the i-th name in the
    // layout; record order must follow the layout's order.
    for (std::size_t i = 0; i < 2; ++i, subProjects.Next()) {
        const std::string name = subProjects.FieldByName("SubProject_Name").AsString();
        EXPECT_EQ(name, layout_.subProjects[i]);
        EXPECT_EQ(subProjects.FieldByName("SubProject_Ok_Value").AsString(), "Z_OK");
        // The tool finds a sub-project's database as Database_Directory + "\" + its name.
        data::Database db("sub");
        db.SetDirectory(layout_.databasesDir + "\\" + name);
        db.Open();
        // Each sub-project record's Num_Objects must equal the number of rows in that
        // sub-project's own Objects table.
        EXPECT_EQ(Count(db, "select count(*) from Objects"), subProjects.FieldByName("Num_Objects").AsInteger());
    }
}

// Aliases are process-wide state loaded from the demo's aliases file; Clear at the end keeps them
// from reaching later tests.
TEST_F(DemoTest, AliasesFilePointsAtTheDatabases) {
    data::Aliases::LoadFile(layout_.aliasesFile);
    EXPECT_EQ(data::Aliases::DirectoryOf(model::kProjectAlias), layout_.projectDir);
    EXPECT_EQ(data::Aliases::DirectoryOf(model::kSubProjectAlias), SubProjectDir(layout_, 0));
    // Opening by alias alone checks that the alias resolves to a directory that holds a
    // sub-project database.
    data::Database onAlias("SubProjectDatabase", model::kSubProjectAlias);
    onAlias.Open();
    EXPECT_TRUE(onAlias.HasTable("Objects.DB"));
    data::Aliases::Clear();
}

TEST_F(DemoTest, RefusesToOverwriteAndLeavesTheDataAlone) {
    // The count taken before the refused calls is the baseline the final check compares against.
    const std::int64_t before = Count(main_, "select count(*) from Objects");
    // A second build into the same root and creating either database over an existing one must
    // each throw ToolError.
    EXPECT_THROW(BuildDemo(layout_.root), ToolError);
    EXPECT_THROW(CreateDatabase(SubProjectDir(layout_, 0), DatabaseKind::SubProject), ToolError);
    EXPECT_THROW(CreateDatabase(layout_.projectDir, DatabaseKind::Project), ToolError);
    data::Database again("again");
    OpenDatabaseAt(again, SubProjectDir(layout_, 0));
    // A fresh connection reads the count again, so the comparison does not rely on state cached in
    // main_.
    EXPECT_EQ(Count(again, "select count(*) from Objects"), before);
}

// Only the second sub-project database exists beforehand, so the build must refuse before writing
// anything.
TEST(DemoBuild, RefusesBeforeWritingAnythingWhenOneDatabaseExists) {
    test::ScratchDir dir;
    const DemoLayout layout = DemoLayoutOf(dir.Path());
    CreateDatabase(SubProjectDir(layout, 1), DatabaseKind::SubProject);
    EXPECT_THROW(BuildDemo(layout.root), ToolError);
    // Neither the project database nor the aliases file may exist afterwards, which shows the
    // refusal came before any write.
    EXPECT_FALSE(std::filesystem::exists(DatabaseFileIn(layout.projectDir)));
    EXPECT_FALSE(std::filesystem::exists(layout.aliasesFile));
}

TEST(DemoBuild, ScaledDemoHasTheAskedNumberOfUniquelyNamedObjects) {
    test::ScratchDir dir;
    // The second argument asks for 14 objects in the first sub-project.
    BuildDemo(dir.Path(), 14);
    const DemoLayout layout = DemoLayoutOf(dir.Path());
    data::Database db("scaled");
    OpenDatabaseAt(db, SubProjectDir(layout, 0));
    EXPECT_EQ(Count(db, "select count(*) from Objects"), 14);
    // A distinct-name count equal to the row count means no two generated objects share a name.
    EXPECT_EQ(Count(db, "select count(distinct Object_Name) from Objects"), 14);
    // The generated objects' method and variable counters must match their rows, as in the
    // hand-built demo.
    for (const auto& [counter, table] : {std::pair{"Num_Methods", "Methods"}, std::pair{"Num_Variables", "Variables"}}) {
        EXPECT_EQ(Count(db, std::string("select count(*) from Objects o where ") + counter +
                                " <> (select count(*) from " + table + " m where m.Object_Index = o.Object_Index)"),
                  0)
            << counter;
    }
}

// DemoLayoutOf is given plain path strings here, with no scratch directory; a trailing slash is
// dropped from root and does not change the derived paths.
TEST(DemoBuild, TrailingSlashGivesTheSameLayout) {
    const DemoLayout plain = DemoLayoutOf("/tmp/demo");
    const DemoLayout slashed = DemoLayoutOf("/tmp/demo/");
    EXPECT_EQ(slashed.root, "/tmp/demo");
    EXPECT_EQ(slashed.aliasesFile, plain.aliasesFile);
}

}  // namespace
}  // namespace vt::dbtool
