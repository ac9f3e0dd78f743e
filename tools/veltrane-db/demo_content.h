// The records of the demo project: a component library wrapping the zlib
// compression library. The first sub-project holds an object of every kind
// with members, parameters and flags; the second is nearly empty.
#pragma once

#include <string>

#include "subproject_builder.h"

namespace vt::dbtool::demo {

// The demo's objects, or `count` objects in the same proportions, cycling
// through the demo's objects with a number after their names (for timing runs).
void AddZLibObjects(SubProjectBuilder& b, int count);
int ZLibObjectKinds();  // how many objects the plain demo has

void AddZLibGlossary(SubProjectBuilder& b);
// Example programs whose output directories lie under `exampleRoot`.
void AddZLibExamples(SubProjectBuilder& b, const std::string& exampleRoot);

void FillExtrasSubProject(SubProjectBuilder& b);

// The project's definitions: the types, error values and event types of the
// components' standard members.
std::string ProjectDefns();

// What a sub-project declares beyond its frame for its generated code.
struct SubProjectCode {
    std::string defns;         // declarations of its Defns header
    std::string functionsH;    // declarations of its Functions header
    std::string functionsCPP;  // their definitions
};
// The ZLib sub-project's event types, the DynamicWrapper's structure, the
// compressor interface and the error texts its methods report.
SubProjectCode ZLibCode();

}  // namespace vt::dbtool::demo
