// "Generate Everything" end to end over the demo, headless (the stages not
// built yet do nothing), and the reset of Do_Not_Generate in the twelve tables.
#include "window_fixture.h"

namespace vt::test {
namespace {

using GenerateEverythingTest = GenerationWindowTest;

const char* const kDemoObjects[] = {"TGzFile",      "TGzHeaderList", "TZCompressor",
                                    "TZDictionary", "TZLibInfo",     "TZStream"};

// Each log entry of kind Sound adds one and any other kind adds zero, so the result counts only
// the beeps.
int Sounds(const ui::HeadlessFrontEnd& front) {
    int sounds = 0;
    for (const ui::Shown& shown : front.Log()) sounds += shown.kind == ui::Shown::Kind::Sound ? 1 : 0;
    return sounds;
}

// A No to the opening question leaves the window as it was: no beep, no selection, the code box
// unticked and the status page still in front.
TEST_F(GenerateEverythingTest, AnsweredNoDoesNothing) {
    AnswerNo();
    Act([&] { form().BitBtn16Click(); });
    EXPECT_EQ(Sounds(front), 0);
    EXPECT_EQ(form().SelectObjectsListBox.SelCount(), 0);
    EXPECT_FALSE(form().CodeCheckBox.Checked());
    EXPECT_EQ(form().PageControl1.ActivePage(), &form().StatusSheet);
}

// Yes to "Generate Everything", then No to pre-generation's own question. Both questions are asked
// in that order with one beep each, and the pre-generation page gets only its closing line.
TEST_F(GenerateEverythingTest, WithoutPreGenerationWritesEverySourceOfTheSubProject) {
    AnswerYes();
    AnswerNo();  // the pre-generation run's own question
    Act([&] { form().BitBtn16Click(); });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Questions(), (std::vector<std::string>{"PreGen + Generate all CODE / HELP / HTML?",
                                                     "Pre-Generate database fields for Selected Objects?"}));
    EXPECT_EQ(Sounds(front), 2);
    EXPECT_EQ(Items(form().PreGenStatusListBox), (std::vector<std::string>{"... Finished Pre-Generating."}));

    for (const char* object : kDemoObjects) {
        for (const char* extension : {".H", ".CPP"}) {
            EXPECT_TRUE(std::filesystem::exists(SourcePath("ZLib/Source/" + std::string(object) + extension)))
                << object << extension;
        }
    }
    // Project files sit directly under Source, and sub-project files, including the install pair,
    // sit under ZLib/Source.
    for (const char* file : {"Source/ZLibVCL_Defns.H", "Source/ZLibVCL_Functions.CPP", "ZLib/Source/ZLib_Defns.CPP",
                             "ZLib/Source/ZLib_Functions.H", "ZLib/Source/ZLib_Install.H",
                             "ZLib/Source/ZLib_Install.CPP"}) {
        EXPECT_TRUE(std::filesystem::exists(SourcePath(file))) << file;
    }
    const auto& lines = form().CodeStatusListBox.Items;
    // The count line is second to last because "Finished..." follows it, so the list must hold at
    // least two lines.
    EXPECT_EQ(lines[lines.Count() - 2], "... Finished Generating files for 6 Object(s) ...");

    // Every object selected, every file option ticked but the debug flags, the HTML page last.
    EXPECT_EQ(form().SelectObjectsListBox.SelCount(), 6);
    EXPECT_TRUE(form().BCB5CheckBox.Checked() && form().HLPGlossaryCheckBox.Checked() &&
                form().HTMLGlossaryCheckBox.Checked() && form().PreGenDescription.Checked());
    EXPECT_FALSE(form().DebugCheckBox.Checked());
    // The HTML run is the last stage, so its page stays in front, and the button is enabled again
    // once the run returns.
    EXPECT_EQ(form().PageControl1.ActivePage(), &form().HTMLSheet);
    EXPECT_TRUE(form().BitBtn16.Enabled());
}

// Pre-generation runs the object editor's routines over every object; every
// question it asks is answered as a careful author would.
TEST_F(GenerateEverythingTest, WithPreGenerationRunsEveryStage) {
    // Staying under the question limit shows the run finished without asking questions endlessly.
    AnswerAsCarefulAuthor();
    Act([&] { form().BitBtn16Click(); });
    EXPECT_LT(questionsAsked, kQuestionLimit);
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;
    EXPECT_EQ(form().PreGenStatusListBox.Items[0], "Pre-Generating....");
    EXPECT_EQ(Items(form().PreGenStatusListBox).back(), "... Finished Pre-Generating.");
    EXPECT_TRUE(form().PreGenFirstPass);
    EXPECT_FALSE(form().PreGenAbort.Checked());
    EXPECT_TRUE(std::filesystem::exists(SourcePath("ZLib/Source/TZStream.CPP")));
    EXPECT_EQ(Items(form().CodeStatusListBox).back(), "Finished...");
}

// Do_Not_Generate is set in fourteen tables, but only twelve are expected to be cleared: Glossary
// and Examples keep their marks.
TEST_F(GenerateEverythingTest, ResetClearsDoNotGenerateInTheTwelveTablesOnly) {
    const char* const tables[] = {"Objects", "Properties", "PropertyFlags", "Methods", "MethodParameters",
                                  "MethodParameterFlags", "Events", "EventParameters", "EventParameterFlags",
                                  "Callbacks", "CallbackParameters", "CallbackParameterFlags", "Glossary", "Examples"};
    for (const char* table : tables) Exec(std::string("update ") + table + " set Do_Not_Generate=1");

    // The first answer is No and the second Yes, so the same question appears twice. Only the Yes
    // run may clear anything.
    AnswerNo();
    Act([&] { form().BitBtn4Click(); });
    AnswerYes();
    Act([&] { form().BitBtn4Click(); });
    EXPECT_EQ(Questions(), (std::vector<std::string>(2, "Clear all 'Do_Not_Generate' flags?")));

    data::Query count(&ProjectForm->SubProjectDatabase);
    for (const char* table : tables) {
        // The query is closed before its SQL is replaced and opened again for each table.
        count.Close();
        count.SQL = {std::string("select count(*) as Marked from ") + table + " where Do_Not_Generate=1"};
        count.Open();
        // For Glossary and Examples at least one marked row must remain; every other table must
        // count zero.
        const bool kept = std::string(table) == "Glossary" || std::string(table) == "Examples";
        EXPECT_EQ(count.FieldByName("Marked").AsInteger() > 0, kept) << table;
    }
}

}  // namespace
}  // namespace vt::test
