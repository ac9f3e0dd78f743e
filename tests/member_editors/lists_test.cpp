// The member editors' lists: filtered to the current owners (and mode view),
// aligned by position with their tables, the name handed over by an opener,
// and the windows' places over the main window.
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

TEST_F(MemberEditorsTest, ListsHoldTheOwnersRecordsInKeyOrderAndClicksMoveTheTable) {
    MethodsForm->Show();
    const std::vector<std::string> expected =
        Column("select Method_Name from Methods where Object_Index=" + ObjectKey() + " order by Method_Index");
    ASSERT_EQ(MethodsForm->SelectListBox.Items.Items(), expected);
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        MethodsForm->SelectListBox.UserClickItem(i);
        EXPECT_EQ(Field(MethodsForm->MethodsTable, "Method_Name"), expected[i]);
    }
    EXPECT_EQ(MethodsForm->NumberLabel.Caption(), "Method #8 of 8");

    ShowOn(*MethodsForm, "Deflate");
    MethodParamsForm->Show();
    EXPECT_EQ(MethodParamsForm->SelectListBox.Items.Items(), (std::vector<std::string>{"strm", "Flush"}));
    ShowOn(*MethodParamsForm, "Flush");
    MethodParamFlagsForm->Show();
    EXPECT_EQ(MethodParamFlagsForm->SelectListBox.Items.Items(),
              Column("select MethodParamFlag_Name from MethodParameterFlags where MethodParam_Index=" +
                     Field(MethodParamsForm->MethodParamsTable, "MethodParam_Index") + " order by MethodParamFlag_Index"));
    EXPECT_EQ(MethodParamFlagsForm->Caption(),
              "Editting the 'TZStream::Deflate( Flush." + MethodParamFlagsForm->NameEdit.Text() +
                  " )' Method Param Flag");
}

TEST_F(MemberEditorsTest, ModeViewsShowOneModeAndSurviveReopening) {
    MethodsForm->Show();
    MethodsForm->BitBtn1Click();
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Items(), (std::vector<std::string>{"Reset"}));
    MethodsForm->Hide();
    MethodsForm->Show();
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Items(), (std::vector<std::string>{"Reset"}));
    MethodsForm->BitBtn2Click();
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), 7);
    MethodsForm->BitBtn3Click();
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), 8);

    // A new method ("Custom") made under the "Generated" view stays out of it,
    // and the list still matches the table.
    MethodsForm->BitBtn2Click();
    MethodsForm->CreateButtonClick();
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), MethodsForm->MethodsTable.RecordCount());
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), 7);
    MethodsForm->BitBtn3Click();
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), 9);
}

// Create under a view that hides the new record ("Show Auto Only" for a new
// Custom property or method, "Show Custom Only" for a new event, which has
// no mode) leaves it out of the list and puts no record in edit: what a
// person types next, and Tab, rename no record. The new one keeps its first
// name until a view shows it.
TEST_F(MemberEditorsTest, ANameTypedAfterCreateUnderAViewThatHidesTheNewRecordRenamesNothing) {
    const struct {
        ui::Form* form;
        ui::Button* view;
        ui::Button* create;
        data::Table* table;
        std::string tableName;
        std::string member;  // the fields' stem: Property_Name, Property_Index
        const char* newName;
    } cases[] = {
        {PropertiesForm, &PropertiesForm->BitBtn5, &PropertiesForm->CreateButton, &PropertiesForm->PropertiesTable,
         "Properties", "Property", "NewProperty"},
        {MethodsForm, &MethodsForm->BitBtn2, &MethodsForm->CreateButton, &MethodsForm->MethodsTable, "Methods",
         "Method", ""},
        {EventsForm, &EventsForm->BitBtn1, &EventsForm->CreateButton, &EventsForm->EventsTable, "Events", "Event",
         "NewEvent"},
    };
    front.FallbackModal = [](ui::Form& shown) { shown.SetModalResult(ui::ModalResult::Yes); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form->Name());
        const auto namesOfTheObject = [&] {
            return Column("select " + c.member + "_Name from " + c.tableName + " where Object_Index=" + ObjectKey() +
                          " order by " + c.member + "_Index");
        };
        c.form->Show();
        ASSERT_TRUE(c.view->UserClick());
        std::vector<std::string> names = namesOfTheObject();
        const int listed = c.table->RecordCount();
        ASSERT_GT(listed, 0);

        ASSERT_TRUE(c.create->UserClick());
        if (auto* typedInto = dynamic_cast<ui::TextControl*>(c.form->ActiveControl())) typedInto->UserType("Typed");
        c.form->UserKey(ui::Key::Tab);
        names.push_back(c.newName);
        EXPECT_EQ(namesOfTheObject(), names);
        EXPECT_EQ(c.table->RecordCount(), listed) << "the view leaves the new record out";
        EXPECT_EQ(c.table->State(), data::DataSetState::Browse);
        c.form->Hide();
    }
}

TEST_F(MemberEditorsTest, SelectNamePicksTheFirstEqualEntryAndIsAlwaysCleared) {
    Exec("update Events set Event_Name='OnStreamEnd' where Event_Name='OnStreamError' and Object_Index=" +
         ObjectKey());
    EventsForm->SelectName = "OnStreamEnd";
    EventsForm->Show();
    EXPECT_EQ(EventsForm->SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(EventsForm->SelectName, "");
    EventsForm->SelectListBox.UserClickItem(1);
    EventsForm->Hide();

    // A name not in the list leaves the record that was current selected.
    EventsForm->SelectName = "OnNothing";
    EventsForm->Show();
    EXPECT_EQ(EventsForm->SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(EventsForm->SelectName, "");
}

TEST_F(MemberEditorsTest, MemberEditorsCoverTheMainWindowAndParameterEditorsLeaveItsListColumn) {
    ProjectForm->SetBounds(10, 20, 1000, 700);
    CallbacksForm->Show();
    EXPECT_EQ(CallbacksForm->GetBounds(), (ui::Bounds{10, 20, 1000, 700}));
    CallbackParamsForm->Show();
    const int indent = 184;  // the main window's list column
    EXPECT_EQ(CallbackParamsForm->GetBounds(), (ui::Bounds{10 + indent, 20, 1000 - indent, 700}));
}

}  // namespace
}  // namespace vt::test
