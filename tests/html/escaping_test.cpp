// Record names holding HTML's special characters: every page writes them as
// entities, in text and in attributes, and never as they stand.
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

}  // namespace
}  // namespace vt::docs::html

namespace vt::test {
namespace {

using docs::html::AnsiUpperCase;

struct Special {
    char character;
    const char* entity;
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
    Rename(name);
    form().HTMLGenAllButtonClick();
    form().SelectAllObjectsButtonClick();
    RunHtml();
    ASSERT_TRUE(Messages().empty()) << Messages().front();

    const auto holds = [&](const std::string& page, const std::string& part) {
        EXPECT_NE(Page(page).find(part), std::string::npos) << page << " lacks " << part;
    };
    holds("ZLib/TZ" + name + ".htm", "\t<TITLE>TZ" + shown + " Reference - ");
    holds("ZLib/TZStream.htm", "[ prev: <A HREF=\"TZ" + shown + ".htm\">TZ" + shown + "</A> ]");
    holds("ZLib/TZStream.htm", "&nbsp;<A HREF=\"TZStream_" + shown + ".htm\">" + shown + "</A>");
    holds("ZLib/TZStream_" + name + ".htm", "<B><FONT COLOR=\"0030D0\">" + shown + "</FONT></B>");
    holds("ZLib/TZStream_Deflate.htm", "<B><FONT COLOR=\"0030D0\">" + shown + "</FONT></B>");
    holds("ZLib/Glossary/Glossary.htm", "<LI><A HREF=\"Glossary_" + shown + ".htm\">" + shown + "</A></LI>");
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
                         ::testing::Values(Special{'<', "&lt;"}, Special{'>', "&gt;"}, Special{'&', "&amp;"},
                                           Special{'"', "&quot;"}));

}  // namespace
}  // namespace vt::test
