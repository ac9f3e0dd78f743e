// Reading an object's flag sets for the component writers.
#include "generation/flag_sets.h"

#include <algorithm>

namespace vt::generation {

Rows PropertyFlagRows(CodeRun& run, std::int64_t objectIndex, std::int64_t propertyIndex) {
    // Returns the flags of one property of one object, with Do_Not_Generate rows left out, in name
    // then index order, read through the run's FlagsQuery.
    return Select(run.FlagsQuery, ObjectSelection("PropertyFlags", objectIndex,
                                                  {" and Property_Index=" + std::to_string(propertyIndex),
                                                   " and Do_Not_Generate=0"},
                                                  "PropertyFlag_Name, PropertyFlag_Index"));
}

namespace {

// The flags that "No_IDE_Access=0" selects.
Rows WithIdeAccess(const Rows& flags) {
    Rows visible;
    for (const Row& flag : flags) {
        const data::Value& noAccess = flag.At("No_IDE_Access");
        // A null or non-integer No_IDE_Access drops the flag, just as the SQL test No_IDE_Access=0
        // would.
        if (noAccess.IsInteger() && noAccess.AsInteger() == 0) visible.push_back(flag);
    }
    return visible;
}

}  // namespace

std::vector<FlagSetProperty> FlagSetProperties(const ObjectMembers& members, const std::string& objectName) {
    std::vector<FlagSetProperty> result;
    for (const Row& row : members.flagSetRecords) {
        const std::string shared = row.Text("Duplicate_Flags");
        // A property with Duplicate_Flags takes the flags of the property at Duplicate_Flags_Index
        // and names its set after that text. Example: object TFoo, property Style and
        // Duplicate_Flags Align give TFoo_Align_Set; without Duplicate_Flags the name is
        // TFoo_Style_Set.
        const std::int64_t flagOwner = shared.empty() ? row.Int("Property_Index") : row.Int("Duplicate_Flags_Index");
        const std::string name = row.Text("Property_Name");
        result.push_back({row, name, objectName + "_" + (shared.empty() ? name : shared) + "_Set",
                          WithIdeAccess(members.propertyFlags.Of(flagOwner))});
    }
    return result;
}

std::string EnumeratorName(const CodeRun& run, const std::string& flagIndexText) {
    if (run.EnumeratorNames != nullptr) {
        const auto found = run.EnumeratorNames->find(flagIndexText);
        return found == run.EnumeratorNames->end() ? "" : found->second;
    }
    // Lists of unequal length are compared only over the shorter one.
    const std::size_t count = std::min(run.FlagIndexTexts.size(), run.MangledFlagNames.size());
    // Both paths agree when an index text repeats: the map keeps the last entry, and this search
    // runs from the end. An unknown text gives an empty name.
    for (std::size_t i = count; i-- > 0;) {
        if (run.FlagIndexTexts[i] == flagIndexText) return run.MangledFlagNames[i];
    }
    return "";
}

std::unordered_map<std::string, std::string> EnumeratorNameIndex(const text::StringList& mangledFlagNames,
                                                                 const text::StringList& flagIndexTexts) {
    std::unordered_map<std::string, std::string> index;
    const std::size_t count = std::min(flagIndexTexts.size(), mangledFlagNames.size());
    for (std::size_t i = 0; i < count; ++i) index[flagIndexTexts[i]] = mangledFlagNames[i];  // the last one stays
    return index;
}

}  // namespace vt::generation
