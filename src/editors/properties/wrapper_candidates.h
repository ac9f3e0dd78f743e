// The objects whose structure or interface a member type may be built on, as
// property pre-generation searches them. A run asks for the same few member
// types property after property, so the rows are read once per type and kept
// for as long as the Objects columns they come from are unchanged.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"

namespace vt::editors::properties {

// One object that may wrap the member type.
struct WrapperCandidate {
    std::string objectName;
    std::string objectType;
    std::string structureName;
    std::string interfaceType;
};

class WrapperCandidates {
public:
    // The rows are read through `query`, which is closed again afterwards.
    explicit WrapperCandidates(data::Query& query) : query_(query) {}

    // The candidates for the member type, in object name order; the caller's
    // match decides among them.
    const std::vector<WrapperCandidate>& For(const std::string& memberType);

private:
    data::Query& query_;
    data::Database::Stamp stamp_;  // of the read columns, as byType_ holds them
    std::map<std::string, std::vector<WrapperCandidate>> byType_;
};

}  // namespace vt::editors::properties
