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

}  // namespace
}  // namespace vt::test
