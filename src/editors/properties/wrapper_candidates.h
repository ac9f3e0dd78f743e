// The objects whose structure or interface a member type may be built on, as
// property pre-generation searches them. A run asks for the same few member
// types property after property, so the rows are read once per type and kept
// for as long as the Objects columns they come from are unchanged.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "editors/common/kept_read.h"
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
    explicit WrapperCandidates(data::Query& query);

    // The candidates for the member type, in object name order; the caller's
    // match decides among them.
    const std::vector<WrapperCandidate>& For(const std::string& memberType);

private:
    std::vector<WrapperCandidate> Read(const std::string& memberType);

    data::Query& query_;
    KeptRead<std::string, std::vector<WrapperCandidate>> byType_;
};

}  // namespace vt::editors::properties
