// Lines that the kits' batch files share: the rules, the comment header with
// its author and rights lines, and the column-22 continuation of comments.
#pragma once

#include <string>

#include "buildkits/kit.h"
#include "generation/line_builder.h"
#include "text/text_helpers.h"

namespace vt::buildkits {

inline const std::string kRemRule = "rem " + std::string(72, '-');
inline const std::string kEchoRule = "echo." + std::string(72, '-');

// A comment whose text starts in column 22, under the header's labels.
inline std::string Rem(const std::string& text) { return "rem                  " + text; }

// The header of the rebuilding batch files: "@echo off", an empty line, then
// between rules the file, author, rights and a two-line description, and an
// empty line.
void AddRebuildHeader(generation::LineBuilder& out, const Kit& kit, const std::string& file,
                      const std::string& target);

// The header of the before- and after-build batch files: "@echo off", two
// empty lines, then between rules the file, author and rights, the
// description "...immediately <when> you build ..." and its further lines
// (each already a whole line), and an empty line.
void AddStepHeader(generation::LineBuilder& out, const Kit& kit, const std::string& file, const std::string& when,
                   const text::StringList& description);

// "if exist X del X", `gap`, ">>" and the log for the kit folder's leftovers:
// the host program and every pattern a compile leaves, the package files too
// for the package versions.
void AddLeftoverDeletes(generation::LineBuilder& out, const Kit& kit, const std::string& gap);

}  // namespace vt::buildkits
