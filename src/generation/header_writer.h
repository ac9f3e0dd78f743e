// The component header writer: the file <Object_Name>.H in the sub-project's
// Source folder, for the object on which the run's ObjectsQuery stands.
#pragma once

#include "generation/code_run.h"

namespace vt::generation {

// Builds the header section by section, saves it and reports the status
// sentence through run.AddStatus. Database errors are not caught: they end the run.
void GenerateObjectH(CodeRun& run);

}  // namespace vt::generation
