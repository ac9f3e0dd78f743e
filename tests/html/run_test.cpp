// The HTML run: its status lines and progress texts, the objects it walks by
// the selection's names, the options, and the knowledge bases it holds only
// while it works.
#include "html_fixture.h"

namespace vt::test {
namespace {

using HtmlRunTest = HtmlTest;
using Trail = std::vector<std::pair<std::string, ui::Color>>;
using ui::colors::Blue;
using ui::colors::Green;

TEST_F(HtmlRunTest, WalksTheSelectedObjectsAndReportsEachPage) {
    // TGzHeaderList is selected but excluded, so the run must report it as skipped instead of
    // writing its page.
    Exec("update Objects set Do_Not_Generate=1 where Object_Name=:Name", {"TGzHeaderList"});
    Select({"TGzFile", "TGzHeaderList", "TZLibInfo"});
    form().HTMLCheckBox.SetChecked(true);
    // With the four numbered boxes unticked, the expected outline holds only object pages.
    for (ui::CheckBox* box : {&form().CheckBox1, &form().CheckBox2, &form().CheckBox3, &form().CheckBox4}) {
        box->SetChecked(false);
    }
    Trail atEachObject;
    // This hook fires whenever the run processes messages, so it records the caption and colour
    // shown at that moment.
    front.OnProcessMessages = [&] {
        atEachObject.push_back({form().ProgressLabel.Caption(), form().ProgressLabel.GetFont().color});
    };
    ProgressTrail trail(form());
    RunHtml();

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Outline(form().HTMLStatusListBox),
              (std::vector<std::string>{"Generating HTML...", "saved TGzFile.htm",
                                        "Not Generating TGzHeaderList (#2 of 3)", "saved TZLibInfo.htm",
                                        "... Finished Generating files for 3 Object(s) ...", "Finished..."}));
    // The last of the six lines is selected when the run finishes.
    EXPECT_EQ(form().HTMLStatusListBox.ItemIndex(), 5);
    // Messages are processed after every record, selected or not; the walk
    // stops at the last selected one.
    ASSERT_FALSE(atEachObject.empty());
    EXPECT_EQ(atEachObject.front(), (std::pair<std::string, ui::Color>{"Generating TGzFile (#1 of 3)", Green}));
    EXPECT_EQ(atEachObject.back(), (std::pair<std::string, ui::Color>{"Generating TZLibInfo (#3 of 3)", Green}));
    const std::pair<std::string, ui::Color> summary{"... Finished Generating files for 3 Object(s) ...", Blue};
    // The summary line is shown in blue. Every other state checked here is green.
    EXPECT_NE(std::find(trail.states.begin(), trail.states.end(), summary), trail.states.end());
    EXPECT_EQ(trail.states.back(), (std::pair<std::string, ui::Color>{"Finished...", Green}));
    EXPECT_NE(std::find_if(trail.states.begin(), trail.states.end(),
                           [](const auto& state) { return state.first == "Setting up OPMEC knowledge base"; }),
              trail.states.end());
    EXPECT_TRUE(std::filesystem::exists(HtmlPath("ZLib/TGzFile.htm")));
    EXPECT_FALSE(std::filesystem::exists(HtmlPath("ZLib/TGzHeaderList.htm")));
    EXPECT_EQ(form().PageControl1.ActivePage(), &form().HTMLSheet);
    EXPECT_EQ(form().ActiveControl(), &form().HTMLStatusListBox);
    // Both knowledge bases are set up for the run and released before it returns.
    EXPECT_FALSE(form().GlossaryKnowledgeBase.has_value());
    EXPECT_FALSE(form().OpmecKnowledgeBase.has_value());
}

TEST_F(HtmlRunTest, WithNothingToDoOnlyFinishes) {
    // The old line shows that each run clears the status list before writing.
    form().HTMLStatusListBox.Items.Add("old line");
    RunHtml();
    // With object pages unticked and no options set, only the closing line appears.
    EXPECT_EQ(Items(form().HTMLStatusListBox), (std::vector<std::string>{"Finished..."}));

    form().HTMLCheckBox.SetChecked(true);  // but nothing selected
    RunHtml();
    // A ticked box with an empty selection still brackets the walk with its header and a zero
    // count.
    EXPECT_EQ(Items(form().HTMLStatusListBox),
              (std::vector<std::string>{"Generating HTML...", "... Finished Generating files for 0 Object(s) ...",
                                        "Finished..."}));

    // With no object records at all, the header and count are skipped even though the box is
    // ticked.
    Exec("delete from Objects");
    RunHtml();
    EXPECT_EQ(Items(form().HTMLStatusListBox), (std::vector<std::string>{"Finished..."}));
}

TEST_F(HtmlRunTest, ReadsTheSelectionAndOptionsAsItGoes) {
    Select({"TGzFile", "TZCompressor", "TZLibInfo"});
    form().HTMLCheckBox.SetChecked(true);
    for (ui::CheckBox* box : {&form().CheckBox1, &form().CheckBox2, &form().CheckBox3, &form().CheckBox4}) {
        box->SetChecked(false);
    }
    // The flag starts true and is ANDed at every hook call, so a single enabled command clears it
    // for good.
    bool commandsLocked = true;
    front.OnProcessMessages = [&] {
        commandsLocked = commandsLocked && !form().GenerateHTMLButton.Enabled() && !form().BitBtn16.Enabled();
        // After the first page, the user unticks the object pages.
        form().HTMLCheckBox.SetChecked(false);
    };
    RunHtml();
    EXPECT_TRUE(commandsLocked);
    // The commands are enabled again once the run ends.
    EXPECT_TRUE(form().GenerateHTMLButton.Enabled());
    EXPECT_EQ(Outline(form().HTMLStatusListBox),
              (std::vector<std::string>{"Generating HTML...", "saved TGzFile.htm",
                                        "... Finished Generating files for 3 Object(s) ...", "Finished..."}));
}

TEST_F(HtmlRunTest, WritesTheInformationGlossaryAndMemberPagesItsOptionsName) {
    // This enables the project, sub-project and glossary options, which write their pages before
    // the object walk.
    form().HTMLGenAllButtonClick();
    Select({"TZDictionary"});
    RunHtml();
    const std::vector<std::string> outline = Outline(form().HTMLStatusListBox);
    // The first twelve lines cover the information and glossary pages, with one save line per
    // glossary entry in alphabetical order.
    const std::vector<std::string> head(outline.begin(), outline.begin() + 12);
    EXPECT_EQ(head, (std::vector<std::string>{"Generating HTML Project Files", "saved ZLibVCL_Information.htm",
                                              "Generating HTML Sub-Project Files", "saved ZLib_Information.htm",
                                              "Generating HTML Glossary Files", "saved Glossary.htm",
                                              "saved Glossary_Adler-32.htm", "saved Glossary_CRC-32.htm",
                                              "saved Glossary_Deflate.htm", "saved Glossary_Inflate.htm",
                                              "saved Glossary_Preset_Dictionary.htm", "Generating HTML..."}));
    EXPECT_EQ(outline[12], "saved TZDictionary.htm");
    EXPECT_EQ(outline.back(), "Finished...");

    // A second run replaces every page.
    RunHtml();
    EXPECT_EQ(Outline(form().HTMLStatusListBox)[1], "replaced ZLibVCL_Information.htm");
}

}  // namespace
}  // namespace vt::test
