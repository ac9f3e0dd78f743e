// The closure type declarations that pre-generation writes for the five
// standard closure types, as the component header prints them and the
// declaration readers parse them back.
#pragma once

#include <optional>
#include <string>

namespace vt::editors {

// The declaration of `type` when it is one of the standard closure types
// (compared exactly), its parameters after Sender named with `namePrefix`
// ("p" for events, "" for callbacks); nothing for any other type.
std::optional<std::string> StandardClosureDeclaration(const std::string& type, const std::string& namePrefix);

}  // namespace vt::editors
