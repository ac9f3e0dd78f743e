// The example editor over examples of its own in the demo's ZLib sub-project:
// list and table kept together, create, delete, the rename carried into the
// description, the "do not generate" box, the directory chooser and an empty
// table.
#include "examples/example_form.h"

#include <filesystem>

#include "app/choose_location_form.h"
#include "app_periphery/periphery_fixture.h"

namespace vt::test {
namespace {

// The order here is the order the list and the table are expected to come back in, since Listed()
// and Stored() are compared with this vector as it stands.
const std::vector<std::string> kExamples = {"ZPack", "GzView", "Crc"};

class ExampleFormTest : public PeripheryFixture {
protected:
    // The table is emptied first so that each test sees only these three rows. Each description
    // starts with its own name ("ZPack shows ..."), which the rename tests rely on.
    void SetUp() override {
        PeripheryFixture::SetUp();
        Exec("delete from Examples");
        for (const std::string& name : kExamples) AddExample(name, name + " shows ...");
        // Only ZPack has a stored Linked_Files, so a test can tell the stored 'TMainForm' from a
        // value typed but not yet posted.
        Exec("update Examples set Linked_Files='TMainForm' where Example_Name='ZPack'");
    }
    TExampleForm& form() { return *ExampleForm; }
    // Reads the field from the row the form's ExampleTable stands on, which is the row the list
    // selection has to follow.
    std::string Current(const std::string& field = "Example_Name") {
        return form().ExampleTable.FieldByName(field).AsString();
    }
    std::vector<std::string> Listed() { return form().SelectListBox.Items.Items(); }
    // Reads straight from the database in Example_Index order, so a pending edit in the form does
    // not show here until it is posted.
    std::vector<std::string> Stored(const std::string& field = "Example_Name") {
        return Column("select " + field + " from Examples order by Example_Index", field);
    }
    // A field of the stored example of that name.
    std::string StoredOf(const std::string& name, const std::string& field) {
        const std::string sql = "select " + field + " from Examples where Example_Name=:p0";
        const std::vector<std::string> values = QueryColumn(SubProjectDatabase(), sql, {name}, field);
        return values.empty() ? "<none>" : values.front();
    }
    void AddExample(const std::string& name, const std::string& description = "") {
        // Columns not given here keep whatever the Examples table supplies for them.
        Exec("insert into Examples (Example_Name, Example_Description) values (?, ?)", {name, description});
    }
    // Types a name the way a person does: into the edit, then on to the next control.
    void Rename(const std::string& name) {
        // Focus has to be in NameEdit before typing, and moving it on to DirEdit is the step these
        // tests use to make the form act on the name.
        form().NameEdit.SetFocus();
        // A fatal assertion inside this void helper returns only from the helper, and the calling
        // test carries on.
        ASSERT_TRUE(form().NameEdit.UserType(name));
        form().DirEdit.SetFocus();
    }
    // Controls that need a current record.
    std::vector<ui::Control*> RecordControls() {
        auto& f = form();
        return {&f.DeleteButton, &f.PrevButton,       &f.NextButton,           &f.SelectListBox, &f.NameLabel,
                &f.NameEdit,     &f.DescriptionLabel, &f.DescriptionMemo,      &f.FilesLabel,    &f.FilesMemo,
                &f.DirLabel,     &f.DirEdit,          &f.DoNotGenerateCheckBox};
    }
    // Source_Directory of the row ProjectForm's ProjectsTable stands on. The directory chooser
    // test builds its examples folder under it.
    std::string SourceDirectory() { return ProjectForm->ProjectsTable.FieldByName("Source_Directory").AsString(); }
};

TEST_F(ExampleFormTest, ShowListsTheExamplesInTableOrderOverTheMainWindow) {
    // The main window is moved before Show, so the bounds check below only passes if Show takes
    // them from ProjectForm.
    ProjectForm->SetBounds(30, 40, 900, 700);
    form().Show();
    EXPECT_EQ(form().GetBounds(), (ui::Bounds{30, 40, 900, 700}));
    EXPECT_EQ(Listed(), kExamples);
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(Current(), "ZPack");
    EXPECT_EQ(form().Caption(), "Editting the 'ZPack' Example Reference");
    // The number is the list position plus one over the row count: position 0 of 3 rows gives "1
    // of 3".
    EXPECT_EQ(form().ExampleNumberLabel.Caption(), "Example Ref: 1 of 3");
    for (ui::Control* control : RecordControls()) EXPECT_TRUE(control->Enabled()) << control->Name();
    form().Hide();
    // Hiding closes the table, so every Show reopens it with fresh rows.
    EXPECT_FALSE(form().ExampleTable.Active());
}

TEST_F(ExampleFormTest, SelectionPreviousAndNextKeepListAndTableTogether) {
    form().Show();
    // Index 2 is the third row, Crc, so the label reads "3 of 3".
    ASSERT_TRUE(form().SelectListBox.UserClickItem(2));
    EXPECT_EQ(Current(), "Crc");
    EXPECT_EQ(form().ExampleNumberLabel.Caption(), "Example Ref: 3 of 3");
    form().NextButtonClick();  // at the last entry
    EXPECT_EQ(Current(), "Crc");
    form().PrevButtonClick();
    EXPECT_EQ(Current(), "GzView");
    form().PrevButtonClick();
    // Two steps back from GzView: the first reaches ZPack and the second finds nothing before it
    // and stays there.
    form().PrevButtonClick();  // at the first entry
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(Current(), "ZPack");

    // With no list selection (-1), Next lands on index 0 rather than on a row after it.
    form().SelectListBox.SetItemIndex(-1);
    form().NextButtonClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(Current(), "ZPack");
}

TEST_F(ExampleFormTest, EmptyTableLeavesOnlyCreateAndExitUntilAnExampleIsCreated) {
    Exec("delete from Examples");
    form().Show();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(form().Caption(), "Editting Example");
    EXPECT_EQ(form().ExampleNumberLabel.Caption(), "No Example");
    for (ui::Control* control : RecordControls()) EXPECT_FALSE(control->Enabled()) << control->Name();
    EXPECT_TRUE(form().CreateButton.Enabled());
    EXPECT_TRUE(form().CloseButton.Enabled());

    // Create inserts a row with placeholder values: the name "New Example", a stock description,
    // an empty directory and empty files, and Do_Not_Generate 0.
    form().CreateButtonClick();
    EXPECT_EQ(Stored(), std::vector<std::string>{"New Example"});
    EXPECT_EQ(Stored("Example_Description"), std::vector<std::string>{"This example is used to ..."});
    EXPECT_EQ(Stored("Example_Directory"), std::vector<std::string>{""});
    EXPECT_EQ(Stored("Linked_Files"), std::vector<std::string>{""});
    EXPECT_EQ(Column("select Example_Name from Examples where Do_Not_Generate=0", "Example_Name").size(), 1u);
    EXPECT_EQ(Listed(), std::vector<std::string>{"New Example"});
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(form().ExampleNumberLabel.Caption(), "Example Ref: 1 of 1");
    for (ui::Control* control : RecordControls()) EXPECT_TRUE(control->Enabled()) << control->Name();
    // The new row is left in edit mode with focus in the name edit, and OldName holds the
    // placeholder, which is what leaving the edit compares the typed name against.
    EXPECT_EQ(form().ActiveControl(), &form().NameEdit);
    EXPECT_TRUE(form().ExampleTable.Editing());
    EXPECT_EQ(form().OldName, "New Example");

    // The placeholder description does not hold the placeholder name.
    Rename("Inflate");
    EXPECT_EQ(StoredOf("Inflate", "Example_Description"), "This example is used to ...");
    EXPECT_EQ(form().Caption(), "Editting the 'Inflate' Example Reference");
}

// Each case starts from a table holding only that one example, then renames it by leaving the
// edit. The rename has to post the row, rewrite the description and relist the name.
TEST_F(ExampleFormTest, RenameRewritesTheOldNameInTheDescription) {
    struct Case {
        std::string oldName, description, newName, expected;
    };
    // Tracing the first case: only "Pack" in that exact case is replaced, so "Packed" becomes
    // "Squeezeed" while "packs" and "PACK" stay as they are.
    const Case cases[] = {
        // Exact case, also inside longer words.
        {"Pack", "Pack packs, Packed and PACK.", "Squeeze", "Squeeze packs, Squeezeed and PACK."},
        // A change of letter case alone is a change.
        {"Gz", "Gz reads gz files.", "GZ", "GZ reads gz files."},
        // An empty old name leaves the description alone.
        {"", "Made elsewhere.", "Named", "Made elsewhere."},
    };
    for (const Case& c : cases) {
        Exec("delete from Examples");
        AddExample(c.oldName, c.description);
        form().Show();
        Rename(c.newName);
        EXPECT_FALSE(form().ExampleTable.Editing()) << c.newName;
        EXPECT_EQ(StoredOf(c.newName, "Example_Description"), c.expected);
        EXPECT_EQ(Listed(), std::vector<std::string>{c.newName});
        // Hiding closes the table, so the next case's Show reads the rows that case just inserted.
        form().Hide();
    }
}

TEST_F(ExampleFormTest, LeavingTheNameUnchangedLeavesAPendingEditPending) {
    form().Show();
    form().FilesMemo.SetFocus();
    // Typing into FilesMemo puts the row into edit mode with the new value not yet posted.
    ASSERT_TRUE(form().FilesMemo.UserType("TPackForm"));
    // The name is typed back as the same "ZPack". An unchanged name does not post, so the database
    // still holds TMainForm while the edit stays open.
    Rename("ZPack");
    EXPECT_TRUE(form().ExampleTable.Editing());
    EXPECT_EQ(StoredOf("ZPack", "Linked_Files"), "TMainForm");

    // Moving to another row posts the pending edit.
    form().NextButtonClick();
    EXPECT_EQ(StoredOf("ZPack", "Linked_Files"), "TPackForm");
}

TEST_F(ExampleFormTest, HidingWithAChangedNameCarriesTheRenameFirst) {
    form().Show();
    form().NameEdit.SetFocus();
    // The edit is never left here, so the rename has to be carried out by Hide: "ZPack shows ..."
    // becomes "Packer shows ...".
    form().NameEdit.UserType("Packer");
    form().Hide();
    EXPECT_EQ(StoredOf("Packer", "Example_Description"), "Packer shows ...");
}

TEST_F(ExampleFormTest, DeleteAsksAndRemovesOnlyThatExample) {
    const std::vector<std::string> objectsBefore = Column("select Object_Name from Objects", "Object_Name");
    form().Show();
    form().SelectListBox.UserClickItem(1);
    // The answer is queued before the click that asks the question; with No, all three rows stay.
    AnswerNo();
    form().DeleteButtonClick();
    EXPECT_EQ(Stored(), kExamples);

    AnswerYes();
    form().DeleteButtonClick();
    // Both clicks ask the same question because the No left GzView in place.
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Really delete 'GzView'?", "Really delete 'GzView'?"}));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"ZPack", "Crc"}));
    EXPECT_EQ(Listed(), Stored());
    // After the delete the form stands on the row that followed GzView, and the label recounts as
    // 2 of 2.
    EXPECT_EQ(Current(), "Crc");
    EXPECT_EQ(form().ExampleNumberLabel.Caption(), "Example Ref: 2 of 2");
    // Only the Examples row goes; the Objects table reads the same as before.
    EXPECT_EQ(Column("select Object_Name from Objects", "Object_Name"), objectsBefore);
}

TEST_F(ExampleFormTest, DoNotGenerateBoxIsBoundToTheRecord) {
    form().Show();
    form().SelectListBox.UserClickItem(1);
    // The check box is bound to Do_Not_Generate, so clicking it puts the row into edit mode.
    ASSERT_TRUE(form().DoNotGenerateCheckBox.UserClick());
    EXPECT_TRUE(form().ExampleTable.Editing());
    form().PrevButtonClick();  // the move posts
    EXPECT_EQ(Column("select Example_Name from Examples where Do_Not_Generate=1", "Example_Name"),
              std::vector<std::string>{"GzView"});
    EXPECT_FALSE(form().DoNotGenerateCheckBox.Checked());  // ZPack's box

    form().NextButtonClick();
    EXPECT_TRUE(form().DoNotGenerateCheckBox.Checked());
    form().DoNotGenerateCheckBox.UserClick();
    form().Hide();
    // Clicking again unchecks GzView, and Hide posts that, leaving no row marked.
    EXPECT_TRUE(Column("select Example_Name from Examples where Do_Not_Generate=1", "Example_Name").empty());
}

TEST_F(ExampleFormTest, DirectoryChooserStartsInTheSubProjectsExamplesFolder) {
    // For example, a Source_Directory of "/src" gives the start folder "/src/ZLib/Examples".
    const std::filesystem::path examples = std::filesystem::path(SourceDirectory()) / "ZLib" / "Examples";
    std::filesystem::create_directories(examples / "Packer");
    form().Show();
    form().FilesMemo.SetFocus();
    // This edit is still pending when the chooser opens, and both it and the chosen directory must
    // end up stored.
    form().FilesMemo.UserType("TPackForm");  // posted before the chooser opens

    std::string startedAt;
    // The handler runs when the chooser shows. It records the folder the chooser opened in, picks
    // Packer and accepts it.
    front.WhenShown("ChooseLocationForm", [&](ui::Form& chooser) {
        auto& list = chooser.Get<ui::DirectoryListBox>("DirectoryListBox1");
        startedAt = list.Directory();
        list.SetDirectory((examples / "Packer").string());
        chooser.Get<ui::Button>("UseLocationButton").UserClick();
    });
    form().DirEditDblClick();
    EXPECT_EQ(startedAt, examples.string());
    EXPECT_EQ(StoredOf("ZPack", "Example_Directory"), (examples / "Packer").string());
    EXPECT_EQ(StoredOf("ZPack", "Linked_Files"), "TPackForm");
    EXPECT_FALSE(form().ExampleTable.Editing());

    // With Cancel the directory stored in the last step stays.
    front.WhenShown("ChooseLocationForm", ui::ModalResult::Cancel);
    form().DirEditDblClick();
    EXPECT_EQ(StoredOf("ZPack", "Example_Directory"), (examples / "Packer").string());
}

TEST_F(ExampleFormTest, DirectoryChooserFallsBackToTheRootWithoutAnExamplesFolder) {
    form().Show();
    // No ZLib/Examples folder is made in this test, so the chooser opens at "/" and OK stores that
    // as it is.
    front.WhenShown("ChooseLocationForm", ui::ModalResult::OK);
    form().DirEditDblClick();
    EXPECT_EQ(StoredOf("ZPack", "Example_Directory"), "/");
}

TEST_F(ExampleFormTest, MemosZoomIntoTheirOwnFields) {
    form().Show();
    // Only the first BigMemoForm gets this handler. It types two lines into the Linked_Files memo
    // and leaves with ExitButton, which stores them.
    front.WhenShown("BigMemoForm", [](ui::Form& big) {
        big.Get<ui::DBMemo>("Memo").UserType("TMainForm\nTPackForm");
        big.Get<ui::Button>("ExitButton").UserClick();
    });
    form().FilesMemoDblClick();
    // The second opening, for the description, is dismissed with Cancel, and only its caption is
    // checked.
    front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);
    form().DescriptionMemoDblClick();
    EXPECT_EQ(StoredOf("ZPack", "Linked_Files"), "TMainForm\nTPackForm");
    EXPECT_EQ(front.ModalCaptions("BigMemoForm"),
              (std::vector<std::string>{"List the .CPP files included in the project (eg. TMainForm), 1 per row",
                                        "Edit the Description:"}));
}

}  // namespace
}  // namespace vt::test
