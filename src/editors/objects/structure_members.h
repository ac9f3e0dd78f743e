// The members of a wrapper object's structure, read from its normalised
// definition, and the property records derived from them: Auto-Insert
// Properties, Verify Properties and the Get/Set translation share these.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/dataset.h"

namespace vt::editors::objects {

struct StructureMember {
    std::string type;
    std::string name;          // as declared, an array dimension included
    std::string propertyName;  // the name without its lower-case prefix
};

// Which reserved members a scan leaves out. Verify skips every name that
// begins with "dwreserved"; Auto-Insert only "dwreserved" and one digit.
enum class ReservedRule { AutoInsert, Verify };

// The members declared on the lines after the head line, skipping braces,
// empty lines, unions and reserved members.
std::vector<StructureMember> ScanStructureMembers(const std::string& structureDefn, ReservedRule rule);

// "Wrapper", "MultiWrapper" or "DynamicWrapper".
bool IsWrapperKind(const std::string& objectType);

// How a wrapper object's code reaches the member: "fS.m", "fS[pArrayIndex].m"
// or "fS->m", the member name without its array dimension.
std::string MemberReference(const std::string& objectType, const std::string& structureName,
                            const std::string& memberName);

// The names and bound members of an object's properties, read once, so that
// a scan over the structure counts each member's properties without a query.
class MemberProperties {
public:
    MemberProperties(data::Query& query, std::int64_t objectIndex);
    // The object's properties named after the member or bound to it.
    int Count(const StructureMember& member) const;
    // Takes in a property inserted for the member (its name and member name).
    void NoteInserted(const StructureMember& member);

private:
    std::unordered_map<std::string, int> byName_;        // Property_Name
    std::unordered_map<std::string, int> byMember_;      // Member_Name
    std::map<std::pair<std::string, std::string>, int> byBoth_;
};

// The columns of Properties that Verify Properties' verdict depends on.
extern const std::vector<std::string> kVerifiedPropertyColumns;

// Appends one record with the given fields, every value bound.
using FieldValues = std::vector<std::pair<std::string, data::Value>>;
void InsertRecord(data::Query& query, const std::string& table, const FieldValues& fields);

}  // namespace vt::editors::objects
