// One benchmark round: the tool started headless over a demo whose first
// sub-project has N objects, the pre-generation run and the code run over all
// of them, each timed, with the process's peak memory after each.
#pragma once

#include <string>

namespace vt::bench {

struct RunFigures {
    double seconds = 0;     // wall time
    double cpuSeconds = 0;  // user and system time, which a busy machine disturbs less
    long peakKilobytes = 0;  // the process's peak resident size once the run ended
};

struct RoundFigures {
    int objects = 0;
    double buildSeconds = 0;  // building the demo, not part of the runs
    RunFigures preGeneration;
    RunFigures generation;
    int errors = 0;       // error boxes the tool showed; a sound round shows none
    bool looped = false;  // a run kept asking without end and was aborted
    int files = 0;   // files under the output folder after the code run
};

// Builds the demo under `root` (which must not exist yet) and runs both runs.
RoundFigures RunRound(int objects, const std::string& root);

}  // namespace vt::bench
