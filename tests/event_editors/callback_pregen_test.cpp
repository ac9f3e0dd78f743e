// Callback pre-generation over the demo: defaults, declarations, the
// parameters' types and standard descriptions, and the see-also step.
#include "editors/events/closure_templates.h"
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

// Fixture for callback pre-generation. It unticks PreGenVerify after the base set-up, so
// pre-generating does not run the parameter verification and ask its questions. The event tests
// tick the box to show that.
class CallbackPregenTest : public MemberEditorsTest {
protected:
    void SetUp() override {
        MemberEditorsTest::SetUp();
        CodeGenerationForm->PreGenVerify.SetChecked(false);
    }
};

// Every field that pre-generation fills is blanked. Each blank comes back as a default: the name
// OnCallback, the type ZLV_Event, the location __published: and a placeholder description. The
// declaration is left as it was, because ZLV_Event has no standard declaration.
TEST_F(CallbackPregenTest, EmptyRecordGetsDefaultsAndAStandardTypeItsDeclaration) {
    ShowOn(*CallbacksForm, "OnFree");
    // The declaration is captured before the blanking, so the check below can show it survives
    // pre-generation with a non-standard type.
    const std::string declaration = Field(CallbacksForm->CallbacksTable, "Original_Function_Defn");
    // Do_Not_Generate is set to null rather than '', and is expected back as "False".
    Exec("update Callbacks set Callback_Name='', Callback_Type='', Callback_Location='', Callback_Description='', "
         "Do_Not_Generate=null where Callback_Name='OnFree'");
    // The table is re-read so the form works on the blanked row, not on the one it showed before
    // the SQL update.
    CallbacksForm->CallbacksTable.Refresh();
    CallbacksForm->PreGenerateButtonClick();
    data::Table& callback = CallbacksForm->CallbacksTable;
    EXPECT_EQ(Field(callback, "Callback_Name"), "OnCallback");
    EXPECT_EQ(Field(callback, "Callback_Type"), "ZLV_Event");
    EXPECT_EQ(Field(callback, "Callback_Location"), "__published:");
    EXPECT_EQ(Field(callback, "Callback_Description"), "The OnCallback Callback is ...");
    EXPECT_EQ(Field(callback, "Do_Not_Generate"), "False");
    // The property line is built from the type and the defaulted name. The name OnCallback gives
    // the read and write field FOnCallback.
    EXPECT_EQ(Field(callback, "H_Definition"),
              "__property ZLV_Event OnCallback = {read=FOnCallback, write=FOnCallback, nodefault};");
    EXPECT_EQ(Field(callback, "Original_Function_Defn"), declaration);

    // The row is now found by its defaulted name, OnCallback. Giving it the standard type
    // Ulq_Message makes the next pre-generation replace the kept declaration.
    Exec("update Callbacks set Callback_Type='Ulq_Message' where Callback_Name='OnCallback'");
    callback.Refresh();
    CallbacksForm->PreGenerateButtonClick();
    // The result must equal the standard declaration built with an empty second argument.
    EXPECT_EQ(Field(callback, "Original_Function_Defn"), *editors::StandardClosureDeclaration("Ulq_Message", ""));
    // No question is asked, with verification unticked and the description check left alone.
    EXPECT_TRUE(Questions().empty());
}

TEST_F(CallbackPregenTest, VerifyFindsRowsByTheShortNameOnly) {
    ShowOn(*CallbacksForm, "OnFree");
    CallbacksForm->VerifyButtonClick();
    // With the demo data as loaded, the declared parameters and the rows agree.
    EXPECT_TRUE(CallbacksForm->ParamsValid);
    // A row named as declared but longer than the short name is not found.
    Exec("update Callbacks set Original_Function_Defn='typedef void __fastcall (__closure *T)(TObject* Sender, "
         "void* pAddress);' where Callback_Name='OnFree'");
    // The declaration and the row now both say pAddress. Verify still reports the name as
    // unmatched. Both counts below are 2, so the failure comes from the name, not from a missing
    // row.
    Exec("update CallbackParameters set CallbackParam_Name='pAddress' where CallbackParam_Name='Address'");
    CallbacksForm->CallbacksTable.Refresh();
    CallbacksForm->VerifyButtonClick();
    EXPECT_FALSE(CallbacksForm->ParamsValid);
    EXPECT_EQ(Messages().back(), "'pAddress' did not have a matching DB entry\n"
                                 "\nNum Original Params == 2\nNum DB Entries == 2\n");
}

TEST_F(CallbackPregenTest, ParameterTakesTheLinkedTypeAndStandardDescriptions) {
    ShowOn(*CallbacksForm, "OnFree");
    // The parameter's own type is blanked while a linked type is set. Pre-generation is expected
    // to fill the empty type from LinkedParam_Type.
    Exec("update CallbackParameters set CallbackParam_Type='', LinkedParam_Type='DWORD' "
         "where CallbackParam_Name='Address'");
    // The update is limited to this callback's Callback_Index, so only its Sender row becomes the
    // bool& Finished parameter. That parameter is given a standard description.
    Exec("update CallbackParameters set CallbackParam_Type='bool&', CallbackParam_Name='Finished' "
         "where CallbackParam_Name='Sender' and Callback_Index=" + Field(CallbacksForm->CallbacksTable, "Callback_Index"));
    ShowOn(*CallbackParamsForm, "Address");
    CallbackParamsForm->PreGenerateButtonClick();
    EXPECT_EQ(Field(CallbackParamsForm->CallbackParamsTable, "CallbackParam_Type"), "DWORD");
    ShowOn(*CallbackParamsForm, "Finished");
    CallbackParamsForm->PreGenerateButtonClick();
    EXPECT_EQ(Field(CallbackParamsForm->CallbackParamsTable, "CallbackParam_Desc"),
              "Set the Finished parameter to true to halt the enumeration immediately upon leaving this function.");
    EXPECT_TRUE(Questions().empty());
}

// PreGenParams goes through the callback's parameters and their flags without leaving either
// editor on screen.
TEST_F(CallbackPregenTest, PreGenParamsWalksEveryParameterAndItsFlags) {
    ShowOn(*CallbacksForm, "OnFree");
    // Every flag row loses its Do_Not_Generate value. The walk is expected to set it to "False" on
    // the single flag row.
    Exec("update CallbackParameterFlags set Do_Not_Generate=null");
    // The counter says 2 while one flag row exists (the parameter page shows "[1 flags]"), so the
    // walk asks whether to fix the counter.
    Exec("update CallbackParameters set Num_Flags=2 where CallbackParam_Name='Address'");
    // Answers are queued in the order the questions come.
    AnswerNo();   // no fix-up of the flag counter
    AnswerYes();  // go on
    CallbacksForm->PreGenParamsClick();
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Fixup # of Flags for this Callback Parameter?",
                                                     "Continue Pre-Generation?"}));
    EXPECT_EQ(Column("select Do_Not_Generate from CallbackParameterFlags"), (std::vector<std::string>{"False"}));
    EXPECT_FALSE(CallbackParamsForm->Showing());
    EXPECT_FALSE(CallbackParamFlagsForm->Showing());
}

TEST_F(CallbackPregenTest, SeeAlsoPutsTheObjectFirstAndRepairsMemberLines) {
    ShowOn(*CallbacksForm, "OnFree");
    // With the demo's See_Also, pre-generation leaves just the owning object, TZStream, with no
    // trailing line break and no message.
    CallbacksForm->PreGenSeeAlsoButtonClick();
    EXPECT_EQ(Field(CallbacksForm->CallbacksTable, "See_Also"), "TZStream");
    EXPECT_TRUE(CallbacksForm->SeeAlsoValid);
    EXPECT_TRUE(Messages().empty());

    // A member line without "()" counts as corrupted. It is repaired to TZStream::OnAlloc() and
    // the text gains a final line break. The message numbers the lines from #0.
    Exec("update Callbacks set See_Also='TZStream\nTZStream::OnAlloc' where Callback_Name='OnFree'");
    CallbacksForm->CallbacksTable.Refresh();
    CallbacksForm->PreGenSeeAlsoButtonClick();
    EXPECT_EQ(Messages().back(), "NOTE: See-Also's WERE corrupted, now FIXED.\nTZStream::OnFree() See-Also's:\n\n"
                                 "#0: TZStream\n#1: TZStream::OnAlloc\nfixed\n");
    EXPECT_EQ(Field(CallbacksForm->CallbacksTable, "See_Also"), "TZStream\nTZStream::OnAlloc()\n");

    // TNothing names no object, so the line cannot be repaired. SeeAlsoValid goes false and the
    // message ends with the error.
    Exec("update Callbacks set See_Also='TZStream\nTNothing' where Callback_Name='OnFree'");
    CallbacksForm->CallbacksTable.Refresh();
    CallbacksForm->PreGenSeeAlsoButtonClick();
    EXPECT_FALSE(CallbacksForm->SeeAlsoValid);
    EXPECT_EQ(Messages().back(), "NOTE: See-Also's corrupted\nTZStream::OnFree() See-Also's:\n\n#0: TZStream\n"
                                 "#1: TNothing\nERROR: no object exists\n");
}

// Unlike the callback result above ("TZStream"), the event's See_Also keeps the line break after
// the object.
TEST_F(CallbackPregenTest, EventSeeAlsoKeepsTheLineBreakAfterTheObject) {
    ShowOn(*EventsForm, "OnStreamEnd");
    EventsForm->PreGenSeeAlsoButtonClick();
    EXPECT_EQ(Field(EventsForm->EventsTable, "See_Also"), "TZStream\n");
    EXPECT_TRUE(EventsForm->SeeAlsoValid);
}

}  // namespace
}  // namespace vt::test
