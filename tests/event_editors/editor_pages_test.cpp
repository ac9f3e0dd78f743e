// The event and callback editors' own controls: the location and mode
// buttons, the parameter page and its drill-down.
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

// The location button writes its own caption to the row and marks itself green. The other location
// buttons stay black.
TEST_F(MemberEditorsTest, LocationButtonStoresItsCaptionAndTurnsGreen) {
    ShowOn(*CallbacksForm, "OnFree");
    CallbacksForm->ProtectedButtonClick();
    // The value is read back through SQL, which shows the click posted the row rather than only
    // changing the table buffer.
    EXPECT_EQ(Column("select Callback_Location from Callbacks where Callback_Name='OnFree'").front(), "protected:");
    EXPECT_EQ(CallbacksForm->ProtectedButton.GetFont().color, ui::colors::Green);
    EXPECT_EQ(CallbacksForm->PublicButton.GetFont().color, ui::colors::Black);
}

// Verification is unticked because the mode button also pre-generates, which is why Event_Location
// comes out filled.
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
    // The two lists run in parallel, one entry per parameter. The second shows each type and, for
    // Address, its flag count after two spaces. Sender's type has no suffix.
    EXPECT_EQ(CallbacksForm->ParamsListBox.Items.Items(), (std::vector<std::string>{"Sender", "Address"}));
    EXPECT_EQ(CallbacksForm->ParamsExtraListBox.Items.Items(),
              (std::vector<std::string>{"TObject*", "void*  [1 flags]"}));
    EXPECT_EQ(CallbacksForm->ParamsExtraLabel.Caption(), "2 PARAMS");

    // Clicking a name selects the same index in the parallel type list.
    CallbacksForm->ParamsListBox.UserClickItem(1);
    EXPECT_EQ(CallbacksForm->ParamsExtraListBox.ItemIndex(), 1);
    // The handler is registered before the double-click, since the editor opens modally. It checks
    // that the editor opens on the clicked parameter and closes it with OK.
    front.WhenShown("CallbackParamsForm", [](ui::Form& form) {
        EXPECT_EQ(static_cast<TCallbackParamsForm&>(form).NameEdit.Text(), "Address");
        form.SetModalResult(ui::ModalResult::OK);
    });
    CallbacksForm->ParamsListBoxDblClick();
    EXPECT_EQ(front.ModalCaptions("CallbackParamsForm").size(), 1u);
}

// A freshly created event has no parameter rows. Its page says so, and the See-Also sheet is the
// second page.
TEST_F(MemberEditorsTest, EventPageSaysNoParamsForAnEventWithoutRows) {
    EventsForm->Show();
    EventsForm->CreateButtonClick();
    EventsForm->PageControl1.UserChoosePage(EventsForm->ParamsSheet);
    EXPECT_EQ(EventsForm->ParamsExtraLabel.Caption(), "NO PARAMS");
    EXPECT_TRUE(EventsForm->ParamsListBox.Items.Empty());
    EXPECT_EQ(EventsForm->PageControl1.Pages()[1], &EventsForm->SeeAlsoSheet);
}

// The object editor's current object, as its opener hands over a name.
void ShowObject(const std::string& name) {
    ObjectsForm->Hide();
    ObjectsForm->SelectName = name;
    ObjectsForm->Show();
}

// For both member editors, the member first shows parameters under TZStream. Changing the current
// object to TZDictionary and showing the editor again gives the maroon "NO PARAMS" state with an
// empty list.
TEST_F(MemberEditorsTest, ParameterPageOfAnObjectWithoutMembersSaysNoParams) {
    const struct {
        editors::ClosureMemberForm* form;
        const char* member;
    } cases[] = {{CallbacksForm, "OnFree"}, {EventsForm, "OnStreamEnd"}};
    for (const auto& c : cases) {
        ShowObject("TZStream");
        ShowOn(*c.form, c.member);
        c.form->PageControl1.UserChoosePage(c.form->ParamsSheet);
        // Asserting that parameters are shown first ensures the later "NO PARAMS" comes from the
        // change of object.
        ASSERT_NE(c.form->ParamsExtraLabel.Caption(), "NO PARAMS") << c.member;
        c.form->Hide();
        ShowObject("TZDictionary");
        c.form->Show();
        EXPECT_EQ(c.form->ParamsExtraLabel.Caption(), "NO PARAMS") << c.member;
        EXPECT_EQ(c.form->ParamsExtraLabel.GetFont().color, ui::colors::Maroon) << c.member;
        EXPECT_TRUE(c.form->ParamsListBox.Items.Empty()) << c.member;
        c.form->Hide();
    }
}

// The event list opens the parameter editor like its button; the callback
// list only for a callback that has parameters.
TEST_F(MemberEditorsTest, ListDoubleClickOnAMemberWithoutParameters) {
    const struct {
        editors::ClosureMemberForm* form;
        const char* paramEditor;
        std::size_t showings;
    } cases[] = {{EventsForm, "EventParamsForm", 1}, {CallbacksForm, "CallbackParamsForm", 0}};
    for (const auto& c : cases) {
        c.form->Show();
        c.form->CreateButtonClick();
        // A newly created member must have no parameters for the double-click to test the empty
        // case.
        ASSERT_EQ(Number(c.form->Table, "Num_Parameters"), 0) << c.paramEditor;
        // The double-click lands on the item already selected, which is the member just created.
        c.form->SelectListBox.UserDblClickItem(c.form->SelectListBox.ItemIndex());
        EXPECT_EQ(front.ModalCaptions(c.paramEditor).size(), c.showings) << c.paramEditor;
        c.form->Hide();
    }
}

}  // namespace
}  // namespace vt::test
