// veltrane-bench: times each stage of "Generate Everything" over demos of N
// objects (50, 200 and 1000 unless given), each round in a process of its own
// so that its peak memory is its own, and checks its outputs and databases
// against a reference round when asked to.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "generation_bench.h"
#include "output_check.h"
#include "platform/fs/size_limit.h"

namespace {

using vt::bench::RoundFigures;

// Printed to standard error, with exit status 2, when an argument is not an object count.
constexpr const char* kUsage =
    "usage: veltrane-bench [N ...]   (object counts; default 50 200 1000)\n"
    "  VELTRANE_BENCH_ECHO=1  print what the windows show and ask to standard error\n"
    "  VELTRANE_BENCH_KEEP=1  keep each round's demo, databases and output, and name the folder\n"
    "  VELTRANE_BENCH_REFERENCE=DIR  compare each round's output files and database tables with\n"
    "      DIR/N, or save them there as the reference when DIR/N does not exist yet\n"
    "  VELTRANE_BENCH_TAIL_MEMBERS=M  give the demo's DynamicWrappers a stored definition of M\n"
    "      commented members ending in \"char szTag[0];\" and a property bound to that member\n";

// Every argument must be a whole positive decimal number: "12x" fails because parsing stops before
// the end, "0" and "-5" fail the `count <= 0` test, and a number too large for an int fails with a
// range error.
bool ParseCounts(int argc, char** argv, std::vector<int>& counts) {
    for (int i = 1; i < argc; ++i) {
        const std::string text = argv[i];
        int count = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (ec != std::errc() || end != text.data() + text.size() || count <= 0) return false;
        counts.push_back(count);
    }
    // The defaults apply only when no argument was given at all.
    if (counts.empty()) counts = {50, 200, 1000};
    return true;
}

// Compares the round's folder with the reference, or makes it the reference.
int CheckAgainstReference(const std::string& folder, const std::string& reference) {
    const vt::bench::Snapshot round = vt::bench::TakeSnapshot(folder);
    // The first round of a given N under DIR saves its snapshot as DIR/N, and later rounds of that
    // N compare against it.
    if (!std::filesystem::exists(reference)) {
        vt::bench::SaveSnapshot(round, reference);
        return RoundFigures::kReferenceSaved;
    }
    // The result is the number of entries that differ, so 0 means the round matched the reference.
    return vt::bench::CompareSnapshots(vt::bench::LoadSnapshot(reference), round);
}

// The round itself, in the child: a fresh temporary folder, removed afterwards
// unless VELTRANE_BENCH_KEEP asks to keep it.
bool RunInChild(int objects, RoundFigures& figures) {
    // mkdtemp replaces the trailing XXXXXX in place, which needs the string's writable buffer.
    std::string folder = (std::filesystem::temp_directory_path() / "veltrane-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::perror("veltrane-bench");
        return false;
    }
    bool ok = true;
    try {
        // The demo goes under `folder`/demo, so the snapshot of `folder` covers the demo's
        // databases and output together.
        figures = vt::bench::RunRound(objects, folder + "/demo");
        if (const char* reference = std::getenv("VELTRANE_BENCH_REFERENCE")) {
            figures.differences = CheckAgainstReference(folder, std::string(reference) + "/" + std::to_string(objects));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrane-bench: %s\n", e.what());
        ok = false;
    }
    // The folder is kept even when the round threw, so a failed round can be inspected.
    if (std::getenv("VELTRANE_BENCH_KEEP")) {
        std::fprintf(stderr, "veltrane-bench: the round of %d objects is kept in %s\n", objects, folder.c_str());
    } else {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    return ok;
}

// Runs one round in a child process; the figures come back through a pipe.
std::optional<RoundFigures> RunIsolated(int objects) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    // Flushing before the fork stops output still buffered in the parent, such as the heading,
    // from being printed a second time by the child.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        RoundFigures figures;
        // The figures are sent only when the round succeeded, and a short write counts as a
        // failure; `_exit` skips the copied parent's exit handlers, so stdio is flushed by hand
        // just before it.
        const bool ok = RunInChild(objects, figures) &&
                        ::write(channel[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
        std::fflush(nullptr);
        ::_exit(ok ? 0 : 1);
    }
    ::close(channel[1]);
    RoundFigures figures;
    // This blocks until the child writes or exits; the parent closed its own write end first, so a
    // child that dies without writing yields end of file instead of a hang.
    const bool received = ::read(channel[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    ::close(channel[0]);
    // Waiting reaps the child before the next round is forked.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Missing figures, death by a signal and a nonzero exit all count as a failed round.
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return figures;
}

double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

// Each stage column is 16 characters wide, matching the " %6.2f (%6.2f)" pairs that PrintRound
// writes under it.
void PrintHeading() {
    std::printf("%7s %7s |", "objects", "build_s");
    for (int stage = 0; stage < vt::bench::kStageCount; ++stage) std::printf(" %15s", vt::bench::StageName(stage));
    std::printf(" | %15s %9s %7s | %6s %15s %6s %s\n", "everything", "ms/object", "peak_MB", "files", "floor",
                "errors", "identical");
}

// Each run as wall seconds (CPU seconds).
void PrintRound(const RoundFigures& f) {
    // Stages left out by VELTRANE_BENCH_STAGES show zeros and add nothing to the totals.
    std::printf("%7d %7.2f |", f.objects, f.buildSeconds);
    double total = 0;
    double cpu = 0;
    long peak = 0;
    for (const vt::bench::RunFigures& run : f.stages) {
        std::printf(" %6.2f (%6.2f)", run.seconds, run.cpuSeconds);
        total += run.seconds;
        cpu += run.cpuSeconds;
        // ru_maxrss is a high-water mark for the whole process, so the largest figure over the
        // stages is the round's peak.
        peak = std::max(peak, run.peakKilobytes);
    }
    const std::string identical = f.differences == RoundFigures::kNotCompared    ? "-"
                                  : f.differences == RoundFigures::kReferenceSaved ? "saved as reference"
                                  : f.differences == 0                             ? "yes"
                                                                                   : std::to_string(f.differences) + " differ";
    // For example, 12.5 seconds over 250 objects is 50 ms/object; ParseCounts guarantees the
    // object count is never zero.
    std::printf(" | %6.2f (%6.2f) %9.2f %7.1f | %6d %6.2f (%6.2f) %6d %s\n", total, cpu, 1000.0 * total / f.objects,
                Megabytes(peak), f.files, f.floor.seconds, f.floor.cpuSeconds, f.errors, identical.c_str());
    // Flushing shows each row as its round ends, before the next child is forked.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    vt::fs::FailWritesPastTheSizeLimit();
    std::vector<int> counts;
    if (!ParseCounts(argc, argv, counts)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    PrintHeading();
    int failures = 0;
    for (const int objects : counts) {
        const std::optional<RoundFigures> figures = RunIsolated(objects);
        if (!figures) {
            std::fprintf(stderr, "veltrane-bench: the round of %d objects failed\n", objects);
            ++failures;
            continue;
        }
        PrintRound(*figures);
        if (figures->looped) {
            std::fprintf(stderr, "veltrane-bench: a run of %d objects kept asking and was aborted\n", objects);
        }
        // Only a positive `differences` counts as a failure, since the negative markers
        // kNotCompared and kReferenceSaved stand for no comparison.
        failures += figures->errors > 0 || figures->looped || figures->differences > 0 ? 1 : 0;
    }
    // Exit status 1 means at least one round failed, errored, looped or differed from its
    // reference.
    return failures == 0 ? 0 : 1;
}
