// The fixed translations of the wrapped interface's parameter types: kept
// types in brackets, mapped types ("->") and converted types ("--").
#pragma once

#include <string>

namespace vt::editors {

struct ParamTypeRule {
    const char* linkedType;
    const char* mode;  // the translation label
    const char* type;  // the wrapper's type
};

// The rule for a linked type (exact comparison), or nullptr.
const ParamTypeRule* FindParamTypeRule(const std::string& linkedType);

// Whether the wrapper's pointer type `type` points at less memory than the C
// pointer type `linkedType` it is translated from (bool* for BOOL*): a cast of
// the wrapper's pointer would let the C function read and write past the value.
bool PointsAtLess(const std::string& linkedType, const std::string& type);

}  // namespace vt::editors
