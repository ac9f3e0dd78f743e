// The code generation run over the demo: its status lines and progress label,
// the objects it takes, the flag-name lists, the project and sub-project files,
// the lock on the window's commands while it works and after it fails.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "generation/code_run_driver.h"
#include "window_fixture.h"

namespace vt::test {
namespace {

using CodeRunTest = GenerationWindowTest;
using Trail = std::vector<std::pair<std::string, ui::Color>>;
using ui::colors::Blue;
using ui::colors::Green;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The status lines, with each saved-file sentence reduced to the file's name.
std::vector<std::string> Outline(const ui::ListBox& list) {
    std::vector<std::string> lines;
    for (const std::string& line : list.Items.Items()) {
        if (StartsWith(line, "the file '")) {
            const std::string path = line.substr(10, line.find('\'', 10) - 10);
            lines.push_back("saved " + path.substr(path.find_last_of("\\/") + 1));
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(CodeRunTest, GeneratesTheSelectedObjectsAndReportsEachOne) {
    Exec("update Objects set Do_Not_Generate=1 where Object_Name=:Name", {"TGzHeaderList"});
    Select({"TGzFile", "TGzHeaderList", "TZCompressor"});
    form().CodeCheckBox.SetChecked(true);
    Trail atEachObject;
    front.OnProcessMessages = [&] {
        atEachObject.push_back({form().ProgressLabel.Caption(), form().ProgressLabel.GetFont().color});
    };
    ProgressTrail trail(form());
    Act([&] { form().GenerateCodeButtonClick(); });

    EXPECT_TRUE(Messages().empty());
    // Not pre-generated, the demo's methods have no code: each is named as it is left out.
    const auto leftOut = [](const std::string& method) {
        return "Warning: " + method + "() is left out of the source: it has no code; pre-generate it";
    };
    EXPECT_EQ(Outline(form().CodeStatusListBox),
              (std::vector<std::string>{"Generating Code...", "saved TGzFile.H", leftOut("TGzFile::Close"),
                                        leftOut("TGzFile::Flush"), leftOut("TGzFile::Read"), leftOut("TGzFile::Write"),
                                        "saved TGzFile.CPP", "Not Generating TGzHeaderList (#2 of 3)",
                                        "saved TZCompressor.H", leftOut("TZCompressor::Compress"),
                                        leftOut("TZCompressor::Decompress"), "saved TZCompressor.CPP",
                                        "... Finished Generating files for 3 Object(s) ...", "Finished..."}));
    EXPECT_EQ(form().CodeStatusListBox.ItemIndex(), 13);
    EXPECT_EQ(atEachObject, (Trail{{"Generating TGzFile (#1 of 3)", Green},
                                   {"Not Generating TGzHeaderList (#2 of 3)", Green},
                                   {"Generating TZCompressor (#3 of 3)", Green}}));  // the walk ends there
    const std::pair<std::string, ui::Color> summary{"... Finished Generating files for 3 Object(s) ...", Blue};
    EXPECT_NE(std::find(trail.states.begin(), trail.states.end(), summary), trail.states.end());
    EXPECT_EQ(trail.states.back(), (std::pair<std::string, ui::Color>{"Finished...", Green}));
    EXPECT_TRUE(std::filesystem::exists(SourcePath("ZLib/Source/TGzFile.H")));
    EXPECT_FALSE(std::filesystem::exists(SourcePath("ZLib/Source/TGzHeaderList.H")));
    EXPECT_EQ(form().PageControl1.ActivePage(), &form().CodeSheet);
    EXPECT_EQ(form().ActiveControl(), &form().CodeStatusListBox);
    EXPECT_TRUE(form().MangledFlagNames.empty());
}

TEST_F(CodeRunTest, WithNothingToDoOnlyFinishes) {
    form().CodeStatusListBox.Items.Add("old line");
    Act([&] { form().GenerateCodeButtonClick(); });
    EXPECT_EQ(Items(form().CodeStatusListBox), (std::vector<std::string>{"Finished..."}));

    form().CodeCheckBox.SetChecked(true);  // but nothing selected
    Act([&] { form().GenerateCodeButtonClick(); });
    EXPECT_EQ(Items(form().CodeStatusListBox),
              (std::vector<std::string>{"Generating Code...", "... Finished Generating files for 0 Object(s) ...",
                                        "Finished..."}));

    Exec("delete from Objects");
    Act([&] { form().GenerateCodeButtonClick(); });
    EXPECT_EQ(Items(form().CodeStatusListBox), (std::vector<std::string>{"Finished..."}));
}

TEST_F(CodeRunTest, WritesTheProjectAndSubProjectFilesFromTheirMemos) {
    form().BitBtn2Click();  // "Code": project, sub-project and objects
    form().CodeCheckBox.SetChecked(false);
    Act([&] { form().GenerateCodeButtonClick(); });
    EXPECT_EQ(Outline(form().CodeStatusListBox),
              (std::vector<std::string>{"Generating Project Files", "saved ZLibVCL_Defns.H", "saved ZLibVCL_Defns.CPP",
                                        "saved ZLibVCL_Functions.H", "saved ZLibVCL_Functions.CPP",
                                        "Generating Sub-Project Files", "saved ZLib_Defns.H", "saved ZLib_Defns.CPP",
                                        "saved ZLib_Functions.H", "saved ZLib_Functions.CPP",
                                        "Resource Files ERROR", "Finished..."}));
    // Each memo's lines, each ended by CR LF.
    auto crLf = [](std::string text) {
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
            text.insert(at, "\r");
        }
        return text;
    };
    EXPECT_EQ(ReadFile(SourcePath("Source/ZLibVCL_Defns.H")),
              crLf(ProjectForm->ProjectsTable.FieldByName("Project_Defns_H").AsString()));
    EXPECT_EQ(ReadFile(SourcePath("Source/ZLibVCL_Functions.CPP")), "#include \"ZLibVCL_Functions.H\"\r\n");
    EXPECT_EQ(ReadFile(SourcePath("ZLib/Source/ZLib_Defns.H")),
              crLf(ProjectForm->SubProjectsTable.FieldByName("SubProject_Defns_H").AsString()));
    EXPECT_EQ(ReadFile(SourcePath("ZLib/Source/ZLib_Defns.CPP")), "#include \"ZLib_Defns.H\"\r\n");

    // A second run replaces them; only the sub-project's files when only its box is ticked.
    form().ProjectCheckBox.SetChecked(false);
    Act([&] { form().GenerateCodeButtonClick(); });
    EXPECT_EQ(form().CodeStatusListBox.Items[0], "Generating Sub-Project Files");
    EXPECT_NE(form().CodeStatusListBox.Items[1].find("' was replaced successfully."), std::string::npos);
}

TEST_F(CodeRunTest, FlagNamesAreLowerCasedAndMadeUnique) {
    Exec("delete from PropertyFlags");
    std::vector<std::string> keys;
    for (const char* name : {"Mode", "MODE", "mode_", "\xC4rger", "", ""}) {
        Exec("insert into PropertyFlags (Object_Index, Property_Index, PropertyFlag_Name) values (1, 1, :Name)",
             {std::string(name)});
        keys.push_back(std::to_string(ProjectForm->SubProjectDatabase.LastInsertKey()));
    }
    text::StringList names, indexes;
    generation::BuildFlagNameLists(form().TempQuery, names, indexes);
    // Byte order puts the empty names first, then "MODE" before "Mode" before
    // "mode_" before the 8-bit letter; the first empty name stays empty.
    EXPECT_EQ(names, (text::StringList{"", "_", "mode", "mode_", "mode__", "\xE4rger"}));
    EXPECT_EQ(indexes, (text::StringList{keys[4], keys[5], keys[1], keys[0], keys[2], keys[3]}));
    EXPECT_FALSE(form().TempQuery.Active());
}

TEST_F(CodeRunTest, FlagNamesTakenAgainGetOneMoreUnderscoreEachTime) {
    Exec("delete from PropertyFlags");
    for (const char* name : {"a_", "", "A", "a", "", "a", "a__"}) {
        Exec("insert into PropertyFlags (Object_Index, Property_Index, PropertyFlag_Name) values (1, 1, :Name)",
             {std::string(name)});
    }
    text::StringList names, indexes;
    generation::BuildFlagNameLists(form().TempQuery, names, indexes);
    // In byte order: "", "", "A", "a", "a", "a_", "a__".
    EXPECT_EQ(names, (text::StringList{"", "_", "a", "a_", "a__", "a___", "a____"}));
}

TEST_F(CodeRunTest, CommandsStayDisabledWhileTheRunWorksAndComeBackAfterAFailure) {
    Select({"TGzFile", "TZStream"});
    form().CodeCheckBox.SetChecked(true);
    form().PageControl1.UserChoosePage(form().CodeSheet);
    std::vector<bool> refused;
    int calls = 0;
    front.OnProcessMessages = [&] {
        refused.push_back(!form().GenerateCodeButton.UserClick());
        refused.push_back(!form().CloseButton.UserClick());
        refused.push_back(!form().BitBtn16.UserClick());
        if (++calls == 2) throw std::runtime_error("stopped");
    };
    Act([&] { form().GenerateCodeButtonClick(); });
    EXPECT_EQ(refused, std::vector<bool>(6, true));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"stopped"}));
    EXPECT_TRUE(form().GenerateCodeButton.Enabled());
    EXPECT_TRUE(form().CloseButton.Enabled());
    EXPECT_TRUE(form().BitBtn16.Enabled());
    EXPECT_TRUE(form().MangledFlagNames.empty());
    EXPECT_TRUE(form().FlagIndexTexts.empty());
}

// A run asked for while a run works does not start, by any path: a person's
// Enter on the run's own button (disabled by then; Qt has moved its focus on),
// a click, or each run's command called by code. The run goes on alone and
// counts every object once.
TEST_F(CodeRunTest, NoRunStartsInsideARunByAnyPath) {
    Select({"TGzFile", "TZStream"});
    form().CodeCheckBox.SetChecked(true);
    form().PageControl1.UserChoosePage(form().CodeSheet);
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"Enter", [&] { form().UserKey(ui::Key::Enter); }},
        {"a click", [&] { form().GenerateCodeButton.UserClick(); }},
        {"each run's command",
         [&] {
             form().GenerateCodeButtonClick();
             form().GenerateHTMLButtonClick();
             form().GenerateHelpButtonClick();
             form().PreGenerateButtonClick();
             form().BitBtn16Click();
         }},
    };
    for (const auto& [path, during] : paths) {
        SCOPED_TRACE(path);
        form().GenerateCodeButton.SetFocus();
        front.OnProcessMessages = during;
        Act([&] { form().UserKey(ui::Key::Enter); });
        // The demo's methods, not pre-generated, are named as left out; the saves and the
        // count show whether a run nested.
        std::vector<std::string> outline = Outline(form().CodeStatusListBox);
        std::erase_if(outline, [](const std::string& line) { return line.starts_with("Warning: "); });
        EXPECT_EQ(outline,
                  (std::vector<std::string>{"Generating Code...", "saved TGzFile.H", "saved TGzFile.CPP",
                                            "saved TZStream.H", "saved TZStream.CPP",
                                            "... Finished Generating files for 2 Object(s) ...", "Finished..."}));
        EXPECT_TRUE(form().HTMLStatusListBox.Items.Items().empty());
        EXPECT_TRUE(form().HelpStatusListBox.Items.Items().empty());
        EXPECT_TRUE(form().PreGenStatusListBox.Items.Items().empty());
        EXPECT_TRUE(front.Log().empty()) << ui::Describe(front.Log().front());
        EXPECT_TRUE(form().GenerateCodeButton.Enabled());
        front.ClearLog();
    }
}

}  // namespace
}  // namespace vt::test
