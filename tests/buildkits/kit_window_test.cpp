// The build-kit options of the generation window's code run: each ticked kit
// writes its block of status lines in version order, the debug option reaches
// the version 1, 3 and 4 make files and never the version 5 project.
#include <gtest/gtest.h>

#include "generation_window/window_fixture.h"

namespace vt::test {
namespace {

using KitWindowTest = GenerationWindowTest;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST_F(KitWindowTest, TickedKitsAreWrittenInVersionOrder) {
    form().BCB4CheckBox.SetChecked(true);
    form().BCB1CheckBox.SetChecked(true);
    form().BCB5CheckBox.SetChecked(true);
    form().DebugCheckBox.SetChecked(true);
    Act([&] { form().GenerateCodeButtonClick(); });

    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string>& status = form().CodeStatusListBox.Items.Items();
    ASSERT_EQ(status.size(), 31u);
    EXPECT_EQ(status[0], "Generating BCB1 Build Projects");
    EXPECT_EQ(status[10], "Generating BCB4 Build Projects");
    EXPECT_EQ(status[20], "Generating BCB5 Build Projects");
    EXPECT_EQ(status[30], "Finished...");
    const std::string kits = SourcePath("ZLib/Build/");
    EXPECT_NE(Read(kits + "BCB1/ZLib_Build.MAK").find("-H=$(BCB)\\lib\\vcld.csm"), std::string::npos);
    EXPECT_NE(Read(kits + "BCB4/ZLib.BPK").find("-Gn -Gl -Gi -v\r\n"), std::string::npos);
    EXPECT_NE(Read(kits + "BCB5/ZLib.BPK").find("<CFLAG1 value=\"-O2 "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(kits + "BCB3"));
}

}  // namespace
}  // namespace vt::test
