// The objects a kit lists: every object not marked Do_Not_Generate, in name
// order, in the make file, the source and the before-build batch alike; with
// none, only the fixed lines stay.
#include <gtest/gtest.h>

#include <algorithm>

#include "buildkits/build_kit.h"
#include "kit_support.h"

namespace vt::buildkits {
namespace {

struct ListingFiles {
    int version;
    const char* makeFile;
    const char* source;
    int makeLines, sourceLines, beforeLines;  // with no object listed
};

constexpr ListingFiles kKits[] = {
    {1, "ZLib_Build.MAK", "ZLib_Build.CPP", 63, 25, 38},
    {3, "ZLib.BPK", "ZLib.CPP", 182, 20, 41},
    {4, "ZLib.BPK", "ZLib.CPP", 205, 20, 41},
    {5, "ZLib.BPK", "ZLib.CPP", 115, 20, 41},
};

class KitObjectsTest : public KitTest, public ::testing::WithParamInterface<ListingFiles> {
protected:
    std::string File(const std::string& name) const {
        return Read("ZLib/Build/BCB" + std::to_string(GetParam().version) + "/" + name);
    }
    // Where each name stands in the text; npos when absent.
    static std::vector<std::size_t> Positions(const std::string& text, const std::vector<std::string>& names) {
        std::vector<std::size_t> at;
        for (const std::string& name : names) at.push_back(text.find("\\" + name + "."));
        return at;
    }
};

TEST_P(KitObjectsTest, WithNoObjectOnlyTheFixedLinesStay) {
    demo.Exec("update Objects set Do_Not_Generate=1");
    GenerateBuildKit(demo.run, GetParam().version, false);

    EXPECT_EQ(LineCount(File(GetParam().makeFile)), GetParam().makeLines);
    EXPECT_EQ(LineCount(File(GetParam().source)), GetParam().sourceLines);
    EXPECT_EQ(LineCount(File("Before_Build.BAT")), GetParam().beforeLines);
    EXPECT_EQ(File(GetParam().makeFile).find("TZStream"), std::string::npos);
}

TEST_P(KitObjectsTest, ListsUnmarkedObjectsByNameInEveryFile) {
    // Table order is not name order; a null mark does not count as unmarked.
    demo.Exec("insert into Objects (Object_Name, Do_Not_Generate) values ('AAFirst', 0)");
    demo.Exec("insert into Objects (Object_Name, Do_Not_Generate) values ('ANull', NULL)");
    demo.Exec("update Objects set Do_Not_Generate=1 where Object_Name='TZDictionary'");
    GenerateBuildKit(demo.run, GetParam().version, false);

    for (const std::string file : {GetParam().makeFile, GetParam().source, "Before_Build.BAT"}) {
        const std::string text = File(file);
        const std::vector<std::size_t> at = Positions(text, {"AAFirst", "TGzFile", "TZCompressor", "TZStream"});
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.back() != std::string::npos) << file;
        EXPECT_EQ(text.find("ANull"), std::string::npos) << file;
        EXPECT_EQ(text.find("TZDictionary"), std::string::npos) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, KitObjectsTest, ::testing::ValuesIn(kKits),
                         [](const auto& info) { return "BCB" + std::to_string(info.param.version); });

}  // namespace
}  // namespace vt::buildkits
