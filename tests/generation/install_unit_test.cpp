// The registration unit on small selections: nothing, only Custom objects,
// only interfaces, one wrapper, objects left out of generation, the library
// lines and the wrapping of the head's description.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generation/comment_rules.h"
#include "generation/install_unit.h"
#include "generation/source_support.h"

namespace vt::generation {
namespace {

using Lines = std::vector<std::string>;

// True only when some line equals `line` exactly, so trailing blanks and indentation must match as
// well.
bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Copies the last `n` lines in their order. `n` must not exceed `lines.size()`, because the start
// iterator is `end() - n`.
Lines Tail(const Lines& lines, std::ptrdiff_t n) { return Lines(lines.end() - n, lines.end()); }

// Each test gets a fresh demo project. `Generate` fills `header` and `source`, so the tests read
// them only after calling it.
class InstallUnitTest : public ::testing::Test {
protected:
    // Turns the chosen object names into keys, writes the install unit, and reads both written
    // files back as lines. A second call overwrites `header` and `source`, which lets the
    // library-lines loop check each case on its own output.
    void Generate(const std::set<std::string>& selected) {
        GenerateInstallFiles(demo.run, demo.ObjectKeys(selected));
        header = test::FileLines(demo.scratch.ReadFile("demo/output/source/ZLib/Source/ZLib_Install.H"));
        source = test::FileLines(demo.scratch.ReadFile("demo/output/source/ZLib/Source/ZLib_Install.CPP"));
    }

    test::DemoProject demo;
    Lines header, source;
};

// With no selection, both the include and link blocks hold only their rules. The source ends with
// the sub-project's functions link and three rules, there is no `Register` function, three status
// lines are written, and the objects query is not left open.
TEST_F(InstallUnitTest, NothingSelectedLeavesEmptyBlocksAndNoRegistration) {
    Generate({});

    EXPECT_EQ(Tail(header, 3), (Lines{ThinRule, ThinRule, "#endif"}));
    EXPECT_EQ(Tail(source, 4), (Lines{"#pragma link \"ZLib_Functions\"", ThinRule, ThinRule, ThinRule}));
    EXPECT_EQ(demo.Status.size(), 3u);
    EXPECT_EQ(demo.ObjectsQuery.Active(), false);
}

// Custom objects get an include and a link but never reach `RegisterComponents`, so with only
// these two selected no `Register` function is written at all.
TEST_F(InstallUnitTest, CustomObjectsAreIncludedAndLinkedButNotRegistered) {
    Generate({"TGzFile", "TZLibInfo"});

    EXPECT_TRUE(Has(header, "#include \"TGzFile.H\""));
    EXPECT_TRUE(Has(source, "#pragma link \"TZLibInfo\""));
    EXPECT_FALSE(Has(source, "void __fastcall Register()"));
}

// The 13 lines run from the namespace line to the closing rule. With interfaces only, the array
// holds one entry, its count is written as `1-1`, and the indented rule closes the function body
// where a wrapper block would otherwise follow.
TEST_F(InstallUnitTest, OnlyInterfacesEndTheFunctionWithTheIndentedRule) {
    Generate({"TZCompressor"});

    EXPECT_EQ(Tail(source, 13),
              (Lines{"namespace Zlib_install", "{", "void __fastcall Register()", "    {",
                     "    TComponentClass interface_classes[1] =", "        {", "        __classid(TZCompressor)",
                     "        };", "    RegisterComponents( \"ZLib\", interface_classes, 1-1 );", IndentedThinRule,
                     "    }", "}", ThinRule}));
}

// A single entry has no trailing comma. The tail has no indented rule, because a wrapper block
// ends the function directly.
TEST_F(InstallUnitTest, OneWrapperMakesAnArrayOfOneWithoutAComma) {
    Generate({"TZStream"});

    EXPECT_EQ(Tail(source, 9),
              (Lines{"    {", "    TComponentClass wrapper_classes[1] =", "        {", "        __classid(TZStream)",
                     "        };", "    RegisterComponents( \"ZLib\", wrapper_classes, 1-1 );", "    }", "}",
                     ThinRule}));
}

// `TNoSuchObject` matches no name and `TZDictionary` is flagged as not generated, so only two of
// the four names remain. The includes come out as `TGzHeaderList` before `TZStream`, which is not
// the order they were given. The wrapper array has two entries, and the first one carries the
// comma.
TEST_F(InstallUnitTest, SelectionIsMatchedByNameAndSkipsObjectsNotGenerated) {
    demo.Exec("update Objects set Do_Not_Generate=1 where Object_Name='TZDictionary'");
    Generate({"TZStream", "TZDictionary", "TGzHeaderList", "TNoSuchObject"});

    // The include slice starts two lines after the functions include, skipping its rule, and stops
    // before the closing rule and `#endif`.
    const Lines includes(std::find(header.begin(), header.end(), "#include \"ZLib_Functions.H\"") + 2,
                         header.end() - 2);
    EXPECT_EQ(includes, (Lines{"#include \"TGzHeaderList.H\"", "#include \"TZStream.H\""}));
    EXPECT_TRUE(Has(source, "    TComponentClass wrapper_classes[2] ="));
    EXPECT_TRUE(Has(source, "        __classid(TGzHeaderList),"));
    EXPECT_FALSE(Has(source, "#pragma link \"TZDictionary\""));
}

// Each memo line becomes one link line, empty lines included. `"a.lib\n\nb.lib\n"` gives three
// links, and the final newline adds none. An empty memo yields no links and no closing rule.
TEST_F(InstallUnitTest, LibraryLinesFollowTheMemo) {
    struct Case {
        const char* libraries;
        Lines expected;  // between the GUID library's rule and the project links
    };
    const Case cases[] = {{"", {}},
                          {"first.lib\nsecond.lib", {"#pragma link \"first.lib\"", "#pragma link \"second.lib\"", ThinRule}},
                          {"a.lib\n\nb.lib\n", {"#pragma link \"a.lib\"", "#pragma link \"\"", "#pragma link \"b.lib\"",
                                                ThinRule}}};
    for (const Case& c : cases) {
        demo.ExecProject("update SubProjects set SubProject_Library_Name=? where SubProject_Name='ZLib'", {c.libraries});
        Generate({});
        // Both searches take the first match. The slice begins two lines after the GUID link, past
        // its rule, and ends at the first project link.
        const auto guid = std::find(source.begin(), source.end(), "#pragma link \"dxguid.lib\"");
        const auto project = std::find(source.begin(), source.end(), "#pragma link \"ZLibVCL_Defns\"");
        // Guards the slice below: with the order reversed, the iterator range would be invalid.
        ASSERT_TRUE(guid < project);
        EXPECT_EQ(Lines(guid + 2, project), c.expected) << c.libraries;
    }
}

// The ten-character version plus `ZLib` is too long for the header's description line. The last
// word, `v1.3.1.1700.`, moves to a continuation line indented under the text, while the source's
// shorter sentence keeps it on one line.
TEST_F(InstallUnitTest, LongNameAndVersionMoveTheLastWordOfTheDescription) {
    // 14 characters of name and version: too many for the header's line, not for the source's.
    demo.ExecProject("update SubProjects set SubProject_Version='1.3.1.1700' where SubProject_Name='ZLib'");
    Generate({});

    EXPECT_EQ(header[7], "// Description:  This file includes all files required by the ZLib ");
    EXPECT_EQ(header[8], "//               v1.3.1.1700. ");
    EXPECT_EQ(source[7], "// Description:  This file links all files required by the ZLib v1.3.1.1700. ");
}

}  // namespace
}  // namespace vt::generation
