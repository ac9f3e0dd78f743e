// The glossary editor over the demo's ZLib glossary: list and table kept
// together, create, rename into the texts, delete, previous/next, memo zoom
// and the paint state.
#include "app/glossary_form.h"

#include "app_periphery/periphery_fixture.h"

namespace vt::test {
namespace {

// These are the demo's five references in Glossary_Index order, which is the order the list box
// and Stored() use.
const std::vector<std::string> kReferences = {"Deflate", "Inflate", "Adler-32", "CRC-32", "Preset Dictionary"};

// There is no SetUp. Each test calls Show itself, so a test can change the rows first, for example
// empty the glossary.
class GlossaryFormTest : public PeripheryFixture {
protected:
    TGlossaryForm& form() { return *GlossaryForm; }
    // This reads the form's current record, including unposted edits. Stored() instead queries the
    // database.
    std::string Current(const std::string& field = "Glossary_Reference") {
        return form().GlossaryTable.FieldByName(field).AsString();
    }
    std::vector<std::string> Listed() { return form().SelectListBox.Items.Items(); }
    std::vector<std::string> Stored() {
        return Column("select Glossary_Reference from Glossary order by Glossary_Index", "Glossary_Reference");
    }
    // Controls that need a current record.
    std::vector<ui::Control*> RecordControls() {
        // These are the controls that must be disabled when the table has no record; Create and
        // Close are left out.
        auto& f = form();
        return {&f.DeleteButton, &f.PrevButton, &f.NextButton, &f.SelectListBox, &f.ReferenceLabel,
                &f.ReferenceEdit, &f.DescriptionLabel, &f.DescriptionMemo, &f.KeywordsLabel,
                &f.KeywordsMemo, &f.DoNotGenerateCheckBox};
    }
};

// Show opens the table on record 1 and builds the caption and the "n of total" label from it. Hide
// must close the table again.
TEST_F(GlossaryFormTest, ShowListsTheReferencesInTableOrderOnTheFirstRecord) {
    form().Show();
    EXPECT_EQ(Listed(), kReferences);
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(Current(), "Deflate");
    EXPECT_EQ(form().Caption(), "Editting the 'Deflate' Glossary Reference");
    EXPECT_EQ(form().GlossaryNumberLabel.Caption(), "Glossary Ref: 1 of 5");
    for (ui::Control* control : RecordControls()) EXPECT_TRUE(control->Enabled()) << control->Name();
    form().Hide();
    EXPECT_FALSE(form().GlossaryTable.Active());
}

// With no rows the label reads "No Glossary". Prev and Next must do nothing and leave the list
// with no selection.
TEST_F(GlossaryFormTest, EmptyGlossaryLeavesOnlyCreateAndExit) {
    Exec("delete from Glossary");
    form().Show();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(form().Caption(), "Editting Glossary");
    EXPECT_EQ(form().GlossaryNumberLabel.Caption(), "No Glossary");
    for (ui::Control* control : RecordControls()) EXPECT_FALSE(control->Enabled()) << control->Name();
    EXPECT_TRUE(form().CreateButton.Enabled());
    EXPECT_TRUE(form().CloseButton.Enabled());
    form().PrevButtonClick();
    form().NextButtonClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), -1);
}

// List entry i is record i+1. After the selection is cleared, a repaint shows index -1 plus 1,
// giving "0 of 5".
TEST_F(GlossaryFormTest, SelectingEntryIMovesTheTableToRecordI) {
    form().Show();
    for (int i : {3, 1, 4, 0}) {
        ASSERT_TRUE(form().SelectListBox.UserClickItem(i));
        EXPECT_EQ(Current(), kReferences[static_cast<std::size_t>(i)]);
        EXPECT_EQ(form().GlossaryNumberLabel.Caption(), "Glossary Ref: " + std::to_string(i + 1) + " of 5");
    }
    form().SelectListBox.SetItemIndex(-1);
    form().Repaint();
    EXPECT_EQ(form().GlossaryNumberLabel.Caption(), "Glossary Ref: 0 of 5");
}

// Prev on the first record stays put, and six Nexts stop at the last of the five records (index
// 4).
TEST_F(GlossaryFormTest, PreviousAndNextStopAtTheEnds) {
    form().Show();
    form().PrevButtonClick();
    EXPECT_EQ(Current(), "Deflate");
    for (int i = 0; i < 6; ++i) form().NextButtonClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 4);
    EXPECT_EQ(Current(), "Preset Dictionary");
    form().PrevButtonClick();
    EXPECT_EQ(Current(), "CRC-32");
}

// Both new records carry the same default name, so the list cannot tell them apart. The second
// must still be selected as record 7 (index 6), left in edit, with focus on the reference and
// OldReference set for a later rename.
TEST_F(GlossaryFormTest, CreateTwiceSelectsEachNewRecordByItsKey) {
    form().Show();
    form().CreateButtonClick();
    form().CreateButtonClick();
    std::vector<std::string> expected = kReferences;
    expected.push_back("NewGlossaryReference");
    expected.push_back("NewGlossaryReference");
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 6);
    EXPECT_EQ(form().GlossaryTable.RecNo(), 7);
    EXPECT_TRUE(form().GlossaryTable.Editing());
    EXPECT_EQ(form().ActiveControl(), &form().ReferenceEdit);
    EXPECT_EQ(form().OldReference, "NewGlossaryReference");
    EXPECT_EQ(Current("Glossary_Description"), "The NewGlossaryReference Glossary is used to ...");
    EXPECT_EQ(Current("Glossary_Keywords"), "NewGlossaryReference");
    EXPECT_EQ(Current("Do_Not_Generate"), "False");
    EXPECT_EQ(Stored(), expected);
}

// Leaving the edit posts the record and replaces the old name with the new one in the description
// and keywords.
TEST_F(GlossaryFormTest, RenameIsCarriedIntoDescriptionAndKeywords) {
    form().Show();
    form().CreateButtonClick();
    ASSERT_TRUE(form().ReferenceEdit.UserType("Window"));
    form().DescriptionMemo.SetFocus();  // leaving the edit
    EXPECT_EQ(Current(), "Window");
    EXPECT_EQ(Current("Glossary_Description"), "The Window Glossary is used to ...");
    EXPECT_EQ(Current("Glossary_Keywords"), "Window");
    EXPECT_FALSE(form().GlossaryTable.Editing());
    EXPECT_EQ(Listed().back(), "Window");
    EXPECT_EQ(form().Caption(), "Editting the 'Window' Glossary Reference");
}

// Replacement is case-exact and ignores word bounds: "Inflate, inflate, Inflated." becomes
// "Expand, inflate, Expandd.".
TEST_F(GlossaryFormTest, RenameReplacesInsideWordsAndWithExactCase) {
    Exec("update Glossary set Glossary_Description='Inflate, inflate, Inflated.', "
         "Glossary_Keywords='Inflate' where Glossary_Reference='Inflate'");
    form().Show();
    form().SelectListBox.UserClickItem(1);
    form().ReferenceEdit.SetFocus();
    form().ReferenceEdit.UserType("Expand");
    form().CreateButton.SetFocus();
    EXPECT_EQ(Value("select * from Glossary where Glossary_Reference='Expand'", "Glossary_Description"),
              "Expand, inflate, Expandd.");
    EXPECT_EQ(Value("select * from Glossary where Glossary_Reference='Expand'", "Glossary_Keywords"), "Expand");
}

// Retyping the same name must not change the description.
TEST_F(GlossaryFormTest, LeavingTheEditUnchangedChangesNothing) {
    form().Show();
    form().ReferenceEdit.SetFocus();
    form().ReferenceEdit.UserType("Deflate");
    form().CreateButton.SetFocus();
    EXPECT_EQ(Value("select * from Glossary where Glossary_Reference='Deflate'", "Glossary_Description"),
              "The compression method of zlib: LZ77 matching followed by Huffman coding.");
}

// Hide with an unposted new name still carries the rename into the description.
TEST_F(GlossaryFormTest, HidingWithANewNameInTheEditCarriesTheRename) {
    form().Show();
    form().CreateButtonClick();
    form().ReferenceEdit.UserType("Stream");
    form().Hide();
    EXPECT_EQ(Value("select * from Glossary where Glossary_Reference='Stream'", "Glossary_Description"),
              "The Stream Glossary is used to ...");
}

// The question is asked on every Delete, and only Yes removes the record. Deleting the last entry
// selects the one before it.
TEST_F(GlossaryFormTest, DeleteAsksAndOnlyYesDeletes) {
    form().Show();
    form().SelectListBox.UserClickItem(4);
    AnswerNo();
    form().DeleteButtonClick();
    EXPECT_EQ(Stored(), kReferences);

    AnswerYes();
    form().DeleteButtonClick();
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Really delete 'Preset Dictionary'?",
                                                     "Really delete 'Preset Dictionary'?"}));
    const std::vector<std::string> rest(kReferences.begin(), kReferences.end() - 1);
    EXPECT_EQ(Stored(), rest);
    EXPECT_EQ(Listed(), rest);
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 3);  // the entry before the deleted last one
    EXPECT_EQ(Current(), "CRC-32");
}

// Removing the only record returns the form to its empty state.
TEST_F(GlossaryFormTest, DeletingTheOnlyEntryLeavesAnEmptyGlossary) {
    Exec("delete from Glossary where Glossary_Reference<>'Inflate'");
    form().Show();
    AnswerYes();
    form().DeleteButtonClick();
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(form().Caption(), "Editting Glossary");
    EXPECT_FALSE(form().DeleteButton.Enabled());
}

TEST_F(GlossaryFormTest, MemoZoomKeepsOnOkAndDropsOnCancel) {
    form().Show();
    // The inner lambda copies text and button, because the outer call's arguments are temporaries
    // that are gone by the time the big memo form shows.
    const auto typeInBigMemo = [](const std::string& text, const std::string& button) {
        return [text, button](ui::Form& big) {
            big.Get<ui::DBMemo>("Memo").UserType(text);
            big.Get<ui::Button>(button).UserClick();
        };
    };
    // When BigMemoForm is shown, the handler types into its Memo and clicks the given button.
    // ExitButton keeps and stores the typed text.
    front.WhenShown("BigMemoForm", typeInBigMemo("zoomed", "ExitButton"));
    form().DescriptionMemoDblClick();
    EXPECT_EQ(Value("select * from Glossary where Glossary_Reference='Deflate'", "Glossary_Description"), "zoomed");

    form().KeywordsMemo.SetFocus();
    form().KeywordsMemo.UserType("typed first");
    // Cancel drops the zoomed text, but the text typed into the small memo beforehand is still
    // posted.
    front.WhenShown("BigMemoForm", typeInBigMemo("dropped", "CancelButton"));
    form().KeywordsMemoDblClick();
    EXPECT_EQ(Current("Glossary_Keywords"), "typed first");
    EXPECT_EQ(Value("select * from Glossary where Glossary_Reference='Deflate'", "Glossary_Keywords"),
              "typed first");
    EXPECT_EQ(front.ModalCaptions("BigMemoForm"),
              (std::vector<std::string>{"Edit the Description:",
                                        "Edit the various comma && row delimited Keywords:"}));
}

}  // namespace
}  // namespace vt::test
