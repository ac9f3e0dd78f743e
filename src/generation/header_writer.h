// The component header writer: the file <Object_Name>.H in the sub-project's
// Source folder, for the object on which the run's ObjectsQuery stands.
#pragma once

#include "generation/code_run.h"
#include "generation/object_members.h"

namespace vt::generation {

// Builds the header section by section from the object's members, saves it
// and reports the status sentence through run.AddStatus. Database errors are
// not caught: they end the run.
void GenerateObjectH(CodeRun& run, const ObjectMembers& members);
// The same with the members read for this header alone.
void GenerateObjectH(CodeRun& run);

}  // namespace vt::generation
