// veltrane-bench: times the component writers on a demo project of many
// objects. Builds the demo in a temporary folder, writes every object's
// header and source and the registration unit, prints the times, cleans up.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "generation/code_run.h"
#include "generation/code_run_driver.h"
#include "generation/header_writer.h"
#include "generation/install_unit.h"
#include "generation/source_writer.h"
#include "model/schema.h"
#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "veltrane-db/demo.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Run(int objectCount, const std::string& root) {
    using namespace vt;
    const Clock::time_point built = Clock::now();
    dbtool::BuildDemo(root, objectCount);
    std::printf("demo of %d objects built in %.0f ms\n", objectCount, MillisecondsSince(built));

    data::Aliases::LoadFile(dbtool::DemoLayoutOf(root).aliasesFile);
    data::Database project("ProjectDatabase", model::kProjectAlias);
    data::Database subProject("SubProjectDatabase", model::kSubProjectAlias);
    project.Open();
    subProject.Open();
    data::Table projects(&project, "Projects"), subProjects(&project, "SubProjects");
    projects.Open();
    subProjects.Open();
    data::Query objects(&subProject), properties(&subProject), flags(&subProject), methods(&subProject),
        params(&subProject), events(&subProject), callbacks(&subProject), variables(&subProject);
    text::StringList mangled, indexes;
    generation::BuildFlagNameLists(flags, mangled, indexes);
    int saved = 0;
    generation::CodeRun run{projects, subProjects, objects, properties, flags, methods, params, events, callbacks,
                            variables, mangled, indexes, [&](const std::string&) { ++saved; },
                            [](const std::string& message) { std::printf("message: %s\n", message.c_str()); }};

    std::set<std::string> names;
    const Clock::time_point written = Clock::now();
    generation::Requery(objects, {"select * from Objects", " order by Object_Name, Object_Index"});
    for (objects.First(); !objects.Eof(); objects.Next()) {
        names.insert(objects.FieldByName("Object_Name").AsString());
        generation::GenerateObjectH(run);
        generation::GenerateObjectCPP(run);
    }
    const double perFiles = MillisecondsSince(written);
    std::printf("%zu headers and sources written in %.0f ms (%.2f ms per object)\n", names.size(), perFiles,
                perFiles / static_cast<double>(names.empty() ? 1 : names.size()));

    const Clock::time_point unit = Clock::now();
    generation::GenerateInstallFiles(run, names);
    std::printf("registration unit written in %.1f ms\n", MillisecondsSince(unit));
    std::printf("%d files saved\n", saved);
    data::Aliases::Clear();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 300;
    if (count <= 0) {
        std::fprintf(stderr, "usage: veltrane-bench [object count]\n");
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("veltrane-bench");
        return 1;
    }
    int result = 1;
    try {
        result = Run(count, pattern + "/demo");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrane-bench: %s\n", e.what());
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return result;
}
