// The generation window's start states, its show and paint handlers, the
// option presets and the database status page over the demo's six objects.
#include "window_fixture.h"

namespace vt::test {
namespace {

using WindowTest = GenerationWindowTest;

// The six demo object names in sorted order, which the list boxes are compared against.
const std::vector<std::string> kDemoObjects = {"TGzFile",     "TGzHeaderList", "TZCompressor",
                                               "TZDictionary", "TZLibInfo",     "TZStream"};

// The ticked option boxes of the window, by name, in creation order.
std::vector<std::string> Ticked(const TCodeGenerationForm& form) {
    std::vector<std::string> names;
    // The dynamic_cast gives null for any control that is not a check box, so only ticked boxes
    // are named, in AllControls order.
    for (const ui::Control* control : form.AllControls()) {
        const auto* box = dynamic_cast<const ui::CheckBox*>(control);
        if (box && box->Checked()) names.push_back(box->Name());
    }
    return names;
}

TEST_F(WindowTest, StartsWithTheDefaultSettingsAndAnEmptySelection) {
    EXPECT_EQ(Ticked(form()),
              (std::vector<std::string>{"PreGenObjects", "PreGenProperties", "PreGenMethods", "PreGenEvents",
                                        "PreGenCallbacks", "PreGenVerify", "PreGenShowMessage", "CheckBox1",
                                        "CheckBox2", "CheckBox3", "CheckBox4"}));
    EXPECT_EQ(form().Caption(), "Generating Code");
    EXPECT_EQ(form().ProgressLabel.Caption(), "Ready to generate ...");
    EXPECT_EQ(form().ProgressLabel.GetFont().color, ui::colors::Navy);
    EXPECT_TRUE(form().PreGenFirstPass);
    EXPECT_EQ(Items(form().SelectObjectsListBox), kDemoObjects);
    EXPECT_EQ(form().SelectObjectsListBox.SelCount(), 0);
    // No entry is selected, yet the item index still points at the first entry.
    EXPECT_EQ(form().SelectObjectsListBox.ItemIndex(), 0);
}

TEST_F(WindowTest, ListsObjectsMarkedDoNotGenerateAndClearsTheSelectionAtEveryShow) {
    // An object marked Do_Not_Generate stays in the list; the check below expects all six.
    Exec("update Objects set Do_Not_Generate=1 where Object_Name=:Name", {"TZLibInfo"});
    form().SelectAllObjectsButtonClick();
    form().Hide();
    // The next show must drop the selection made by "select all".
    form().Show();
    EXPECT_EQ(Items(form().SelectObjectsListBox), kDemoObjects);
    EXPECT_EQ(form().SelectObjectsListBox.SelCount(), 0);
}

TEST_F(WindowTest, PresetsTickAndUntickExactlyTheirBoxes) {
    TCodeGenerationForm& f = form();
    f.BitBtn10Click();  // pre-generation "None"
    f.CodeGenAllButtonClick();
    f.BitBtn1Click();   // code "None"
    f.BitBtn2Click();   // "Code"
    f.HelpGenAllButtonClick();
    f.BitBtn12Click();
    f.HTMLGenAllButtonClick();
    // The expectation shows the net effect: pre-generation "None" leaves PreGenShowMessage ticked,
    // the help preset after "all" leaves no help box ticked, and the HTML "all" preset ticks its
    // four boxes.
    EXPECT_EQ(Ticked(f), (std::vector<std::string>{"PreGenShowMessage", "CodeCheckBox", "ProjectCheckBox",
                                                   "SubProjectCheckBox", "HTMLCheckBox", "HTMLProjectCheckBox",
                                                   "HTMLSubProjectCheckBox", "HTMLGlossaryCheckBox", "CheckBox1",
                                                   "CheckBox2", "CheckBox3", "CheckBox4"}));

    f.BitBtn8Click();
    f.BitBtn3Click();  // "Projects"
    f.PreGenAbort.SetChecked(true);
    f.DebugCheckBox.SetChecked(true);
    f.PreGenAllButtonClick();
    // After the "all" pre-generation preset, PreGenAbort is unticked while DebugCheckBox stays
    // ticked. The HTML boxes ticked above are gone, and the install, BCB and example boxes are now
    // ticked.
    EXPECT_EQ(Ticked(f),
              (std::vector<std::string>{"PreGenObjects", "PreGenProperties", "PreGenMethods", "PreGenEvents",
                                        "PreGenCallbacks", "PreGenSeeAlso", "PreGenDescription", "PreGenVerify",
                                        "PreGenShowMessage", "CodeCheckBox", "ProjectCheckBox", "SubProjectCheckBox",
                                        "InstallCheckBox", "BCB1CheckBox", "BCB3CheckBox", "BCB4CheckBox",
                                        "BCB5CheckBox", "ExampleCheckBox", "DebugCheckBox", "CheckBox1", "CheckBox2",
                                        "CheckBox3", "CheckBox4"}));
}

TEST_F(WindowTest, ClearButtonsEmptyOnlyTheirOwnList) {
    TCodeGenerationForm& f = form();
    for (ui::ListBox* list : {&f.PreGenStatusListBox, &f.CodeStatusListBox, &f.HelpStatusListBox,
                              &f.HTMLStatusListBox}) {
        // Each list gets one line, so every clear button can be checked on its own.
        list->Items.Add("line");
    }
    f.BitBtn6Click();
    EXPECT_TRUE(f.CodeStatusListBox.Items.Empty());
    // A clear button must leave the other lists as they were; here the pre-generation list still
    // holds its line.
    EXPECT_EQ(f.PreGenStatusListBox.Items.Count(), 1);
    f.BitBtn5Click();
    f.BitBtn14Click();
    f.BitBtn15Click();
    for (ui::ListBox* list : {&f.PreGenStatusListBox, &f.HelpStatusListBox, &f.HTMLStatusListBox}) {
        // The remaining three buttons are checked together, so this does not pin down which button
        // clears which list.
        EXPECT_TRUE(list->Items.Empty()) << list->Name();
    }
}

TEST_F(WindowTest, StatusPageSummarisesEveryObjectInNameOrder) {
    // Zero counts and a null callback count on TZLibInfo, which sorts at index 4, must give an
    // empty bracket pair in its summary line.
    Exec("update Objects set Num_Properties=0, Num_Methods=0, Num_Events=0, Num_Callbacks=null "
         "where Object_Name=:Name",
         {"TZLibInfo"});
    form().Repaint();
    EXPECT_EQ(form().ObjectsExtraLabel.Caption(), "6 OBJECTS");
    EXPECT_EQ(form().ObjectsExtraLabel.GetFont().color, ui::colors::Navy);
    EXPECT_EQ(Items(form().ObjectsListBox), kDemoObjects);
    ASSERT_EQ(form().ObjectsExtraListBox.Items.Count(), 6);
    EXPECT_EQ(form().ObjectsExtraListBox.Items[4], "Custom  []");
    // TZStream, at index 5, keeps its counts, so only the start of its line is checked.
    EXPECT_EQ(form().ObjectsExtraListBox.Items[5].substr(0, 10), "Wrapper  [");

    form().ObjectsListBox.UserClickItem(2);
    // Clicking an entry in one status list moves the other list to the same entry.
    EXPECT_EQ(form().ObjectsExtraListBox.ItemIndex(), 2);
    form().ObjectsExtraListBox.UserClickItem(4);
    EXPECT_EQ(form().ObjectsListBox.ItemIndex(), 4);
}

TEST_F(WindowTest, StatusPageRefreshesOnlyWhileItIsShown) {
    form().PageControl1.UserChoosePage(form().CodeSheet);
    Exec("delete from Objects");
    // While another sheet is shown, repainting leaves the status lists as they were, even though
    // the table is now empty.
    form().Repaint();
    EXPECT_EQ(form().ObjectsListBox.Items.Count(), 6);

    form().PageControl1.UserChoosePage(form().StatusSheet);
    // Choosing the status sheet refreshes it; with no rows left, the caption reads "NO OBJECTS".
    EXPECT_TRUE(form().ObjectsListBox.Items.Empty());
    EXPECT_TRUE(form().ObjectsExtraListBox.Items.Empty());
    EXPECT_EQ(form().ObjectsExtraLabel.Caption(), "NO OBJECTS");
}

TEST_F(WindowTest, DoubleClickOpensTheObjectEditorOnTheEntryAndRebuildsTheSelection) {
    std::string current;
    front.WhenShown("ObjectsForm", [&](ui::Form& editor) {
        // Records which record the editor's table is on when it opens, then closes the editor with
        // OK.
        current = ObjectsForm->ObjectsTable.FieldByName("Object_Name").AsString();
        editor.SetModalResult(ui::ModalResult::OK);
    });
    form().SelectAllObjectsButtonClick();
    // Entry 3 of the sorted list is TZDictionary; after the editor closes, the rebuilt list has no
    // selection.
    ASSERT_TRUE(form().SelectObjectsListBox.UserDblClickItem(3));
    EXPECT_EQ(current, "TZDictionary");
    EXPECT_EQ(form().SelectObjectsListBox.SelCount(), 0);

    front.WhenShown("ObjectsForm", [&](ui::Form& editor) {
        current = ObjectsForm->ObjectsTable.FieldByName("Object_Name").AsString();
        editor.SetModalResult(ui::ModalResult::OK);
    });
    // A double click on the status page's summary list opens the editor too; entry 1 is
    // TGzHeaderList.
    ASSERT_TRUE(form().ObjectsExtraListBox.UserDblClickItem(1));
    EXPECT_EQ(current, "TGzHeaderList");
}

TEST_F(WindowTest, DoubleClickOnAnEmptyListOpensNothing) {
    Exec("delete from Objects");
    form().Hide();
    form().Show();
    // Both double-click handlers are called directly on empty lists; the editor must not open at
    // all.
    form().SelectObjectsListBoxDblClick();
    form().ObjectsListBoxDblClick();
    EXPECT_TRUE(front.ModalCaptions("ObjectsForm").empty());
}

// After "&Edit Objects" the selection names the objects as they now are:
// a renamed object moves in the list and stays chosen, a deleted one is gone.
TEST_F(WindowTest, EditObjectsKeepsTheSelectedRecords) {
    Select({"TZStream", "TGzFile", "TZLibInfo"});
    front.WhenShown("ObjectsForm", [&](ui::Form& editor) {
        // The renamed object sorts first as TAardvark and must stay selected; the deleted
        // TZLibInfo must leave the list.
        Exec("update Objects set Object_Name='TAardvark' where Object_Name=:Name", {"TGzFile"});
        Exec("delete from Objects where Object_Name=:Name", {"TZLibInfo"});
        editor.SetModalResult(ui::ModalResult::OK);
    });
    form().EditButtonClick();
    ui::ListBox& list = form().SelectObjectsListBox;
    EXPECT_EQ(list.Items[0], "TAardvark");
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_TRUE(list.Selected(0));
    EXPECT_TRUE(list.Selected(list.Items.IndexOf("TZStream")));
    EXPECT_EQ(list.Items.IndexOf("TZLibInfo"), -1);
    EXPECT_EQ(form().ObjectsListBox.Items[0], "TAardvark");  // the status page was repainted
}

}  // namespace
}  // namespace vt::test
