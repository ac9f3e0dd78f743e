// The raw schema editor over the demo's ZLib folder: the table list, fields
// and types, adding a field to several tables, dropping one, and the checks
// that keep typed names out of the statements.
#include "app/db_form.h"

#include <algorithm>

#include "app_periphery/periphery_fixture.h"

namespace vt::test {
namespace {

// Every test starts with the form already shown over the folder that the base SetUp points at. The
// helpers either drive the form's controls or read the table layout straight from the database.
class DBFormTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        // The first test reads the fifteen-entry file list right after SetUp, so Show has to come
        // after the base SetUp has set the sub-project directory.
        form().Show();
    }
    TDBForm& form() { return *DBForm; }
    // A negative index means the file is not listed. The first test relies on this when it checks
    // Glossary.DB with EXPECT_GE(..., 0).
    int FileIndex(const std::string& file) { return form().FileListBox1.Items.IndexOf(file); }
    // A failed ASSERT here only leaves this helper. The calling test goes on, so the later checks
    // then report against whatever file was open before.
    void OpenFile(const std::string& file) { ASSERT_TRUE(form().FileListBox1.UserClickItem(FileIndex(file))); }
    // This reads the layout from the database rather than from the form's lists, so it shows what
    // an ALTER really did.
    std::vector<std::string> FieldsOf(const std::string& table) {
        std::vector<std::string> names;
        for (const auto& field : SubProjectDatabase().TableFields(table)) names.push_back(field.name);
        return names;
    }
    bool Has(const std::string& table, const std::string& field) {
        const std::vector<std::string> names = FieldsOf(table);
        return std::find(names.begin(), names.end(), field) != names.end();
    }
    // kind is the RadioGroup1 index: 1 yields a "Memo" field (see the Add test) and -1 means no
    // type was chosen. The name is set before the click so that Button1Click reads it.
    void AddField(const std::string& name, int kind) {
        form().ComboBox1.SetText(name);
        form().RadioGroup1.SetItemIndex(kind);
        form().Button1Click();
    }
};

// The folder holds 15 files. Clicking with nothing selected falls back to index 0. Glossary then
// shows its 5 fields, ListBox2 lists their types in the same order, and the grid shows its 5 rows.
TEST_F(DBFormTest, ListsTheFolderTablesAndTheFieldsWithTheirTypes) {
    EXPECT_EQ(form().FileListBox1.Items.Count(), 15);
    EXPECT_GE(FileIndex("Glossary.DB"), 0);
    form().FileListBox1Click();  // nothing selected: the first file is opened
    EXPECT_EQ(form().FileListBox1.ItemIndex(), 0);

    OpenFile("Glossary.DB");
    EXPECT_EQ(form().ListBox1.Items.Items(), (std::vector<std::string>{"Glossary_Index", "Glossary_Reference",
                                                                       "Glossary_Description", "Glossary_Keywords",
                                                                       "Do_Not_Generate"}));
    EXPECT_EQ(form().ListBox2.Items.Items(),
              (std::vector<std::string>{"Auto Inc", "String", "Memo", "Memo", "Boolean"}));
    EXPECT_EQ(form().DBGrid1.ReadRows().size(), 5u);
}

// The second click on the same name must not add a second ComboBox1 entry. ListBox2 follows the
// clicked row, so index 1 is "String".
TEST_F(DBFormTest, ClickingAFieldNameFillsTheNameOnce) {
    OpenFile("Glossary.DB");
    for (int i = 0; i < 2; ++i) form().ListBox1.UserClickItem(1);
    EXPECT_EQ(form().ComboBox1.Text(), "Glossary_Reference");
    EXPECT_EQ(form().ListBox2.ItemIndex(), 1);
    EXPECT_EQ(form().ComboBox1.Items.Items(), std::vector<std::string>{"Glossary_Reference"});
}

// No file is open, so ListBox1 is empty, and the click must leave the typed text alone.
TEST_F(DBFormTest, AClickOnAnEmptyFieldListDoesNothing) {
    form().ComboBox1.SetText("Kept");
    form().ListBox1Click();
    EXPECT_EQ(form().ComboBox1.Text(), "Kept");
}

// Examples is opened and Glossary is added to the selection. Glossary already has the column, so
// the one run yields one success line and one error line, each built as folder + "\" + file name.
// The open file's lists are then reloaded.
TEST_F(DBFormTest, AddPutsTheFieldIntoEverySelectedTableAndReportsEach) {
    OpenFile("Examples.DB");
    form().FileListBox1.SetSelected(FileIndex("Glossary.DB"), true);
    Exec("alter table Glossary add column Extra_Note TEXT");  // Glossary has it already
    AddField("Extra_Note", 1);
    const std::string folder = form().DirectoryListBox1.Directory();
    EXPECT_EQ(form().StatusListBox.Items.Items(),
              (std::vector<std::string>{"Added \"Extra_Note\" to \"" + folder + "\\Examples.DB\"",
                                        "Error: Could not add \"Extra_Note\" to \"" + folder + "\\Glossary.DB\""}));
    EXPECT_TRUE(Has("Examples", "Extra_Note"));
    EXPECT_EQ(form().ListBox1.Items.Items().back(), "Extra_Note");  // the open file's new layout
    EXPECT_EQ(form().ListBox2.Items.Items().back(), "Memo");
    EXPECT_EQ(form().StatusLabel.Caption(), "Ready...");
}

// BitBtn1 selects all 15 files, so one Add writes one status line per file.
TEST_F(DBFormTest, AllSelectsEveryTable) {
    form().BitBtn1Click();
    AddField("Extra_Flag", 2);
    EXPECT_EQ(form().StatusListBox.Items.Count(), 15);
    EXPECT_TRUE(Has("Objects", "Extra_Flag"));
    EXPECT_TRUE(Has("Variables", "Extra_Flag"));
}

// Each of the six names is refused by both Add and Drop, which makes 6 × 2 = 12 messages. Neither
// the field list nor the Objects table may change, and the status list gets no line.
TEST_F(DBFormTest, NamesThatAreNoPlainIdentifierAreRefused) {
    OpenFile("Glossary.DB");
    const std::vector<std::string> before = FieldsOf("Glossary");
    for (const char* name : {"", "1st", "a b", "x TEXT; drop table Objects", "a\"b", "Glossary-Note"}) {
        AddField(name, 0);
        form().ComboBox1.SetText(name);
        form().Button2Click();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(12, "Error: No Name"));
    EXPECT_EQ(FieldsOf("Glossary"), before);
    EXPECT_TRUE(SubProjectDatabase().HasTable("Objects"));
    EXPECT_TRUE(form().StatusListBox.Items.Empty());

    // A valid identifier passes the name check, so an item index of -1 must stop the click at the
    // type check instead.
    form().ComboBox1.SetText("_ok2");
    form().RadioGroup1.SetItemIndex(-1);
    form().Button1Click();
    EXPECT_EQ(Messages().back(), "Error: No Type");
}

// Drop works only on the file opened last (Glossary) and ignores the other selected file.
// Afterwards ListBox1 again shows Glossary's original 5 fields.
TEST_F(DBFormTest, DeleteDropsTheFieldFromTheTableOpenedLast) {
    Exec("alter table Glossary add column Extra_Note TEXT");
    Exec("alter table Examples add column Extra_Note TEXT");
    OpenFile("Glossary.DB");
    form().FileListBox1.SetSelected(FileIndex("Examples.DB"), true);
    form().ComboBox1.SetText("Extra_Note");
    form().Button2Click();
    EXPECT_FALSE(Has("Glossary", "Extra_Note"));
    EXPECT_TRUE(Has("Examples", "Extra_Note"));
    EXPECT_EQ(form().ListBox1.Items.Count(), 5);
}

// Dropping a missing column fails inside the database. The test expects exactly one message from
// that failure.
TEST_F(DBFormTest, DroppingAFieldTheTableLacksReachesTheErrorDisplay) {
    OpenFile("Glossary.DB");
    form().ComboBox1.SetText("No_Such_Field");
    Act([&] { form().Button2Click(); });
    ASSERT_EQ(Messages().size(), 1u);
}

}  // namespace
}  // namespace vt::test
