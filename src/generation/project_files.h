// The project's and the current sub-project's definition and function files:
// each file is one memo of the Projects or SubProjects record, written as it
// stands; the sub-project also gets a copy of its prepared icon resource.
#pragma once

#include "generation/code_run.h"

namespace vt::generation {

// <Source_Directory>\Source\<Project_Name>_Defns.H, .CPP and _Functions.H, .CPP.
void GenerateProject(CodeRun& run);

// The same four files of the sub-project under <Source_Directory>\<SubProject_Name>\Source\,
// then <SubProject_Name>_Icons.RES copied there from <Source_Directory>\Veltrane\RES files\.
void GenerateSubProject(CodeRun& run);

}  // namespace vt::generation
