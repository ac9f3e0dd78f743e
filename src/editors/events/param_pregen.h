// Steps shared by event and callback parameter pre-generation: the standard
// descriptions of the standard closure types' parameters, and the checks of
// the member's parameter counter and of the parameter's description.
#pragma once

#include <string>
#include <vector>

#include "editors/common/pregen_checks.h"
#include "platform/data/dataset.h"

namespace vt::editors {

// A parameter whose member type (empty: any), type and name all equal these
// gets `text` as its description.
struct StandardParamDescription {
    const char* memberType;
    const char* paramType;
    const char* paramName;
    const char* text;
};

// Writes the description of the first row matching the parameter record (in
// edit); the rows of the message and error types' parameters, the same for
// events and callbacks, are tried after `rows`.
void ApplyStandardDescription(data::DataSet& param, const std::string& paramPrefix, const std::string& memberType,
                              const std::vector<StandardParamDescription>& rows);

// The checks after the record is posted: the member's Num_Parameters against
// the parameters `list` shows, then the "..." check of the description of the
// parameter (`paramTable` at its current record), named by the current
// object, member ("Event": Event_Name) and parameter.
void CheckParamRecord(const std::string& member, data::DataSet& memberTable, data::DataSet& paramTable,
                      RecordList& list, const CountTexts& count, const std::function<void()>& editDescription);

// The "..." check of a flag's description (`flag` at its current record),
// named by the current object, member ("Event": Event_Name) and parameter.
void CheckFlagDescription(data::DataSet& flag, const std::string& member, data::DataSet& memberTable,
                          data::DataSet& paramTable, const std::function<void()>& editDescription);

}  // namespace vt::editors
