// The event and callback editors' own controls: the location and mode
// buttons, the parameter page and its drill-down.
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

TEST_F(MemberEditorsTest, LocationButtonStoresItsCaptionAndTurnsGreen) {
    ShowOn(*CallbacksForm, "OnFree");
    CallbacksForm->ProtectedButtonClick();
    EXPECT_EQ(Column("select Callback_Location from Callbacks where Callback_Name='OnFree'").front(), "protected:");
    EXPECT_EQ(CallbacksForm->ProtectedButton.GetFont().color, ui::colors::Green);
    EXPECT_EQ(CallbacksForm->PublicButton.GetFont().color, ui::colors::Black);
}

TEST_F(MemberEditorsTest, ModeButtonSetsTheModeAndPreGenerates) {
    CodeGenerationForm->PreGenVerify.SetChecked(false);
    ShowOn(*EventsForm, "OnStreamEnd");
    EventsForm->AutoEventButtonClick();
    EXPECT_EQ(Field(EventsForm->EventsTable, "Event_Mode"), "Auto");
    EXPECT_EQ(Field(EventsForm->EventsTable, "Event_Location"), "__published:");
    EXPECT_EQ(EventsForm->AutoEventButton.GetFont().color, ui::colors::Green);
}

TEST_F(MemberEditorsTest, ParameterPageListsParametersWithTheirFlags) {
    ShowOn(*CallbacksForm, "OnFree");
    CallbacksForm->PageControl1.UserChoosePage(CallbacksForm->ParamsSheet);
    EXPECT_EQ(CallbacksForm->ParamsListBox.Items.Items(), (std::vector<std::string>{"Sender", "Address"}));
    EXPECT_EQ(CallbacksForm->ParamsExtraListBox.Items.Items(),
              (std::vector<std::string>{"TObject*", "void*  [1 flags]"}));
    EXPECT_EQ(CallbacksForm->ParamsExtraLabel.Caption(), "2 PARAMS");

    CallbacksForm->ParamsListBox.UserClickItem(1);
    EXPECT_EQ(CallbacksForm->ParamsExtraListBox.ItemIndex(), 1);
    front.WhenShown("CallbackParamsForm", [](ui::Form& form) {
        EXPECT_EQ(static_cast<TCallbackParamsForm&>(form).NameEdit.Text(), "Address");
        form.SetModalResult(ui::ModalResult::OK);
    });
    CallbacksForm->ParamsListBoxDblClick();
    EXPECT_EQ(front.ModalCaptions("CallbackParamsForm").size(), 1u);
}

TEST_F(MemberEditorsTest, EventPageSaysNoParamsForAnEventWithoutRows) {
    EventsForm->Show();
    EventsForm->CreateButtonClick();
    EventsForm->PageControl1.UserChoosePage(EventsForm->ParamsSheet);
    EXPECT_EQ(EventsForm->ParamsExtraLabel.Caption(), "NO PARAMS");
    EXPECT_TRUE(EventsForm->ParamsListBox.Items.Empty());
    EXPECT_EQ(EventsForm->PageControl1.Pages()[1], &EventsForm->SeeAlsoSheet);
}

}  // namespace
}  // namespace vt::test
