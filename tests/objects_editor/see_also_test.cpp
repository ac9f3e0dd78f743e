// The see-also verifier over the demo's TZStream: accepted lines, repaired
// parentheses, the first failing line ending the check, and what is written.
#include "objects_editor/objects_fixture.h"

namespace vt::test {
namespace {

struct SeeAlsoCase {
    const char* list;
    bool valid;
    const char* message;  // "" for none
    const char* stored;   // the list afterwards
};

class SeeAlsoTest : public ObjectsEditorTest, public ::testing::WithParamInterface<SeeAlsoCase> {};

TEST_P(SeeAlsoTest, ChecksRepairsAndReports) {
    const SeeAlsoCase& c = GetParam();
    Exec("update Objects set See_Also=? where Object_Name='TZStream'", {c.list});
    Open("TZStream");
    form().SeeAlsoValid = !c.valid;
    form().PreGenSeeAlsoButtonClick();
    EXPECT_EQ(form().SeeAlsoValid, c.valid);
    const std::vector<std::string> expected =
        std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(Stored("See_Also", "TZStream"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SeeAlsoTest,
    ::testing::Values(
        SeeAlsoCase{"", false, "NOTE: There are ZERO See-Also's for the 'TZStream' Object", ""},
        SeeAlsoCase{"\r", false, "NOTE: There are ZERO See-Also's for the 'TZStream' Object", "\r"},
        SeeAlsoCase{"TGzHeaderList\nTZStream::Level\nTZStream::Deflate()", true, "",
                    "TGzHeaderList\nTZStream::Level\nTZStream::Deflate()"},
        SeeAlsoCase{"TZStream::Level()\r\nTZStream::Deflate\nTZStream::OnStreamEnd\nTZStream::OnFree\n", true,
                    "NOTE: See-Also's WERE corrupted, now FIXED.\n'TZStream' See-Also's:\n\n"
                    "#0: TZStream::Level()\nfixed\n#1: TZStream::Deflate\nfixed\n"
                    "#2: TZStream::OnStreamEnd\nfixed\n#3: TZStream::OnFree\nfixed\n",
                    "TZStream::Level\nTZStream::Deflate()\nTZStream::OnStreamEnd()\nTZStream::OnFree()\n"},
        // Characters inside the parentheses stay part of the name.
        SeeAlsoCase{"TZStream::Def(la)te", true, "", "TZStream::Def(la)te"},
        // A second "::" is not tested, and a repair drops it.
        SeeAlsoCase{"TZStream::Deflate::x", true,
                    "NOTE: See-Also's WERE corrupted, now FIXED.\n'TZStream' See-Also's:\n\n"
                    "#0: TZStream::Deflate::x\nfixed\n",
                    "TZStream::Deflate()\n"},
        SeeAlsoCase{"TZStream::Level()\nTZStream::Nope()", false,
                    "NOTE: See-Also's corrupted\n'TZStream' See-Also's:\n\n#0: TZStream::Level()\nfixed\n"
                    "#1: TZStream::Nope()\nERROR: no property, method, event or callback exists\n"
                    "The_Object='TZStream'\nThe_Rest='Nope'\n\n()",
                    "TZStream::Level()\nTZStream::Nope()"},
        SeeAlsoCase{"TZStream::", false,
                    "NOTE: See-Also's corrupted\n'TZStream' See-Also's:\n\n#0: TZStream::\n"
                    "ERROR: no property, method, event or callback exists\nThe_Object='TZStream'\nThe_Rest=''\n\n",
                    "TZStream::"},
        // The first missing line ends the check: the empty line names no object.
        SeeAlsoCase{"TZStream\n\nNoSuchObject", false,
                    "NOTE: See-Also's corrupted\n'TZStream' See-Also's:\n\n#0: TZStream\n#1: \n"
                    "ERROR: no object exists\n",
                    "TZStream\n\nNoSuchObject"},
        // Names reach the lookups as values: quotes are only characters.
        SeeAlsoCase{"TZStream::Level' or '1'='1", false,
                    "NOTE: See-Also's corrupted\n'TZStream' See-Also's:\n\n#0: TZStream::Level' or '1'='1\n"
                    "ERROR: no property, method, event or callback exists\nThe_Object='TZStream'\n"
                    "The_Rest='Level' or '1'='1'\n\n",
                    "TZStream::Level' or '1'='1"}));

TEST_F(ObjectsEditorTest, SeeAlsoNameThatIsPropertyAndMethodFlipsOnEveryRun) {
    Exec("insert into Methods (Object_Index, Method_Name) select Object_Index, 'Level' from Objects "
         "where Object_Name='TZStream'");
    Exec("update Objects set See_Also='TZStream::Level' where Object_Name='TZStream'");
    Open("TZStream");
    form().PreGenSeeAlsoButtonClick();
    EXPECT_EQ(Stored("See_Also", "TZStream"), "TZStream::Level()\n");
    form().PreGenSeeAlsoButtonClick();
    EXPECT_EQ(Stored("See_Also", "TZStream"), "TZStream::Level\n");
}

}  // namespace
}  // namespace vt::test
