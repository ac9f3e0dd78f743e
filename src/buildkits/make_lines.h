// Lines that the kits' make and project files share: the rules, MAKE's line
// continuation, the link rule, and the IDE settings of the package projects.
#pragma once

#include <string>

#include "buildkits/kit.h"
#include "generation/line_builder.h"

namespace vt::buildkits {

inline const std::string kMakeRule = "# " + std::string(75, '-');

// A line that MAKE continues on the next one.
inline std::string Continued(const std::string& line) { return line + " \\"; }

// The object list after the kit's own object: one continued line per unit,
// the registration unit last and not continued. The version 3 and 4 files
// name the sub-project's functions before its definitions.
void AddObjectFiles(generation::LineBuilder& out, const Kit& kit, bool functionsFirst);

// "$(PROJECT): <prerequisites>" and the linker's response block.
void AddLinkRule(generation::LineBuilder& out, const std::string& prerequisites);

// The IDE's settings from "[Version Info]" to the "[Parameters]" section,
// as the version 3, 4 and 5 package projects keep them.
void AddIdeSettings(generation::LineBuilder& out, const Kit& kit);

}  // namespace vt::buildkits
