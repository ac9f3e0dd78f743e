// Global search and replace over the demo's ZLib sub-project: the report, the
// questions and status texts, and that replacing reports every matching field,
// touches text and memo fields only and goes on past a missing table.
#include "app/global_search_replace_form.h"

#include <algorithm>

#include "app_periphery/periphery_fixture.h"

namespace vt::test {
namespace {

// Each report block starts with this separator line, and the tests use it to split the report into
// blocks.
const std::string kRule = "-------------------------------------------------";

class GlobalSearchReplaceFormTest : public PeripheryFixture {
protected:
    // SetUp renames "Inflate" to "QzxInflate" and puts that name in its description. As a result
    // "Qzx" matches exactly these two fields in the whole sub-project.
    void SetUp() override {
        PeripheryFixture::SetUp();
        Exec("update Glossary set Glossary_Reference='QzxInflate', "
             "Glossary_Description='Read QzxInflate first.' where Glossary_Reference='Inflate'");
        // The key is kept because the replace tests rename the record, and later lookups must
        // still find it by key.
        index = Value("select * from Glossary where Glossary_Reference='QzxInflate'", "Glossary_Index");
    }
    TGlobalSearchReplaceForm& form() { return *GlobalSearchReplaceForm; }
    std::vector<std::string> Report() { return form().SearchResultsMemo.Lines(); }
    // Both edits are always set, and the replacement defaults to empty. This keeps one test's text
    // from leaking into the next call.
    void Search(const std::string& what, const std::string& with = "") {
        form().ReplaceWhatEdit.SetText(what);
        form().WithWhatEdit.SetText(with);
    }
    // Every key, parent key and counter of the sub-project's member tables.
    std::vector<std::string> Links() {
        // Each query joins a row's key, parent key and counter with commas into one string, so a
        // whole row compares as a single value.
        std::vector<std::string> all;
        for (const char* sql : {"select Object_Index||','||Num_Properties||','||Num_Methods as v from Objects",
                                "select Property_Index||','||Object_Index||','||Num_Flags as v from Properties",
                                "select Method_Index||','||Object_Index||','||Num_Parameters as v from Methods",
                                "select MethodParam_Index||','||Method_Index as v from MethodParameters"}) {
            for (const std::string& row : Column(sql, "v")) all.push_back(row);
        }
        return all;
    }
    std::string index;
};

// Answering Yes to the one question scans all tables, and WithWhatEdit is still emptied. Each
// match becomes a five-line block: rule, owning record's reference, table, field, and the full
// field text.
TEST_F(GlobalSearchReplaceFormTest, ScanReportsEveryMatchingFieldAsABlock) {
    Search("Qzx", "left over");
    AnswerYes();
    form().ScanAllButtonClick();
    EXPECT_EQ(form().WithWhatEdit.Text(), "");
    EXPECT_EQ(Questions(), std::vector<std::string>{"Are the Search params correct?"});
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            kRule, "Object:   QzxInflate", "Table:    [Glossary.DB]", "Field:    [Glossary_Reference]",
                            "Detail:   'QzxInflate'", kRule, "Object:   QzxInflate", "Table:    [Glossary.DB]",
                            "Field:    [Glossary_Description]", "Detail:   'Read QzxInflate first.'"}));
    EXPECT_EQ(form().StatusLabel.Caption(), "Finished Scanning...");
}

// "qzx" differs from "Qzx" only in case and finds nothing. An empty search text also yields an
// empty report rather than matching every field.
TEST_F(GlobalSearchReplaceFormTest, SearchIsCaseSensitiveAndEmptyFindsNothing) {
    for (const std::string& what : {std::string("qzx"), std::string()}) {
        Search(what);
        AnswerYes();
        form().ScanAllButtonClick();
        EXPECT_TRUE(Report().empty()) << what;
    }
}

// A No answer leaves the previous scan's report in place but still clears the replacement text.
TEST_F(GlobalSearchReplaceFormTest, ScanAnsweredNoKeepsTheReportButEmptiesTheReplacement) {
    Search("Qzx");
    AnswerYes();
    form().ScanAllButtonClick();
    const std::vector<std::string> before = Report();
    Search("Qzx", "Other");
    AnswerNo();
    form().ScanAllButtonClick();
    EXPECT_EQ(form().WithWhatEdit.Text(), "");
    EXPECT_EQ(Report(), before);
    EXPECT_EQ(form().StatusLabel.Caption(), "Scanning aborted...");
}

// The report is cleared even though nothing is replaced. The record keeps its old reference, which
// is checked through the saved key.
TEST_F(GlobalSearchReplaceFormTest, ReplaceAnsweredNoClearsTheReportAndChangesNothing) {
    Search("Qzx");
    AnswerYes();
    form().ScanAllButtonClick();
    Search("Qzx", "Abc");
    AnswerNo();
    form().ReplaceAllButtonClick();
    EXPECT_EQ(Questions().back(), "Are the Search && Replace params correct??");
    EXPECT_TRUE(Report().empty());
    EXPECT_EQ(form().StatusLabel.Caption(), "Replacing aborted...");
    EXPECT_EQ(Value("select * from Glossary where Glossary_Index=" + index, "Glossary_Reference"), "QzxInflate");
}

// Replace adds a "Replaced with" line to each block. The reference field is rewritten first, so
// the description's block already names the record "Expand".
TEST_F(GlobalSearchReplaceFormTest, ReplaceRewritesNameAndTextsAndReportsOldAndNew) {
    Search("QzxInflate", "Expand");
    AnswerYes();
    form().ReplaceAllButtonClick();
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            kRule, "Object:   QzxInflate", "Table:    [Glossary.DB]", "Field:    [Glossary_Reference]",
                            "Detail:   'QzxInflate'", "Replaced with: 'Expand'", kRule, "Object:   Expand",
                            "Table:    [Glossary.DB]", "Field:    [Glossary_Description]",
                            "Detail:   'Read QzxInflate first.'", "Replaced with: 'Read Expand first.'"}));
    EXPECT_EQ(Value("select * from Glossary where Glossary_Index=" + index, "Glossary_Description"),
              "Read Expand first.");
    EXPECT_EQ(form().StatusLabel.Caption(), "Finished Replacing...");
}

// "1"→"7" turns "Version 1" into "Version 7". Keys, parent keys and counters compare equal before
// and after all three runs, and "False"→"X" leaves every Do_Not_Generate at 0 or 1.
TEST_F(GlobalSearchReplaceFormTest, ReplacingDigitsLeavesKeysCountersAndLogicalsAlone) {
    Exec("update Objects set Object_Description='Version 1' where Object_Index=1");
    const std::vector<std::string> links = Links();
    for (const auto& [what, with] : {std::pair<std::string, std::string>{"1", "7"}, {"0", "9"}, {"False", "X"}}) {
        Search(what, with);
        AnswerYes();
        form().ReplaceAllButtonClick();
        EXPECT_EQ(form().StatusLabel.Caption(), "Finished Replacing...") << what;
    }
    EXPECT_EQ(Links(), links);
    EXPECT_EQ(Value("select * from Objects where Object_Index=1", "Object_Description"), "Version 7");
    EXPECT_EQ(Column("select * from Glossary where Do_Not_Generate not in (0, 1)", "Glossary_Index").size(), 0u);
}

// With key 987654 and Do_Not_Generate=1, the searches "98765" and "True" match the key and the
// logical field. Those matches are reported, but the stored values stay as they are.
TEST_F(GlobalSearchReplaceFormTest, ReplaceReportsMatchingKeysAndLogicalsWithoutRewritingThem) {
    Exec("update Glossary set Glossary_Index=987654, Glossary_Description='Read 987654.', Do_Not_Generate=1 "
         "where Glossary_Index=" + index);
    const struct {
        const char* what;
        const char* field;
        const char* detail;
    } cases[] = {
        {"98765", "Glossary_Index", "987654"},
        {"True", "Do_Not_Generate", "True"},
    };
    for (const auto& c : cases) {
        Search(c.what, "X");
        AnswerYes();
        form().ReplaceAllButtonClick();
        const std::vector<std::string> block = {kRule, "Object:   QzxInflate", "Table:    [Glossary.DB]",
                                                std::string("Field:    [") + c.field + "]",
                                                std::string("Detail:   '") + c.detail + "'"};
        const std::vector<std::string> report = Report();
        // The whole expected block must occur in order somewhere in the report, wherever the other
        // tables' blocks fall.
        const auto found = std::search(report.begin(), report.end(), block.begin(), block.end());
        ASSERT_NE(found, report.end()) << c.field;
        const auto after = found + static_cast<std::ptrdiff_t>(block.size());
        // The block must be followed by the end of the report or by a new rule, meaning no
        // "Replaced with" line follows it.
        EXPECT_TRUE(after == report.end() || *after == kRule) << c.field;
        EXPECT_EQ(Value("select * from Glossary where Glossary_Index=987654", c.field), c.detail) << c.field;
    }
    // The text field is rewritten: "Read 987654." with "98765"→"X" gives "Read X" + "4." = "Read
    // X4.".
    EXPECT_EQ(Value("select * from Glossary where Glossary_Index=987654", "Glossary_Description"), "Read X4.");
}

// Variables is dropped before the run. Its block holds the rule and an "opened" error line with a
// reason, the Glossary rename still happens, and no message box appears.
TEST_F(GlobalSearchReplaceFormTest, AMissingTableIsReportedAndTheRunGoesOn) {
    Exec("drop table Variables");
    Search("QzxInflate", "Expand");
    AnswerYes();
    form().ReplaceAllButtonClick();
    const std::vector<std::string> report = Report();
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[0], kRule);
    // rfind(prefix, 0) == 0 tests whether the line starts with the prefix; the reason text after
    // it varies.
    EXPECT_EQ(report[1].rfind("Table:    [Variables.DB] could not be opened: ", 0), 0u) << report[1];
    EXPECT_EQ(Value("select * from Glossary where Glossary_Index=" + index, "Glossary_Reference"), "Expand");
    EXPECT_EQ(form().StatusLabel.Caption(), "Finished Replacing...");
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace vt::test
