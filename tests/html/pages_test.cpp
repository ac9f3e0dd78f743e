// The pages the HTML run writes for the demo, compared with reviewed golden
// files: the information pages, a glossary page, an object page and one page
// of each kind of member.
#include "app/project_form.h"
#include "html_fixture.h"

namespace vt::test {
namespace {

class HtmlPagesTest : public HtmlTest {
protected:
    void ExpectPage(const std::string& relative, const std::string& golden) {
        const std::string path = HtmlPath(relative);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        ExpectGolden(ReadFile(path), "html/" + golden);
    }
};

TEST_F(HtmlPagesTest, WritesTheDemoPages) {
    // A property with flags, and a see-also list with a blank line.
    Exec("update Objects set See_Also=:S where Object_Name='TZStream'",
         {std::string("TGzHeaderList\n\nTZStream::Level\nTZCompressor::OnProgress()")});
    Exec("update Objects set Object_Description=:D where Object_Name='TZStream'",
         {std::string("The TZStream component uses deflate, checks the Adler-32 sum\nand reports "
                      "through TZStream::OnStreamError() and TZCompressor.")});
    // Memos with markup of their own and a note; the map lines get no "<BR>".
    data::Table& subProject = ProjectForm->SubProjectsTable;
    subProject.Edit();
    subProject.FieldByName("SubProject_MAP").SetAsString("<MAP NAME=\"ZLib_Bar\">\n</MAP>");
    subProject.FieldByName("SubProject_MainFeatures").SetAsString("<UL><LI>Fast & small</UL>\r\n\r\nNote: zlib 1.3");
    subProject.Post();
    form().HTMLGenAllButtonClick();
    Select({"TZStream"});
    RunHtml();
    EXPECT_TRUE(Messages().empty());
    ExpectPage("ZLibVCL_Information.htm", "project_information.htm");
    ExpectPage("ZLib_Information.htm", "subproject_information.htm");
    ExpectPage("ZLib/Glossary/Glossary.htm", "glossary_index.htm");
    ExpectPage("ZLib/Glossary/Glossary_Deflate.htm", "glossary_deflate.htm");
    ExpectPage("ZLib/TZStream.htm", "object_tzstream.htm");
    ExpectPage("ZLib/TZStream_DataType.htm", "property_datatype.htm");
    ExpectPage("ZLib/TZStream_Deflate.htm", "method_deflate.htm");
    ExpectPage("ZLib/TZStream_OnStreamError.htm", "event_onstreamerror.htm");
    ExpectPage("ZLib/TZStream_OnFree.htm", "callback_onfree.htm");
}

}  // namespace
}  // namespace vt::test
