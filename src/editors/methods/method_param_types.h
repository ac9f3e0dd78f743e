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

}  // namespace vt::editors
