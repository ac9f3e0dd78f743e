// The component source writer: the file <Object_Name>.CPP in the folder
// <Source_Directory>\<SubProject_Name>\Source of the object on which the
// run's ObjectsQuery stands.
#pragma once

#include <string>

#include "generation/code_run.h"
#include "generation/object_members.h"

namespace vt::generation {

// Builds the source section by section from the object's members, saves it
// and reports the status sentence through run.AddStatus. Database errors are
// not caught: they end the run.
void GenerateObjectCPP(CodeRun& run, const ObjectMembers& members);
// The same with the members read for this source alone.
void GenerateObjectCPP(CodeRun& run);

// The namespace that holds a Register() function: the name's first character
// as it is, the rest in lower case ("TMyWidget" -> "Tmywidget").
std::string RegistrationNamespace(const std::string& name);

}  // namespace vt::generation
