// The table definitions: literal spot checks of names, kinds, order and keys,
// and that every definition creates a table that reads back field for field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/schema.h"
#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "veltrane-db/create.h"
#include "model/tables_as_defined.h"
#include "support/scratch_dir.h"

namespace vt::model {
namespace {

using data::FieldKind;

// Copies the field names of a definition in their defined order, for comparison with vectors of
// literals.
std::vector<std::string> NamesOf(const TableDef& table) {
    std::vector<std::string> names;
    for (const auto& field : table.fields) names.push_back(field.name);
    return names;
}

// The 17 definitions must split into 2 project tables and 15 sub-project tables, and the set makes
// sure no two of them share a name.
TEST(Schema, SeventeenTablesSplitTwoAndFifteen) {
    EXPECT_EQ(AllTables().size(), 17u);
    EXPECT_EQ(TablesOf(DatabaseKind::Project).size(), 2u);
    EXPECT_EQ(TablesOf(DatabaseKind::SubProject).size(), 15u);
    std::set<std::string> names;
    for (const auto& table : AllTables()) names.insert(table.name);
    EXPECT_EQ(names.size(), 17u);
    // FindTable returns nullptr for a name it does not know.
    EXPECT_EQ(FindTable("objects"), nullptr);  // exact names only
    EXPECT_EQ(FindTable("Nonesuch"), nullptr);
}

TEST(Schema, FieldCountsAndFixedOrders) {
    // A spot check: the table's total field count, the names its field list must begin with, and
    // its last field's name.
    struct Case {
        const char* table;
        std::size_t count;
        std::vector<std::string> first;
        std::string last;
    };
    const Case cases[] = {
        {"Projects", 24, {"Project_Name", "Project_Version", "Project_ETA"}, "Do_Not_Generate"},
        {"SubProjects", 21, {"SubProject_Name", "SubProject_Version"}, "Do_Not_Generate"},
        {"Objects", 48, {"Object_Index", "Object_Name", "Object_Ancestor", "Object_Description"}, "Finished"},
        {"Properties", 36, {"Property_Index", "Object_Index", "Property_Name", "Property_Mode"},
         "Linked_Array_Index"},
        {"MethodParameters", 20, {"MethodParam_Index", "Object_Index", "Method_Index", "MethodParam_Name"},
         "Do_Not_Generate"},
        {"Methods", 21, {"Method_Index", "Object_Index", "Method_Name", "Method_Return_Type"}, "Do_Not_Generate"},
        {"Events", 16, {"Event_Index", "Object_Index", "Event_Name", "Event_Type"}, "Do_Not_Generate"},
        {"CallbackParameterFlags", 7,
         {"CallbackParamFlag_Index", "Object_Index", "Callback_Index", "CallbackParam_Index",
          "CallbackParamFlag_Name", "CallbackParamFlag_Desc"},
         "Do_Not_Generate"},
        {"Variables", 6, {"Variable_Index", "Object_Index", "Variable_Name"}, "Do_Not_Generate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const TableDef* table = FindTable(c.table);
        // ASSERT stops this table's checks before a null definition is dereferenced.
        ASSERT_NE(table, nullptr);
        const auto names = NamesOf(*table);
        EXPECT_EQ(names.size(), c.count);
        // Compares only the leading slice as long as c.first; for Objects that is the first four
        // of its 48 names.
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + c.first.size()), c.first);
        EXPECT_EQ(names.back(), c.last);
    }
    // Positions people refer to in the Objects table.
    const auto objects = NamesOf(*FindTable("Objects"));
    // Positions are zero-based, so objects[33] is the 34th field.
    EXPECT_EQ(objects[33], "Num_Properties");
    EXPECT_EQ(objects[38], "Structure_Defn");
    EXPECT_EQ(objects[45], "Do_Not_Generate");
    const auto properties = NamesOf(*FindTable("Properties"));
    EXPECT_EQ(properties[17], "Duplicate_Flags_Index");
    EXPECT_EQ(properties[30], "Do_Not_Generate");
}

TEST(Schema, KeysAndKinds) {
    // Invariants checked for every definition: unique field names, key placement, a
    // Do_Not_Generate field, and a text name field.
    for (const auto& table : AllTables()) {
        SCOPED_TRACE(table.name);
        int keys = 0;
        std::set<std::string> names;
        for (const auto& field : table.fields) {
            // The bool adds 1 for each field of kind Key.
            keys += field.kind == FieldKind::Key;
            EXPECT_TRUE(names.insert(field.name).second) << "duplicate " << field.name;
        }
        // A table with a key has exactly one Key field, and a table without one has none.
        EXPECT_EQ(keys, table.key.empty() ? 0 : 1);
        if (!table.key.empty()) {
            // The key field must come first in the field list.
            EXPECT_EQ(table.fields.front().name, table.key);
        }
        EXPECT_TRUE(names.count("Do_Not_Generate"));
        // A record is told apart by its key, or by key fields of its own.
        EXPECT_NE(table.key.empty(), table.recordKey.empty());
        // Every recordKey entry must name one of the table's own fields.
        for (const auto& field : table.recordKey) EXPECT_TRUE(names.count(field)) << field;
        // Messages name a record by its first text field.
        const auto named = std::find_if(table.fields.begin(), table.fields.end(),
                                        [](const auto& field) { return field.kind == FieldKind::Text; });
        // ASSERT, since the name check below dereferences the found field.
        ASSERT_NE(named, table.fields.end());
        // Glossary is the one allowed exception; its first text field is Glossary_Reference.
        EXPECT_TRUE(named->name.ends_with("_Name") || named->name == "Glossary_Reference") << named->name;
    }
    // The three keyless tables are told apart by their recordKey fields, and Variables needs two
    // of them.
    EXPECT_EQ(FindTable("Projects")->recordKey, std::vector<std::string>{"Project_Name"});
    EXPECT_EQ(FindTable("SubProjects")->recordKey, std::vector<std::string>{"SubProject_Name"});
    EXPECT_EQ(FindTable("Variables")->recordKey, (std::vector<std::string>{"Object_Index", "Variable_Index"}));
    EXPECT_EQ(FindTable("Objects")->key, "Object_Index");
    EXPECT_EQ(FindTable("MethodParameterFlags")->key, "MethodParamFlag_Index");
    EXPECT_EQ(FindTable("Projects")->key, "");
    EXPECT_EQ(FindTable("SubProjects")->key, "");
    EXPECT_EQ(FindTable("Variables")->key, "");
    // Without a key, Variables begins with a plain Integer field instead of a Key field.
    EXPECT_EQ(FindTable("Variables")->fields[0].kind, FieldKind::Integer);

    // Looks up a field's kind by name; a missing field is a non-fatal failure, and Text is
    // returned only so the lambda still yields a value.
    const auto kindOf = [](const char* table, const std::string& field) {
        for (const auto& f : FindTable(table)->fields) {
            if (f.name == field) return f.kind;
        }
        ADD_FAILURE() << table << "." << field << " missing";
        return FieldKind::Text;
    };
    // Spot checks separate long text (Memo) from short text, integers and logical fields.
    EXPECT_EQ(kindOf("Objects", "Structure_Defn"), FieldKind::Memo);
    EXPECT_EQ(kindOf("Objects", "Structure_Name"), FieldKind::Text);
    EXPECT_EQ(kindOf("Objects", "Times_Generated"), FieldKind::Integer);
    EXPECT_EQ(kindOf("SubProjects", "SubProject_Ok_Value"), FieldKind::Memo);
    EXPECT_EQ(kindOf("Properties", "Linked_Object_Array"), FieldKind::Logical);
    EXPECT_EQ(kindOf("PropertyFlags", "No_IDE_Access"), FieldKind::Logical);
}

// Each definition, created and read back through the storage layer, gives the
// same fields with the same kinds in the same order.
TEST(Schema, CreatedTablesReadBackAsDefined) {
    // One scratch directory holds both databases, the project one under "p" and the sub-project
    // one under "s".
    test::ScratchDir dir;
    for (DatabaseKind kind : {DatabaseKind::Project, DatabaseKind::SubProject}) {
        const std::string path = dir.Path(kind == DatabaseKind::Project ? "p" : "s");
        // Each kind is created through the tool, reopened and compared against its definitions.
        dbtool::CreateDatabase(path, kind);
        data::Database db("test");
        dbtool::OpenDatabaseAt(db, path);
        test::ExpectTablesAsDefined(db, kind);
    }
}

// The child tables are selected by their owners' keys; each has one index on
// them, outermost first, which the engine uses for such a selection.
TEST(Schema, ChildTablesAreIndexedOnTheirParentKeys) {
    // Tables with no owner, such as Objects, Glossary and SubProjects, have no parent keys; the
    // rest list their owners' keys from the outermost inward.
    const std::pair<const char*, std::vector<std::string>> expected[] = {
        {"Objects", {}},
        {"Properties", {"Object_Index"}},
        {"PropertyFlags", {"Object_Index", "Property_Index"}},
        {"MethodParameters", {"Object_Index", "Method_Index"}},
        {"MethodParameterFlags", {"Object_Index", "Method_Index", "MethodParam_Index"}},
        {"EventParameterFlags", {"Object_Index", "Event_Index", "EventParam_Index"}},
        {"Callbacks", {"Object_Index"}},
        {"Variables", {"Object_Index"}},
        {"Glossary", {}},
        {"SubProjects", {}},
    };
    for (const auto& [table, keys] : expected) EXPECT_EQ(FindTable(table)->parentKeys, keys) << table;
    // Glossary has no parent keys and gets no index statements at all.
    EXPECT_EQ(CreateIndexesSQL(*FindTable("Glossary")), std::vector<std::string>{});
    // The parents index is named after its table with a _Parents suffix, and its columns follow
    // the parentKeys order.
    EXPECT_EQ(CreateIndexesSQL(*FindTable("PropertyFlags")),
              std::vector<std::string>{
                  "create index PropertyFlags_Parents on PropertyFlags (Object_Index, Property_Index)"});
    // Objects has no parent keys, yet its first statement indexes Object_Name, so the statements
    // are not limited to parent-key indexes.
    EXPECT_EQ(CreateIndexesSQL(*FindTable("Objects")).front(),
              "create index Objects_Name on Objects (Object_Name)");

    test::ScratchDir dir;
    dbtool::CreateDatabase(dir.Path("s"), DatabaseKind::SubProject);
    data::Database db("test");
    dbtool::OpenDatabaseAt(db, dir.Path("s"));
    // The engine's query plan shows which index a selection on both parent keys would use; its
    // detail text must name the MethodParameters_Parents index.
    data::Query plan(&db);
    plan.SQL = {"explain query plan select * from MethodParameters where Object_Index=1 and Method_Index=2"};
    plan.Open();
    EXPECT_NE(plan.FieldByName("detail").AsString().find("MethodParameters_Parents"), std::string::npos);
}

}  // namespace
}  // namespace vt::model
