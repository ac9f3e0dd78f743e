// Data-aware controls on a real table: typing, the moment typed text reaches
// the record, cancel, rebinding, frozen controls, the check box's texts and
// the grid.
#include <gtest/gtest.h>

#include "platform/ui/data_controls.h"
#include "platform_data/storage_fixture.h"
#include "platform_ui/sample_forms.h"

namespace vt::ui::testing {
namespace {

using data::Table;

// Binds four controls to fields of one open table; NameEdit and NameText share Object_Name. The
// OnExit handler records the field's value at the moment focus leaves NameEdit, which shows
// whether typed text has been written by then.
class ObjectForm : public Form {
public:
    explicit ObjectForm(data::Database* db) : Form("ObjectForm"), ObjectsTable(db, "Objects.DB") {
        ObjectsTable.Open();
        NameEdit.Bind(&ObjectsTable, "Object_Name");
        DescriptionMemo.Bind(&ObjectsTable, "Object_Description");
        DoNotGenerateCheckBox.Bind(&ObjectsTable, "Do_Not_Generate");
        NameText.Bind(&ObjectsTable, "Object_Name");
        NameEdit.OnExit = [this] { nameAtExit = ObjectsTable.FieldByName("Object_Name").AsString(); };
    }
    Table ObjectsTable;  // before the controls bound to it
    DBEdit NameEdit{this, "NameEdit"};
    DBMemo DescriptionMemo{this, "DescriptionMemo"};
    DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    DBText NameText{this, "NameText"};
    Button CloseButton{this, "CloseButton"};
    // Empty until NameEdit's OnExit has run.
    std::string nameAtExit;
};

// SetUp stores two records, TFirst then TSecond, through a separate Table handle before the form
// opens its own. So the form's controls start on TFirst.
class DataControlsTest : public data::testing::StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Table objects(&db_, "Objects");
        objects.Open();
        AddObject(objects, "TFirst");
        AddObject(objects, "TSecond");
        form = &h.app.CreateForm<ObjectForm>(&db_);
        form->Show();
    }
    HeadlessApp h;
    ObjectForm* form = nullptr;
};

// Closing the table empties the bound controls, and UserType then returns false instead of
// writing.
TEST_F(DataControlsTest, ControlsShowTheCurrentRecordAndFollowItsMoves) {
    EXPECT_EQ(form->NameEdit.Text(), "TFirst");
    EXPECT_EQ(form->NameText.Caption(), "TFirst");
    form->ObjectsTable.Next();
    EXPECT_EQ(form->NameEdit.Text(), "TSecond");
    form->ObjectsTable.Edit();
    form->ObjectsTable.FieldByName("Object_Name").SetAsString("TByCode");
    EXPECT_EQ(form->NameEdit.Text(), "TByCode");
    form->ObjectsTable.Close();
    EXPECT_EQ(form->NameEdit.Text(), "");
    EXPECT_FALSE(form->NameEdit.UserType("x")) << "no open dataset: typing is refused";
}

// UserType puts the table in Edit state but keeps the text in the control. Clicking CloseButton
// takes focus from NameEdit, and its text is written to the field before OnExit reads it. Post
// then stores it.
TEST_F(DataControlsTest, TypedTextReachesTheRecordBeforeOnExit) {
    EXPECT_TRUE(form->NameEdit.UserType("TRenamed"));
    EXPECT_EQ(form->ObjectsTable.State(), data::DataSetState::Edit);
    EXPECT_EQ(form->ObjectsTable.FieldByName("Object_Name").AsString(), "TFirst") << "still pending in the control";
    form->CloseButton.UserClick();
    EXPECT_EQ(form->nameAtExit, "TRenamed");
    form->ObjectsTable.Post();
    EXPECT_EQ(Column("select Object_Name from Objects order by Object_Index"),
              (std::vector<std::string>{"TRenamed", "TSecond"}));
}

// Neither control is left here. Post writes the memo's pending text, and Next writes the edit's
// pending text to the first record before moving on.
TEST_F(DataControlsTest, APostOrAMoveTakesTheTypedTextWithoutLeavingTheControl) {
    form->DescriptionMemo.UserType("line 1\nline 2");
    form->ObjectsTable.Post();
    form->NameEdit.UserType("TMoved");
    form->ObjectsTable.Next();
    EXPECT_EQ(Column("select Object_Description || '|' || Object_Name from Objects order by Object_Index"),
              (std::vector<std::string>{"line 1\nline 2|TMoved", "|TSecond"}));
}

// Cancel drops the pending text and clears the modified flag. Leaving NameEdit afterwards
// therefore does not start an edit, and the table stays in Browse.
TEST_F(DataControlsTest, CancelRestoresTheStoredText) {
    form->NameEdit.UserType("TTyped");
    form->ObjectsTable.Cancel();
    EXPECT_EQ(form->NameEdit.Text(), "TFirst");
    EXPECT_FALSE(form->NameEdit.IsModified());
    form->CloseButton.UserClick();  // leaving writes nothing now
    EXPECT_EQ(form->ObjectsTable.State(), data::DataSetState::Browse);
}

// Both clicks act on the same, first record. The first checks and stores "True", the second
// unchecks and stores "False".
TEST_F(DataControlsTest, ACheckBoxStoresTrueAndFalse) {
    auto& box = form->DoNotGenerateCheckBox;
    EXPECT_FALSE(box.Checked());
    box.UserClick();
    form->ObjectsTable.Post();
    EXPECT_EQ(form->ObjectsTable.FieldByName("Do_Not_Generate").AsString(), "True");
    box.UserClick();
    form->ObjectsTable.Post();
    EXPECT_EQ(form->ObjectsTable.FieldByName("Do_Not_Generate").AsString(), "False");
    // Stored as 0 in the first record; the second, untouched, stays null.
    EXPECT_EQ(Column("select count(*) from Objects where Do_Not_Generate=0"), (std::vector<std::string>{"1"}));
}

TEST_F(DataControlsTest, RebindingAtRunTimeShowsAndWritesTheNewField) {
    // As the large memo editor does: take another control's binding, then let go.
    DBMemo zoom(form, "Zoom");
    // Takes NameEdit's field on DescriptionMemo's dataset, so zoom shows the first record's name.
    zoom.Bind(form->DescriptionMemo.BoundDataSet(), form->NameEdit.DataField());
    EXPECT_EQ(zoom.Text(), "TFirst");
    // Rebinding to the description field shows it at once. It is empty on this record.
    zoom.Bind(form->DescriptionMemo.BoundDataSet(), form->DescriptionMemo.DataField());
    EXPECT_EQ(zoom.Text(), "");
    zoom.UserType("zoomed");
    form->ObjectsTable.Post();
    EXPECT_EQ(form->DescriptionMemo.Text(), "zoomed") << "the other control on the field follows";
    // After Unbind the text is cleared and typing is refused.
    zoom.Unbind();
    EXPECT_EQ(zoom.BoundDataSet(), nullptr);
    EXPECT_EQ(zoom.Text(), "");
    EXPECT_FALSE(zoom.UserType("lost"));
}

// A text field holds 255 characters; a memo has no limit. The big memo
// editor's way of taking over a binding takes the field's size with it.
TEST_F(DataControlsTest, TypingStopsAtTheSizeOfTheBoundField) {
    // 255 characters, the size of the Object_Name text field. Each case types into the first
    // record, and the typed text replaces what the control held. So the "short" case keeps just
    // "short", and the memo case keeps all 510 characters.
    const std::string full(255, 'n');
    DBMemo zoom(form, "Zoom");
    zoom.Bind(form->DescriptionMemo.BoundDataSet(), form->NameEdit.DataField());
    struct Case {
        TextControl& control;
        std::string column, typed, kept;
    } cases[] = {
        {form->NameEdit, "Object_Name", full + "beyond", full},
        {form->NameEdit, "Object_Name", "short", "short"},
        {zoom, "Object_Name", full + "zoomed", full},
        {form->DescriptionMemo, "Object_Description", full + full, full + full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.Name() + " " + std::to_string(c.typed.size()));
        ASSERT_TRUE(c.control.UserType(c.typed));
        EXPECT_EQ(c.control.Text(), c.kept);
        form->ObjectsTable.Post();
        EXPECT_EQ(Column("select " + c.column + " from Objects where Object_Index = 1"),
                  std::vector<std::string>{c.kept});
    }
}

// Bind accepts a field the table lacks; the DatabaseError comes only when typing tries to write.
// Its message names the table without ".DB", the database file under dir_, and the field.
TEST_F(DataControlsTest, ABindingToAMissingFieldSaysSoWhenAPersonTypes) {
    DBEdit edit(form, "VersionEdit");
    edit.Bind(&form->ObjectsTable, "Object_Version");
    try {
        edit.UserType("1.0");
        ADD_FAILURE() << "typing into a missing field went unnoticed";
    } catch (const data::DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "The table 'Objects' in the file '" + dir_ + "/" + data::kDatabaseFileName +
                                             "' has no field 'Object_Version'");
    }
}

// While controls are disabled, Next moves the cursor but NameEdit keeps showing TFirst.
// EnableControls refreshes it to the current record.
TEST_F(DataControlsTest, DisabledControlsKeepTheirTextUntilEnabled) {
    form->ObjectsTable.DisableControls();
    form->ObjectsTable.Next();
    EXPECT_EQ(form->NameEdit.Text(), "TFirst");
    form->ObjectsTable.EnableControls();
    EXPECT_EQ(form->NameEdit.Text(), "TSecond");
}

// ReadRows returns both records with Object_Name in column 1, and leaves the cursor on row 1,
// where Next put it. UserSetCell(0, 1, ...) writes row 0. The bound edit shows the new name, and
// the stored column has it without a Post in the test.
TEST_F(DataControlsTest, AGridShowsEveryRecordAndLeavesTheCursorWhereItWas) {
    DBGrid grid(form, "Grid");
    grid.Bind(&form->ObjectsTable);
    form->ObjectsTable.Next();
    const auto rows = grid.ReadRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][1], "TSecond");
    EXPECT_EQ(grid.ColumnNames()[1], "Object_Name");
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(grid.UserSetCell(0, 1, "TFromGrid"));
    EXPECT_EQ(form->NameEdit.Text(), "TFromGrid");
    EXPECT_EQ(Column("select Object_Name from Objects order by Object_Index")[0], "TFromGrid");
}

}  // namespace
}  // namespace vt::ui::testing
