// Reading an object's flag sets for the component writers.
#include "generation/flag_sets.h"

#include <algorithm>

namespace vt::generation {

Rows PropertyFlagRows(CodeRun& run, std::int64_t objectIndex, std::int64_t propertyIndex,
                      const text::StringList& conditions) {
    text::StringList where = {" and Property_Index=" + std::to_string(propertyIndex)};
    where.insert(where.end(), conditions.begin(), conditions.end());
    where.push_back(" and Do_Not_Generate=0");
    return Select(run.FlagsQuery,
                  ObjectSelection("PropertyFlags", objectIndex, where, "PropertyFlag_Name, PropertyFlag_Index"));
}

std::vector<FlagSetProperty> FlagSetProperties(CodeRun& run, std::int64_t objectIndex,
                                               const std::string& objectName) {
    const Rows rows = Select(run.PropertiesQuery,
                             ObjectSelection("Properties", objectIndex,
                                             {" and Property_Type='dword'",
                                              " and (Num_Flags>0 or Duplicate_Flags!='')",
                                              " and Do_Not_Generate=0"},
                                             "Property_Name, Property_Index"));
    std::vector<FlagSetProperty> result;
    for (const Row& row : rows) {
        const std::string shared = row.Text("Duplicate_Flags");
        const std::int64_t flagOwner = shared.empty() ? row.Int("Property_Index") : row.Int("Duplicate_Flags_Index");
        Rows flags = PropertyFlagRows(run, objectIndex, flagOwner, {" and No_IDE_Access=0"});
        const std::string name = row.Text("Property_Name");
        result.push_back({row, name, objectName + "_" + (shared.empty() ? name : shared) + "_Set", std::move(flags)});
    }
    return result;
}

std::string EnumeratorName(const CodeRun& run, const std::string& flagIndexText) {
    if (run.EnumeratorNames != nullptr) {
        const auto found = run.EnumeratorNames->find(flagIndexText);
        return found == run.EnumeratorNames->end() ? "" : found->second;
    }
    const std::size_t count = std::min(run.FlagIndexTexts.size(), run.MangledFlagNames.size());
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
