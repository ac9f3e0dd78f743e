// What the member cascades rely on of the editors' pre-generation: null
// logical fields and old modes rewritten, the owner's counter recounted after
// the fix-up question, the abort option ticked when the user does not go on;
// the parameter insertion from a declaration; and the flag editor's Next.
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

// Each table is given values of the kinds pre-generation rewrites: a method with the old 'Auto'
// mode, a null Do_Not_Generate and empty Success_Values; an event with an empty mode; and a
// property with the 'Normal' mode and a 'default=Null' default.
TEST_F(MemberEditorsTest, PreGenerationRewritesOldModesAndNullLogicals) {
    Exec("update Methods set Method_Mode='Auto', Do_Not_Generate=null, Success_Values='' where Method_Name='Inflate'");
    Exec("update Events set Event_Mode='', Do_Not_Generate=null where Event_Name='OnStreamEnd'");
    Exec("update Properties set Property_Mode='Normal', Property_Default_Value='default=Null' "
         "where Property_Name='Level'");
    ShowOn(*MethodsForm, "Inflate");
    ShowOn(*EventsForm, "OnStreamEnd");
    ShowOn(*PropertiesForm, "Level");
    // Any modal shown with no queued answer gets Yes, so whatever the three pre-generations ask is
    // accepted.
    front.FallbackModal = [](ui::Form& shown) { shown.SetModalResult(ui::ModalResult::Yes); };

    MethodsForm->PreGenerateButtonClick();
    EXPECT_EQ(Field(MethodsForm->MethodsTable, "Method_Mode"), "Generated");
    EXPECT_EQ(Field(MethodsForm->MethodsTable, "Do_Not_Generate"), "False");
    // An empty Success_Values takes the ok value of the current sub-project record.
    EXPECT_EQ(Field(MethodsForm->MethodsTable, "Success_Values"),
              Field(ProjectForm->SubProjectsTable, "SubProject_Ok_Value"));

    EventsForm->PreGenerateButtonClick();
    // The event is read back from the database by name, so these two checks show the rewrite was
    // written through, not just held in the editor's table.
    EXPECT_EQ(Column("select Event_Mode from Events where Event_Name='OnStreamEnd'").front(), "Auto");
    EXPECT_EQ(Column("select Do_Not_Generate from Events where Event_Name='OnStreamEnd'").front(), "False");

    PropertiesForm->PreGenerateButtonClick();
    // 'Normal' becomes 'Custom', and the default's 'Null' is upper-cased to 'NULL'.
    EXPECT_EQ(Field(PropertiesForm->PropertiesTable, "Property_Mode"), "Custom");
    EXPECT_EQ(Field(PropertiesForm->PropertiesTable, "Property_Default_Value"), "default=NULL");
}

TEST_F(MemberEditorsTest, CounterCheckFixesOnYesAndTicksAbortWhenNotToGoOn) {
    // The counter is set to 5 in the database, away from the real number of callbacks, and the
    // object table is refreshed so the check reads the new value.
    Exec("update Objects set Num_Callbacks=5 where Object_Name='TZStream'");
    ObjectsForm->ObjectsTable.Refresh();
    CallbacksForm->Show();
    const int actual = CallbacksForm->SelectListBox.Items.Count();

    // Queued answers are taken in the order the questions come: first the fix-up, then whether to
    // go on.
    AnswerYes();  // fix up
    AnswerNo();   // do not go on
    CallbacksForm->PreGenerateButtonClick();
    // The message names both numbers: the stored 5 and the count of the callbacks list.
    EXPECT_EQ(Messages().back(), "Number of callbacks is different to what the object reckons\nObjectNumCallbacks == 5"
                                 "\nActual Callbacks == " + std::to_string(actual));
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Fixup # of Callbacks for this Object?", "Continue Pre-Generation?"}));
    // Yes to the fix-up sets the counter to that list count.
    EXPECT_EQ(ObjectCounter("Num_Callbacks"), actual);
    EXPECT_TRUE(Aborted());

    // A right counter asks nothing and leaves the abort option as it is.
    CodeGenerationForm->PreGenAbort.SetChecked(false);
    CallbacksForm->PreGenerateButtonClick();
    // Questions() holds every question asked so far, so a size still of two means this second run
    // asked nothing.
    EXPECT_EQ(Questions().size(), 2u);
    EXPECT_FALSE(Aborted());
}

TEST_F(MemberEditorsTest, FlagCheckDeclinedKeepsTheCounterAndGoingOnLeavesAbortUnticked) {
    ShowOn(*MethodsForm, "Deflate");
    ShowOn(*MethodParamsForm, "Flush");
    // Flush's flag counter is set to 9 in the database, and its table is refreshed so the flag
    // editor's check sees the mismatch.
    Exec("update MethodParameters set Num_Flags=9 where MethodParam_Index=" +
         Field(MethodParamsForm->MethodParamsTable, "MethodParam_Index"));
    MethodParamsForm->MethodParamsTable.Refresh();
    MethodParamFlagsForm->Show();

    AnswerNo();   // no fix-up
    AnswerYes();  // go on
    MethodParamFlagsForm->PreGenerateButtonClick();
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Fixup # of Flags for this Method Parameter?",
                                                     "Continue Pre-Generation?"}));
    // Declining the fix-up leaves the wrong 9 in place.
    EXPECT_EQ(Number(MethodParamsForm->MethodParamsTable, "Num_Flags"), 9);
    EXPECT_FALSE(Aborted());
}

TEST_F(MemberEditorsTest, AddParamsInsertsMissingParametersAndStripsTheOnLegacyNames) {
    ShowOn(*EventsForm, "OnStreamEnd");
    const std::string event = Field(EventsForm->EventsTable, "Event_Index");
    // TotalOut is renamed to the 'TheTotalOut' form, in its description too; the event's
    // declaration lists Sender, TotalOut and pMessage, and its header text still uses TheTotalOut.
    Exec("update EventParameters set EventParam_Name='TheTotalOut', EventParam_Desc='TheTotalOut counts.' "
         "where Event_Index=" + event + " and EventParam_Name='TotalOut'");
    Exec("update Events set Original_Function_Defn='typedef void __fastcall (__closure *TZStreamEndEvent)"
         "(TObject* Sender, dword TotalOut, AnsiString pMessage);', H_Definition='uses TheTotalOut' "
         "where Event_Index=" + event);
    EventsForm->EventsTable.Refresh();
    const std::int64_t params = Number(EventsForm->EventsTable, "Num_Parameters");

    AnswerYes();  // strip THE from TotalOut
    AnswerYes();  // add Message
    EventsForm->AddParamsButtonClick();
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Strip 'THE' from DB parameter 'TotalOut'?",
                                                     "'Message' parameter not found. Add to DB?"}));
    // TotalOut gets its name back, and Message, missing from the database, is added after it.
    EXPECT_EQ(Column("select EventParam_Name from EventParameters where Event_Index=" + event +
                     " order by EventParam_Index"),
              (std::vector<std::string>{"Sender", "TotalOut", "Message"}));
    EXPECT_EQ(Column("select EventParam_Desc from EventParameters where EventParam_Name='TotalOut'").front(),
              "TotalOut counts.");
    const std::string added = "from EventParameters where EventParam_Name='Message'";
    // Message is linked to the declaration's pMessage. Counting Sender as 0 and TotalOut as 1,
    // pMessage's position is 2, and Message takes pMessage's AnsiString type.
    EXPECT_EQ(Column("select LinkedParam_Name||'|'||LinkedParam_Type||'|'||LinkedParam_Index||'|'||EventParam_Type "
                     "||'|'||EventParam_Desc " + added).front(),
              "pMessage|AnsiString|2|AnsiString|The Message parameter ...");
    // The strip also reaches the event's H_Definition, and the parameter counter rises by one for
    // the one parameter added.
    EXPECT_EQ(Field(EventsForm->EventsTable, "H_Definition"), "uses TotalOut");
    EXPECT_EQ(Number(EventsForm->EventsTable, "Num_Parameters"), params + 1);
}

TEST_F(MemberEditorsTest, MethodAddParamsOffersToFixTheCounterAndAsksToGoOn) {
    ShowOn(*MethodsForm, "DeflateEnd");
    // The stored count is 4, while DeflateEnd has one parameter; the message and the fix-up below
    // both expect that 1.
    Exec("update Methods set Num_Parameters=4 where Method_Name='DeflateEnd'");
    MethodsForm->MethodsTable.Refresh();
    AnswerYes();  // fix up
    AnswerNo();   // do not go on
    MethodsForm->AddParamsButtonClick();
    EXPECT_EQ(Messages().back(), "Number of method parameters is different to what the method reckons.\n"
                                 "Method_Num_Params == 4\nActual Params == 1");
    EXPECT_EQ(Number(MethodsForm->MethodsTable, "Num_Parameters"), 1);
    EXPECT_TRUE(Aborted());
}

TEST_F(MemberEditorsTest, EventFlagNextStepsThroughTheListAndStopsAtTheLast) {
    ShowOn(*EventsForm, "OnStreamEnd");
    ShowOn(*EventParamsForm, "TotalOut");
    EventParamFlagsForm->Show();
    // Two new flags are made under TotalOut. The closing caption, 'Flag #2 of 2', takes these two
    // as its only flags.
    EventParamFlagsForm->CreateButtonClick();
    EventParamFlagsForm->CreateButtonClick();
    EventParamFlagsForm->SelectListBox.UserClickItem(0);
    EventParamFlagsForm->NextButtonClick();
    // ItemIndex counts from 0 and RecNo from 1, so the second flag is index 1 and record 2.
    EXPECT_EQ(EventParamFlagsForm->SelectListBox.ItemIndex(), 1);
    EXPECT_EQ(EventParamFlagsForm->EventParamFlagsTable.RecNo(), 2);
    // Next on the last flag stays on it; it neither wraps to the first flag nor moves past the
    // end.
    EventParamFlagsForm->NextButtonClick();
    EXPECT_EQ(EventParamFlagsForm->SelectListBox.ItemIndex(), 1);
    EXPECT_EQ(EventParamFlagsForm->NumberLabel.Caption(), "Flag #2 of 2");
}

}  // namespace
}  // namespace vt::test
