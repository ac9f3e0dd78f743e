// Record names holding HTML's special characters: every page writes them as
// entities, in text and in attributes (percent-encoded first in links where a
// URL cannot carry them), and never as they stand.
#include <filesystem>

#include "app/project_form.h"
#include "docs/html/page_frame.h"
#include "html_fixture.h"

namespace vt::docs::html {
namespace {

TEST(HtmlEscaped, WritesTheSpecialCharactersAsEntities) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"TZStream_2", "TZStream_2"},
        {"a<b", "a&lt;b"},
        {"a>b", "a&gt;b"},
        {"a&b", "a&amp;b"},
        {"a\"b", "a&quot;b"},
        {"&lt;", "&amp;lt;"},
        {"<A HREF='x'>", "&lt;A HREF='x'&gt;"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
    EXPECT_EQ(SmallCapsText("Odd<Name"), "<FONT SIZE=-1>O</FONT>DD&lt;<FONT SIZE=-1>N</FONT>AME");
}

// A link's URL: percent-encoded where a URL cannot carry a byte as it is,
// then entity-escaped; folders and plain names stay as they are.
TEST(FileUrl, EncodesWhatAUrlCannotCarryThenEscapesTheAttribute) {
    const struct {
        const char* path;
        const char* anchor;
        const char* url;
    } cases[] = {
        {"../../Glossary/TZStream_2.htm", "", "../../Glossary/TZStream_2.htm"},
        {"Glossary_C#_Strings.htm", "", "Glossary_C%23_Strings.htm"},
        {"Glossary_C#_100%_Ready?.htm", "", "Glossary_C%23_100%25_Ready%3F.htm"},
        {"A b\"c\".htm", "", "A%20b%22c%22.htm"},
        {"Caf\xC3\xA9\x7F\t.htm", "", "Caf%C3%A9%7F%09.htm"},
        {"a&b<c>[d]{e}|\\^`.htm", "", "a&amp;b%3Cc%3E%5Bd%5D%7Be%7D%7C%5C%5E%60.htm"},
        {"It's(1)+2,3;4=5!$*@~-.htm", "", "It's(1)+2,3;4=5!$*@~-.htm"},
        {"mailto:x.htm", "", "mailto%3Ax.htm"},  // never read as a scheme
        {"../../Reference.htm", "Sub #1", "../../Reference.htm#Sub%20%231"},
        {"TZStream.htm", "Properties", "TZStream.htm#Properties"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUrl(c.path, c.anchor), c.url) << c.path;
    EXPECT_EQ(HtmlLink("C#.htm", "C# <1>", "A"), "<A HREF=\"C%23.htm#A\">C# &lt;1&gt;</A>");
}

}  // namespace
}  // namespace vt::docs::html

namespace vt::test {
namespace {

using docs::html::AnsiUpperCase;

struct Special {
    char character;
    const char* entity;
    const char* inLink;  // as it stands in a link's HREF: percent-encoded unless a URL carries it
};

class HtmlEscapingTest : public HtmlTest, public ::testing::WithParamInterface<Special> {
protected:
    // Gives an object, a property with flags, a parameter, a flag, a glossary
    // entry and the project names holding `name`.
    void Rename(const std::string& name) {
        RenameOneRecordOfEachKind(name);
        data::Table& project = ProjectForm->ProjectsTable;
        project.Edit();
        project.FieldByName("Project_Name").SetAsString(name);
        project.Post();
    }

    std::string Page(const std::string& relative) const {
        const std::string path = HtmlPath(relative);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        return ReadFile(path);
    }
};

TEST_P(HtmlEscapingTest, NamesAreWrittenAsEntitiesOnEveryPage) {
    const std::string name = std::string("Odd") + GetParam().character + "Name";
    const std::string entity = GetParam().entity;
    const std::string shown = "Odd" + entity + "Name";
    const std::string linked = std::string("Odd") + GetParam().inLink + "Name";
    Rename(name);
    form().HTMLGenAllButtonClick();
    form().SelectAllObjectsButtonClick();
    RunHtml();
    ASSERT_TRUE(Messages().empty()) << Messages().front();

    const auto holds = [&](const std::string& page, const std::string& part) {
        EXPECT_NE(Page(page).find(part), std::string::npos) << page << " lacks " << part;
    };
    holds("ZLib/TZ" + name + ".htm", "\t<TITLE>TZ" + shown + " Reference - ");
    holds("ZLib/TZStream.htm", "[ prev: <A HREF=\"TZ" + linked + ".htm\">TZ" + shown + "</A> ]");
    holds("ZLib/TZStream.htm", "&nbsp;<A HREF=\"TZStream_" + linked + ".htm\">" + shown + "</A>");
    holds("ZLib/TZStream_" + name + ".htm", "<B><FONT COLOR=\"0030D0\">" + shown + "</FONT></B>");
    holds("ZLib/TZStream_Deflate.htm", "<B><FONT COLOR=\"0030D0\">" + shown + "</FONT></B>");
    holds("ZLib/Glossary/Glossary.htm", "<LI><A HREF=\"Glossary_" + linked + ".htm\">" + shown + "</A></LI>");
    holds(name + "_Information.htm", "OVERVIEW OF THE ODD" + entity + "NAME");

    int pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HtmlPath(""))) {
        if (!entry.is_regular_file()) continue;
        ++pages;
        const std::string page = ReadFile(entry.path().string());
        EXPECT_EQ(page.find(name), std::string::npos) << entry.path();
        EXPECT_EQ(page.find(AnsiUpperCase(name)), std::string::npos) << entry.path();
    }
    EXPECT_GT(pages, 40);
}

INSTANTIATE_TEST_SUITE_P(Specials, HtmlEscapingTest,
                         ::testing::Values(Special{'<', "&lt;", "%3C"}, Special{'>', "&gt;", "%3E"},
                                           Special{'&', "&amp;", "&amp;"}, Special{'"', "&quot;", "%22"}));

}  // namespace
}  // namespace vt::test
