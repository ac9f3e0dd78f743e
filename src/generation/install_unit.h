// The registration unit of the current sub-project: <SubProject_Name>_Install.H
// and .CPP in the sub-project's Source folder, which include and link every
// selected component and register the wrapper and interface components.
#pragma once

#include <set>
#include <string>

#include "generation/code_run.h"

namespace vt::generation {

// Writes both files for the objects whose Object_Index is among `selectedKeys`
// and whose Do_Not_Generate is false, in Object_Name order, and reports
// through run.AddStatus. Leaves run.ObjectsQuery closed.
void GenerateInstallFiles(CodeRun& run, const std::set<std::int64_t>& selectedKeys);

}  // namespace vt::generation
