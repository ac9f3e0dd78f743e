// The component header of one demo object of each kind, compared byte for
// byte with the reviewed files in tests/fixtures/generation/.
#include <gtest/gtest.h>

#include "generation/header_writer.h"
#include "support/demo_fixture.h"

namespace vt::generation {
namespace {

class HeaderGoldenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HeaderGoldenTest, MatchesTheReviewedHeader) {
    test::DemoProject demo;
    demo.FillDeclarations();
    const std::string object = GetParam();
    demo.SelectObject(object);

    GenerateObjectH(demo.run);

    const std::string file = demo.SourcePath("ZLib/Source/" + object + ".H");
    ASSERT_EQ(demo.Status, text::StringList{"the file '" + demo.layout.outputDir + "/source/ZLib/Source/" +
                                            object + ".H' was saved successfully."});
    EXPECT_TRUE(demo.Messages.empty());
    test::ExpectGolden(demo.scratch.ReadFile(file.substr(demo.scratch.Path().size() + 1)),
                       "generation/" + object + ".H");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HeaderGoldenTest,
                         ::testing::Values("TZStream",       // Wrapper: flags, shared flags, callbacks, variables
                                           "TGzHeaderList",  // MultiWrapper with a flag property
                                           "TZDictionary",   // DynamicWrapper
                                           "TZCompressor",   // Interface
                                           "TGzFile"));      // Custom

}  // namespace
}  // namespace vt::generation
