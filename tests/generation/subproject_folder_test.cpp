// The sub-project's name names the folder its files go into: a name that is no
// plain file name is refused for every file, and nothing is created or written.
#include <gtest/gtest.h>

#include "generation/header_writer.h"
#include "generation/install_unit.h"
#include "generation/project_files.h"
#include "generation/source_writer.h"
#include "platform/fs/paths.h"
#include "support/demo_fixture.h"

namespace vt::generation {
namespace {

using text::StringList;

struct NameCase {
    const char* name;
    bool plain;
};

const NameCase kNames[] = {
    {"a/b", false}, {"a\\b", false}, {"..", false}, {"x\x01y", false}, {"line\nbreak", false},
    {"ZLib Two", true},
};

// One file of the sub-project's Source folder as its status sentence reports it.
std::string Sentence(const test::DemoProject& demo, const std::string& subProject, const std::string& file,
                     bool plain) {
    const std::string path = fs::ToLinuxPath(demo.layout.outputDir + "/source\\" + subProject + "\\Source\\" + file);
    return plain ? "the file '" + path + "' was saved successfully."
                 : "could not save the file '" + path + "': Not a plain file name.";
}

TEST(SubProjectFolderTest, ANameThatIsNoPlainFileNameWritesNoFileOfTheCodeRun) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        test::DemoProject demo;
        demo.ExecProject("update SubProjects set SubProject_Name=? where SubProject_Name='ZLib'", {c.name});
        // Methods with code, as pre-generation leaves them: the status names only files.
        demo.Exec("update Methods set CPP_Code='{}'");
        demo.scratch.WriteFile(std::string("demo/output/source/Veltrane/RES files/") + c.name + "_Icons.RES", "icon");
        const std::vector<std::string> before = demo.scratch.Entries("demo");

        GenerateSubProject(demo.run);
        GenerateInstallFiles(demo.run, demo.ObjectKeys({"TZLibInfo"}));
        demo.SelectObject("TZLibInfo");
        GenerateObjectH(demo.run);
        GenerateObjectCPP(demo.run);

        const std::string n = c.name;
        const auto sentence = [&](const std::string& file) { return Sentence(demo, n, file, c.plain); };
        EXPECT_EQ(demo.Status,
                  (StringList{"Generating Sub-Project Files", sentence(n + "_Defns.H"), sentence(n + "_Defns.CPP"),
                              sentence(n + "_Functions.H"), sentence(n + "_Functions.CPP"),
                              c.plain ? "Resource Files Copied OK" : "Resource Files ERROR",
                              "Generating Install Files", sentence(n + "_Install.H"), sentence(n + "_Install.CPP"),
                              sentence("TZLibInfo.H"), sentence("TZLibInfo.CPP")}));
        if (c.plain) {
            EXPECT_EQ(demo.scratch.ReadFile("demo/output/source/ZLib Two/Source/ZLib Two_Icons.RES"), "icon");
        } else {
            EXPECT_EQ(demo.scratch.Entries("demo"), before);
        }
    }
}

}  // namespace
}  // namespace vt::generation
