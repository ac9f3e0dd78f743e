// The generation window over the demo, prepared for help runs: the logo files
// the topics paste in, a fixed year, the help output folder and a view of the
// status list with each saved file reduced to its name.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generation_window/window_fixture.h"
#include "text/clock.h"

namespace vt::test {

class HelpRunTest : public GenerationWindowTest {
protected:
    void SetUp() override {
        GenerationWindowTest::SetUp();
        text::SetYearSource([] { return 2024; });
        for (const std::string name : {"TZStream", "TGzHeaderList", "TZDictionary", "TZCompressor", "TGzFile",
                                       "TZLibInfo"}) {
            WriteLogo(name + "_Logo.txt", "{\\" + name + " logo}\r\n");
        }
        WriteLogo("Published_Logo.txt", "{published}\r\n");
        WriteLogo("Public_Logo.txt", "{public}\r\n");
        WriteLogo("Protected_Logo.txt", "{protected}\r\n");
    }

    void TearDown() override {
        text::SetYearSource({});
        GenerationWindowTest::TearDown();
    }

    std::string HelpRoot() const { return layout.outputDir + "/help"; }
    std::string LogoDir() const { return HelpRoot() + "/Veltrane/TEXT RES files"; }
    std::string HelpFile(const std::string& name) const { return HelpRoot() + "/ZLib/Help/" + name; }

    void WriteLogo(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(LogoDir());
        std::ofstream(LogoDir() + "/" + name, std::ios::binary) << content;
    }

    void TickHelp(bool objects, bool subProject, bool glossary) {
        form().HLPCheckBox.SetChecked(objects);
        form().HLPSubProjectCheckBox.SetChecked(subProject);
        form().HLPGlossaryCheckBox.SetChecked(glossary);
    }

    void RunHelp() {
        Act([&] { form().GenerateHelpButtonClick(); });
    }

    // The file's bytes with the demo's temporary help folder written as <HELP>.
    std::string HelpFileText(const std::string& name) const {
        std::string bytes = ReadFile(HelpFile(name));
        const std::string root = HelpRoot();
        for (std::size_t at = bytes.find(root); at != std::string::npos; at = bytes.find(root, at)) {
            bytes.replace(at, root.size(), "<HELP>");
        }
        return bytes;
    }

    // The status lines, with each saved-file sentence reduced to the file's name.
    std::vector<std::string> Outline() const {
        std::vector<std::string> lines;
        for (const std::string& line : CodeGenerationForm->HelpStatusListBox.Items.Items()) {
            if (line.rfind("the file '", 0) == 0) {
                const std::string path = line.substr(10, line.find('\'', 10) - 10);
                lines.push_back("saved " + path.substr(path.find_last_of("\\/") + 1));
            } else {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

}  // namespace vt::test
