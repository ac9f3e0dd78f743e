// One benchmark round: the tool started headless over a demo whose first
// sub-project has N objects, and each stage of "Generate Everything" over all
// of them (pre-generation, code, build kits, examples, help, HTML), each
// timed, with the process's peak memory after each.
#pragma once

#include <array>
#include <string>

namespace vt::bench {

struct RunFigures {
    double seconds = 0;     // wall time
    double cpuSeconds = 0;  // user and system time, which a busy machine disturbs less
    long peakKilobytes = 0;  // the process's peak resident size once the run ended
};

// The stages in the order "Generate Everything" runs them; the code run of
// the generation window is split into its object, build-kit and example parts.
enum Stage { kPreGeneration, kCode, kBuildKits, kExamples, kHelp, kHtml, kStageCount };

const char* StageName(int stage);

struct RoundFigures {
    int objects = 0;
    double buildSeconds = 0;  // building the demo, not part of the runs
    std::array<RunFigures, kStageCount> stages;
    int errors = 0;       // error boxes the tool showed; a sound round shows none
    bool looped = false;  // a run kept asking without end and was aborted
    int files = 0;   // files under the output folder after the last run
    // The floor: writing the same files afresh, with no database work.
    RunFigures floor;
    // Against the reference of VELTRANE_BENCH_REFERENCE: entries that differ,
    // or kNotCompared, or kReferenceSaved when this round became the reference.
    int differences = kNotCompared;
    static constexpr int kNotCompared = -1;
    static constexpr int kReferenceSaved = -2;
};

// Builds the demo under `root` (which must not exist yet) and runs every stage.
RoundFigures RunRound(int objects, const std::string& root);

}  // namespace vt::bench
