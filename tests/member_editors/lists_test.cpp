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

    // A new method ("Custom") made under the "Generated" view turns the view
    // to every method, the new one selected, and the list matches the table.
    MethodsForm->BitBtn2Click();
    MethodsForm->CreateButtonClick();
    EXPECT_EQ(MethodsForm->ListFilter, 0);
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), MethodsForm->MethodsTable.RecordCount());
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), 9);
    EXPECT_EQ(MethodsForm->SelectListBox.ItemIndex(), 8);
    MethodsForm->BitBtn2Click();
    EXPECT_EQ(MethodsForm->SelectListBox.Items.Count(), 7);
}

// Create under a view that hides the new record ("Show Auto Only" for a new
// Custom property or method, either mode view for a new event, which has no
// mode) changes the view to "Show Both", where the new record is current and
// in edit with the name edit focused. The name typed next, by keys or after a
// click into the name edit, then Tab or Enter, names the new record alone.
TEST_F(MemberEditorsTest, ANameTypedAfterCreateUnderAViewThatHidesTheNewRecordNamesTheNewRecord) {
    const struct {
        ui::Form* window;
        ui::Button* view;
        ui::Button* create;
        ui::DBEdit* nameEdit;
        ui::ListBox* list;
        data::Table* table;
        std::string tableName;
        std::string member;   // the fields' stem: Property_Name, Property_Index
        std::string counter;  // the object's count of them
    } views[] = {
        {PropertiesForm, &PropertiesForm->BitBtn5, &PropertiesForm->CreateButton, &PropertiesForm->NameEdit,
         &PropertiesForm->SelectListBox, &PropertiesForm->PropertiesTable, "Properties", "Property", "Num_Properties"},
        {MethodsForm, &MethodsForm->BitBtn2, &MethodsForm->CreateButton, &MethodsForm->NameEdit,
         &MethodsForm->SelectListBox, &MethodsForm->MethodsTable, "Methods", "Method", "Num_Methods"},
        {EventsForm, &EventsForm->BitBtn1, &EventsForm->CreateButton, &EventsForm->NameEdit,
         &EventsForm->SelectListBox, &EventsForm->EventsTable, "Events", "Event", "Num_Events"},
        {EventsForm, &EventsForm->BitBtn2, &EventsForm->CreateButton, &EventsForm->NameEdit,
         &EventsForm->SelectListBox, &EventsForm->EventsTable, "Events", "Event", "Num_Events"},
    };
    enum class Typing { ByKeys, AfterAClick };
    front.FallbackModal = [](ui::Form& shown) { shown.SetModalResult(ui::ModalResult::Yes); };
    int run = 0;
    for (const auto& v : views) {
        for (const Typing typing : {Typing::ByKeys, Typing::AfterAClick}) {
            for (const ui::Key finish : {ui::Key::Tab, ui::Key::Enter}) {
                const std::string typed = "XTyped" + std::to_string(++run);
                SCOPED_TRACE(v.window->Name() + " " + v.view->Caption() + " " + typed);
                const auto namesOfTheObject = [&] {
                    return Column("select " + v.member + "_Name from " + v.tableName + " where Object_Index=" +
                                  ObjectKey() + " order by " + v.member + "_Index");
                };
                v.window->Show();
                ASSERT_TRUE(v.view->UserClick());
                std::vector<std::string> names = namesOfTheObject();

                ASSERT_TRUE(v.create->UserClick());
                ASSERT_EQ(v.window->ActiveControl(), v.nameEdit);
                ASSERT_EQ(v.table->State(), data::DataSetState::Edit);
                EXPECT_EQ(v.table->RecordCount(), static_cast<int>(names.size()) + 1) << "the view shows every record";
                EXPECT_EQ(v.list->Items.Count(), v.table->RecordCount());
                EXPECT_EQ(v.list->ItemIndex(), v.table->RecordCount() - 1) << "the new record is selected";
                if (typing == Typing::AfterAClick) {
                    ASSERT_TRUE(v.nameEdit->UserClick());
                }
                ASSERT_TRUE(dynamic_cast<ui::TextControl&>(*v.window->ActiveControl()).UserType(typed));
                v.window->UserKey(finish);
                v.window->Hide();

                names.push_back(typed);
                EXPECT_EQ(namesOfTheObject(), names);
                EXPECT_EQ(Column("select " + v.counter + " from Objects where Object_Index=" + ObjectKey()),
                          std::vector<std::string>{std::to_string(names.size())});
            }
        }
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
