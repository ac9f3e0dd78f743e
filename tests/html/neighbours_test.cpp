// The previous and next links of glossary and object pages pass over the
// records marked Do_Not_Generate, which still get their own pages.
#include "html_fixture.h"

namespace vt::test {
namespace {

class NeighbourLinks : public HtmlTest {
protected:
    bool PageHas(const std::string& relative, const std::string& line) {
        return ReadFile(HtmlPath(relative)).find(line + "\r\n") != std::string::npos;
    }
};

TEST_F(NeighbourLinks, GlossaryPagesSkipExcludedEntries) {
    Exec("update Glossary set Do_Not_Generate=1 where Glossary_Reference='Deflate'");
    form().HTMLGlossaryCheckBox.SetChecked(true);
    RunHtml();
    const std::string next = "        [ next: <A HREF=\"Glossary_Inflate.htm\">Inflate</A> ]&nbsp;&nbsp;&nbsp;&nbsp;";
    const std::string prev = "        [ prev: <A HREF=\"Glossary_CRC-32.htm\">CRC-32</A> ]";
    EXPECT_TRUE(PageHas("ZLib/Glossary/Glossary_CRC-32.htm", next));
    EXPECT_TRUE(PageHas("ZLib/Glossary/Glossary_Deflate.htm", next));
    EXPECT_TRUE(PageHas("ZLib/Glossary/Glossary_Deflate.htm", prev));
    EXPECT_TRUE(PageHas("ZLib/Glossary/Glossary_Inflate.htm", prev));
    // The first entry has no previous one, the last no next one; the index lists all.
    EXPECT_EQ(ReadFile(HtmlPath("ZLib/Glossary/Glossary_Adler-32.htm")).find("[ prev:"), std::string::npos);
    EXPECT_EQ(ReadFile(HtmlPath("ZLib/Glossary/Glossary_Preset_Dictionary.htm")).find("[ next:"), std::string::npos);
    EXPECT_TRUE(PageHas("ZLib/Glossary/Glossary.htm",
                        "            <LI><A HREF=\"Glossary_Preset_Dictionary.htm\">Preset Dictionary</A></LI>"));
    EXPECT_TRUE(PageHas("ZLib/Glossary/Glossary.htm", "            <LI><A HREF=\"Glossary_Deflate.htm\">Deflate</A></LI>"));
}

TEST_F(NeighbourLinks, ObjectPagesSkipExcludedObjectsWhetherSelectedOrNot) {
    Exec("update Objects set Do_Not_Generate=1 where Object_Name='TZDictionary'");
    form().HTMLCheckBox.SetChecked(true);
    Select({"TZCompressor"});
    RunHtml();
    EXPECT_TRUE(PageHas("ZLib/TZCompressor.htm",
                        "\t\t    [ next: <A HREF=\"TZLibInfo.htm\">TZLibInfo</A> ]&nbsp;&nbsp;&nbsp;&nbsp;"));
    EXPECT_TRUE(PageHas("ZLib/TZCompressor.htm", "           [ prev: <A HREF=\"TGzHeaderList.htm\">TGzHeaderList</A> ]"));
}

}  // namespace
}  // namespace vt::test
