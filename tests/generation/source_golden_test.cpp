// The component source of one demo object of each kind and the sub-project's
// registration unit, compared byte for byte with the reviewed files in
// tests/fixtures/generation/.
#include <gtest/gtest.h>

#include "generation/install_unit.h"
#include "generation/source_writer.h"
#include "generation/source_support.h"

namespace vt::generation {
namespace {

std::string Read(const test::DemoProject& demo, const std::string& relative) {
    return demo.scratch.ReadFile("demo/output/source/" + relative);
}

class SourceGoldenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SourceGoldenTest, MatchesTheReviewedSource) {
    test::DemoProject demo;
    test::FillSourceCode(demo);
    const std::string object = GetParam();
    demo.SelectObject(object);

    GenerateObjectCPP(demo.run);

    EXPECT_EQ(demo.Status, text::StringList{"the file '" + demo.layout.outputDir + "/source/ZLib/Source/" +
                                            object + ".CPP' was saved successfully."});
    EXPECT_TRUE(demo.Messages.empty());
    test::ExpectGolden(Read(demo, "ZLib/Source/" + object + ".CPP"), "generation/" + object + ".CPP");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SourceGoldenTest,
                         ::testing::Values("TZStream",       // Wrapper: flags, shared flags, callbacks, nested structure
                                           "TGzHeaderList",  // MultiWrapper with a nested structure
                                           "TZDictionary",   // DynamicWrapper without nested structures
                                           "TZCompressor",   // Interface with Create() and Destroy()
                                           "TGzFile"));      // Custom with global variables and functions

TEST(InstallGoldenTest, MatchesTheReviewedRegistrationUnit) {
    test::DemoProject demo;
    GenerateInstallFiles(demo.run,
                         demo.ObjectKeys({"TZStream", "TGzHeaderList", "TZDictionary", "TZCompressor", "TGzFile"}));

    EXPECT_EQ(demo.Progress, text::StringList{"Generating Install Files"});
    ASSERT_EQ(demo.Status.size(), 3u);
    EXPECT_EQ(demo.Status[0], "Generating Install Files");
    test::ExpectGolden(Read(demo, "ZLib/Source/ZLib_Install.H"), "generation/ZLib_Install.H");
    test::ExpectGolden(Read(demo, "ZLib/Source/ZLib_Install.CPP"), "generation/ZLib_Install.CPP");
}

}  // namespace
}  // namespace vt::generation
