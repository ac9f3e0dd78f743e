// veltrane-db: creates empty project and sub-project databases, and builds the
// demo project that the README's run command opens.
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "create.h"
#include "demo.h"
#include "platform/fs/size_limit.h"

namespace {

// Printed to stdout for -h/--help, and to stderr after the problem text for every usage error.
constexpr const char* kUsage =
    "usage: veltrane-db project DIR                 create an empty project database in DIR\n"
    "       veltrane-db subproject DIR              create an empty sub-project database in DIR\n"
    "       veltrane-db demo DIR [--objects N]      build the demo project under DIR\n"
    "                                               (N objects in its first sub-project)\n";

// Returns the exit status 1, so every error path in Run can `return Usage(...)`.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "veltrane-db: %s\n%s", problem.c_str(), kUsage);
    return 1;
}

// from_chars reads a plain decimal int with no leading spaces or '+'. The `ptr == end` test
// rejects trailing text such as "5x", and `ec` catches values that overflow int. Zero and
// negatives are refused too.
bool ParseCount(const std::string& text, int& count) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, count);
    return ec == std::errc() && ptr == end && count > 0;
}

// Help is handled before the directory check, so "-h" works alone.
int Run(const std::vector<std::string>& args) {
    if (args.empty()) return Usage("no command given");
    const std::string& command = args[0];
    if (command == "-h" || command == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() < 2) return Usage("'" + command + "' needs a directory");
    const std::string& dir = args[1];

    if (command == "project" || command == "subproject") {
        if (args.size() != 2) return Usage("too many arguments");
        vt::dbtool::CreateDatabase(dir, command == "project" ? vt::model::DatabaseKind::Project
                                                             : vt::model::DatabaseKind::SubProject);
        std::printf("Created the %s database in %s\n", command == "project" ? "project" : "sub-project",
                    dir.c_str());
        return 0;
    }
    if (command == "demo") {
        // Stays 0 when no --objects option is given, a value ParseCount never produces.
        int objects = 0;
        // Only the exact form "demo DIR --objects N" is accepted. The option before DIR, a
        // repeated option or any extra word is rejected.
        if (args.size() == 4 && args[2] == "--objects") {
            if (!ParseCount(args[3], objects)) return Usage("--objects needs a positive number");
        } else if (args.size() != 2) {
            return Usage("unexpected arguments after the directory");
        }
        vt::dbtool::BuildDemo(dir, objects);
        // The printed paths come from DemoLayoutOf(dir), not from `dir` itself.
        const vt::dbtool::DemoLayout layout = vt::dbtool::DemoLayoutOf(dir);
        std::printf("Built the demo project in %s\nAliases: %s\n", layout.root.c_str(),
                    layout.aliasesFile.c_str());
        return 0;
    }
    return Usage("unknown command '" + command + "'");
}

}  // namespace

int main(int argc, char** argv) {
    // Set before any database file is written.
    vt::fs::FailWritesPastTheSizeLimit();
    // Any std::exception from creating or building databases becomes a one-line message and exit
    // status 1.
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrane-db: %s\n", e.what());
        return 1;
    }
}
