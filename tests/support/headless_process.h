// The program itself, `veltrane --headless --script FILE`, started as a
// process of its own over a project named by an aliases file.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vt::test {

inline const std::string kVeltraneProgram = std::string(VT_BINARY_DIR) + "/src/veltrane";

// Starts the program on `scriptFile`, its output going to `outputFile`, no
// file it writes growing past `fileSizeLimit` bytes. It starts with SIGXFSZ
// as the system sets it, whatever this process does with the signal.
inline pid_t StartHeadless(const std::string& aliasesFile, const std::string& scriptFile,
                           const std::string& outputFile, rlim_t fileSizeLimit = RLIM_INFINITY) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (fileSizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(127);
        ::setenv("VELTRANE_ALIASES", aliasesFile.c_str(), 1);
        if (!std::freopen(outputFile.c_str(), "w", stdout)) std::_Exit(127);
        ::execl(kVeltraneProgram.c_str(), kVeltraneProgram.c_str(), "--headless", "--script", scriptFile.c_str(),
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    return pid;
}

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one run of the program printed, and its exit code (-1: it did not exit).
struct HeadlessRun {
    int exitCode = -1;
    std::string output;
};

// Writes `script` to `scriptFile`, runs the program on it to its end.
inline HeadlessRun RunHeadless(const std::string& aliasesFile, const std::string& scriptFile,
                               const std::string& script, rlim_t fileSizeLimit = RLIM_INFINITY) {
    std::ofstream(scriptFile, std::ios::binary) << script;
    const std::string outputFile = scriptFile + ".out";
    const pid_t pid = StartHeadless(aliasesFile, scriptFile, outputFile, fileSizeLimit);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(outputFile)};
}

}  // namespace vt::test
