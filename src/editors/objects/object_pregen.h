// Object pre-generation's working parts, shared by the object editor's
// pre-generation files: the standard members of each object kind as
// descriptions, the one routine that looks them up, inserts and rewrites them,
// and the constructor and destructor texts of an object.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/dataset.h"

class TObjectsForm;

namespace vt::editors::pregen {

// Field name and value pairs, written in order into a record in edit state.
using FieldValues = std::vector<std::pair<std::string, data::Value>>;
void WriteFields(data::DataSet& record, const FieldValues& values);

// Joins code lines with LF, with or without one after the last line.
std::string JoinLines(const std::vector<std::string>& lines, bool lineFeedAfterLast = true);

// The values of the current object and project that the standard texts splice in.
struct ObjectFacts {
    std::int64_t index = 0;
    std::string name;           // Object_Name
    std::string structureName;  // Structure_Name
    std::string structureDefn;  // Structure_Defn
    std::string interfaceType;  // Interface_Type
    std::string createDefn, createCode, destroyDefn, destroyCode;
    std::string okValue;       // SubProject_Ok_Value of the current sub-project
    std::string projectAlias;  // Project_Alias of the project
};

enum class MemberTable { Properties, Methods, Events };

// One standard member of an object kind: how it is found, what an insertion
// writes, when and how it is rewritten, and how its notices read.
struct StandardMember {
    MemberTable table;
    std::string name;   // as stored: "ErrorValue", "Clear"
    std::string scope;  // "ALL", "WRAPPER", "MULTIWRAPPER", ...
    FieldValues insertAlso = {};
    // Whether the one record found is rewritten; unset means always. A new
    // record is asked before it is written, holding what insertAlso set.
    std::function<bool(data::DataSet& record)> rewriteWhen = {};
    // The standard fields, built when they are written (they may read other records).
    std::function<FieldValues()> fields = {};
    // Runs after the rewritten record has been posted.
    std::function<void(data::DataSet& record)> afterRewrite = {};
    // The word of the duplicate notice when it is not the table's own ("__property").
    std::string duplicateWord = {};
};

// The live queries on standard members, one per member table: each keeps its
// fields from one member and object to the next, where one query for all
// tables would make them anew at every member.
class MemberQueries {
public:
    explicit MemberQueries(data::Database* database);
    data::Query& Of(MemberTable table);

private:
    data::Query properties_, methods_, events_;
};

// A rewrite condition that never holds: the member keeps what its insertion wrote.
bool NeverRewrite(data::DataSet& record);

// Handles standard members one at a time on the object editor's member queries.
class StandardMemberWriter {
public:
    StandardMemberWriter(MemberQueries& queries, data::Query& secondQuery, data::DataSet& object, ObjectFacts facts)
        : queries_(queries), second_(secondQuery), object_(object), facts_(std::move(facts)) {}

    const ObjectFacts& Facts() const { return facts_; }
    // The second scratch query, free while a member is being handled.
    data::Query& SecondQuery() const { return second_; }

    // Looks the member up by the object's key and its name; when there is none,
    // inserts it with a notice, already rewritten, and raises the object's
    // counter, posting the object record in the member's transaction;
    // rewrites it when exactly one record exists; reports duplicates and
    // leaves them.
    void Handle(const StandardMember& member);
    // Rewrites the member when exactly one record exists; inserts nothing and
    // tells nothing.
    void Rewrite(const StandardMember& member);

private:
    // Opens the member's table query on the object's records of the member.
    data::Query& OpenMember(const StandardMember& member);
    // Rewrites the record the query stands on when the member allows it.
    void RewriteCurrent(const StandardMember& member, data::Query& query);
    // Inserts the member, with its standard fields when it is to be rewritten,
    // and raises the object's counter (the record is posted and edited again).
    void Insert(const StandardMember& member, data::Query& query);

    MemberQueries& queries_;
    data::Query& second_;
    data::DataSet& object_;
    ObjectFacts facts_;
};

// The standard members of each object kind, handled in their order.
void HandleCommonMembers(StandardMemberWriter& writer);
void HandleWrapperMembers(StandardMemberWriter& writer);
void HandleMultiWrapperMembers(StandardMemberWriter& writer);
void HandleDynamicWrapperMembers(StandardMemberWriter& writer);
void HandleInterfaceMembers(StandardMemberWriter& writer);

// A Wrapper's Clear() body built again from its properties' constructor lines,
// for the second pass, after the property pass has written them.
void RewriteWrapperClear(StandardMemberWriter& writer);

// The texts of the standard records' fields, in the order their tables list them.
struct PropertyTexts {
    std::optional<std::string> mode = {};  // Property_Mode, written only when given
    std::string type = {};
    std::string description = {};
    std::string definition = {};
    std::string access = "read/write";
    std::string defaultValue = {};
    std::string variableName = {};
    std::string variableType = {};
    std::string memberMode = {};
    std::string fsetDefn = {};
    std::string fsetCode = {};
    std::string fgetDefn = {};
    std::string fgetCode = {};
    std::string constructorCode = {};
    std::string destructorCode = {};
};
FieldValues PropertyFields(const PropertyTexts& texts);

struct MethodTexts {
    std::optional<std::string> mode = {};  // Method_Mode, written only when given
    std::string returnType = {};
    std::string description = {};
    std::string originalDefn = {};
    std::string hDefinition = {};
    std::string cppCode = {};
};
FieldValues MethodFields(const MethodTexts& texts);

struct EventTexts {
    std::string type = {};
    std::string description = {};
};
FieldValues EventFields(const EventTexts& texts);

// The property texts of a dword Size kept in "fSize" (Wrapper and MultiWrapper).
PropertyTexts SizePropertyTexts(const ObjectFacts& facts, const std::string& description,
                                const std::string& memberMode);

// The description that a Wrapper's and a MultiWrapper's Clear() share.
std::string ClearDescription(const ObjectFacts& facts);

// The facts of the object record (in edit state) and the current project.
ObjectFacts ReadObjectFacts(data::DataSet& object);

// Builds the constructor and destructor texts of the object afresh and writes
// each pair whose stored code is equal or which the user agrees to replace.
// An Interface's property lines are read through `query`.
void RebuildConstructorAndDestructor(data::DataSet& object, data::Query& query, const ObjectFacts& facts);

// The checks that end every object pre-generation: structure members, the
// see-also list and the description; each may tick the abort option.
void RunClosingChecks(TObjectsForm& form);

}  // namespace vt::editors::pregen
