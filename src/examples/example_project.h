// The example project run of the generation window: for every example of the
// current sub-project that is not excluded, a C++Builder 1, 3, 4 and 5 project
// (a make or project file and a program source) that builds the example
// program from its own form units.
#pragma once

#include "generation/code_run.h"
#include "platform/data/dataset.h"

namespace vt::examples {

// What the run and its writers read of the generation window.
struct ExampleRun {
    generation::CodeRun& run;  // status list, messages, progress label, current SubProjects record
    data::Query& examples;     // the run's query; the writers read the row it stands on
    bool debugFlags = false;   // "Build Projects with DEBUG flags": versions 1, 3 and 4 only
};

// Announces the run, then writes versions 1, 3, 4 and 5 of every example not
// marked Do_Not_Generate, in Example_Name order. The query is left closed.
void GenerateExampleProjects(const ExampleRun& run);

// Writes the two files of `version` (1, 3, 4 or 5) for the example the query
// stands on, reporting each save; an example without form classes, or lists
// that cannot be made, show a message instead and write nothing.
void GenerateExampleProject(const ExampleRun& run, int version);

}  // namespace vt::examples
