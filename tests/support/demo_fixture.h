// The demo project built in a scratch directory and opened as the generation
// window opens it: both databases through their aliases, the current Projects
// and SubProjects records, the window's queries and a CodeRun over them whose
// status lines, messages and progress steps are recorded. The year is fixed.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "veltrane-db/demo.h"
#include "generation/code_run.h"
#include "model/schema.h"
#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "support/scratch_dir.h"
#include "text/clock.h"

namespace vt::test {

class DemoProject {
public:
    static constexpr int kYear = 2024;

    DemoProject() {
        dbtool::BuildDemo(layout.root);
        data::Aliases::LoadFile(layout.aliasesFile);
        text::SetYearSource([] { return kYear; });
        ProjectDatabase.Open();
        SubProjectDatabase.Open();
        ProjectsTable.Open();
        SubProjectsTable.Open();
        BuildFlagNames();
    }
    ~DemoProject() {
        text::SetYearSource({});
        data::Aliases::Clear();
    }
    DemoProject(const DemoProject&) = delete;
    DemoProject& operator=(const DemoProject&) = delete;

    // Leaves ObjectsQuery on the object, as the code run's loop does.
    void SelectObject(const std::string& name) {
        data::Requery(ObjectsQuery, {"select * from Objects", " order by Object_Name"});
        for (ObjectsQuery.First(); !ObjectsQuery.Eof(); ObjectsQuery.Next()) {
            if (ObjectsQuery.FieldByName("Object_Name").AsString() == name) return;
        }
        throw std::runtime_error("no object " + name + " in the demo");
    }

    // The Object_Index keys of the objects of these names; a name no object has gives none.
    std::set<std::int64_t> ObjectKeys(const std::set<std::string>& names) {
        std::set<std::int64_t> keys;
        data::Query objects(&SubProjectDatabase);
        data::Requery(objects, {"select * from Objects"});
        for (objects.First(); !objects.Eof(); objects.Next()) {
            if (names.count(objects.FieldByName("Object_Name").AsString()) != 0)
                keys.insert(objects.FieldByName("Object_Index").AsInteger());
        }
        return keys;
    }

    // The run's flag-name lists: every flag by name, lower-cased, made unique with "_".
    void BuildFlagNames() {
        MangledFlagNames.clear();
        FlagIndexTexts.clear();
        data::Query flags(&SubProjectDatabase);
        data::Requery(flags, {"select * from PropertyFlags", " order by PropertyFlag_Name, PropertyFlag_Index"});
        for (flags.First(); !flags.Eof(); flags.Next()) {
            std::string name = flags.FieldByName("PropertyFlag_Name").AsString();
            for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            while (!text::IsNewEntry(MangledFlagNames, name)) name += "_";
            MangledFlagNames.push_back(name);
            FlagIndexTexts.push_back(flags.FieldByName("PropertyFlag_Index").AsString());
        }
    }

    // Changes the demo's records for a test: values bound to the "?" marks in order.
    void Exec(const std::string& sql, const std::vector<data::Value>& params = {}) {
        SubProjectDatabase.ExecSQL(sql, params);
    }
    void ExecProject(const std::string& sql, const std::vector<data::Value>& params = {}) {
        ProjectDatabase.ExecSQL(sql, params);
        ProjectsTable.Refresh();
        SubProjectsTable.Refresh();
    }

    // Declarations as pre-generation leaves them, written by SQL so that the
    // writers' tests see every declaration field filled.
    void FillDeclarations() {
        Exec("update Properties set "
             "Property_Definition='__property '||Property_Type||' '||Property_Name||' = { read=FGet'||Property_Name"
             "||', write=FSet'||Property_Name||', '||Property_Default_Value||' };', "
             "FGet_Defn=Property_Type||' __fastcall FGet'||Property_Name||'();', "
             "FSet_Defn='void __fastcall FSet'||Property_Name||'( '||Property_Type||' p'||Property_Name||' );'");
        Exec("update Methods set H_Definition=Method_Return_Type||' __fastcall '||Method_Name||'();' "
             "where H_Definition=''");
        for (const std::string member : {"Event", "Callback"}) {
            Exec("update " + member + "s set H_Definition='__property '||" + member + "_Type||' '||" + member +
                 "_Name||' = { read=F'||" + member + "_Name||', write=F'||" + member + "_Name||' };'");
        }
        Exec("update Objects set Constructor_Defn='__fastcall '||Object_Name||'(TComponent* Owner);', "
             "Destructor_Defn='__fastcall ~'||Object_Name||'();'");
    }

    // The Linux path of a file under Source_Directory ("ZLib/Source/TZStream.H").
    std::string SourcePath(const std::string& relative) const { return layout.outputDir + "/source/" + relative; }

    ScratchDir scratch;
    dbtool::DemoLayout layout = dbtool::DemoLayoutOf(scratch.Path("demo"));
    data::Database ProjectDatabase{"ProjectDatabase", model::kProjectAlias};
    data::Database SubProjectDatabase{"SubProjectDatabase", model::kSubProjectAlias};
    data::Table ProjectsTable{&ProjectDatabase, "Projects"};
    data::Table SubProjectsTable{&ProjectDatabase, "SubProjects"};
    data::Query ObjectsQuery{&SubProjectDatabase};
    data::Query PropertiesQuery{&SubProjectDatabase};
    data::Query FlagsQuery{&SubProjectDatabase};
    data::Query MethodsQuery{&SubProjectDatabase};
    data::Query ParamsQuery{&SubProjectDatabase};
    data::Query EventsQuery{&SubProjectDatabase};
    data::Query CallbacksQuery{&SubProjectDatabase};
    data::Query VariablesQuery{&SubProjectDatabase};
    text::StringList MangledFlagNames, FlagIndexTexts;
    text::StringList Status, Messages, Progress;  // what the run reported, in order

    generation::CodeRun run{{ProjectsTable, SubProjectsTable, ObjectsQuery, PropertiesQuery, FlagsQuery,
                             MethodsQuery, ParamsQuery, EventsQuery, CallbacksQuery},
                            VariablesQuery,
                            MangledFlagNames, FlagIndexTexts,
                            [this](const std::string& line) { Status.push_back(line); },
                            [this](const std::string& line) { Messages.push_back(line); },
                            [this](const std::string& line) { Progress.push_back(line); }};
};

// Compares bytes with tests/fixtures/<name>; with VELTRANE_UPDATE_GOLDEN=1 in
// the environment the file is rewritten instead.
inline void ExpectGolden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(VT_FIXTURES_DIR) + "/" + name;
    if (const char* update = std::getenv("VELTRANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with VELTRANE_UPDATE_GOLDEN=1)";
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "differs from " << path;
}

}  // namespace vt::test
