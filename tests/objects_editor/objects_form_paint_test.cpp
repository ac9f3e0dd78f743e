// The object editor's status display and member pages: counters and captions,
// enabled states and kind highlight, the member lists with their detail texts,
// and the member editors opened from the pages and from the object list.
#include "editors/methods/methods_form.h"
#include "objects_editor/objects_fixture.h"

namespace vt::test {
namespace {

using ui::colors::Black;
using ui::colors::Green;
using ui::colors::Maroon;

TEST_F(ObjectsEditorTest, CountersReadOneAsSingularAndEverythingElseAsPlural) {
    // Num_Callbacks is set to null as well, so the captions below also show that a missing count
    // reads as 0. The singular is used only for exactly 1 (1 Property), and the plural for 0 and
    // 2.
    Exec("update Objects set Num_Properties=1, Num_Methods=2, Num_Events=0, Num_Callbacks=null "
         "where Object_Name='TGzFile'");
    Open("TGzFile");
    EXPECT_EQ(form().Caption(), "Editting the 'TGzFile' Object");
    // TGzFile is fifth in key order in kDemoObjects, so its number is its list index 4 plus one,
    // out of the six demo objects.
    EXPECT_EQ(form().ObjectNumberLabel.Caption(), "Object #5 of 6");
    EXPECT_EQ(form().PropertiesLabel.Caption(), "1 Property");
    EXPECT_EQ(form().MethodsLabel.Caption(), "2 Methods");
    EXPECT_EQ(form().EventsLabel.Caption(), "0 Events");
    EXPECT_EQ(form().CallbacksLabel.Caption(), "0 Callbacks");

    // With no list row selected, the number reads as item index plus one, so -1 gives #0 while the
    // total stays 6.
    form().SelectListBox.SetItemIndex(-1);
    form().Repaint();
    EXPECT_EQ(form().ObjectNumberLabel.Caption(), "Object #0 of 6");
}

TEST_F(ObjectsEditorTest, EmptyViewShowsNoObjectAndDisablesWhatNeedsOne) {
    // TZCompressor is the only demo object the BitBtn2 view lists, so making it Custom leaves that
    // view with nothing to show.
    Exec("update Objects set Object_Type='Custom' where Object_Name='TZCompressor'");
    Open();
    // The Properties page is made active before the view changes, so the empty view's properties
    // summary is painted on it.
    form().PageControl1.SetActivePage(&form().PropertiesSheet);
    form().BitBtn2Click();  // Interfaces: none left
    auto& f = form();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(f.Caption(), "Editting Objects");
    EXPECT_EQ(f.ObjectNumberLabel.Caption(), "No Objects");
    EXPECT_EQ(f.PropertiesLabel.Caption(), "No Properties");
    EXPECT_EQ(f.MethodsLabel.Caption(), "No Methods");
    EXPECT_EQ(f.EventsLabel.Caption(), "No Events");
    EXPECT_EQ(f.CallbacksLabel.Caption(), "No Callbacks");
    // Every control that shows or acts on a current object must be disabled while the view has
    // none.
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&f.TypeLabel, &f.DeleteButton, &f.PrevButton, &f.NextButton,
                                             &f.PropertiesButton, &f.PreGenCallbacks, &f.PreGenerateButton,
                                             &f.CustomButton, &f.SelectListBox, &f.NameEdit, &f.AncestorCombo,
                                             &f.DescriptionMemo, &f.DoNotGenerateCheckBox, &f.InterfaceTypeEdit,
                                             &f.SeeAlsoMemo, &f.StructureDefnMemo, &f.StructureNameLabel}) {
        EXPECT_FALSE(control->Enabled()) << control->Name();
    }
    // These controls must stay usable with no current object, among them create, the View All
    // button and close.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &f.CreateButton, &f.BitBtn3, &f.CloseButton, &f.Button1, &f.DBEdit1, &f.AddPropertiesButton,
             &f.VerifyButton, &f.ImportCreateButton, &f.ExtraCPPCodeMemo}) {
        EXPECT_TRUE(control->Enabled()) << control->Name();
    }
    // With no object, the kind highlight falls back to Custom, as it does for an empty or unknown
    // kind in the next test.
    EXPECT_EQ(f.CustomButton.GetFont().color, Green);
    EXPECT_EQ(f.PropertiesExtraLabel.Caption(), "NO PROPERTIES");
    EXPECT_EQ(f.PropertiesExtraLabel.GetFont().color, Maroon);

    // Prev and Next on an empty list must leave the index at -1.
    f.PrevButtonClick();
    f.NextButtonClick();
    EXPECT_EQ(f.SelectListBox.ItemIndex(), -1);
}

TEST_F(ObjectsEditorTest, KindHighlightAndTheControlsEachKindUses) {
    // Each case gives a stored Object_Type, the button expected in green (as a member pointer) and
    // whether the interface-only controls are enabled.
    struct KindCase {
        const char* type;
        ui::Button TObjectsForm::*green;
        bool interface;
    };
    // The last two cases show that an empty kind and a kind the form does not know both highlight
    // Custom and count as non-interface.
    const KindCase cases[] = {
        {"Interface", &TObjectsForm::InterfaceButton, true},
        {"Wrapper", &TObjectsForm::WrapperButton, false},
        {"MultiWrapper", &TObjectsForm::MultiWrapperButton, false},
        {"DynamicWrapper", &TObjectsForm::DynamicWrapperButton, false},
        {"Custom", &TObjectsForm::CustomButton, false},
        {"", &TObjectsForm::CustomButton, false},
        {"COM Interface", &TObjectsForm::CustomButton, false},
    };
    Open("TGzFile");
    auto& f = form();
    for (const KindCase& c : cases) {
        // The row is changed behind the form's back, so the table is refreshed and the form
        // repainted to pick up the new kind on the same record.
        Exec("update Objects set Object_Type=? where Object_Name='TGzFile'", {c.type});
        f.ObjectsTable.Refresh();
        f.Repaint();
        for (ui::Button* button :
             {&f.WrapperButton, &f.MultiWrapperButton, &f.DynamicWrapperButton, &f.InterfaceButton, &f.CustomButton}) {
            // Exactly one of the five kind buttons is green; applying the case's member pointer to
            // f and comparing addresses decides which one.
            EXPECT_EQ(button->GetFont().color, button == &(f.*c.green) ? Green : Black) << c.type << button->Name();
        }
        // The interface type controls and the structure controls exclude each other: only
        // Interface enables the first group, and every other kind enables the second.
        EXPECT_EQ(f.InterfaceTypeEdit.Enabled(), c.interface) << c.type;
        EXPECT_EQ(f.InterfaceTypeLabel.Enabled(), c.interface) << c.type;
        EXPECT_EQ(f.StructureDefnMemo.Enabled(), !c.interface) << c.type;
        EXPECT_EQ(f.StructureDefnLabel.Enabled(), !c.interface) << c.type;
        EXPECT_EQ(f.StructureNameLabel.Enabled(), !c.interface) << c.type;
    }
}

TEST_F(ObjectsEditorTest, MemberPagesListByNameWithTheirDetails) {
    // DataType's mode is emptied so the detail text below shows that an empty Member_Mode reads as
    // Member.
    Exec("update Properties set Member_Mode='' where Property_Name='DataType'");
    Open("TZStream");
    auto& f = form();
    EXPECT_TRUE(f.PropertiesListBox.Items.Empty()) << "only the active page is filled";

    f.PageControl1.UserChoosePage(f.PropertiesSheet);
    const std::vector<std::string> names = f.PropertiesListBox.Items.Items();
    // Names come sorted, and the detail list runs parallel to the name list, so one index
    // addresses both; the count assertion guards the index lookups below.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    ASSERT_EQ(f.PropertiesExtraListBox.Items.Count(), static_cast<int>(names.size()));
    const int dataType = f.PropertiesListBox.Items.IndexOf("DataType");
    const int strategy = f.PropertiesListBox.Items.IndexOf("Strategy");
    // A property's detail reads mode, type and flag count; for DataType that is mode Member, type
    // dword and 3 flags.
    EXPECT_EQ(f.PropertiesExtraListBox.Items[dataType], "Member, dword [3 flags]");
    EXPECT_EQ(f.PropertiesExtraListBox.Items[strategy], "Custom, dword [4 flags]");
    EXPECT_EQ(f.PropertiesExtraLabel.Caption(), std::to_string(names.size()) + " PROPERTIES");
    EXPECT_EQ(f.PropertiesExtraLabel.GetFont().color, Green);

    f.PageControl1.UserChoosePage(f.MethodsSheet);
    const int deflate = f.MethodsListBox.Items.IndexOf("Deflate");
    const int reset = f.MethodsListBox.Items.IndexOf("Reset");
    // A method's detail puts two spaces before the bracketed parameter count; Reset's detail has
    // no bracket part at all.
    EXPECT_EQ(f.MethodsExtraListBox.Items[deflate], "Generated  [2 params]");
    EXPECT_EQ(f.MethodsExtraListBox.Items[reset], "Custom");

    f.PageControl1.UserChoosePage(f.CallbacksSheet);
    EXPECT_EQ(f.CallbacksListBox.Items.Items(), (std::vector<std::string>{"OnAlloc", "OnFree"}));
    EXPECT_EQ(f.CallbacksExtraListBox.Items[0], "Custom  [3 params]");
    EXPECT_EQ(f.CallbacksExtraLabel.Caption(), "2 CALLBACKS");

    // A click in either of the paired lists selects the same row in the other, in both directions.
    f.CallbacksExtraListBox.UserClickItem(1);
    EXPECT_EQ(f.CallbacksListBox.ItemIndex(), 1);
    f.CallbacksListBox.UserClickItem(0);
    EXPECT_EQ(f.CallbacksExtraListBox.ItemIndex(), 0);

    f.PageControl1.UserChoosePage(f.EventsSheet);
    // Choosing another object while the Events page is active refills that page for the new
    // object.
    f.SelectListBox.UserClickItem(4);  // TGzFile has no events
    EXPECT_EQ(f.EventsExtraLabel.Caption(), "NO EVENTS");
    EXPECT_TRUE(f.EventsListBox.Items.Empty());
}

TEST_F(ObjectsEditorTest, DoubleClickOnAMemberOpensItsEditorOnThatMember) {
    Open("TZStream");
    auto& f = form();
    f.PageControl1.UserChoosePage(f.MethodsSheet);

    f.MethodsListBoxDblClick();  // nothing selected yet
    // With no method selected, the double-click opens no editor.
    EXPECT_TRUE(ModalForms().empty());

    std::string current;
    // The handler reads the methods editor's current row while it shows, then closes it with OK so
    // the modal call returns.
    front.WhenShown("MethodsForm", [&](ui::Form& editor) {
        current = MethodsForm->MethodsTable.FieldByName("Method_Name").AsString();
        editor.SetModalResult(ui::ModalResult::OK);
    });
    // The detail list is clicked at the name list's index, which works because the two lists are
    // aligned; the editor opens on that method.
    f.MethodsExtraListBox.UserDblClickItem(f.MethodsListBox.Items.IndexOf("InflateEnd"));
    EXPECT_EQ(ModalForms(), std::vector<std::string>{"MethodsForm"});
    EXPECT_EQ(current, "InflateEnd");
    EXPECT_EQ(Current("Object_Name"), "TZStream") << "the object stays current";
}

TEST_F(ObjectsEditorTest, DoubleClickOnAnObjectOpensPropertiesForWrappersAndMethodsOtherwise) {
    Open();
    // Objects are double-clicked in key order. The first three, the wrapper kinds, open the
    // properties editor, and the rest open the methods editor.
    for (int i = 0; i < static_cast<int>(kDemoObjects.size()); ++i) form().SelectListBox.UserDblClickItem(i);
    EXPECT_EQ(ModalForms(), (std::vector<std::string>{"PropertiesForm", "PropertiesForm", "PropertiesForm",
                                                      "MethodsForm", "MethodsForm", "MethodsForm"}));
}

TEST_F(ObjectsEditorTest, MemberEditorButtonsPostFirstAndRepaintAfter) {
    Open("TGzFile");
    // The ancestor is typed and left unposted, so the expected stored value shows that the button
    // posts the pending edit before the editor opens.
    form().DBEdit1.SetFocus();
    ASSERT_TRUE(form().DBEdit1.UserType("TPersistent"));
    // The handler changes the property count through the shared table, so the label can read 7
    // only if the form repaints after the editor closes.
    front.WhenShown("PropertiesForm", [](ui::Form& editor) {
        ObjectsForm->ObjectsTable.Edit();
        ObjectsForm->ObjectsTable.FieldByName("Num_Properties").SetAsInteger(7);
        ObjectsForm->ObjectsTable.Post();
        editor.SetModalResult(ui::ModalResult::OK);
    });
    form().PropertiesButtonClick();
    EXPECT_EQ(Stored("Object_Ancestor", "TGzFile"), "TPersistent");
    EXPECT_EQ(form().PropertiesLabel.Caption(), "7 Properties");
}

}  // namespace
}  // namespace vt::test
