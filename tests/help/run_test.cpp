// The help run over the demo: which files it writes for which boxes and which
// selection, its status lines and progress label, the browse number of the
// object topic, and how a missing logo file ends it.
#include <algorithm>

#include "help_fixture.h"

namespace vt::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(HelpRunTest, WritesEveryFileInOrderAndReportsEachStep) {
    // Objects are written in the order of this selection: TGzFile's file is saved before
    // TZStream's.
    Select({"TGzFile", "TZStream"});
    TickHelp(true, true, true);
    // Records each text and colour the progress label takes during the run.
    ProgressTrail trail(form());
    RunHelp();

    // front() is read only when the expectation fails, which means the list is not empty, so it
    // always has an element to return.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // The stages always run sub-project, then glossary, then objects, each opened by its header
    // line.
    EXPECT_EQ(Outline(), (Lines{"Generating Help Sub-Project Files", "saved ZLib_Information.rtf", "saved ZLib.cnt",
                                "saved ZLib.hpj", "Generating RTF Glossary Files", "saved Glossary.rtf",
                                "Generating Help...", "saved TGzFile.rtf", "saved TZStream.rtf",
                                "... Finished Generating files for 2 Object(s) ...", "Finished..."}));
    // The list's selection ends on its last line: index 10 of the 11 lines.
    EXPECT_EQ(form().HelpStatusListBox.ItemIndex(), 10);
    const std::pair<std::string, ui::Color> summary{"... Finished Generating files for 2 Object(s) ...",
                                                    ui::colors::Blue};
    // The summary must have been shown in blue at some point, while green "Finished..." must be
    // the label's final state.
    EXPECT_NE(std::find(trail.states.begin(), trail.states.end(), summary), trail.states.end());
    EXPECT_EQ(trail.states.back(), (std::pair<std::string, ui::Color>{"Finished...", ui::colors::Green}));
    EXPECT_EQ(form().PageControl1.ActivePage(), &form().HelpSheet);
    // Both knowledge bases are released after the run, so a later run builds them anew.
    EXPECT_FALSE(form().GlossaryKnowledgeBase.has_value());
    EXPECT_FALSE(form().OpmecKnowledgeBase.has_value());
    EXPECT_TRUE(form().GenerateHelpButton.Enabled());
}

// Objects by name: TGzFile, TGzHeaderList, TZCompressor, TZDictionary, TZLibInfo, TZStream.
TEST_F(HelpRunTest, TheObjectTopicsBrowseNumberIsTheObjectsWalkPosition) {
    Select({"TZDictionary"});
    TickHelp(true, false, false);
    // Only the objects box is ticked, so the sub-project and glossary stages are skipped entirely.
    RunHelp();
    EXPECT_EQ(Outline(), (Lines{"Generating Help...", "saved TZDictionary.rtf",
                                "... Finished Generating files for 1 Object(s) ...", "Finished..."}));
    // TZDictionary is fourth in the list above, so the ordinal counts from zero, and the footnote
    // writes it with three digits.
    EXPECT_EQ(form().HelpObjectOrdinal, 3);
    EXPECT_NE(ReadFile(HelpFile("TZDictionary.rtf")).find("+{\\footnote Objects:003}\r\n"), std::string::npos);
}

TEST_F(HelpRunTest, ASelectedObjectMarkedDoNotGenerateIsReportedAndCounted) {
    Exec("update Objects set Do_Not_Generate=1 where Object_Name=:Name", {"TGzFile"});
    Select({"TGzFile", "TZCompressor"});
    TickHelp(true, false, false);
    RunHelp();
    // The skipped object still has its place in "#1 of 2" and in the summary's count.
    EXPECT_EQ(Outline(), (Lines{"Generating Help...", "Not Generating TGzFile (#1 of 2)", "saved TZCompressor.rtf",
                                "... Finished Generating files for 2 Object(s) ...", "Finished..."}));
    EXPECT_FALSE(std::filesystem::exists(HelpFile("TGzFile.rtf")));
}

TEST_F(HelpRunTest, TheBoxesChooseWhatIsWritten) {
    Select({});
    TickHelp(true, false, false);
    RunHelp();
    // An empty selection still writes the stage header and a summary of 0.
    EXPECT_EQ(Outline(), (Lines{"Generating Help...", "... Finished Generating files for 0 Object(s) ...",
                                "Finished..."}));

    Select({"TGzFile"});
    TickHelp(false, false, false);
    RunHelp();
    // With no box ticked, the run only reports that it has finished.
    EXPECT_EQ(Outline(), (Lines{"Finished..."}));
    EXPECT_FALSE(std::filesystem::exists(HelpFile("TGzFile.rtf")));
}

TEST_F(HelpRunTest, UntickingRtfDuringTheWalkStopsFurtherFiles) {
    Select({"TGzFile", "TZStream"});
    TickHelp(true, false, false);
    // Fires while the walk yields to the interface, after the first object has been written, so
    // the second is never saved although the summary still counts 2.
    front.OnProcessMessages = [&] { form().HLPCheckBox.SetChecked(false); };
    RunHelp();
    EXPECT_EQ(Outline(), (Lines{"Generating Help...", "saved TGzFile.rtf",
                                "... Finished Generating files for 2 Object(s) ...", "Finished..."}));
}

TEST_F(HelpRunTest, AMissingLogoFileEndsTheRunWithoutSavingTheFileBeingBuilt) {
    std::filesystem::remove(LogoDir() + "/Public_Logo.txt");
    Select({"TGzFile", "TZStream"});
    TickHelp(true, true, true);
    RunHelp();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Cannot open file ", 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find("Public_Logo.txt"), std::string::npos);
    // The run stops inside the sub-project stage, so no summary or "Finished..." line follows the
    // header.
    EXPECT_EQ(Outline(), (Lines{"Generating Help Sub-Project Files"}));
    EXPECT_FALSE(std::filesystem::exists(HelpFile("ZLib_Information.rtf")));
    EXPECT_FALSE(form().GlossaryKnowledgeBase.has_value());
    // Even after the failure, the knowledge base is cleared and the button is enabled again.
    EXPECT_TRUE(form().GenerateHelpButton.Enabled());
}

TEST_F(HelpRunTest, AnObjectLogoMissingEndsTheRunAtThatObject) {
    std::filesystem::remove(LogoDir() + "/TZStream_Logo.txt");
    Select({"TGzFile", "TZStream"});
    TickHelp(true, false, false);
    RunHelp();
    ASSERT_EQ(Messages().size(), 1u);
    // The object written before the failure keeps its file, but the run ends without a summary.
    EXPECT_EQ(Outline(), (Lines{"Generating Help...", "saved TGzFile.rtf"}));
    EXPECT_FALSE(std::filesystem::exists(HelpFile("TZStream.rtf")));
}

TEST_F(HelpRunTest, AnObjectNameThatWouldLeaveTheLogoFolderIsNotRead) {
    Exec("update Objects set Object_Name=:Name where Object_Name='TGzFile'", {"../../x"});
    // Reloads the form so that the renamed object can be selected.
    form().FormShow();
    Select({"../../x"});
    TickHelp(true, false, false);
    RunHelp();
    ASSERT_EQ(Messages().size(), 1u);
    // The run ends with the same message as a missing logo file.
    EXPECT_EQ(Messages()[0].rfind("Cannot open file ", 0), 0u) << Messages()[0];
}

}  // namespace
}  // namespace vt::test
