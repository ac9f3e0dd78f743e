#include "compile_check/compile_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

#include "compile_check/property_rewrite.h"

namespace vt::test {
namespace {

namespace fs = std::filesystem;

// The stand-in's header, and the names the generated sources include it by.
const std::string kStandIn = VT_FIXTURES_DIR "/component_library/vcl.h";
const char* const kLibraryIncludes[] = {"vcl\\vcl.h", "vcl\\SysUtils.hpp", "vcl\\Controls.hpp", "vcl\\Classes.hpp",
                                        "vcl\\Forms.hpp"};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

CompileCheck::CompileCheck(const std::string& generatedRoot, const std::string& checkRoot) : root_(checkRoot) {
    std::set<std::string> dirs;
    for (const auto& entry : fs::recursive_directory_iterator(generatedRoot)) {
        if (!entry.is_regular_file()) continue;
        const fs::path copy = fs::path(checkRoot) / fs::relative(entry.path(), generatedRoot);
        WriteAll(copy, RewriteProperties(ReadAll(entry.path())));
        dirs.insert(copy.parent_path().string());
    }
    const fs::path library = fs::path(checkRoot).parent_path() / "component_library";
    for (const char* name : kLibraryIncludes) WriteAll(library / name, "#include \"" + kStandIn + "\"\n");
    includeDirs_.assign(dirs.begin(), dirs.end());
    includeDirs_.push_back(library.string());
}

std::vector<std::string> CompileCheck::Sources() const {
    std::vector<std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (entry.is_regular_file() && entry.path().extension() == ".CPP") {
            sources.push_back(fs::relative(entry.path(), root_).string());
        }
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

CompileResult CompileCheck::Compile(const std::string& relativeSource) const {
    // The version test of the sources takes the branch for the current compiler.
    std::string command = "g++ -std=c++20 -fsyntax-only -D__BORLANDC__=0x0550";
    for (const std::string& dir : includeDirs_) command += " -I" + Quoted(dir);
    command += " " + Quoted((fs::path(root_) / relativeSource).string()) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("could not run " + command);
    CompileResult result;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace vt::test
