// The help sources of the demo compared byte for byte with reviewed files in
// tests/fixtures/help (VELTRANE_UPDATE_GOLDEN=1 rewrites them): the information,
// contents, project and glossary files and three object files.
#include "help_fixture.h"
#include "support/demo_fixture.h"

namespace vt::test {
namespace {

class HelpGoldenTest : public HelpRunTest {
protected:
    // Declarations and see-also lists as an author leaves them, so that every
    // block of the member topics has something to show.
    void FillRecords() {
        Exec("update Properties set Property_Definition='__property '||Property_Type||' '||Property_Name||"
             "' = { read=F'||Property_Name||' };'");
        Exec("update Methods set H_Definition=Method_Return_Type||' __fastcall '||Method_Name||'();' "
             "where H_Definition=''");
        Exec("update Events set H_Definition='__property '||Event_Type||' '||Event_Name||' = { read=F'||Event_Name||"
             "' };'");
        Exec("update Properties set Property_Definition=:Text where Property_Name='Msg'",
             {"__property TZDictionary* Dictionary = {read=F};"});
        Exec("update Properties set See_Also=:Text where Property_Name='Level'",
             {"TZStream::Strategy\r\nTZStream::Reset()\r\n"});
        Exec("update Methods set See_Also=:Text where Method_Name='Reset'", {"TZStream\r\n\r\nTZStream::Deflate()"});
        Exec("update Events set See_Also=:Text where Event_Name='OnStreamEnd'", {"TZStream::OnStreamError()"});
        Exec("update Callbacks set See_Also=:Text where Callback_Name='OnFree'", {"TZStream::OnAlloc()"});
    }
};

TEST_F(HelpGoldenTest, DemoHelpSources) {
    FillRecords();
    form().SelectAllObjectsButtonClick();
    TickHelp(true, true, true);
    RunHelp();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    for (const std::string name : {"ZLib_Information.rtf", "ZLib.cnt", "ZLib.hpj", "Glossary.rtf", "TZStream.rtf",
                                   "TGzHeaderList.rtf", "TZLibInfo.rtf"}) {
        ExpectGolden(HelpFileText(name), "help/" + name);
    }
}

}  // namespace
}  // namespace vt::test
