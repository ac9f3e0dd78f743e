// Two writers that the generation window offers but no command starts: the
// form of a flags editor for the current object (<Object_Name>.DFM, made from a
// text description by an outside converter) and the package files stub.
#pragma once

#include <string>

#include "generation/code_run.h"

namespace vt::generation {

// The converter that turns a form's text description into the stored form.
inline const std::string kFormConverter = "convert.exe";

// For an object with Gen_Property_Editor or Gen_Component_Editor set: writes
// <Object_Name>.TXT in the sub-project's Source folder, runs `converter`
// (looked up on PATH, given the text file's path) and deletes the text file.
void GenerateObjectDFM(CodeRun& run, const std::string& converter = kFormConverter);

// Only reports itself; writes no file.
void GeneratePackageFiles(CodeRun& run);

}  // namespace vt::generation
