// Every relative link of a generated HTML tree reaches an existing file, also
// when record names hold what a URL cannot carry as it is ("#", "%", "?",
// blanks, quotes, bytes above 127): a browser reads the attribute's entities,
// then the URL's percent escapes, and cuts the URL at a raw "#" or "?".
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>

#include "html_fixture.h"

namespace vt::test {
namespace {

namespace fs = std::filesystem;

std::string EntitiesRead(std::string value) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, ch] : entities) {
        for (std::size_t at = value.find(entity); at != std::string::npos; at = value.find(entity, at + 1)) {
            value.replace(at, std::string(entity).size(), ch);
        }
    }
    return value;
}

// The bytes a URL carries as they are, letters and digits aside.
bool UrlCarries(unsigned char ch) {
    return std::isalnum(ch) || std::string("-._~!$&'()*+,;=:@/%#?").find(static_cast<char>(ch)) != std::string::npos;
}

// The path of a URL as a browser takes it: cut at "?" and "#", escapes read;
// nothing when an escape is not one.
std::optional<std::string> PathOf(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    std::string read;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] != '%') {
            read += path[at];
            continue;
        }
        if (at + 2 >= path.size() || !std::isxdigit(static_cast<unsigned char>(path[at + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(path[at + 2]))) {
            return std::nullopt;
        }
        read += static_cast<char>(std::stoi(path.substr(at + 1, 2), nullptr, 16));
        at += 2;
    }
    return read;
}

class HtmlLinkTargetsTest : public HtmlTest {};

TEST_F(HtmlLinkTargetsTest, EveryRelativeLinkReachesItsFile) {
    const std::string name = "Odd #1 50% Ready? \"\xC3\xA9\"";
    const std::string object = "TZ" + name;
    const std::string member = "TZStream::" + name;  // the renamed property is TZStream's
    RenameOneRecordOfEachKind(name);
    for (const std::string reference : {"C# Strings", "C# 100% Ready?"}) {
        Exec("insert into Glossary (Glossary_Reference, Glossary_Description, Glossary_Keywords) values (:R, :D, :K)",
             {reference, "See " + object + " and " + member + " here.", reference});
    }
    Exec("update Objects set Object_Description=:D, See_Also=:S where Object_Name='TGzFile'",
         {"Strings go to " + object + " or " + member + ", see C# Strings.", object + "\r\n" + member});
    form().HTMLGenAllButtonClick();
    form().SelectAllObjectsButtonClick();
    RunHtml();
    ASSERT_TRUE(Messages().empty()) << Messages().front();

    // Links leading out of the tree reach the site's own pages, and the
    // Images folders hold the author's pictures: neither is written here.
    const fs::path root = fs::weakly_canonical(HtmlPath(""));
    const std::regex attribute(R"re(\b(?:HREF|SRC)\s*=\s*"([^"]*)")re", std::regex::icase);
    std::set<std::string> reached;
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        ++pages;
        const std::string page = ReadFile(entry.path().string());
        for (std::sregex_iterator it(page.begin(), page.end(), attribute), end; it != end; ++it) {
            const std::string url = EntitiesRead((*it)[1]);
            const std::string where = entry.path().string() + ": " + url;
            const bool scheme = url.find(':') != std::string::npos && url.find(':') < url.find('/');
            if (url.empty() || url[0] == '#' || scheme) continue;
            EXPECT_TRUE(std::all_of(url.begin(), url.end(), [](char ch) { return UrlCarries(ch); })) << where;
            const std::optional<std::string> path = PathOf(url);
            ASSERT_TRUE(path.has_value()) << where;
            const fs::path target = (entry.path().parent_path() / *path).lexically_normal();
            const fs::path inTree = target.lexically_relative(root);
            if (inTree.empty() || *inTree.begin() == "..") continue;
            if (std::find(inTree.begin(), inTree.end(), fs::path("Images")) != inTree.end()) continue;
            EXPECT_TRUE(fs::is_regular_file(target)) << where;
            reached.insert(inTree.generic_string());
        }
    }
    EXPECT_GT(pages, 40);
    const std::vector<std::string> named = {"ZLib/Glossary/Glossary_C#_Strings.htm",
                                            "ZLib/Glossary/Glossary_C#_100%_Ready?.htm",
                                            "ZLib/Glossary/Glossary_" + text::ReplaceAll(name, " ", "_") + ".htm",
                                            "ZLib/" + object + ".htm", "ZLib/TZStream_" + name + ".htm"};
    for (const std::string& page : named) {
        EXPECT_EQ(reached.count(page), 1u) << page;
    }
}

}  // namespace
}  // namespace vt::test
