// Create and delete in the member, parameter and flag editors: the first
// values of new records, the owners' counters, the child rows that go with a
// deleted record, and a failed delete that changes nothing at all.
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

// Shows the chain of editors down to TZStream's Deflate( Flush ), its events'
// OnStreamEnd( TotalOut ) and its callbacks' OnAlloc( Items ).
class RecordsTest : public MemberEditorsTest {
protected:
    // Each editor is shown after the editor above it in the chain, so it opens filtered on its
    // owner's current record. ShowOn puts an editor on the named record, while the flag editors
    // stay on whatever record they open on.
    void SetUp() override {
        MemberEditorsTest::SetUp();
        PropertiesForm->SelectName = "Strategy";
        PropertiesForm->Show();
        PropertyFlagsForm->Show();
        ShowOn(*MethodsForm, "Deflate");
        ShowOn(*MethodParamsForm, "Flush");
        MethodParamFlagsForm->Show();
        ShowOn(*EventsForm, "OnStreamEnd");
        ShowOn(*EventParamsForm, "TotalOut");
        EventParamFlagsForm->Show();
        ShowOn(*CallbacksForm, "OnAlloc");
        ShowOn(*CallbackParamsForm, "Items");
        CallbackParamFlagsForm->Show();
    }
};

// The accessors are functions rather than stored pointers. The case table is built once and kept
// across tests, and each call reads the form pointers as they stand in the running test.
struct NewRecordCase {
    ui::Form* (*form)();
    void (*create)();
    data::Table* (*table)();
    data::DataSet* (*owner)();  // whose counter counts the records
    // The name of the counter field in the owner's current record, which create is expected to
    // raise by one.
    const char* counter;
    std::vector<std::pair<const char*, const char*>> values;  // field, text ("<null>" for null)
};

template <class F>
data::Table* TableOf(F* form) {
    return &form->Table;
}

// The table is built on the first call and shared by every later call. It lists owners before
// their children, so walking it in reverse visits the children first.
const std::vector<NewRecordCase>& NewRecordCases() {
    static const std::vector<NewRecordCase> cases = {
        {[]() -> ui::Form* { return PropertiesForm; }, [] { PropertiesForm->CreateButtonClick(); },
         [] { return &PropertiesForm->PropertiesTable; },
         []() -> data::DataSet* { return &ObjectsForm->ObjectsTable; }, "Num_Properties",
         {{"Property_Name", "NewProperty"}, {"Property_Type", "dword"}, {"Property_Mode", "Custom"},
          {"Do_Not_Generate", "False"}}},
        {[]() -> ui::Form* { return PropertyFlagsForm; }, [] { PropertyFlagsForm->CreateButtonClick(); },
         [] { return &PropertyFlagsForm->PropertyFlagsTable; },
         []() -> data::DataSet* { return &PropertiesForm->PropertiesTable; }, "Num_Flags",
         {{"PropertyFlag_Name", "PROPERTY_FLAG"},
          {"PropertyFlag_Description", "The PROPERTY_FLAG property is used to..."},
          {"Do_Not_Generate", "False"},
          {"No_IDE_Access", "<null>"}}},
        {[]() -> ui::Form* { return MethodsForm; }, [] { MethodsForm->CreateButtonClick(); },
         [] { return &MethodsForm->MethodsTable; }, []() -> data::DataSet* { return &ObjectsForm->ObjectsTable; },
         "Num_Methods",
         {{"Method_Name", ""}, {"Method_Mode", "Custom"}, {"Method_Description", ""}, {"Do_Not_Generate", "<null>"}}},
        {[]() -> ui::Form* { return MethodParamsForm; }, [] { MethodParamsForm->CreateButtonClick(); },
         [] { return &MethodParamsForm->MethodParamsTable; },
         []() -> data::DataSet* { return &MethodsForm->MethodsTable; }, "Num_Parameters",
         {{"MethodParam_Name", "NewParameter"}, {"MethodParam_Type", "dword"},
          {"MethodParam_Desc", "The NewParameter parameter is used to ..."}, {"Num_Flags", "0"},
          {"Do_Not_Generate", "False"}}},
        {[]() -> ui::Form* { return MethodParamFlagsForm; }, [] { MethodParamFlagsForm->CreateButtonClick(); },
         [] { return &MethodParamFlagsForm->MethodParamFlagsTable; },
         []() -> data::DataSet* { return &MethodParamsForm->MethodParamsTable; }, "Num_Flags",
         {{"MethodParamFlag_Name", "NEW_METHOD_PARAM_FLAG"},
          {"MethodParamFlag_Desc", "The NEW_METHOD_PARAM_FLAG Flag is used to..."},
          {"Do_Not_Generate", "False"}}},
        {[]() -> ui::Form* { return EventsForm; }, [] { EventsForm->CreateButtonClick(); },
         [] { return &EventsForm->EventsTable; }, []() -> data::DataSet* { return &ObjectsForm->ObjectsTable; },
         "Num_Events",
         {{"Event_Name", "NewEvent"}, {"Event_Type", "Ulq_Event"}, {"Event_Mode", ""},
          {"Event_Description", "The NewEvent Event is used to ..."}, {"Do_Not_Generate", "False"}}},
        {[]() -> ui::Form* { return EventParamsForm; }, [] { EventParamsForm->CreateButtonClick(); },
         [] { return &EventParamsForm->EventParamsTable; },
         []() -> data::DataSet* { return &EventsForm->EventsTable; }, "Num_Parameters",
         {{"EventParam_Name", "NewParam"}, {"EventParam_Type", "dword"},
          {"EventParam_Desc", "The NewParam parameter ..."}, {"Num_Flags", "0"}, {"Do_Not_Generate", "False"}}},
        {[]() -> ui::Form* { return EventParamFlagsForm; }, [] { EventParamFlagsForm->CreateButtonClick(); },
         [] { return &EventParamFlagsForm->EventParamFlagsTable; },
         []() -> data::DataSet* { return &EventParamsForm->EventParamsTable; }, "Num_Flags",
         {{"EventParamFlag_Name", "NEW_EVENT_PARAM_FLAG"},
          {"EventParamFlag_Desc", "The NEW_EVENT_PARAM_FLAG Flag is used to..."},
          {"Do_Not_Generate", "False"}}},
        {[]() -> ui::Form* { return CallbacksForm; }, [] { CallbacksForm->CreateButtonClick(); },
         [] { return &CallbacksForm->CallbacksTable; }, []() -> data::DataSet* { return &ObjectsForm->ObjectsTable; },
         "Num_Callbacks",
         {{"Callback_Name", "OnCallback"}, {"Callback_Type", ""},
          {"Callback_Description", "The OnCallback Callback is used to ..."}, {"Do_Not_Generate", "False"}}},
        {[]() -> ui::Form* { return CallbackParamsForm; }, [] { CallbackParamsForm->CreateButtonClick(); },
         [] { return &CallbackParamsForm->CallbackParamsTable; },
         []() -> data::DataSet* { return &CallbacksForm->CallbacksTable; }, "Num_Parameters",
         {{"CallbackParam_Name", "NewParameter"}, {"CallbackParam_Type", "dword"},
          {"CallbackParam_Desc", "The NewParameter parameter is used to ..."}, {"Num_Flags", "0"}}},
        {[]() -> ui::Form* { return CallbackParamFlagsForm; }, [] { CallbackParamFlagsForm->CreateButtonClick(); },
         [] { return &CallbackParamFlagsForm->CallbackParamFlagsTable; },
         []() -> data::DataSet* { return &CallbackParamsForm->CallbackParamsTable; }, "Num_Flags",
         {{"CallbackParamFlag_Name", "NEW_Callback_PARAM_FLAG"},
          {"CallbackParamFlag_Desc", "The NEW_Callback_PARAM_FLAG Flag is used to..."}}},
    };
    return cases;
}

// Every case works on the records that SetUp left current in the chain of editors.
TEST_F(RecordsTest, CreateGivesFirstValuesAndOwnerKeysSelectsTheRecordAndRaisesTheCounter) {
    // Children first, so that no owner has moved to a record of its own making.
    const std::vector<NewRecordCase>& cases = NewRecordCases();
    for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
        const NewRecordCase& c = *it;
        ui::Form& form = *c.form();
        data::Table& table = *c.table();
        data::DataSet& owner = *c.owner();
        SCOPED_TRACE(form.Name());
        // The counter and the record count are taken before create, so each expectation is
        // relative. For example, with 3 records listed, the new record is expected at ItemIndex 3
        // and RecNo 4.
        const std::int64_t before = Number(owner, c.counter);
        const int listed = table.RecordCount();
        // The answers for a property's pre-generation, should its count check ask.
        front.FallbackModal = [](ui::Form& shown) { shown.SetModalResult(ui::ModalResult::Yes); };
        c.create();
        // Cleared right after create, so the Yes answers apply to this create alone.
        front.FallbackModal = nullptr;

        EXPECT_EQ(Number(owner, c.counter), before + 1);
        EXPECT_EQ(table.RecordCount(), listed + 1);
        ASSERT_EQ(table.State(), data::DataSetState::Edit);  // ready for the name to be typed
        // The list is looked up by name because the case holds only a ui::Form*.
        auto& list = form.template Get<ui::ListBox>("SelectListBox");
        EXPECT_EQ(list.ItemIndex(), listed);
        EXPECT_EQ(table.RecNo(), listed + 1);
        // Every new record carries the object's key, whoever its direct owner is.
        EXPECT_EQ(table.FieldByName("Object_Index").AsString(), ObjectKey());
        // The direct owner's key, from its current record.
        const std::string ownerKey = owner.FieldAt(0).FieldName();
        EXPECT_EQ(table.FieldByName(ownerKey).AsString(), owner.FieldAt(0).AsString()) << ownerKey;
        // Each first value is compared as text, with '<null>' standing for a null field so that
        // null and empty stay apart. A new method shows both: its Method_Name is empty and its
        // Do_Not_Generate is null.
        for (const auto& [field, value] : c.values) {
            const data::Field& stored = table.FieldByName(field);
            EXPECT_EQ(stored.IsNull() ? std::string("<null>") : stored.AsString(), value) << field;
        }
        // The record is posted so the table is out of Edit before the next case creates in its
        // owner.
        table.Post();
    }
    // The counters reached the database, where the object editor reads them.
    EXPECT_EQ(Column("select Num_Callbacks from Objects where Object_Index=" + ObjectKey()).front(),
              std::to_string(ObjectCounter("Num_Callbacks")));
}

// Create in a parameter editor gives the name edit the focus, so that the
// name typed next, followed by Tab, names the new parameter and is carried
// into its description.
TEST_F(RecordsTest, ANameTypedAfterCreateInAParameterEditorNamesTheNewParameter) {
    const struct {
        editors::ParamEditorForm* form;
        const char* table;
        const char* param;  // the fields' stem: MethodParam_Name, MethodParam_Desc
        // The whole description stored after Tab, with the typed name put in; the event
        // parameter's description is shorter than the other two.
        const char* description;
    } cases[] = {
        {MethodParamsForm, "MethodParameters", "MethodParam", "The PTyped parameter is used to ..."},
        {EventParamsForm, "EventParameters", "EventParam", "The PTyped parameter ..."},
        {CallbackParamsForm, "CallbackParameters", "CallbackParam", "The PTyped parameter is used to ..."},
    };
    for (const auto& c : cases) {
        editors::ParamEditorForm& form = *c.form;
        SCOPED_TRACE(form.Name());
        ASSERT_TRUE(form.CreateButton.UserClick());
        // Create must leave the focus in the name edit, or the typed text would not reach the new
        // record's name.
        ASSERT_EQ(form.ActiveControl(), &form.NameEdit);
        ASSERT_TRUE(form.NameEdit.UserType("PTyped"));
        ASSERT_TRUE(form.UserKey(ui::Key::Tab));
        // Browse after Tab shows the new record was posted rather than left in edit.
        EXPECT_EQ(form.Table.State(), data::DataSetState::Browse);
        EXPECT_EQ(form.SelectListBox.Items[form.SelectListBox.ItemIndex()], "PTyped");
        // The query filters by name alone, so a one-row result also shows that no second PTyped
        // parameter exists in that table.
        EXPECT_EQ(Column(std::string("select ") + c.param + "_Desc from " + c.table + " where " + c.param +
                         "_Name='PTyped'"),
                  std::vector<std::string>{c.description});
    }
}

// Create in every flag editor gives the name edit the focus: the name typed
// next, then Enter, makes one flag, named as typed, and no other.
TEST_F(RecordsTest, ANameTypedAfterCreateInAFlagEditorNamesTheOneNewFlag) {
    const struct {
        editors::OwnedEditorForm* form;
        data::DataSet* owner;
        const char* ownerTable;
        const char* ownerKey;  // also the flags' key to their owner
        const char* table;
        const char* flag;  // the fields' stem: MethodParamFlag_Name
    } cases[] = {
        {PropertyFlagsForm, &PropertiesForm->PropertiesTable, "Properties", "Property_Index", "PropertyFlags",
         "PropertyFlag"},
        {MethodParamFlagsForm, &MethodParamsForm->MethodParamsTable, "MethodParameters", "MethodParam_Index",
         "MethodParameterFlags", "MethodParamFlag"},
        {EventParamFlagsForm, &EventParamsForm->EventParamsTable, "EventParameters", "EventParam_Index",
         "EventParameterFlags", "EventParamFlag"},
        {CallbackParamFlagsForm, &CallbackParamsForm->CallbackParamsTable, "CallbackParameters",
         "CallbackParam_Index", "CallbackParameterFlags", "CallbackParamFlag"},
    };
    for (const auto& c : cases) {
        editors::OwnedEditorForm& form = *c.form;
        SCOPED_TRACE(form.Name());
        // The owner's key is read before create, from the owner record that SetUp left current.
        const std::string owner = Field(*c.owner, c.ownerKey);
        const auto flagNames = [&] {
            return Column(std::string("select ") + c.flag + "_Name from " + c.table + " where " + c.ownerKey + "=" +
                          owner + " order by " + c.flag + "_Index");
        };
        // The names are taken before create, in index order, so the new flag is expected to be
        // appended at the end.
        std::vector<std::string> names = flagNames();

        ASSERT_TRUE(form.CreateButton.UserClick());
        ASSERT_EQ(form.ActiveControl(), &form.NameEdit);
        ASSERT_TRUE(form.NameEdit.UserType("FLAG TYPED"));
        form.UserKey(ui::Key::Enter);
        form.Hide();

        names.push_back("FLAG TYPED");
        // Comparing the whole ordered list shows exactly one flag was made, named as typed.
        EXPECT_EQ(flagNames(), names);
        // The owner's Num_Flags in the database matches the new number of flags.
        EXPECT_EQ(Column(std::string("select Num_Flags from ") + c.ownerTable + " where " + c.ownerKey + "=" + owner),
                  std::vector<std::string>{std::to_string(names.size())});
    }
}

TEST_F(RecordsTest, DeletingAMemberTakesItsParametersAndFlagsAndLowersTheCounter) {
    // This is Deflate, current since SetUp; the assertion below requires it to have flagged
    // parameters.
    const std::string method = Field(MethodsForm->MethodsTable, "Method_Index");
    const std::int64_t methods = ObjectCounter("Num_Methods");
    // The parameters of every other method, which must survive the delete unchanged.
    const int otherParams = Count("MethodParameters", "Method_Index<>" + method);
    ASSERT_GT(Count("MethodParameterFlags", "Method_Index=" + method), 0);

    // No to the confirmation declines the delete, so neither the record nor the counter moves.
    AnswerNo();
    MethodsForm->DeleteButtonClick();
    EXPECT_EQ(Count("Methods", "Method_Index=" + method), 1);
    EXPECT_EQ(ObjectCounter("Num_Methods"), methods);

    AnswerYes();
    MethodsForm->DeleteButtonClick();
    // The confirmation names the object and the method joined by '->'.
    EXPECT_EQ(Questions().back(), "Really delete 'TZStream->Deflate'?");
    EXPECT_EQ(Count("Methods", "Method_Index=" + method), 0);
    EXPECT_EQ(Count("MethodParameters", "Method_Index=" + method), 0);
    EXPECT_EQ(Count("MethodParameterFlags", "Method_Index=" + method), 0);
    EXPECT_EQ(Count("MethodParameters", "Method_Index<>" + method), otherParams);
    EXPECT_EQ(ObjectCounter("Num_Methods"), methods - 1);
    // After the delete the list and the table agree in length, and the name edit shows the list's
    // selected item, so both sit on the same record.
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), MethodsForm->MethodsTable.RecordCount());
    EXPECT_EQ(MethodsForm->NameEdit.Text(), MethodsForm->SelectListBox.Items[MethodsForm->SelectListBox.ItemIndex()]);
}

TEST_F(RecordsTest, DeletingAParameterTakesItsFlagsOnly) {
    // This is the Items parameter, current since SetUp.
    const std::string param = Field(CallbackParamsForm->CallbackParamsTable, "CallbackParam_Index");
    // Gives every callback parameter in the database exactly one flag named 'F', so each parameter
    // owns one flag row.
    Exec("insert into CallbackParameterFlags (Object_Index, Callback_Index, CallbackParam_Index, CallbackParamFlag_Name)"
         " select Object_Index, Callback_Index, CallbackParam_Index, 'F' from CallbackParameters");
    const int flags = Count("CallbackParameterFlags", "1=1");
    const std::int64_t params = Number(CallbacksForm->CallbacksTable, "Num_Parameters");

    AnswerYes();
    CallbackParamsForm->DeleteButtonClick();
    EXPECT_EQ(Questions().back(), "Really delete 'TZStream::OnAlloc( Items )'?");
    EXPECT_EQ(Count("CallbackParameters", "CallbackParam_Index=" + param), 0);
    // Exactly one row is gone from the whole flag table: the flag added for Items. Every other
    // parameter keeps its flag, so for example 6 flags become 5.
    EXPECT_EQ(Count("CallbackParameterFlags", "1=1"), flags - 1);
    // The callback's parameter counter falls by one.
    EXPECT_EQ(Number(CallbacksForm->CallbacksTable, "Num_Parameters"), params - 1);
}

TEST_F(RecordsTest, AFailedDeleteChangesNothingAndTheWindowsStayAligned) {
    const std::string event = Field(EventsForm->EventsTable, "Event_Index");
    const int params = Count("EventParameters", "Event_Index=" + event);
    ASSERT_GT(params, 0);
    const std::int64_t events = ObjectCounter("Num_Events");
    const int listed = EventsForm->SelectListBox.Items.Count();
    // An SQLite trigger that aborts every delete from Events with the message 'refused', so the
    // event delete fails in the database.
    Exec("create trigger refuse before delete on Events begin select raise(abort, 'refused'); end");

    // Yes to the confirmation, so the delete is actually attempted.
    AnswerYes();
    Act([] { EventsForm->DeleteButtonClick(); });
    ASSERT_FALSE(Messages().empty());
    // The failure is reported as a message carrying the trigger's text.
    EXPECT_NE(Messages().back().find("refused"), std::string::npos);
    EXPECT_EQ(Count("Events", "Event_Index=" + event), 1);
    // Neither the event nor its parameters were removed.
    EXPECT_EQ(Count("EventParameters", "Event_Index=" + event), params);
    EXPECT_EQ(ObjectCounter("Num_Events"), events);
    // The counter is unchanged both in the object table and in the database.
    EXPECT_EQ(Column("select Num_Events from Objects where Object_Index=" + ObjectKey()).front(),
              std::to_string(events));
    // The table and the list keep the count seen before the delete, so they stay aligned.
    EXPECT_EQ(EventsForm->EventsTable.RecordCount(), listed);
    EXPECT_EQ(EventsForm->SelectListBox.Items.Count(), listed);
}

}  // namespace
}  // namespace vt::test
