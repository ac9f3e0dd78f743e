// The property editor's window: refresh with and without records, the mode
// views, rename and retype carried into the texts, the structure links page
// and its member link, the flags page, the link picker and the closing checks.
#include <sqlite3.h>

#include <ostream>
#include <set>
#include <tuple>

#include "app/yes_no_form.h"
#include "property_editor/property_fixture.h"
#include "support/sub_project_checks.h"

namespace vt::test {
namespace {

TEST_F(PropertyEditorTest, ObjectWithoutPropertiesDisablesTheRecordControls) {
    OpenObject("TZLibInfo");
    // The rows are removed behind the editor's back; hiding and showing the window makes it read
    // them again.
    Exec("delete from Properties");
    PropertiesForm->Hide();
    PropertiesForm->Show();
    // With no record, the caption names no property.
    EXPECT_EQ(PropertiesForm->Caption(), "Editting Properties");
    EXPECT_EQ(PropertiesForm->PropertyNumberLabel.Caption(), "No Properties");
    EXPECT_FALSE(PropertiesForm->DeleteButton.Enabled());
    EXPECT_FALSE(PropertiesForm->FGetCodeMemo.Enabled());
    EXPECT_TRUE(PropertiesForm->CreateButton.Enabled());
    PropertiesForm->CustomButtonClick();  // nothing to set on an empty table
    EXPECT_EQ(PropertiesForm->PropertiesTable.RecordCount(), 0);
}

TEST_F(PropertyEditorTest, RefreshShowsTheRecordAndItsChoicesInGreen) {
    Make({{"Property_Name", "Width"}});
    PropertiesForm->PublicButtonClick();
    PropertiesForm->ReadOnlyButtonClick();
    // The property just made is the last record, so the label reads "Property #n of n".
    const int count = PropertiesForm->PropertiesTable.RecordCount();
    EXPECT_EQ(PropertiesForm->Caption(), "Editting the 'TZStream::Width' Property");
    EXPECT_EQ(PropertiesForm->PropertyNumberLabel.Caption(),
              "Property #" + std::to_string(count) + " of " + std::to_string(count));
    // Each chosen option is shown in green and the others stay black: Public and ReadOnly were
    // clicked, Custom is the new property's mode, and Published was not chosen.
    EXPECT_EQ(PropertiesForm->PublishedButton.GetFont().color, ui::colors::Black);
    EXPECT_EQ(PropertiesForm->PublicButton.GetFont().color, ui::colors::Green);
    EXPECT_EQ(PropertiesForm->ReadOnlyButton.GetFont().color, ui::colors::Green);
    EXPECT_EQ(PropertiesForm->CustomButton.GetFont().color, ui::colors::Green);

    // A Member property's pre-generation sets access and location itself.
    PropertiesForm->SelectListBox.UserClickItem(0);
    PropertiesForm->PublicButtonClick();
    PropertiesForm->ReadOnlyButtonClick();
    EXPECT_EQ(PropertiesForm->PublishedButton.GetFont().color, ui::colors::Green);
    EXPECT_EQ(PropertiesForm->ReadWriteButton.GetFont().color, ui::colors::Green);
    EXPECT_EQ(PropertiesForm->StructureMemberButton.GetFont().color, ui::colors::Green);
}

TEST_F(PropertyEditorTest, RenameAndRetypeAreCarriedIntoTheTexts) {
    Make({{"Property_Name", "Size"}, {"Property_Description", "SizeAll of Size."}, {"FGet_Defn", ""}});
    PropertiesForm->NameEditEnter();
    PropertiesForm->PropertiesTable.Edit();
    PropertiesForm->PropertiesTable.FieldByName("Property_Name").SetAsString("Width");
    // The rename is made between the enter and exit handlers, as a person's edit would be. The
    // exit replaces every occurrence of the old name, also inside "SizeAll", and rebuilds the
    // emptied getter declaration.
    PropertiesForm->NameEditExit();
    EXPECT_EQ(P("Property_Description"), "WidthAll of Width.");
    EXPECT_EQ(P("FGet_Defn"), "dword __fastcall FGetWidth();");
    EXPECT_EQ(PropertiesForm->SelectListBox.Items.Items().back(), "Width");

    PropertiesForm->TypeEditEnter();
    PropertiesForm->PropertiesTable.Edit();
    PropertiesForm->PropertiesTable.FieldByName("Property_Type").SetAsString("int");
    PropertiesForm->TypeEditExit();
    // A retype is carried into the getter declaration, while Generated_Variable_Type keeps dword.
    EXPECT_EQ(P("FGet_Defn"), "int __fastcall FGetWidth();");
    EXPECT_EQ(P("Generated_Variable_Type"), "dword");
}

TEST_F(PropertyEditorTest, ModeViewsFilterTheListAndSkipTheCountCheck) {
    const int all = PropertiesForm->SelectListBox.Items.Count();
    PropertiesForm->BitBtn4Click();
    const int custom = PropertiesForm->SelectListBox.Items.Count();
    PropertiesForm->BitBtn5Click();
    // The two views divide the list between them: their counts add up to the full count.
    EXPECT_EQ(custom + PropertiesForm->SelectListBox.Items.Count(), all);
    Exec("update Objects set Num_Properties=99 where Object_Name='TZStream'");
    ObjectsForm->ObjectsTable.Refresh();
    // The counter is set to 99 behind the editor's back. Pre-generating from a filtered view
    // reports no count mismatch.
    PropertiesForm->PreGenerateButtonClick();
    for (const std::string& message : Messages()) EXPECT_EQ(message.find("Number of properties"), std::string::npos);

    CodeGenerationForm->PreGenAbort.SetChecked(false);
    PropertiesForm->BitBtn6Click();
    PropertiesForm->SelectName = "Level";  // a Custom property: no other question
    // After BitBtn6Click the count check runs again, so the queued answers go to its two
    // questions.
    PropertiesForm->UpdatePropertiesList();
    AnswerYes();  // fix up
    AnswerYes();  // go on
    PropertiesForm->PreGenerateButtonClick();
    EXPECT_EQ(Messages().back(), "Number of properties is different to what the object reckons\n"
                                 "Object_Num_Properties == 99\nActual Properties == " + std::to_string(all));
    // The message gives the stored 99 and the actual count, and the counter is then stored as that
    // count; no abort follows.
    EXPECT_EQ(ObjectsForm->ObjectsTable.FieldByName("Num_Properties").AsInteger(), all);
    EXPECT_FALSE(Aborted());
}

// Another program removes a counted row and moves the counter, or moves the
// counter alone, after the editor read its list; the person then edits a
// record, moves on and back, and pre-generates it, answering Yes to every
// question. The check compares the counter with the rows as stored: it asks
// only when they differ, and its fix-up stores the rows' number, also when
// another program writes while the question is shown.
struct CountCheckCase {
    // Used as the test name and printed by PrintTo.
    const char* label;
    bool flagEditor;     // FlushMode's flags, else TZStream's properties
    const char* theirs;  // :P is FlushMode's key
    const char* message;  // "" for none
    int counted;          // the counter and its rows afterwards
    const char* atFixup = "";  // what the other program does while the fix-up question is shown
};
// Lets gtest print a case by its label instead of its raw bytes.
void PrintTo(const CountCheckCase& c, std::ostream* out) { *out << c.label; }

class CountCheckBesideAnotherProgram : public PropertyEditorTest,
                                       public ::testing::WithParamInterface<CountCheckCase> {};

TEST_P(CountCheckBesideAnotherProgram, ComparesTheStoredCounterWithTheRowsAsStored) {
    const CountCheckCase& c = GetParam();
    sqlite3* db = ProjectForm->SubProjectDatabase.Handle();
    const std::string object = "(select Object_Index from Objects where Object_Name='TZStream')";
    // FlushMode's key is read once so that every ":P" in the other program's SQL can be replaced
    // with it.
    const std::string flushMode = ColumnOf(db, "select Property_Index from Properties where Property_Name="
                                               "'FlushMode' and Object_Index=" + object).at(0);
    ASSERT_EQ(CountersOff(db), std::set<std::string>{});
    PropertiesForm->SelectName = c.flagEditor ? "FlushMode" : "Level";
    PropertiesForm->UpdatePropertiesList();
    TPropertyFlagsForm& flagEditor = *PropertyFlagsForm;
    if (c.flagEditor) flagEditor.Show();
    data::Table& table = c.flagEditor ? flagEditor.Table : PropertiesForm->PropertiesTable;
    ui::ListBox& list = c.flagEditor ? flagEditor.SelectListBox : PropertiesForm->SelectListBox;

    // Opens the database file with a connection of its own and runs the statements in one
    // immediate transaction. It returns whether the commit went through, and false if the file did
    // not open. The string is taken by value so the case's text is left as given.
    const auto anotherProgram = [&](std::string theirs) {
        sqlite3* other = nullptr;
        const std::string file = ProjectForm->SubProjectDatabase.Path() + "/" + data::kDatabaseFileName;
        if (sqlite3_open(file.c_str(), &other) != SQLITE_OK) return false;
        for (std::size_t at; (at = theirs.find(":P")) != std::string::npos;) theirs.replace(at, 2, flushMode);
        const int done =
            sqlite3_exec(other, ("begin immediate;" + theirs + ";commit").c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(other);
        return done == SQLITE_OK;
    };
    // The other program writes after the editor has read its list, so the editor's list no longer
    // matches the stored rows.
    ASSERT_TRUE(anotherProgram(c.theirs));

    const int at = list.ItemIndex();
    table.Edit();
    table.FieldByName(c.flagEditor ? "PropertyFlag_Description" : "Property_Default_Value")
        .SetAsString(c.flagEditor ? "Edited." : "default=9");
    // A click on another entry and back on the first is the person's move on and back; entry 0
    // goes through 1 and any other entry through 0.
    list.UserClickItem(at == 0 ? 1 : 0);
    list.UserClickItem(at);
    CodeGenerationForm->PreGenDescription.SetChecked(false);
    bool actedAtFixup = false;
    // Every modal form is answered Yes. Only when the Fixup question is up and the case has SQL
    // for that moment does the other program write first; rfind at 0 tests the caption's prefix.
    front.FallbackModal = [&](ui::Form& shown) {
        if (*c.atFixup && &shown == static_cast<ui::Form*>(YesNoForm) && YesNoForm->Label1.Caption().rfind("Fixup # of", 0) == 0) {
            actedAtFixup = anotherProgram(c.atFixup);
        }
        shown.SetModalResult(ui::ModalResult::Yes);
    };
    // The log is cleared so that Messages holds only this pre-generation's output.
    front.ClearLog();
    c.flagEditor ? flagEditor.PreGenerateButtonClick() : PropertiesForm->PreGenerateButtonClick();

    std::vector<std::string> reported;
    for (const std::string& message : Messages()) {
        // Only the count-check reports contain " reckons" followed by a newline, so other messages
        // are left out.
        if (message.find(" reckons\n") != std::string::npos) reported.push_back(message);
    }
    EXPECT_EQ(reported, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(actedAtFixup, *c.atFixup != 0);
    const std::string counter = c.flagEditor ? "select Num_Flags from Properties where Property_Index=" + flushMode
                                             : "select Num_Properties from Objects where Object_Index=" + object;
    // The counter is read straight from the file with the test's own handle, not through the
    // editor.
    EXPECT_EQ(ColumnOf(db, counter), std::vector<std::string>{std::to_string(c.counted)});
    EXPECT_EQ(CountersOff(db), std::set<std::string>{});
    // The list shows what is stored.
    EXPECT_EQ(list.Items.Count(), c.counted);
    // The current entry is still the record that was edited.
    EXPECT_EQ(list.Items[list.ItemIndex()], c.flagEditor ? Field(table, "PropertyFlag_Name") : "Level");
}

// Trace: with the counter moved to match the removal, nothing is asked and 12 stands. Counter 11
// against 12 rows is reported and stored as 12. Counter 20 against 13 rows is stored as 13. If a
// row goes away while the Fixup question is shown, the message still says 13 but the stored
// counter becomes 12, the rows as stored at that moment. The flag cases do the same with 5 and 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountCheckBesideAnotherProgram,
    ::testing::Values(
        CountCheckCase{"PropertyRemovedWithItsCount", false,
                       "delete from Properties where Property_Name='InflateFlushMode';"
                       "update Objects set Num_Properties=12 where Object_Name='TZStream'",
                       "", 12},
        CountCheckCase{"PropertyRemovedCounterTooLow", false,
                       "delete from Properties where Property_Name='InflateFlushMode';"
                       "update Objects set Num_Properties=11 where Object_Name='TZStream'",
                       "Number of properties is different to what the object reckons\nObject_Num_Properties == 11\n"
                       "Actual Properties == 12",
                       12},
        CountCheckCase{"PropertyCounterMovedAlone", false,
                       "update Objects set Num_Properties=20 where Object_Name='TZStream'",
                       "Number of properties is different to what the object reckons\nObject_Num_Properties == 20\n"
                       "Actual Properties == 13",
                       13},
        CountCheckCase{"PropertyRemovedWhileTheFixupIsAsked", false,
                       "update Objects set Num_Properties=20 where Object_Name='TZStream'",
                       "Number of properties is different to what the object reckons\nObject_Num_Properties == 20\n"
                       "Actual Properties == 13",
                       12, "delete from Properties where Property_Name='InflateFlushMode'"},
        CountCheckCase{"FlagRemovedWithItsCount", true,
                       "delete from PropertyFlags where PropertyFlag_Name='Z_BLOCK' and Property_Index=:P;"
                       "update Properties set Num_Flags=5 where Property_Index=:P",
                       "", 5},
        CountCheckCase{"FlagCounterMovedAlone", true, "update Properties set Num_Flags=20 where Property_Index=:P",
                       "Number of flags is different to what the property reckons\nPropertyNumFlags == 20\n"
                       "Actual Flags == 6",
                       6}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PropertyEditorTest, StructureLinksPageShowsTheLinkAndWritesIt) {
    PropertiesForm->PageControl1.SetActivePage(&PropertiesForm->StructureSheet);
    PropertiesForm->SelectName = "AvailIn";
    PropertiesForm->UpdatePropertiesList();
    // Before any link is chosen, the label reads "POSSIBLY LINKED." and the list selects the entry
    // matching the property.
    EXPECT_EQ(PropertiesForm->LinkedLabel.Caption(), "POSSIBLY LINKED.");
    EXPECT_EQ(PropertiesForm->StructureLinksListBox.Items[PropertiesForm->StructureLinksListBox.ItemIndex()],
              "DWORD avail_in;");
    PropertiesForm->StructureLinksListBox.UserDblClickItem(7);  // "LPSTR msg;"
    EXPECT_EQ(P("Member_Name"), "msg");
    EXPECT_EQ(P("Member_Type"), "LPSTR");
    // The double click stores the member's name, its type and a reference through the object's
    // structure field.
    EXPECT_EQ(P("Member_Reference"), "fz_stream.msg");
    Update({{"Property_Name", "Msg"}, {"Member_Type", "uLong"}});
    PropertiesForm->Repaint();
    // A member type that differs from the declaration breaks the link, and no entry is selected;
    // restoring LPSTR links it again.
    EXPECT_EQ(PropertiesForm->LinkedLabel.Caption(), "NOT LINKED!");
    EXPECT_EQ(PropertiesForm->StructureLinksListBox.ItemIndex(), -1);
    Update({{"Member_Type", "LPSTR"}});
    PropertiesForm->Repaint();
    EXPECT_EQ(PropertiesForm->LinkedLabel.Caption(), "LINKED.");

    OpenObject("TGzHeaderList");
    PropertiesForm->PageControl1.SetActivePage(&PropertiesForm->StructureSheet);
    Exec("update Objects set Structure_Defn='struct gz_header {\nBytef *extra[16];\n};'");
    ObjectsForm->ObjectsTable.Refresh();
    PropertiesForm->Repaint();
    PropertiesForm->StructureLinksListBox.UserDblClickItem(1);
    // For an array member, the bounds stay in the name and the pointer star moves into the type.
    // The reference indexes the structure field with pArrayIndex and leaves out the bounds.
    EXPECT_EQ(P("Member_Name"), "extra[16]");
    EXPECT_EQ(P("Member_Type"), "Bytef*");
    EXPECT_EQ(P("Member_Reference"), "fgz_header[pArrayIndex].extra");
    // Members read as C, as Auto-Insert Properties reads them.
    Exec("update Objects set Structure_Defn='struct tm {\n  long int tm_gmtoff;\n\tconst char *tm_zone;\n"
         "DWORD fDtrControl:2, fRtsControl:2; // two bits each\nint dwX, dwY;\n};'");
    ObjectsForm->ObjectsTable.Refresh();
    PropertiesForm->Repaint();
    // Leading spaces and tabs are dropped and types of several words are kept. A bitfield loses
    // its width, and of a comma list only the first name is taken. After the repaint, the clicked
    // row is still selected, so it is recognised as the link.
    for (const auto& [row, name, type] : {std::tuple{1, "tm_gmtoff", "long int"},
                                          {2, "tm_zone", "const char*"},
                                          {3, "fDtrControl", "DWORD"},
                                          {4, "dwX", "int"}}) {
        PropertiesForm->StructureLinksListBox.UserDblClickItem(row);
        EXPECT_EQ(P("Member_Name") + "|" + P("Member_Type"), std::string(name) + "|" + type);
        PropertiesForm->Repaint();
        EXPECT_EQ(PropertiesForm->StructureLinksListBox.ItemIndex(), row);
    }

    OpenObject("TZLibInfo");
    PropertiesForm->PageControl1.SetActivePage(&PropertiesForm->StructureSheet);
    PropertiesForm->Repaint();
    // An object that needs no link says so, in navy.
    EXPECT_EQ(PropertiesForm->LinkedLabel.Caption(), "LINK NOT REQUIRED.");
    EXPECT_EQ(PropertiesForm->LinkedLabel.GetFont().color, ui::colors::Navy);
}

TEST_F(PropertyEditorTest, FlagsPageListsByNameAndFlagCheckRepairsTheCounter) {
    Make({{"Property_Name", "Options"}});
    PropertiesForm->PageControl1.SetActivePage(&PropertiesForm->FlagsSheet);
    PropertiesForm->Repaint();
    EXPECT_EQ(PropertiesForm->FlagsExtraLabel.Caption(), "NO FLAGS");
    PropertyFlagsForm->Show();
    PropertyFlagsForm->CreateButtonClick();
    PropertyFlagsForm->CreateButtonClick();
    PropertyFlagsForm->Hide();
    // The property record is read again to pick up the flag counter written by the flag editor.
    PropertiesForm->PropertiesTable.Refresh();
    PropertiesForm->Repaint();
    EXPECT_EQ(PropertiesForm->FlagsExtraLabel.Caption(), "2 FLAGS");
    EXPECT_EQ(PropertiesForm->FlagsLabel.Caption(), "2 Flags");

    CodeGenerationForm->PreGenDescription.SetChecked(true);
    // Every question is answered No.
    front.FallbackModal = [](ui::Form& shown) { shown.SetModalResult(ui::ModalResult::No); };
    PropertiesForm->PreGenFlagsClick();
    // Each new flag's placeholder description is questioned; No stops the walk.
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Modify This Description?", "Continue Pre-Generation?"}));
    // The message names the flag as possibly invalid and shows its placeholder description.
    EXPECT_NE(Messages().back().find("' Property Flag is possibly invalid...\nDescription:\nThe PROPERTY_FLAG property is used to..."),
              std::string::npos);
    EXPECT_TRUE(Aborted());
}

// A flag check that fails (another program refuses the flag's write) ends
// the walk of "pre-gen Flags" with its error and closes the flag editor: left
// open beside the property editor, it would work on whatever property is
// current there.
TEST_F(PropertyEditorTest, AFailedFlagWalkClosesTheFlagEditor) {
    Make({{"Property_Name", "Options"}});
    PropertyFlagsForm->Show();
    PropertyFlagsForm->CreateButtonClick();
    PropertyFlagsForm->Hide();
    PropertiesForm->PropertiesTable.Refresh();
    // The trigger makes every update of PropertyFlags fail with "refused", as a refusal from
    // another program would.
    Exec("create trigger refuse before update on PropertyFlags begin select raise(abort, 'refused'); end");
    Act([] { PropertiesForm->PreGenFlagsClick(); });
    // The single message names the flag and carries the database's error text.
    EXPECT_EQ(Messages(), std::vector<std::string>{"The changes to 'PROPERTY_FLAG' were not saved: refused"});
    EXPECT_FALSE(PropertyFlagsForm->Showing());
    // The flag editor is hidden and its table closed.
    EXPECT_FALSE(PropertyFlagsForm->PropertyFlagsTable.Active());
}

TEST_F(PropertyEditorTest, SetLinkStoresTheChosenPropertyAndCancelChangesNothing) {
    Make({{"Property_Name", "Shared"}});
    // The picker chooses minor entry 1 and uses it as the link.
    front.WhenShown("SelectLinkForm", [](ui::Form& form) {
        auto& picker = dynamic_cast<TSelectLinkForm&>(form);
        picker.MinorListBox.UserClickItem(1);
        picker.UseCurrentButton.Click();
    });
    PropertiesForm->DuplicateFlagsButtonClick();
    EXPECT_EQ(P("Member_Mode"), "Duplicate Property Flags");
    EXPECT_EQ(P("Duplicate_Flags"), SelectLinkForm->NameLabel.Caption());
    // The stored name and index are the picker's own label and the index of the entry chosen.
    EXPECT_EQ(P("Duplicate_Flags_Index"), SelectLinkForm->MinorIndexes[1]);
    EXPECT_EQ(P("Property_Location"), "__published:");
    EXPECT_EQ(SelectLinkForm->ModeLabel.Caption(), "Object Property");

    front.WhenShown("SelectLinkForm", ui::ModalResult::Abort);
    // Closing the picker with Abort leaves the link empty.
    PropertiesForm->BitBtn2Click();
    EXPECT_EQ(P("Linked_Array_Name"), "");

    PropertiesForm->BitBtn1Click();
    EXPECT_EQ(P("Member_Mode"), "Normal");
    EXPECT_EQ(P("Duplicate_Flags"), "");
    // BitBtn1Click puts the mode back to Normal and clears the duplicate link, with the index as
    // "0".
    EXPECT_EQ(P("Duplicate_Flags_Index"), "0");
}

TEST_F(PropertyEditorTest, SeeAlsoBuilderCrossLinksTheIncludedObject) {
    MakeMember("Header", "lpHeader", "LPgz_header", "fz_stream.lpHeader");
    data::Table& owner = ObjectsForm->ObjectsTable;
    owner.Edit();
    // The owner's list ends in an LF, which is the case the added name must handle.
    owner.FieldByName("See_Also").SetAsString("TZDictionary\n");
    owner.Post();
    front.ClearLog();
    PropertiesForm->PreGenSeeAlsoButtonClick();
    // One LF before each added name, also after a list that ends in one.
    EXPECT_EQ(P("See_Also"), "TZStream\nTGzHeaderList");
    EXPECT_EQ(Field(owner, "See_Also"), "TZDictionary\nTGzHeaderList");
    EXPECT_TRUE(PropertiesForm->SeeAlsoValid);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    data::Query query(&ProjectForm->SubProjectDatabase);
    query.AddSQL("select See_Also from Objects where Object_Name='TGzHeaderList'");
    query.Open();
    // The included object gets a link back to the owner and to the member property.
    EXPECT_EQ(query.FieldAt(0).AsString(), "TZStream\nTZStream::Header");

    // Member endings are repaired: a property without "()", a method with it.
    Update({{"See_Also", "TZStream\nTZStream::Level()\nTZStream::Deflate"}});
    PropertiesForm->PreGenSeeAlsoButtonClick();
    EXPECT_TRUE(PropertiesForm->SeeAlsoValid);
    // Level keeps no "()", Deflate gains it, and the included object is appended; this time the
    // list ends in an LF.
    EXPECT_EQ(P("See_Also"), "TZStream\nTZStream::Level\nTZStream::Deflate()\nTGzHeaderList\n");
}

TEST_F(PropertyEditorTest, SeeAlsoCheckRepeatsForAsLongAsTheUserGoesOn) {
    const std::string edit = "See Also's are corrupted. Edit now?";
    const std::string goOn = "Continue Pre-Generation?";
    const struct {
        bool abortBefore;
        std::vector<bool> answers;  // "Edit now?" then "Continue?", pass by pass
        std::vector<std::string> questions;
    } cases[] = {
        {false, {false, true, false, true, false, false}, {edit, goOn, edit, goOn, edit, goOn}},
        {false, {true, true, false, false}, {edit, goOn, edit, goOn}},
        {true, {false, true}, {edit, goOn}},
    };
    CodeGenerationForm->PreGenDescription.SetChecked(false);
    Make({{"Property_Name", "Odd"}, {"Property_Mode", "Custom"}, {"Property_Type", "int"}});
    CodeGenerationForm->PreGenSeeAlso.SetChecked(true);
    for (const auto& c : cases) {
        CodeGenerationForm->PreGenAbort.SetChecked(c.abortBefore);
        PropertiesForm->PropertiesTable.Edit();
        // The corrupt list is stored again before each pass, because a pass may have changed it.
        PropertiesForm->PropertiesTable.FieldByName("See_Also").SetAsString("TZStream\nTZStream::NoSuchMember");
        PropertiesForm->PropertiesTable.Post();
        front.ClearLog();
        // The answers are queued in order before the click that asks the questions.
        for (const bool yes : c.answers) yes ? AnswerYes() : AnswerNo();
        front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);  // the list stays as it is
        PropertiesForm->PreGenerateButtonClick();
        EXPECT_EQ(Questions(), c.questions) << c.abortBefore << c.answers.size();
        // Every case ends with the pre-generation aborted.
        EXPECT_TRUE(Aborted());
    }
}

}  // namespace
}  // namespace vt::test
