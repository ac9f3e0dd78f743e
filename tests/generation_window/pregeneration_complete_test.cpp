// One pre-generation run completes the demo: a second run over what the first
// one left, with the same answers, changes no field of any record.
#include "window_fixture.h"

namespace vt::test {
namespace {

using PreGenerationCompleteTest = GenerationWindowTest;

TEST_F(PreGenerationCompleteTest, ASecondRunOverTheDemoChangesNoField) {
    AnswerAsCarefulAuthor();
    form().PreGenAllButtonClick();
    form().VerifyCustomCode.SetChecked(false);  // it only offers the original definitions for review
    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });
    const std::vector<std::string> project = RecordsOf(ProjectForm->ProjectDatabase);
    const std::vector<std::string> subProject = RecordsOf(ProjectForm->SubProjectDatabase);

    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });
    EXPECT_EQ(RecordsOf(ProjectForm->ProjectDatabase), project);
    const std::vector<std::string> again = RecordsOf(ProjectForm->SubProjectDatabase);
    ASSERT_EQ(again.size(), subProject.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i], subProject[i]);
    EXPECT_LT(questionsAsked, kQuestionLimit);
}

// A fresh object of each kind, its structure's members inserted as
// properties by Auto-Insert first or by the run itself: one run leaves what
// a second run leaves.
TEST_F(PreGenerationCompleteTest, OneRunCompletesAFreshObjectOfEachKind) {
    const std::string structure = "struct S {\nDWORD dwSize;\nDWORD dwFlags;\nchar szLabel[8];\nWCHAR wzName[8];\n"
                                  "RECT rcArea;\n};";
    for (const bool autoInsertFirst : {true, false}) {
        for (const char* kind : {"Wrapper", "MultiWrapper", "DynamicWrapper", "Interface", "Custom"}) {
            const std::string name = std::string(autoInsertFirst ? "TInserted" : "TFresh") + kind;
            SCOPED_TRACE(name);
            Exec("insert into Objects (Object_Name, Object_Ancestor, Object_Type, Structure_Defn, Structure_Name, "
                 "Interface_Type) values (?, 'TComponent', ?, ?, 'S', 'LPFRESH')",
                 {name, std::string(kind), structure});
            if (autoInsertFirst) {
                ObjectsForm->SelectName = name;
                ObjectsForm->Show();
                ObjectsForm->AddPropertiesButtonClick();
                ObjectsForm->Hide();
            }
            form().Hide();
            form().Show();
            AnswerAsCarefulAuthor();
            form().PreGenAllButtonClick();
            form().VerifyCustomCode.SetChecked(false);
            Select({name});
            Act([&] { form().PreGenerateButtonClick(); });
            const std::vector<std::string> once = RecordsOf(ProjectForm->SubProjectDatabase);

            Select({name});
            Act([&] { form().PreGenerateButtonClick(); });
            const std::vector<std::string> twice = RecordsOf(ProjectForm->SubProjectDatabase);
            ASSERT_EQ(twice.size(), once.size());
            for (std::size_t i = 0; i < twice.size(); ++i) EXPECT_EQ(twice[i], once[i]);
        }
    }
}

}  // namespace
}  // namespace vt::test
