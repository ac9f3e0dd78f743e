// Event pre-generation over the demo: defaults, the property and closure
// declarations, the old-mode step, the parameter verification and the
// standard descriptions of an "Auto" event's parameters.
#include "editors/events/closure_templates.h"
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

// Fixture for event pre-generation. Like the callback fixture, it unticks PreGenVerify after the
// base set-up, so pre-generation skips the verification questions unless a test ticks it.
class EventPregenTest : public MemberEditorsTest {
protected:
    void SetUp() override {
        MemberEditorsTest::SetUp();
        CodeGenerationForm->PreGenVerify.SetChecked(false);
    }
};

// A new event, NewEvent on TZStream, gets the Auto mode, the __published: location and the
// Ulq_Event type. That type has a standard declaration, so it replaces the declaration.
TEST_F(EventPregenTest, NewEventGetsDefaultsAndTheStandardDeclarations) {
    EventsForm->Show();
    EventsForm->CreateButtonClick();
    EventsForm->PreGenerateButtonClick();
    data::Table& event = EventsForm->EventsTable;
    EXPECT_EQ(Field(event, "Event_Mode"), "Auto");
    EXPECT_EQ(Field(event, "Event_Location"), "__published:");
    EXPECT_EQ(Field(event, "H_Definition"),
              "__property Ulq_Event NewEvent = {read=FNewEvent, write=FNewEvent, nodefault};");
    // Ulq_Event's standard declaration has only Sender, so the "p" argument leaves no trace in it.
    EXPECT_EQ(Field(event, "Original_Function_Defn"), *editors::StandardClosureDeclaration("Ulq_Event", "p"));
    // Each pre-generation logs a status line naming the object, the member and its kind.
    EXPECT_EQ(CodeGenerationForm->PreGenStatusListBox.Items.Items().back(),
              "Pre-generating TZStream::NewEvent() event");
    EXPECT_TRUE(Questions().empty());
}

TEST_F(EventPregenTest, EmptyFieldsTakeTheProjectAliasTypeAndLeaveOtherDeclarationsAlone) {
    ShowOn(*EventsForm, "OnStreamEnd");
    const std::string declaration = Field(EventsForm->EventsTable, "Original_Function_Defn");
    // Num_Parameters is made negative as well as blanking the text fields.
    Exec("update Events set Event_Type='', Event_Location='', Event_Description='', Num_Parameters=-2 "
         "where Event_Name='OnStreamEnd'");
    EventsForm->EventsTable.Refresh();
    EventsForm->PreGenerateButtonClick();
    data::Table& event = EventsForm->EventsTable;
    // An empty type is expected back as ZLV_Event, not as the standard Ulq_Event a new event gets.
    EXPECT_EQ(Field(event, "Event_Type"), "ZLV_Event");
    EXPECT_EQ(Field(event, "Event_Description"), "The OnStreamEnd Event is ...");
    // The negative count is expected back as 0, not as the two parameter rows the event has.
    EXPECT_EQ(Number(event, "Num_Parameters"), 0);
    // ZLV_Event has no standard declaration, so the captured one is kept.
    EXPECT_EQ(Field(event, "Original_Function_Defn"), declaration);
    EXPECT_EQ(Field(event, "H_Definition"),
              "__property ZLV_Event OnStreamEnd = {read=FOnStreamEnd, write=FOnStreamEnd, nodefault};");
}

// An event in Manual mode is moved to Custom, and that call stops there: H_Definition keeps
// "kept". Only a second call regenerates it.
TEST_F(EventPregenTest, OldModeBecomesCustomAndNothingElseOnThatCall) {
    ShowOn(*EventsForm, "OnStreamEnd");
    Exec("update Events set Event_Mode='Manual', H_Definition='kept' where Event_Name='OnStreamEnd'");
    EventsForm->EventsTable.Refresh();
    EventsForm->PreGenerateButtonClick();
    EXPECT_EQ(Field(EventsForm->EventsTable, "Event_Mode"), "Custom");
    EXPECT_EQ(Field(EventsForm->EventsTable, "H_Definition"), "kept");
    EventsForm->PreGenerateButtonClick();
    EXPECT_NE(Field(EventsForm->EventsTable, "H_Definition"), "kept");
}

// With PreGenDescription ticked, the new event's placeholder description is reported as possibly
// invalid. Refusing to modify it and refusing to go on aborts the pre-generation.
TEST_F(EventPregenTest, DescriptionCheckReportsThePlaceholderWhenTicked) {
    CodeGenerationForm->PreGenDescription.SetChecked(true);
    EventsForm->Show();
    EventsForm->CreateButtonClick();
    // The answers are queued in the order the questions are asked.
    AnswerNo();  // do not modify
    AnswerNo();  // do not go on
    EventsForm->PreGenerateButtonClick();
    EXPECT_EQ(Messages().back(), "The Description for the 'TZStream::NewEvent()' Event is possibly invalid...\n"
                                 "Description:\nThe NewEvent Event is used to ...");
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Modify This Description?", "Continue Pre-Generation?"}));
    EXPECT_TRUE(Aborted());
}

TEST_F(EventPregenTest, VerifyAcceptsMatchingRowsAndReportsEveryFinding) {
    ShowOn(*EventsForm, "OnStreamEnd");
    EventsForm->VerifyButtonClick();
    EXPECT_TRUE(EventsForm->ParamsValid);
    EXPECT_TRUE(Messages().empty());

    const std::string event = Field(EventsForm->EventsTable, "Event_Index");
    // An extra row is added with LinkedParam_Index 0. The event then has three rows against two
    // declared parameters.
    Exec("insert into EventParameters (Object_Index, Event_Index, EventParam_Name, LinkedParam_Index) values (" +
         ObjectKey() + ", " + event + ", 'Extra', 0)");
    // TotalOut is renamed to TheTotalOut and relinked to index 0, which an earlier row already
    // uses.
    Exec("update EventParameters set EventParam_Name='TheTotalOut', LinkedParam_Index=0 "
         "where EventParam_Name='TotalOut' and Event_Index=" + event);
    EventsForm->VerifyButtonClick();
    EXPECT_FALSE(EventsForm->ParamsValid);
    // Every finding lands in one message, in order, with both counts at the end: 2 declared, 3 in
    // the DB.
    EXPECT_EQ(Messages().back(), "ERROR: There are too many parameters in the DB.\n'TotalOut' contains THE\n"
                                 "ERROR: The parameter index for 'TheTotalOut' is the same as a previous index.\n"
                                 "ERROR: Not all parameters have been linked correctly.\n"
                                 "\nNum Original Params == 2\nNum DB Entries == 3\n");
}

// Auto-Insert and Verify read a closure's parameters as C, FAR pointers
// included; "(void)" declares none.
TEST_F(EventPregenTest, AutoInsertAndVerifyReadClosureParametersAsC) {
    // In the first case, Sender and TotalOut already have rows, so only the other three parameters
    // are added, at linked indexes 2 to 4. The tab, the line break and FAR are read away. The
    // added row for zName is named "Name" while its linked name stays zName.
    const struct {
        const char* params;
        std::vector<std::string> added;  // "name|type|linked name|linked type|index" of the rows added
    } cases[] = {
        {"TObject* Sender, dword\tTotalOut, const char *zName,\n struct tm *tm, unsigned char FAR *window",
         {"Name|const char*|zName|const char*|2", "tm|struct tm*|tm|struct tm*|3",
          "window|unsigned char*|window|unsigned char*|4"}},
        {"void", {}},
    };
    ShowOn(*EventsForm, "OnStreamEnd");
    const std::string event = Field(EventsForm->EventsTable, "Event_Index");
    for (const auto& c : cases) {
        // Rows added by an earlier case are removed first. Each case then starts from the two demo
        // rows, or from none for "(void)".
        Exec("delete from EventParameters where LinkedParam_Index>1 and Event_Index=" + event);
        if (c.added.empty()) Exec("delete from EventParameters where Event_Index=" + event);
        EventsForm->EventsTable.Edit();
        EventsForm->EventsTable.FieldByName("Original_Function_Defn")
            .SetAsString(std::string("typedef void __fastcall (__closure *TZStreamEndEvent)(") + c.params + ");");
        // The counter matches the rows left: 2 demo rows, or 0 for "(void)".
        EventsForm->EventsTable.FieldByName("Num_Parameters").SetAsInteger(c.added.empty() ? 0 : 2);
        EventsForm->EventsTable.Post();
        front.ClearLog();
        // One Yes is queued per row expected, since each insertion is asked about. "(void)" asks
        // nothing.
        for (std::size_t i = 0; i < c.added.size(); ++i) AnswerYes();
        EventsForm->AddParamsButtonClick();
        EXPECT_EQ(Questions().size(), c.added.size()) << c.params;
        EXPECT_EQ(Column("select EventParam_Name||'|'||EventParam_Type||'|'||LinkedParam_Name||'|'||LinkedParam_Type||"
                         "'|'||LinkedParam_Index from EventParameters where LinkedParam_Index>1 and Event_Index=" +
                         event + " order by EventParam_Index"),
                  c.added)
            << c.params;
        // After the insertion, Verify passes and posts no message.
        EventsForm->VerifyButtonClick();
        EXPECT_TRUE(EventsForm->ParamsValid) << c.params;
        EXPECT_TRUE(Messages().empty()) << c.params;
    }
}

// With verification ticked and the TotalOut row deleted, pre-generation fails the check and asks
// three questions in turn. Answering Yes to the last lets it go on without aborting.
TEST_F(EventPregenTest, FailedVerifyOffersInsertEditAndGoingOn) {
    CodeGenerationForm->PreGenVerify.SetChecked(true);
    ShowOn(*EventsForm, "OnStreamEnd");
    Exec("delete from EventParameters where EventParam_Name='TotalOut' and Event_Index=" +
         Field(EventsForm->EventsTable, "Event_Index"));
    AnswerNo();   // no auto insert
    AnswerNo();   // no editing
    AnswerYes();  // go on
    EventsForm->PreGenerateButtonClick();
    EXPECT_FALSE(EventsForm->ParamsValid);
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Params NOT OK. Auto Insert Best Fit?", "Edit Parameters NOW?",
                                                     "Continue Pre-Generation?"}));
    EXPECT_FALSE(Aborted());
}

// The event is made Auto with the standard type Ulq_Error. Sender then gets the standard
// description. ErrorCode is not among Ulq_Error's standard parameters (Sender, Function, Error and
// ErrorMessage), so its description is left alone.
TEST_F(EventPregenTest, AutoEventParametersGetTheStandardDescriptions) {
    ShowOn(*EventsForm, "OnStreamError");
    Exec("update Events set Event_Mode='Auto', Event_Type='Ulq_Error' where Event_Name='OnStreamError' and "
         "Object_Index=" + ObjectKey());
    EventsForm->EventsTable.Refresh();
    ShowOn(*EventParamsForm, "Sender");
    EventParamsForm->PreGenerateButtonClick();
    EXPECT_EQ(Field(EventParamsForm->EventParamsTable, "EventParam_Desc"),
              "The Sender parameter refers to the object that signalled the event.");
    ShowOn(*EventParamsForm, "ErrorCode");
    const std::string before = Field(EventParamsForm->EventParamsTable, "EventParam_Desc");
    EventParamsForm->PreGenerateButtonClick();
    EXPECT_EQ(Field(EventParamsForm->EventParamsTable, "EventParam_Desc"), before);

    // A "Custom" event keeps every description.
    Exec("update Events set Event_Mode='Custom' where Event_Name='OnStreamError' and Object_Index=" + ObjectKey());
    // The update touches every Sender row, but only this event's row is read afterward.
    Exec("update EventParameters set EventParam_Desc='mine' where EventParam_Name='Sender'");
    EventsForm->EventsTable.Refresh();
    ShowOn(*EventParamsForm, "Sender");
    EventParamsForm->PreGenerateButtonClick();
    EXPECT_EQ(Field(EventParamsForm->EventParamsTable, "EventParam_Desc"), "mine");
}

// The event's counter says 3 while it has two parameter rows. Pre-generating a parameter reports
// the difference. Yes fixes the counter to 2, and No to going on aborts.
TEST_F(EventPregenTest, ParamCounterMismatchIsReportedAndFixed) {
    ShowOn(*EventsForm, "OnStreamEnd");
    Exec("update Events set Num_Parameters=3 where Event_Name='OnStreamEnd'");
    EventsForm->EventsTable.Refresh();
    ShowOn(*EventParamsForm, "Sender");
    AnswerYes();  // fix up
    AnswerNo();   // do not go on
    EventParamsForm->PreGenerateButtonClick();
    EXPECT_EQ(Messages().back(), "Number of Event params is different to what the Event reckons\n"
                                 "EventNumParams == 3\nActual Params == 2");
    EXPECT_EQ(Number(EventsForm->EventsTable, "Num_Parameters"), 2);
    EXPECT_TRUE(Aborted());
}

}  // namespace
}  // namespace vt::test
