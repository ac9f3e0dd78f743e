// Reading an object's flag sets for the component writers.
#include "generation/flag_sets.h"

#include <algorithm>

namespace vt::generation {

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
        Rows flags = Select(run.FlagsQuery,
                            ObjectSelection("PropertyFlags", objectIndex,
                                            {" and Property_Index=" + std::to_string(flagOwner),
                                             " and No_IDE_Access=0", " and Do_Not_Generate=0"},
                                            "PropertyFlag_Name, PropertyFlag_Index"));
        const std::string name = row.Text("Property_Name");
        result.push_back({row, name, objectName + "_" + (shared.empty() ? name : shared) + "_Set", std::move(flags)});
    }
    return result;
}

std::string EnumeratorName(const CodeRun& run, const std::string& flagIndexText) {
    const std::size_t count = std::min(run.FlagIndexTexts.size(), run.MangledFlagNames.size());
    for (std::size_t i = count; i-- > 0;) {
        if (run.FlagIndexTexts[i] == flagIndexText) return run.MangledFlagNames[i];
    }
    return "";
}

}  // namespace vt::generation
