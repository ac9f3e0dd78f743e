// The build-kit writers of the generation window: for the current sub-project
// and one C++Builder version, the make or project file, the source, the copy
// of the prepared resource file, the batch files and the readmes.
#pragma once

#include "generation/code_run.h"

namespace vt::buildkits {

// Writes the kit of `version` (1, 3, 4 or 5), reporting a heading line, one
// sentence per file and the resource copy's line through the run. The debug
// flags choose the make file's flag block for versions 1, 3 and 4. Running out
// of memory ends the kit with a message box; a database error goes on to the caller.
void GenerateBuildKit(generation::CodeRun& run, int version, bool debugFlags);

}  // namespace vt::buildkits
