// Every file of each version's kit for the demo's ZLib sub-project, compared
// byte for byte with the reviewed files in tests/fixtures/buildkits/.
#include <gtest/gtest.h>

#include "buildkits/build_kit.h"
#include "kit_support.h"

namespace vt::buildkits {
namespace {

struct KitFiles {
    int version;
    const char* makeFile;
    const char* source;
};

constexpr KitFiles kKits[] = {
    {1, "ZLib_Build.MAK", "ZLib_Build.CPP"},
    {3, "ZLib.BPK", "ZLib.CPP"},
    {4, "ZLib.BPK", "ZLib.CPP"},
    {5, "ZLib.BPK", "ZLib.CPP"},
};

class KitGoldenTest : public KitTest, public ::testing::WithParamInterface<KitFiles> {};

TEST_P(KitGoldenTest, EveryFileMatchesTheReviewedOne) {
    const KitFiles kit = GetParam();
    const std::string tag = "BCB" + std::to_string(kit.version);
    GenerateBuildKit(demo.run, kit.version, false);

    for (const std::string file : {kit.makeFile, kit.source, "Build.BAT", "Before_Build.BAT", "After_Build.BAT",
                                   "Readme.TXT"}) {
        test::ExpectGolden(Read("ZLib/Build/" + tag + "/" + file), "buildkits/" + tag + "/" + file);
    }
    // Every writer leaves the same two files in the Build folder.
    test::ExpectGolden(Read("ZLib/Build/Build_ALL.BAT"), "buildkits/Build_ALL.BAT");
    test::ExpectGolden(Read("ZLib/Build/Readme.TXT"), "buildkits/Readme.TXT");
}

TEST_P(KitGoldenTest, DebugFlagsChangeOnlyTheMakeFile) {
    const KitFiles kit = GetParam();
    const std::string tag = "BCB" + std::to_string(kit.version);
    GenerateBuildKit(demo.run, kit.version, true);

    const std::string makeFile = Read("ZLib/Build/" + tag + "/" + kit.makeFile);
    if (kit.version == 5) {
        // The version 5 project has no debug form.
        test::ExpectGolden(makeFile, "buildkits/BCB5/ZLib.BPK");
    } else {
        test::ExpectGolden(makeFile, "buildkits/" + tag + "/debug/" + kit.makeFile);
    }
    for (const std::string file : {kit.source, "Build.BAT", "Before_Build.BAT", "After_Build.BAT", "Readme.TXT"}) {
        test::ExpectGolden(Read("ZLib/Build/" + tag + "/" + file), "buildkits/" + tag + "/" + file);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, KitGoldenTest, ::testing::ValuesIn(kKits),
                         [](const auto& info) { return "BCB" + std::to_string(info.param.version); });

}  // namespace
}  // namespace vt::buildkits
