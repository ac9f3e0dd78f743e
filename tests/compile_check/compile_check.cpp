#include "compile_check/compile_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "compile_check/property_rewrite.h"

namespace vt::test {
namespace {

namespace fs = std::filesystem;

// The stand-in's header, and the names the generated sources include it by.
const std::string kStandIn = VT_FIXTURES_DIR "/component_library/vcl.h";
// On POSIX the backslash is an ordinary file-name character, so each name becomes a single file in
// the library directory that `#include <vcl\vcl.h>` finds through its -I path.
const char* const kLibraryIncludes[] = {"vcl\\vcl.h", "vcl\\SysUtils.hpp", "vcl\\Controls.hpp", "vcl\\Classes.hpp",
                                        "vcl\\Forms.hpp"};

// A file that cannot be opened inserts nothing and reads as an empty string. LinkedSources
// therefore gets no names from a source with no .H beside it.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Creates the parent directories first, so copies deep in the tree and fresh run directories can
// be written.
void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The single quotes keep a path with spaces as one shell word.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

CompileResult RunCommand(const std::string& command) {
    // Merging stderr into the pipe puts the compiler's and sanitizers' messages into output.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("could not run " + command);
    CompileResult result;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // A process ended by a signal is not WIFEXITED, so it counts as a failure, just like a
    // non-zero exit.
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

namespace {

// The commands a check may run at once: VT_COMPILE_JOBS, which the test runner
// counts as the processors the test holds; one when it is not set.
std::size_t CompileJobs() {
    const char* jobs = std::getenv("VT_COMPILE_JOBS");
    // A value atoi cannot read gives 0, and zero or negative counts fall back to one. For example,
    // "4" gives 4.
    const int count = jobs ? std::atoi(jobs) : 1;
    return count > 0 ? static_cast<std::size_t>(count) : 1;
}

// Runs the commands, CompileJobs() at once: ok when all succeed, with the
// output of those that failed.
CompileResult RunAll(const std::vector<std::string>& commands) {
    const std::size_t atOnce = CompileJobs();
    CompileResult all{true, ""};
    // Runs in batches, each waiting for all of its commands before the next starts. With 5
    // commands and 2 jobs the batches are [0,1], [2,3] and [4]. Later batches still run after a
    // failure.
    for (std::size_t first = 0; first < commands.size(); first += atOnce) {
        std::vector<std::future<CompileResult>> running;
        for (std::size_t i = first; i < std::min(commands.size(), first + atOnce); ++i) {
            running.push_back(std::async(std::launch::async, RunCommand, commands[i]));
        }
        for (std::future<CompileResult>& command : running) {
            const CompileResult result = command.get();
            all.ok = all.ok && result.ok;
            if (!result.ok) all.output += result.output;
        }
    }
    return all;
}

// The text after `directive` and up to the next quote on each line that starts with it.
std::vector<std::string> QuotedAfter(const std::string& text, const std::string& directive) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find_first_not_of(" \t");
        // Leading spaces and tabs are skipped, and lines not starting with the directive are
        // ignored.
        if (at == std::string::npos || line.compare(at, directive.size(), directive) != 0) continue;
        const auto start = at + directive.size();
        names.push_back(line.substr(start, line.find('"', start) - start));
    }
    return names;
}

// The names in the source's "#pragma link" lines.
std::vector<std::string> PragmaLinks(const std::string& text) { return QuotedAfter(text, "#pragma link \""); }

// The components whose headers ("Name.H") the text includes.
std::vector<std::string> IncludedComponents(const std::string& text) {
    std::vector<std::string> names;
    for (const std::string& header : QuotedAfter(text, "#include \"")) {
        // Only the upper-case ".H" counts: "TZStream.H" gives TZStream, while "zlib.h" is skipped.
        if (header.ends_with(".H")) names.push_back(header.substr(0, header.size() - 2));
    }
    return names;
}

}  // namespace

CompileCheck::CompileCheck(const std::string& generatedRoot, const std::string& checkRoot, std::string compiler)
    : compiler_(std::move(compiler)), root_(checkRoot) {
    std::set<std::string> dirs;
    for (const auto& entry : fs::recursive_directory_iterator(generatedRoot)) {
        if (!entry.is_regular_file()) continue;
        // Keeps each file's path relative to generatedRoot, so the copy mirrors the tree.
        const fs::path copy = fs::path(checkRoot) / fs::relative(entry.path(), generatedRoot);
        // Every regular file goes through RewriteProperties, headers as well as sources.
        WriteAll(copy, RewriteProperties(ReadAll(entry.path())));
        // The set drops duplicates and sorts, so each directory holding a copied file becomes one
        // include path.
        dirs.insert(copy.parent_path().string());
    }
    // The library directory sits beside checkRoot, so checks sharing a parent share it.
    const fs::path library = fs::path(checkRoot).parent_path() / "component_library";
    for (const char* name : kLibraryIncludes) WriteAll(library / name, "#include \"" + kStandIn + "\"\n");
    includeDirs_.assign(dirs.begin(), dirs.end());
    includeDirs_.push_back(library.string());
}

std::vector<std::string> CompileCheck::Sources() const {
    std::vector<std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        // The extension match is case-sensitive; a ".cpp" file is not listed.
        if (entry.is_regular_file() && entry.path().extension() == ".CPP") {
            sources.push_back(fs::relative(entry.path(), root_).string());
        }
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::string CompileCheck::Compiler() const {
    // The version test of the sources takes the branch for the current compiler.
    std::string command = compiler_ + " -std=c++20 -D__BORLANDC__=0x0550";
    for (const std::string& dir : includeDirs_) command += " -I" + Quoted(dir);
    return command;
}

CompileResult CompileCheck::Compile(const std::string& relativeSource) const {
    // -fsyntax-only stops after checking, so no object file is written.
    return RunCommand(Compiler() + " -fsyntax-only " + Quoted((fs::path(root_) / relativeSource).string()));
}

// The sources and, transitively, the sources of the copy that their "#pragma
// link" lines name, and those of the components whose headers they or their
// headers include, which the package holding them all links.
std::vector<std::string> CompileCheck::LinkedSources(const std::vector<std::string>& relativeSources) const {
    std::vector<std::string> sources = relativeSources;
    const std::vector<std::string> all = Sources();
    // Matches by file stem, taking the first in sorted order when two directories hold the same
    // stem.
    const auto generated = [&](const std::string& name) {
        return std::find_if(all.begin(), all.end(),
                            [&](const std::string& source) { return fs::path(source).stem() == name; });
    };
    // Skipping sources already listed makes links that name each other terminate.
    const auto link = [&](const std::string& source) {
        if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
    };
    // The list grows while it is walked, so the loop uses an index rather than iterators that
    // push_back would invalidate.
    for (std::size_t next = 0; next < sources.size(); ++next) {
        const fs::path source = fs::path(root_) / sources[next];
        for (const std::string& name : PragmaLinks(ReadAll(source))) {
            const auto found = generated(name);
            // A linked name with no generated source is an error, whereas an included header of an
            // unknown component is skipped below.
            if (found == all.end()) throw std::runtime_error(sources[next] + " links " + name + ", not generated");
            link(*found);
        }
        // The source's own .H is read too, so components its header includes are linked.
        for (const fs::path& text : {source, fs::path(source).replace_extension(".H")}) {
            for (const std::string& name : IncludedComponents(ReadAll(text))) {
                if (const auto found = generated(name); found != all.end()) link(*found);
            }
        }
    }
    return sources;
}

CompileResult CompileCheck::Run(const std::string& relativeSource, const std::string& main,
                                const std::string& options) const {
    return Run(std::vector<std::string>{relativeSource}, main, options);
}

CompileResult CompileCheck::Run(const std::vector<std::string>& relativeSources, const std::string& main,
                                const std::string& options) const {
    // The run directory is named after the first source's stem, under "run" beside the copy; runs
    // with the same first stem overwrite each other's files.
    const fs::path dir = fs::path(root_).parent_path() / "run" / fs::path(relativeSources.front()).stem();
    WriteAll(dir / "main.cpp", main);
    // main.cpp is unit 0, so it compiles to 0.o.
    std::vector<fs::path> units = {dir / "main.cpp"};
    for (const std::string& source : LinkedSources(relativeSources)) units.push_back(fs::path(root_) / source);
    const std::string flags = " " + options + " -g -fsanitize=address,undefined -fno-sanitize-recover=all "
                              "-fno-omit-frame-pointer";
    // Each unit compiled on its own, a few at a time, then all linked.
    std::vector<std::string> commands;
    std::string objects;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::string object = Quoted((dir / (std::to_string(i) + ".o")).string());
        commands.push_back(Compiler() + flags + " -c -o " + object + " " + Quoted(units[i].string()));
        objects += " " + object;
    }
    // Linking starts only once every unit has compiled; otherwise the compile output is returned.
    if (CompileResult compiled = RunAll(commands); !compiled.ok) return compiled;
    const std::string program = Quoted((dir / "run").string());
    // The link uses compiler_ without the include flags, with -lz for zlib.
    CompileResult result = RunCommand(compiler_ + flags + " -o " + program + objects + " -lz");
    if (!result.ok) return result;
    // The program's own options: a report goes to its output, whatever the test process was given.
    return RunCommand("ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS= UBSAN_OPTIONS=print_stacktrace=1 " + program);
}

void ExpectCompilesAndRuns(const std::string& generatedRoot, const std::string& checkRoot, const std::string& header,
                           const std::string& declarations, const std::string& source, const std::string& main) {
    // The header goes into the generated tree before the check is built, so the copy includes it.
    WriteAll(fs::path(generatedRoot) / header, declarations);
    const CompileCheck check(generatedRoot, checkRoot);
    const CompileResult compiled = check.Compile(source);
    // EXPECT rather than ASSERT lets the run still be tried and reported when the compile fails.
    EXPECT_TRUE(compiled.ok) << compiled.output;
    const CompileResult ran = check.Run(source, main);
    EXPECT_TRUE(ran.ok) << ran.output;
}

}  // namespace vt::test
