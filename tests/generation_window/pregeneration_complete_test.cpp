// One pre-generation run completes the demo: a second run over what the first
// one left, with the same answers, changes no field of any record.
#include "support/query_column.h"
#include "window_fixture.h"

namespace vt::test {
namespace {

// Every record of every table as "table|field=value|...", in key order.
std::vector<std::string> Records(data::Database& db) {
    std::vector<std::string> records;
    const std::vector<std::string> tables = QueryColumn(
        db, "select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name");
    for (const std::string& table : tables) {
        data::Query query(&db);
        query.AddSQL("select * from " + table + " order by rowid");
        query.Open();
        for (query.First(); !query.Eof(); query.Next()) {
            std::string record = table;
            for (int i = 0; i < query.FieldCount(); ++i) {
                record += "|" + query.FieldAt(i).FieldName() + "=" + query.FieldAt(i).AsString();
            }
            records.push_back(std::move(record));
        }
    }
    return records;
}

using PreGenerationCompleteTest = GenerationWindowTest;

TEST_F(PreGenerationCompleteTest, ASecondRunOverTheDemoChangesNoField) {
    AnswerAsCarefulAuthor();
    form().PreGenAllButtonClick();
    form().VerifyCustomCode.SetChecked(false);  // it only offers the original definitions for review
    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });
    const std::vector<std::string> project = Records(ProjectForm->ProjectDatabase);
    const std::vector<std::string> subProject = Records(ProjectForm->SubProjectDatabase);

    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });
    EXPECT_EQ(Records(ProjectForm->ProjectDatabase), project);
    const std::vector<std::string> again = Records(ProjectForm->SubProjectDatabase);
    ASSERT_EQ(again.size(), subProject.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i], subProject[i]);
    EXPECT_LT(questionsAsked, kQuestionLimit);
}

}  // namespace
}  // namespace vt::test
