// Building the demo project: the databases are created empty, filled each in
// one transaction, and the aliases file is written last. A failure removes
// the databases made so far, so the command can simply be run again.
#include "demo.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "create.h"
#include "demo_content.h"
#include "model/schema.h"
#include "platform/data/dataset.h"
#include "records.h"
#include "subproject_builder.h"

namespace vt::dbtool {
namespace {

namespace fs = std::filesystem;

// Uses std::filesystem's operator/, so a directory with or without a trailing separator gets one
// separator: Join("/x/demo", "project") and Join("/x/demo/", "project") both give
// "/x/demo/project".
std::string Join(const std::string& dir, const std::string& name) { return (fs::path(dir) / name).string(); }

// Fills a sub-project database in one transaction; returns its number of objects.
int FillSubProject(const std::string& dir, const std::function<void(SubProjectBuilder&)>& fill) {
    // The transaction is made after the connection and so ends before it. Commit is reached only
    // when fill returns; an exception from fill leaves before the count is read, and BuildDemo
    // then removes the created files.
    data::Database db("veltrane-db");
    OpenDatabaseAt(db, dir);
    data::Transaction transaction(db);
    SubProjectBuilder builder(db);
    fill(builder);
    transaction.Commit();
    return builder.ObjectCount();
}

// The directory fields come from the layout, so for the root /x/demo Source_Directory is
// /x/demo/output/source. Num_SubProjects is the layout's count, two with DemoLayoutOf, matching
// the SubProjects rows Build adds in the same transaction.
void AddProjectRecord(data::Database& db, const DemoLayout& layout) {
    InsertRecord(db, "Projects", {
        {"Project_Name", "ZLibVCL"},
        {"Project_Version", "1.0"},
        {"Project_Alias", "ZLV"},
        {"Project_Overview", "ZLibVCL brings the zlib compression library to C++Builder as components."},
        {"Project_MainFeatures", "In-memory compression streams\ngzip files and headers\nChecksums"},
        {"Project_CoreFunctionality", "Every zlib call is wrapped in a method that reports errors as events."},
        {"Project_Libraries", "ZLib: the core library\nZLibExtras: archive formats"},
        {"Project_Registration", "The components are free to use."},
        {"Project_Copyright", "Copyright the ZLibVCL authors."},
        {"Project_Defns_H", demo::ProjectDefns()},
        {"Project_Defns_CPP", "#include \"ZLibVCL_Defns.H\"\n"},
        {"Project_Functions_H", "#ifndef ZLibVCL_FunctionsH\n#define ZLibVCL_FunctionsH\n\n#endif\n"},
        {"Project_Functions_CPP", "#include \"ZLibVCL_Functions.H\"\n"},
        {"Database_Directory", layout.databasesDir},
        {"Source_Directory", Join(layout.outputDir, "source")},
        {"HTML_Directory", Join(layout.outputDir, "html")},
        {"Help_Directory", Join(layout.outputDir, "help")},
        {"Num_SubProjects", static_cast<int>(layout.subProjects.size())},
        {"Ready_For_Sale", false},
        {"Do_Not_Generate", false},
    });
}

// Wraps the given code in include guards named after the sub-project: for "ZLib",
// SubProject_Defns_H starts "#ifndef ZLib_DefnsH" and includes ZLibVCL_Defns.H and zlib.h before
// code.defns. With an empty code, as for the extras, only the guards and includes remain.
void AddSubProjectRecord(data::Database& db, const std::string& name, const std::string& version,
                         const std::string& overview, const std::string& alias, int objects,
                         const demo::SubProjectCode& code) {
    const std::string functionsInclude = "#include \"" + name + "_Functions.H\"\n";
    InsertRecord(db, "SubProjects", {
        {"SubProject_Name", name},
        {"SubProject_Version", version},
        {"SubProject_Overview", overview},
        {"SubProject_Library_Name", "zlib.lib"},
        {"SubProject_Ok_Value", "Z_OK"},
        {"SubProject_Defns_H", "#ifndef " + name + "_DefnsH\n#define " + name +
                                   "_DefnsH\n\n#include \"ZLibVCL_Defns.H\"\n#include \"zlib.h\"\n" + code.defns +
                                   "\n#endif\n"},
        {"SubProject_Defns_CPP", "#include \"" + name + "_Defns.H\"\n"},
        {"SubProject_Functions_H", "#ifndef " + name + "_FunctionsH\n#define " + name + "_FunctionsH\n\n#include \"" +
                                       name + "_Defns.H\"\n" + code.functionsH + "\n#endif\n"},
        {"SubProject_Functions_CPP", functionsInclude + code.functionsCPP},
        {"SubProject_Alias", alias},
        {"Num_Objects", objects},
        {"Ready_For_Sale", false},
        {"Do_Not_Generate", false},
    });
}

// The error_code overload keeps a file that cannot be removed from throwing while BuildDemo is
// already handling a failure; each result is ignored, so every listed file is tried.
void RemoveFiles(const std::vector<std::string>& files) {
    std::error_code ec;
    for (const std::string& file : files) fs::remove(file, ec);
}

// The sub-project alias points at the first sub-project's directory, so subProjects must not be
// empty. Checking the stream after close catches a failed open as well as a failed write or flush.
void WriteAliases(const DemoLayout& layout) {
    std::ofstream out(layout.aliasesFile, std::ios::trunc);
    out << model::kProjectAlias << '=' << layout.projectDir << '\n'
        << model::kSubProjectAlias << '=' << Join(layout.databasesDir, layout.subProjects.front()) << '\n';
    out.close();
    if (!out) throw ToolError("Could not write the aliases file " + layout.aliasesFile);
}

// The logo fragments the help topics paste into their headings: one per object
// of each sub-project and one per member location.
void WriteHelpLogos(const DemoLayout& layout, const std::vector<std::string>& subProjectDirs) {
    // The throwing create_directories is used, so a failure raises
    // std::filesystem::filesystem_error, which BuildDemo's catch-all rethrows unchanged after
    // removing the databases.
    const fs::path folder = fs::path(layout.outputDir) / "help" / "Veltrane" / "TEXT RES files";
    fs::create_directories(folder);
    // Binary mode writes the "\r\n" ending byte for byte on every platform.
    const auto write = [&](const std::string& file, const std::string& rtf) {
        std::ofstream(folder / file, std::ios::binary) << rtf << "\r\n";
    };
    write("Published_Logo.txt", "{\\f0\\fs20\\b\\cf3 [published]}");
    write("Public_Logo.txt", "{\\f0\\fs20\\b\\cf2 [public]}");
    write("Protected_Logo.txt", "{\\f0\\fs20\\b\\cf1 [protected]}");
    // Reads each filled database back for its object names, so Build calls this only after both
    // FillSubProject calls have committed; TZStream2 gets TZStream2_Logo.txt.
    for (const std::string& dir : subProjectDirs) {
        data::Database db("veltrane-db-logos");
        OpenDatabaseAt(db, dir);
        data::Query objects(&db);
        objects.AddSQL("select Object_Name from Objects");
        objects.Open();
        for (objects.First(); !objects.Eof(); objects.Next()) {
            const std::string name = objects.FieldByName("Object_Name").AsString();
            write(name + "_Logo.txt", "{\\f0\\fs24\\b\\cf2 " + name + "}");
        }
    }
}

// Each file joins created right after CreateDatabase returns, so a later failure removes exactly
// the files this run made. The sub-projects are filled before the project database because their
// object counts go into its SubProjects rows.
void Build(const DemoLayout& layout, int objectCount, std::vector<std::string>& created) {
    const std::string mainDir = Join(layout.databasesDir, layout.subProjects[0]);
    const std::string extrasDir = Join(layout.databasesDir, layout.subProjects[1]);

    CreateDatabase(layout.projectDir, model::DatabaseKind::Project);
    created.push_back(DatabaseFileIn(layout.projectDir));
    for (const std::string& dir : {mainDir, extrasDir}) {
        CreateDatabase(dir, model::DatabaseKind::SubProject);
        created.push_back(DatabaseFileIn(dir));
    }

    // objectCount passes through unchanged; 0 or less gives one object of each kind. Glossary and
    // examples share the objects' transaction.
    const int mainObjects = FillSubProject(mainDir, [&](SubProjectBuilder& b) {
        demo::AddZLibObjects(b, objectCount);
        demo::AddZLibGlossary(b);
        demo::AddZLibExamples(b, Join(layout.outputDir, "examples"));
    });
    const int extrasObjects = FillSubProject(extrasDir, demo::FillExtrasSubProject);
    WriteHelpLogos(layout, {mainDir, extrasDir});

    data::Database db("veltrane-db");
    OpenDatabaseAt(db, layout.projectDir);
    data::Transaction transaction(db);
    AddProjectRecord(db, layout);
    AddSubProjectRecord(db, layout.subProjects[0], "1.3.1",
                        "Components for zlib's streams, gzip files and checksums.", "ZLib", mainObjects,
                        demo::ZLibCode());
    AddSubProjectRecord(db, layout.subProjects[1], "0.1", "Components for archive formats built on zlib.",
                        "ZLib Extras", extrasObjects, {});
    transaction.Commit();

    WriteAliases(layout);
}

}  // namespace

// lexically_normal keeps a trailing separator as an empty last element, so "/x/demo/" has no
// filename and the parent step drops it; the root path is left as is. With the current directory
// /x, "demo/./" becomes "/x/demo/" and then "/x/demo".
DemoLayout DemoLayoutOf(const std::string& root) {
    fs::path path = fs::absolute(fs::path(root)).lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) {
        path = path.parent_path();  // "/x/demo/" -> "/x/demo"
    }
    const std::string r = path.string();
    return {r, Join(r, "project"), Join(r, "databases"), Join(r, "output"), Join(r, "aliases"),
            {"ZLib", "ZLibExtras"}};
}

// All three files are checked before Build, so a refusal writes nothing, whereas CreateDatabase's
// own refusal would come after earlier databases were made. DatabaseError becomes a ToolError
// naming the root; any other exception is rethrown as is after cleanup.
void BuildDemo(const std::string& root, int objectCount) {
    const DemoLayout layout = DemoLayoutOf(root);
    std::vector<std::string> files = {DatabaseFileIn(layout.projectDir)};
    for (const std::string& name : layout.subProjects) {
        files.push_back(DatabaseFileIn(Join(layout.databasesDir, name)));
    }
    for (const std::string& file : files) {
        if (fs::exists(file)) throw ToolError("Refusing to overwrite the existing database " + file);
    }

    // Declared outside the try so both handlers see the files made before the throw.
    std::vector<std::string> created;
    try {
        Build(layout, objectCount, created);
    } catch (const data::DatabaseError& e) {
        RemoveFiles(created);
        throw ToolError("Could not fill the demo databases under " + layout.root + ": " + e.what());
    } catch (...) {
        RemoveFiles(created);
        throw;
    }
}

}  // namespace vt::dbtool
