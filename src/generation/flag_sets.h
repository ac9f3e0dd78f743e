// The flag sets of an object as both component writers see them: its dword
// properties with flags of their own or shared from another property, the
// visible generated flags of each, and the run's enumerator name of a flag.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "generation/code_run.h"
#include "generation/header_rows.h"
#include "generation/object_members.h"

namespace vt::generation {

struct FlagSetProperty {
    Row record;            // the Properties row
    std::string name;      // Property_Name
    std::string setType;   // <Object_Name>_<Duplicate_Flags or Property_Name>_Set
    Rows visibleFlags;     // generated flags with IDE access, by name; a shared set's
                           // are those of the property it names, within the object
};

// The generated flags of one property, by name, read through the run's FlagsQuery.
Rows PropertyFlagRows(CodeRun& run, std::int64_t objectIndex, std::int64_t propertyIndex);

// The object's generated dword properties with flags or Duplicate_Flags, by name.
std::vector<FlagSetProperty> FlagSetProperties(const ObjectMembers& members, const std::string& objectName);

// The enumerator of the flag whose PropertyFlag_Index reads `flagIndexText`:
// the MangledFlagNames entry beside the last equal FlagIndexTexts entry; "" when none.
std::string EnumeratorName(const CodeRun& run, const std::string& flagIndexText);
// The same answers for every entry of the lists at once.
std::unordered_map<std::string, std::string> EnumeratorNameIndex(const text::StringList& mangledFlagNames,
                                                                 const text::StringList& flagIndexTexts);

}  // namespace vt::generation
