// The long tails of VELTRANE_BENCH_TAIL_MEMBERS, written into a built demo's
// sub-project database as the object editor stores a definition: one
// declaration per line, nothing after its ";". The members are named as
// reserved ones, which Verify Properties leaves out, so that pre-generation
// asks for no property of their own and times the tail's reading alone.
#include "long_tail.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "veltrane-db/create.h"
#include "veltrane-db/demo_helpers.h"
#include "veltrane-db/subproject_builder.h"

namespace vt::bench {
namespace {

std::string LongDefinition(const std::string& structureName, int members) {
    std::string definition = "struct " + structureName + " {\nDWORD dwSize;\n";
    for (int i = 1; i <= members; ++i) {
        const std::string n = std::to_string(i);
        definition += "/* field " + n + " */ DWORD dwReserved" + n + ";\n";
    }
    return definition + "char szTag[0];\n};";
}

}  // namespace

void GiveDynamicWrappersLongTails(const std::string& directory, int members) {
    data::Database db("veltrane-bench-tails");
    dbtool::OpenDatabaseAt(db, directory);
    std::vector<std::pair<std::int64_t, std::string>> wrappers;  // key and structure name
    data::Query objects(&db);
    objects.AddSQL("select Object_Index, Structure_Name from Objects where Object_Type='DynamicWrapper' "
                   "order by Object_Index");
    objects.Open();
    for (objects.First(); !objects.Eof(); objects.Next()) {
        wrappers.emplace_back(objects.FieldByName("Object_Index").AsInteger(),
                              objects.FieldByName("Structure_Name").AsString());
    }
    objects.Close();

    data::Transaction transaction(db);
    dbtool::SubProjectBuilder builder(db);
    for (const auto& [key, structureName] : wrappers) {
        db.ExecSQL("update Objects set Structure_Defn=? where Object_Index=?",
                   {data::Value(LongDefinition(structureName, members)), data::Value(key)});
        builder.AddProperty({key}, dbtool::demo::MemberProperty("Tag", "AnsiString", "szTag[0]", "CHAR",
                                                                "f" + structureName + "->szTag",
                                                                "The text that follows the record."));
    }
    transaction.Commit();
}

}  // namespace vt::bench
