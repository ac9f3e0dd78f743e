// Edge cases of the help writers over the demo: what an object's file holds
// when its members are private, left out or oddly located, and what the
// contents and glossary files hold when there is little to list.
#include <algorithm>
#include <sstream>

#include "help_fixture.h"

namespace vt::test {
namespace {

using Lines = std::vector<std::string>;

Lines SplitCrLf(const std::string& bytes) {
    Lines lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class HelpWriterTest : public HelpRunTest {
protected:
    Lines Generate(const std::string& object, const std::string& file) {
        Select({object});
        RunHelp();
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        return SplitCrLf(ReadFile(HelpFile(file)));
    }
};

TEST_F(HelpWriterTest, AnObjectWithoutMembersIsTheHeaderTheObjectTopicAndTheEnd) {
    for (const std::string table : {"Properties", "Methods"}) {
        Exec("update " + table + " set Do_Not_Generate=1 where Object_Index=(select Object_Index from Objects "
             "where Object_Name='TGzFile')");
    }
    Exec("update Objects set Num_Properties=0, Num_Methods=0, Object_Ancestor='', See_Also='' where Object_Name='TGzFile'");
    TickHelp(true, false, false);
    const Lines lines = Generate("TGzFile", "TGzFile.rtf");
    EXPECT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[25], "{\\f0\\fs15\\uldb Components}{\\v Components>Links}    ");
    EXPECT_EQ(lines[26], "{\\f0\\fs15\\par}");  // the bar ends after "Components"
    EXPECT_TRUE(Has(lines, "{\\f0\\fs20\\b     BCB1:\\b0   class TGzFile : public \\par}"));
    EXPECT_EQ(lines.back(), "}");
}

TEST_F(HelpWriterTest, PrivateMembersGetNoListButTheBarKeepsItsEntry) {
    Exec("update Properties set Property_Location='private:' where Object_Index=(select Object_Index from Objects "
         "where Object_Name='TGzFile')");
    TickHelp(true, false, false);
    const Lines lines = Generate("TGzFile", "TGzFile.rtf");
    EXPECT_TRUE(Has(lines, "{\\f0\\fs15\\uldb Properties}{\\v TGzFile_Properties>Links}    "));
    EXPECT_FALSE(Has(lines, "#{\\footnote TGzFile_Properties}"));
    EXPECT_FALSE(Has(lines, "#{\\footnote TGzFile::Mode}"));
}

TEST_F(HelpWriterTest, AMemberWithoutAKnownLocationIsListedWithTheEmptyLogoButGetsNoTopic) {
    Exec("update Properties set Property_Location='' where Property_Name='Mode'");
    WriteLogo("_Logo.txt", "{unknown}\r\n");
    TickHelp(true, true, false);
    const Lines lines = Generate("TGzFile", "TGzFile.rtf");
    const auto row = std::find(lines.begin(), lines.end(), "{\\f0\\fs20\\uldb Mode}{\\v TGzFile::Mode>Main}{\\par}");
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(*(row - 1), "{unknown}");
    EXPECT_FALSE(Has(lines, "#{\\footnote TGzFile::Mode}"));
    EXPECT_TRUE(Has(SplitCrLf(ReadFile(HelpFile("ZLib.cnt"))), "5 Mode=TGzFile::Mode@" + HelpRoot() +
                                                                    "\\ZLib\\Help\\ZLib.hlp>Main"));
}

TEST_F(HelpWriterTest, ASeeAlsoOfLineBreaksStillGivesItsListWithoutRows) {
    Exec("update Methods set See_Also=:Text where Method_Name='Open'", {"\r\n\r\n"});
    TickHelp(true, false, false);
    const Lines lines = Generate("TGzFile", "TGzFile.rtf");
    const auto head = std::find(lines.begin(), lines.end(), "#{\\footnote TGzFile_Open_See_Also}");
    ASSERT_NE(head, lines.end());
    EXPECT_EQ(*(head + 9), "{\\f0\\fs15\\par}");  // the rule ends the list, the next topic follows
    EXPECT_EQ(*(head + 10), "");
    EXPECT_EQ(*(head + 12), "{\\f0\\page}");
    EXPECT_TRUE(Has(lines, "{\\f0\\fs15\\uldb See Also}{\\v TGzFile_Open_See_Also>Links}    "));
}

TEST_F(HelpWriterTest, ContentsFollowTheSelectionAndTheGlossary) {
    Exec("update Objects set Do_Not_Generate=1 where Object_Name='TGzFile'");
    Exec("delete from Glossary");
    TickHelp(false, true, true);
    Select({"TGzFile"});
    RunHelp();
    const Lines contents = SplitCrLf(ReadFile(HelpFile("ZLib.cnt")));
    EXPECT_EQ(contents.back(), "2 Components List=Components@ZLib.hlp>Links");
    const Lines project = SplitCrLf(ReadFile(HelpFile("ZLib.hpj")));
    EXPECT_EQ(project[12], "[FILES]");
    EXPECT_EQ(project[14], "[WINDOWS]");  // the information file only: the run writes no glossary file
    EXPECT_EQ(Outline(), (Lines{"Generating Help Sub-Project Files", "saved ZLib_Information.rtf", "saved ZLib.cnt",
                                "saved ZLib.hpj", "Generating RTF Glossary Files", "Finished..."}));
    EXPECT_FALSE(std::filesystem::exists(HelpFile("Glossary.rtf")));
}

// With no glossary file left by an earlier run, the help project lists the
// glossary file, and the contents its book and topics, when this run writes it.
TEST_F(HelpWriterTest, TheProjectAndContentsListTheGlossaryWhenTheRunWritesIt) {
    for (const bool glossary : {false, true}) {
        SCOPED_TRACE(glossary);
        std::filesystem::remove(HelpFile("Glossary.rtf"));
        TickHelp(false, true, glossary);
        RunHelp();
        const Lines project = SplitCrLf(ReadFile(HelpFile("ZLib.hpj")));
        const bool listed = std::any_of(project.begin(), project.end(),
                                        [](const std::string& line) { return line.ends_with("\\Glossary.rtf"); });
        EXPECT_EQ(listed, glossary);
        EXPECT_EQ(std::filesystem::exists(HelpFile("Glossary.rtf")), glossary);
        const Lines contents = SplitCrLf(ReadFile(HelpFile("ZLib.cnt")));
        EXPECT_EQ(Has(contents, "2 Glossary"), glossary);
        // The demo's five glossary topics are the only level-2 entries shown in Main.
        const auto glossaryTopics = std::count_if(contents.begin(), contents.end(), [](const std::string& line) {
            return line.starts_with("2 ") && line.ends_with("@ZLib.hlp>Main");
        });
        EXPECT_EQ(glossaryTopics, glossary ? 5 : 0);
    }
}

// Whatever is ticked, the help project lists the glossary file when it stands
// in the help folder after the run, and the contents then hold the glossary's
// book while the glossary has entries: a file an earlier run wrote stays
// part of the help, one never written is never listed.
TEST_F(HelpWriterTest, TheProjectAndContentsListTheGlossaryFileThatStandsAfterTheRun) {
    const struct {
        const char* what;
        bool writtenBefore;
        bool ticked;
        bool entries;  // the cases without entries come last: the glossary is emptied for them
        bool listed;
    } cases[] = {
        {"written before, unticked now", true, false, true, true},
        {"never written, unticked", false, false, true, false},
        {"written before, the glossary emptied since", true, true, false, true},
        {"never written, the glossary empty", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(HelpFile("Glossary.rtf"));
        if (c.writtenBefore) {
            TickHelp(false, true, true);
            RunHelp();
            ASSERT_TRUE(std::filesystem::exists(HelpFile("Glossary.rtf")));
        }
        if (!c.entries) Exec("delete from Glossary");
        TickHelp(false, true, c.ticked);
        RunHelp();
        EXPECT_EQ(std::filesystem::exists(HelpFile("Glossary.rtf")), c.listed);
        const Lines project = SplitCrLf(ReadFile(HelpFile("ZLib.hpj")));
        EXPECT_EQ(std::any_of(project.begin(), project.end(),
                              [](const std::string& line) { return line.ends_with("\\Glossary.rtf"); }),
                  c.listed);
        const Lines contents = SplitCrLf(ReadFile(HelpFile("ZLib.cnt")));
        EXPECT_EQ(Has(contents, "2 Glossary"), c.listed && c.entries);
        EXPECT_EQ(Has(contents, "2 Inflate=Inflate@ZLib.hlp>Main"), c.listed && c.entries);
    }
}

TEST_F(HelpWriterTest, TheComponentsTopicListsEveryGeneratedObjectWhateverTheSelection) {
    Exec("update Objects set Do_Not_Generate=1");
    TickHelp(false, true, false);
    std::filesystem::remove(LogoDir() + "/TGzFile_Logo.txt");  // not read: no object qualifies
    Select({});
    RunHelp();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const Lines info = SplitCrLf(ReadFile(HelpFile("ZLib_Information.rtf")));
    const auto topic = std::find(info.begin(), info.end(), "#{\\footnote Components}");
    ASSERT_NE(topic, info.end());
    EXPECT_EQ(*(topic + 3), "+{\\footnote ZLib:003}");
    EXPECT_EQ(*(topic + 4), "{\\f0\\page}");
}

}  // namespace
}  // namespace vt::test
