// The comment rules that the source writers put into generated files.
#pragma once

#include <string>

namespace vt::generation {

inline const std::string Indent = "    ";
inline const std::string ThinRule = "// " + std::string(74, '-');
inline const std::string ThickRule = "// " + std::string(74, '=');
inline const std::string IndentedThinRule = "    // " + std::string(70, '-');

}  // namespace vt::generation
