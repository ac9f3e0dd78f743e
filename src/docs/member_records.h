// The member, parameter and flag records as the help and HTML writers show
// them. Each table is read with one selection per object (per run for the
// lists of names), of the fields shown only, instead of one selection per
// member or parameter; the rows are grouped in memory by the record they
// belong to and keep the order the selection gave them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "docs/object_link_index.h"
#include "generation/record_groups.h"
#include "generation/run_records.h"
#include "platform/data/dataset.h"

namespace vt::docs {

// The fields of Objects the help and HTML object walks select: what the
// object files and pages show of the object on the walk's current row.
inline constexpr const char* kObjectPageFields =
    "Object_Index, Object_Name, Object_Ancestor, Object_Description, See_Also, Num_Properties, Num_Methods, "
    "Num_Events, Num_Callbacks, Do_Not_Generate";

// A property, method, event or callback record.
struct MemberRecord {
    std::int64_t index = 0;  // the member's key
    std::string name;
    std::string location;  // "__published:", "public:", "protected:", "private:" ...
    std::string description;
    std::string seeAlso;
    std::string definition;          // Property_Definition, or the routine's H_Definition
    std::string originalDefinition;  // Original_Function_Defn of a routine
    std::int64_t parameters = 0;     // Num_Parameters of a routine
    std::int64_t flags = 0;          // Num_Flags of a property
    std::string duplicateFlags;      // the property whose flags this property shows
    std::int64_t duplicateFlagsIndex = 0;

    // Whether the member has a topic and a page of its own: it is published,
    // public or protected.
    bool Documented() const {
        return location == "__published:" || location == "public:" || location == "protected:";
    }
    // The property whose flags a property shows: its own or its duplicate's.
    std::int64_t FlagsOwner() const { return duplicateFlags.empty() ? index : duplicateFlagsIndex; }
};

struct ParameterRecord {
    std::int64_t index = 0;  // the parameter's key
    std::string name;
    std::string description;
};

struct FlagRecord {
    std::string name;
    std::string description;
    bool offeredInInspector = false;  // No_IDE_Access=0; read for property flags only
};

using generation::RecordGroups;

// Runs the selection through `query`, hands each row to `read` and closes it.
template <class Read>
void ForEachRow(data::Query& query, const std::vector<std::string>& sql, Read read) {
    data::Requery(query, sql);
    for (query.First(); !query.Eof(); query.Next()) read(query);
    query.Close();
}

// The key in a row's column that names the record the row belongs to; none
// when the column holds no integer, as a selection by that key would not have
// found the row.
std::optional<std::int64_t> OwnerKey(data::Query& row, int column);

// Parameters by their routine's key.
using ParameterGroups = RecordGroups<std::int64_t, ParameterRecord>;
// Property flags by their property's key.
using PropertyFlagGroups = RecordGroups<std::int64_t, FlagRecord>;
// Parameter flags by their routine's and parameter's keys.
using ParameterFlagGroups = RecordGroups<std::pair<std::int64_t, std::int64_t>, FlagRecord>;

// Each reader runs one selection through `query` and leaves it closed. Only
// records not marked Do_Not_Generate are read; `order` is the order of the
// records within their group ("Property_Name, Property_Index").

// The object's members of one kind that are not private.
std::vector<MemberRecord> ReadListedMembers(data::Query& query, MemberKind kind, std::int64_t objectIndex,
                                            const std::string& order);

// The object's members of every kind that are not private, by kind, each
// kind read through its query of the run.
using ListedMembers = std::array<std::vector<MemberRecord>, kMemberKinds>;
enum class MemberOrder { Name, NameThenKey };
ListedMembers ReadListedMembers(const generation::RunRecords& run, std::int64_t objectIndex, MemberOrder order);
// The parameters of the object's routines of one kind; method parameters
// with a fixed value (Must_Be) are left out.
ParameterGroups ReadParameters(data::Query& query, MemberKind kind, std::int64_t objectIndex,
                               const std::string& order);
ParameterFlagGroups ReadParameterFlags(data::Query& query, MemberKind kind, std::int64_t objectIndex,
                                       const std::string& order);
PropertyFlagGroups ReadPropertyFlags(data::Query& query, std::int64_t objectIndex, const std::string& order);

// The names of every object's members of one kind that are not marked
// Do_Not_Generate and meet `condition` (" and ..." or ""), by object key,
// each object's in `order`.
RecordGroups<std::int64_t, std::string> ReadMemberNamesByObject(data::Query& query, MemberKind kind,
                                                                const std::string& condition,
                                                                const std::string& order);

// The field names of a kind's tables.
struct MemberTableNames {
    std::string table;        // "Methods"
    std::string prefix;       // "Method": Method_Index, Method_Name, ...
    std::string paramPrefix;  // "MethodParam": MethodParameters, MethodParam_Index, MethodParamFlag_Name, ...
};
const MemberTableNames& TableNamesOf(MemberKind kind);

}  // namespace vt::docs
