// The two files of every version for the demo's ChecksumDemo example, whose
// Linked_Files names two form classes, byte for byte.
#include <gtest/gtest.h>

#include "example_support.h"

namespace vt::examples {
namespace {

class ExampleGoldenTest : public ExampleTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExampleGoldenTest, WritesTheProjectAndTheProgramSource) {
    const int version = GetParam();
    Write("ChecksumDemo", version);

    const std::string folder = "examples/BCB" + std::to_string(version) + "/ChecksumDemo";
    test::ExpectGolden(Read("ChecksumDemo", version, ProjectExtension(version)), folder + ProjectExtension(version));
    test::ExpectGolden(Read("ChecksumDemo", version, ".CPP"), folder + ".CPP");
    EXPECT_EQ(demo.Status, (text::StringList{Saved("ChecksumDemo", version, ProjectExtension(version)),
                                             Saved("ChecksumDemo", version, ".CPP")}));
    EXPECT_TRUE(demo.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, ExampleGoldenTest, ::testing::Values(1, 3, 4, 5),
                         [](const auto& info) { return "BCB" + std::to_string(info.param); });

}  // namespace
}  // namespace vt::examples
