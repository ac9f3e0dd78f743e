// The member a property's reference reaches within its object's structure,
// as offsetof takes it.
#pragma once

#include <optional>
#include <string>

namespace vt::editors::properties {

// The path of members that `reference` reaches from the structure variable
// "f" + `structureName`: "inner.szTag" for "fz_dictionary->inner.szTag", and
// the same for "fz_dictionary -> inner . szTag", "(*fz_dictionary).inner.szTag",
// "(fz_dictionary)->inner.szTag" or "fz_dictionary[pArrayIndex].inner.szTag".
// None when the reference does not reach a member within the structure: it
// starts elsewhere, casts, calls, or goes through a pointer member ("->" after
// the first member).
std::optional<std::string> MemberPathInStructure(const std::string& reference, const std::string& structureName);

}  // namespace vt::editors::properties
