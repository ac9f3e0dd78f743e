// The link picker's structure member and parameter modes: their texts and
// lists over the current object, method, event or callback, the member click
// of a variable's structure, and the empty texts.
#include "editors/events/callbacks_form.h"
#include "editors/events/events_form.h"
#include "editors/methods/methods_form.h"
#include "property_editor/property_fixture.h"

namespace vt::test {
namespace {

// Adds to the property-editor fixture, which leaves the object editor on TZStream, helpers that
// show the link picker in a chosen mode and read back its lists, keys and labels as plain strings.
class SelectLinkModesTest : public PropertyEditorTest {
protected:
    // Shows the picker in `mode` without a modal loop.
    static TSelectLinkForm& ShowPicker(const std::string& mode) {
        // Hides first so that each call is a fresh showing with the mode set below, even when a
        // previous case left the picker open.
        if (SelectLinkForm->Showing()) SelectLinkForm->Hide();
        // Clears the result a previous pick left, so the OK checked after a double click can only
        // come from this showing.
        SelectLinkForm->SetModalResult(ui::ModalResult::None);
        SelectLinkForm->LinkMode = mode;
        SelectLinkForm->Show();
        return *SelectLinkForm;
    }
    // Makes `name` current in the methods, events or callbacks editor by the same hide, select and
    // show steps that OpenObject uses for objects.
    template <class Form>
    static void ShowOn(Form& form, const std::string& name) {
        if (form.Showing()) form.Hide();
        form.SelectName = name;
        form.Show();
    }
    // Writes TZStream's structure by SQL, then refreshes the objects table so that the editor's
    // current record, still TZStream from SetUp, carries the new text.
    void SetStructure(const std::string& name, const std::string& defn) {
        ProjectForm->SubProjectDatabase.ExecSQL(
            "update Objects set Structure_Name=:p0, Structure_Defn=:p1 where Object_Name='TZStream'", {name, defn});
        ObjectsForm->ObjectsTable.Refresh();
    }
    // The table and key field are spliced into the SQL text; only the declaration and the name are
    // bound as values.
    void SetDeclaration(const std::string& table, const std::string& nameField, const std::string& name,
                        const std::string& declaration) {
        ProjectForm->SubProjectDatabase.ExecSQL(
            "update " + table + " set Original_Function_Defn=:p0 where " + nameField + "=:p1", {declaration, name});
    }
    static std::vector<std::string> Major() { return SelectLinkForm->MajorListBox.Items.Items(); }
    static std::vector<std::string> Minor() { return SelectLinkForm->MinorListBox.Items.Items(); }
    // Selected, name and type, as the result rows show them.
    static std::vector<std::string> Result() {
        return {SelectLinkForm->SelectedLabel.Caption(), SelectLinkForm->NameLabel.Caption(),
                SelectLinkForm->TypeLabel.Caption()};
    }
    // Returns the six labels the mode changes, in this order: the mode title, two prompts and
    // three result headings.
    static std::vector<std::string> Captions() {
        const TSelectLinkForm& p = *SelectLinkForm;
        return {p.ModeLabel.Caption(), p.Label1.Caption(), p.Label2.Caption(),
                p.Label3.Caption(),    p.Label4.Caption(), p.Label6.Caption()};
    }
};

// Covers a union, a closing brace line that carries an alias, and a const member.
TEST_F(SelectLinkModesTest, MemberModeListsTheStructureAndReadsConstMembers) {
    SetStructure("z_s", "struct z_s {\n  Bytef* next_in;\nconst char *msg;\nunion\n{\nint a;\n};\n} z_alias;\n};");
    TSelectLinkForm& picker = ShowPicker("Member");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Structure Member", "Choose the Structure to use...",
                                                    "... and select the Member", "Selected Structure:",
                                                    "Selected Member:", "Member Type:"}));
    EXPECT_EQ(Major(), (std::vector<std::string>{"z_s fz_s"}));
    EXPECT_TRUE(picker.MajorIndexes.empty());
    EXPECT_EQ(Minor(), (std::vector<std::string>{"Bytef* next_in", "const char *msg", "int a", "z_alias"}));
    EXPECT_EQ(picker.MinorIndexes, (text::StringList{"1", "2", "5", "7"}));
    // The first member is already selected when the picker is shown, without any click.
    EXPECT_EQ(Result(), (std::vector<std::string>{"fz_s", "next_in", "Bytef*"}));
    EXPECT_EQ(picker.MinorCountLabel.Caption(), "4");

    picker.MinorListBox.UserClickItem(1);
    // "const char *msg" splits into name "msg" and type "const char*": const stays, and the star
    // moves onto the type.
    EXPECT_EQ(Result(), (std::vector<std::string>{"fz_s", "msg", "const char*"}));

    // The structure's entry has no key: a click leaves the members listed.
    picker.MajorListBox.UserClickItem(0);
    EXPECT_EQ(Minor().size(), 4u);
}

TEST_F(SelectLinkModesTest, MemberModeClickListsTheKeyedVariablesStructureText) {
    // TZStream's key. The first insert puts the same variable key 99 under a key 1000 higher, so
    // only the second row matches both.
    const std::string object = Field(ObjectsForm->ObjectsTable, "Object_Index");
    // The same variable key under another object comes first.
    Exec("insert into Variables (Variable_Index, Object_Index, Structure_Text) values (99, " + object +
         "+1000, 'int other;')");
    Exec("insert into Variables (Variable_Index, Object_Index, Structure_Text) values (99, " + object +
         ", 'struct gz {\n  int text;\n  uLong time;\nunion u;\n};\n')");
    TSelectLinkForm& picker = ShowPicker("Member");
    // Sets the key by hand because the listed entry has none of its own.
    picker.MajorIndexes = {"99"};
    picker.MajorListBox.UserClickItem(0);
    // Only two members are expected, so the "union u;" line lists nothing.
    EXPECT_EQ(Minor(), (std::vector<std::string>{"int text", "uLong time"}));
    EXPECT_EQ(picker.MinorIndexes, (text::StringList{"1", "2"}));
    EXPECT_EQ(Result(), (std::vector<std::string>{"fz_stream", "text", "int"}));
    EXPECT_EQ(picker.MinorCountLabel.Caption(), "2");
}

TEST_F(SelectLinkModesTest, ParameterModesListTheCurrentDeclaration) {
    // The FAR markers are dropped and each star joins its type, so "Bytef FAR *buf" is expected as
    // "Bytef* buf".
    SetDeclaration("Methods", "Method_Name", "Deflate",
                   "int  deflate(z_streamp strm,\n  Bytef FAR *buf, char FAR* name,void FAR * p, const char* s);");
    // A callback typedef with tabs and runs of spaces; the expected function name is the one
    // inside "(__closure* ...)".
    SetDeclaration("Callbacks", "Callback_Name", "OnFree",
                   "typedef __fastcall void\t(__closure*     TZFreeCallback)\n"
                   "( TObject*      Sender, void FAR *Address );");
    struct Case {
        std::vector<std::string> modes;
        std::function<void()> makeCurrent;
        std::vector<std::string> captions;
        std::string function;
        std::vector<std::string> parameters;
        std::vector<std::string> secondChoice;  // name, type
    };
    const Case cases[] = {
        {{"MethodParametersManual", "MethodParametersAuto"},
         [] { ShowOn(*MethodsForm, "Deflate"); },
         {"Method Parameters", "the Function is ...", "... select the Parameter", "Selected Function:",
          "Selected Parameter:", "Member Type:"},
         "deflate",
         {"z_streamp strm", "Bytef* buf", "char* name", "void* p", "const char* s"},
         {"buf", "Bytef*"}},
        {{"EventParametersManual", "EventParametersAuto"},
         [] { ShowOn(*EventsForm, "OnStreamEnd"); },
         {"Event Parameters", "the Event is ...", "... select the Parameter", "Selected Event:",
          "Selected Parameter:", "Member Type:"},
         "TZStreamEndEvent",
         {"TObject* Sender", "dword TotalOut"},
         {"TotalOut", "dword"}},
        {{"CallbackParametersManual", "CallbackParametersAuto"},
         [] { ShowOn(*CallbacksForm, "OnFree"); },
         {"Callback Parameters", "the Callback is ...", "... select the Parameter", "Selected Callback:",
          "Selected Parameter:", "Member Type:"},
         "TZFreeCallback",
         {"TObject* Sender", "void* Address"},
         {"Address", "void*"}},
    };
    // Each source is made current once; its manual and auto modes must then show the same lists.
    for (const Case& c : cases) {
        c.makeCurrent();
        for (const std::string& mode : c.modes) {
            SCOPED_TRACE(mode);
            TSelectLinkForm& picker = ShowPicker(mode);
            EXPECT_EQ(Captions(), c.captions);
            EXPECT_EQ(Major(), (std::vector<std::string>{c.function}));
            // A single function is keyed "0", and parameters are keyed from 0. For the five
            // parameters of deflate, the last key is "4".
            EXPECT_EQ(picker.MajorIndexes, (text::StringList{"0"}));
            EXPECT_EQ(Minor(), c.parameters);
            ASSERT_EQ(picker.MinorIndexes.size(), c.parameters.size());
            EXPECT_EQ(picker.MinorIndexes.back(), std::to_string(c.parameters.size() - 1));
            EXPECT_EQ(picker.MajorCountLabel.Caption(), "1");
            EXPECT_EQ(picker.MinorCountLabel.Caption(), std::to_string(c.parameters.size()));
            EXPECT_EQ(Result()[0], c.function);

            // A double click both picks the second parameter and closes the picker with OK.
            picker.MinorListBox.UserDblClickItem(1);
            EXPECT_EQ(Result(), (std::vector<std::string>{c.function, c.secondChoice[0], c.secondChoice[1]}));
            EXPECT_EQ(picker.GetModalResult(), ui::ModalResult::OK);
        }
    }
}

// An array parameter shows the pointer type it is; a structure member shows
// its element type, its brackets staying with its line.
TEST_F(SelectLinkModesTest, AnArrayParameterShowsAPointerTypeAndAnArrayMemberItsElement) {
    // An array member "char tag[8]" is expected with type "char": the element type, without the
    // brackets.
    SetStructure("z_s", "struct z_s {\n  char tag[8];\n};");
    ShowPicker("Member");
    EXPECT_EQ(Result(), (std::vector<std::string>{"fz_s", "tag", "char"}));

    // Reuses the Deflate record with a new declaration; the array parameter "char buf[256]" is
    // expected as type "char*".
    SetDeclaration("Methods", "Method_Name", "Deflate", "int zread_block(char buf[256], int n);");
    ShowOn(*MethodsForm, "Deflate");
    ShowPicker("MethodParametersManual");
    EXPECT_EQ(Result(), (std::vector<std::string>{"zread_block", "buf", "char*"}));
}

TEST_F(SelectLinkModesTest, EmptySelectionsShowTheModesEmptyTexts) {
    struct Case {
        std::string mode;
        std::function<void()> arrange;
        std::string selected;
    };
    const Case cases[] = {
        // A structure without members.
        {"Member", [this] { SetStructure("z_s", ""); }, "(NO STRUCTURE MEMBER LINK SELECTED)"},
        // A method without parameters, read from its H_Definition.
        {"MethodParametersAuto", [] { ShowOn(*MethodsForm, "Reset"); },
         "(NO PARAMETER LINK SELECTED)"},
        // No current event: the event editor is closed.
        {"EventParametersManual", [] { EventsForm->Hide(); }, "(NO PARAMETER LINK SELECTED)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each arrangement runs before the picker shows, so the picker reads the changed state.
        c.arrange();
        TSelectLinkForm& picker = ShowPicker(c.mode);
        // Even with nothing to list, the left list keeps exactly one entry.
        EXPECT_EQ(Major().size(), 1u);
        EXPECT_TRUE(Minor().empty());
        EXPECT_EQ(Result(), (std::vector<std::string>{c.selected, "", ""}));
        EXPECT_EQ(picker.MinorCountLabel.Caption(), "0");
    }
    // After the last case, with the event editor hidden, that one entry is an empty text.
    EXPECT_EQ(Major(), (std::vector<std::string>{""}));

    // Nothing chosen on the left when the picker closes.
    ShowPicker("Member").MajorListBox.SetItemIndex(-1);
    // Closing with no left entry chosen switches the selected text to the structure-level empty
    // message.
    SelectLinkForm->Close();
    EXPECT_EQ(Result(), (std::vector<std::string>{"(NO STRUCTURE LINK SELECTED)", "", ""}));
}

}  // namespace
}  // namespace vt::test
