// The generation window over the demo (ZLib chosen) set up for HTML runs:
// a fixed year, the paths of the written pages and the status lines with
// each save sentence reduced to the saved file's name.
#pragma once

#include <string>
#include <vector>

#include "generation_window/window_fixture.h"
#include "support/demo_fixture.h"
#include "text/clock.h"

namespace vt::test {

class HtmlTest : public GenerationWindowTest {
protected:
    void SetUp() override {
        GenerationWindowTest::SetUp();
        text::SetYearSource([] { return 2024; });
    }
    void TearDown() override {
        text::SetYearSource({});
        GenerationWindowTest::TearDown();
    }

    // The Linux path of a page under the demo's HTML_Directory.
    std::string HtmlPath(const std::string& relative) const { return layout.outputDir + "/html/" + relative; }

    void RunHtml() {
        Act([&] { form().GenerateHTMLButtonClick(); });
    }

    // "the file '<path>' was saved successfully." becomes "saved <name>".
    static std::vector<std::string> Outline(const ui::ListBox& list) {
        std::vector<std::string> lines;
        for (const std::string& line : list.Items.Items()) {
            if (line.rfind("the file '", 0) == 0) {
                const std::string path = line.substr(10, line.find('\'', 10) - 10);
                const std::string verb = line.find("was replaced") != std::string::npos ? "replaced " : "saved ";
                lines.push_back(verb + path.substr(path.find_last_of("\\/") + 1));
            } else {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

}  // namespace vt::test
