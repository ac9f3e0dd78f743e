// Helpers of the build-kit tests: the demo's kit folders, reading a written
// file with the scratch Source_Directory shown as "<Source_Directory>", and
// the status sentences the saves report.
#pragma once

#include <string>

#include "support/demo_fixture.h"
#include "text/text_helpers.h"

namespace vt::buildkits {

class KitTest : public ::testing::Test {
protected:
    // The tool's Source_Directory text of the demo.
    std::string Source() const { return demo.layout.outputDir + "/source"; }
    // The path on this machine of a file under Source_Directory, given as the
    // tool writes it ("ZLib\\Build\\Readme.TXT"): the status sentences name it so.
    std::string Shown(const std::string& relative) const {
        return Source() + "/" + text::ReplaceAll(relative, "\\", "/");
    }
    std::string Saved(const std::string& relative) const {
        return "the file '" + Shown(relative) + "' was saved successfully.";
    }
    std::string Replaced(const std::string& relative) const {
        return "the file '" + Shown(relative) + "' was replaced successfully.";
    }
    // A written file ("ZLib/Build/BCB1/Build.BAT"), Source_Directory shown by name.
    std::string Read(const std::string& relative) const {
        return text::ReplaceAll(demo.scratch.ReadFile("demo/output/source/" + relative), Source(),
                                "<Source_Directory>");
    }
    std::string ReadRaw(const std::string& relative) const {
        return demo.scratch.ReadFile("demo/output/source/" + relative);
    }
    bool Exists(const std::string& relative) const { return demo.scratch.Exists("demo/output/source/" + relative); }
    void PrepareResource(int version, const std::string& bytes) const {
        demo.scratch.WriteFile("demo/output/source/Veltrane/RES files/BCB" + std::to_string(version) + "/ZLib.RES",
                               bytes);
    }
    static int LineCount(const std::string& file) {
        int lines = 0;
        for (std::size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2)) ++lines;
        return lines;
    }

    test::DemoProject demo;
};

}  // namespace vt::buildkits
