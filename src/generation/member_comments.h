// The comment lines that document a member's flags and parameters under its
// description, as both component writers put them: the header indents them,
// the source does not, and otherwise they are the same lines.
#pragma once

#include <cstdint>
#include <string>

#include "generation/code_run.h"
#include "generation/header_rows.h"
#include "generation/line_builder.h"

namespace vt::generation {

// A method's generated parameters that a caller passes (Must_Be_Value empty),
// in the wrapped function's order.
Rows CallerParameters(CodeRun& run, std::int64_t objectIndex, const Row& method);

// "// Flags:" and every generated flag of the property (hidden ones too) with
// its description; nothing when its Num_Flags is 0. `indent` starts every line.
void PropertyFlagComments(CodeRun& run, LineBuilder& out, std::int64_t objectIndex, const Row& property,
                          const std::string& indent);

// "// Params:" and every caller parameter with its description and its
// generated flags. `indent` starts every line.
void ParameterComments(CodeRun& run, LineBuilder& out, std::int64_t objectIndex, const Row& method,
                       const std::string& indent);

}  // namespace vt::generation
