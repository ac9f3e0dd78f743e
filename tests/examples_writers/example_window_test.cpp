// "EXAMPLE Projects" in the generation window's code run: the examples follow
// the build kits, the debug option reaches them, and the window's version
// writers work on the example its query stands on.
#include <gtest/gtest.h>

#include "generation_window/window_fixture.h"

namespace vt::test {
namespace {

using ExampleWindowTest = GenerationWindowTest;

// The whole file is read as bytes. A file that cannot be opened gives an empty string, so the find
// checks below fail instead of throwing.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST_F(ExampleWindowTest, GenerateCodeWritesTheExampleProjectsAfterTheKits) {
    form().BCB5CheckBox.SetChecked(true);
    form().ExampleCheckBox.SetChecked(true);
    form().DebugCheckBox.SetChecked(true);
    Act([&] { form().GenerateCodeButtonClick(); });

    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string>& status = form().CodeStatusListBox.Items.Items();
    // The count is 10 kit lines, the example heading, and 24 saves (eight for each of three
    // examples over four versions), followed by "Finished...".
    ASSERT_EQ(status.size(), 10u + 1 + 24 + 1);
    EXPECT_EQ(status[0], "Generating BCB5 Build Projects");
    EXPECT_EQ(status[10], "Generating Example Projects");
    EXPECT_EQ(status[35], "Finished...");
    const std::string examples = layout.outputDir + "/examples/";
    // This line is one of the lines the debug option writes into a version 1 make file, so finding
    // it shows the option reached the examples.
    EXPECT_NE(Read(examples + "ZPack/BCB1/ZPack.MAK").find("-H=$(BCB)\\lib\\vcld.csm"), std::string::npos);
    EXPECT_NE(Read(examples + "GzView/BCB5/GzView.CPP").find("USEFORM(\"..\\Source\\TViewForm.CPP\", ViewForm);"),
              std::string::npos);
}

TEST_F(ExampleWindowTest, AVersionWriterWritesTheExampleTheQueryStandsOn) {
    // The writer uses the row this query stands on, so the query is narrowed to ChecksumDemo
    // before the call and closed after it.
    data::Requery(form().ExampleQuery, {"select * from Examples", " where Example_Name='ChecksumDemo'"});
    form().GenerateExampleProjectsBCB4();
    form().ExampleQuery.Close();

    const std::vector<std::string>& status = form().CodeStatusListBox.Items.Items();
    // The count is two lines: the .BPR save and the .CPP save of that one version.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_NE(status[1].find("/ChecksumDemo/BCB4/ChecksumDemo.CPP' was saved"), std::string::npos);
    EXPECT_NE(Read(layout.outputDir + "/examples/ChecksumDemo/BCB4/ChecksumDemo.BPR").find("VERSION = BCB.04.04"),
              std::string::npos);
}

}  // namespace
}  // namespace vt::test
