// The compile check of generated component sources: a copy of the generated
// tree with every property declaration rewritten for GCC, the stand-in of the
// component library under the include names the sources write (backslash and
// all), and `g++ -fsyntax-only` (or another compiler) over one source at a
// time. A source can also be built with a test's main() under
// AddressSanitizer and run.
#pragma once

#include <string>
#include <vector>

namespace vt::test {

struct CompileResult {
    bool ok = false;
    std::string output;  // the compiler's messages
};

// Runs a shell command: ok when it exits with 0, with what it printed.
CompileResult RunCommand(const std::string& command);

class CompileCheck {
public:
    // Copies the files under `generatedRoot` into `checkRoot`, rewritten, to
    // be checked with the C++ compiler `compiler`.
    CompileCheck(const std::string& generatedRoot, const std::string& checkRoot, std::string compiler = "g++");

    // Every .CPP of the copy, relative to it, in name order.
    std::vector<std::string> Sources() const;
    CompileResult Compile(const std::string& relativeSource) const;
    // Builds the source, the sources its "#pragma link" lines name, those of
    // the components whose headers it includes and `main`
    // (the text of a file holding main()) under AddressSanitizer and
    // UndefinedBehaviorSanitizer, with the compiler options `options`, and
    // runs the program with leak detection; ok when both succeed without a report.
    CompileResult Run(const std::string& relativeSource, const std::string& main,
                      const std::string& options = "") const;
    // The same for several sources built into one program.
    CompileResult Run(const std::vector<std::string>& relativeSources, const std::string& main,
                      const std::string& options = "") const;

private:
    std::vector<std::string> LinkedSources(const std::vector<std::string>& relativeSources) const;
    std::string Compiler() const;

    std::string compiler_;
    std::string root_;
    std::vector<std::string> includeDirs_;
};

// Writes `declarations` to `header` (relative to `generatedRoot`) for the
// generated `source` to include, then expects the source to compile and, built
// with `main`, to run clean. The checked copy goes into `checkRoot`.
void ExpectCompilesAndRuns(const std::string& generatedRoot, const std::string& checkRoot, const std::string& header,
                           const std::string& declarations, const std::string& source, const std::string& main);

}  // namespace vt::test
