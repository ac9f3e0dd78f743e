// The object editor's window over the demo's ZLib objects: kind views and the
// list aligned with the table, navigation, create, rename, kind change, the
// double-confirmed delete, structure normalisation, memo zoom and SelectName.
#include "objects_editor/objects_fixture.h"

namespace vt::test {
namespace {

TEST_F(ObjectsEditorTest, EachKindViewListsItsObjectsAlignedWithTheTable) {
    // Kinds the views do not know are listed under "View All" only.
    Exec("update Objects set Object_Type='COM Interface' where Object_Name='TZLibInfo'");
    // Together with the COM Interface kind above, an empty kind means View All must list two
    // objects that no kind view shows; the new row comes last in key order.
    Exec("insert into Objects (Object_Name, Object_Type) values ('TNoKind', '')");
    Open();
    struct View {
        // Each view pairs a view button's handler with the objects it must list, in key order.
        void (TObjectsForm::*button)();
        std::vector<std::string> objects;
    };
    const View views[] = {
        {&TObjectsForm::BitBtn1Click, {"TZStream"}},
        {&TObjectsForm::BitBtn4Click, {"TGzHeaderList"}},
        {&TObjectsForm::BitBtn5Click, {"TZDictionary"}},
        {&TObjectsForm::BitBtn2Click, {"TZCompressor"}},
        {&TObjectsForm::BitBtn6Click, {"TGzFile"}},
        {&TObjectsForm::BitBtn3Click, {"TZStream", "TGzHeaderList", "TZDictionary", "TZCompressor", "TGzFile",
                                       "TZLibInfo", "TNoKind"}},
    };
    for (const View& view : views) {
        (form().*view.button)();
        // ASSERT stops the loop if the list is wrong, before the index clicks below rely on it.
        ASSERT_EQ(Listed(), view.objects);
        EXPECT_EQ(form().SelectListBox.ItemIndex(), 0) << "the first object of the view is current";
        // The rows are clicked from last to first, so each row is shown to move the table to its
        // own record, not only to the default first one.
        for (int i = static_cast<int>(view.objects.size()) - 1; i >= 0; --i) {
            form().SelectListBox.UserClickItem(i);
            EXPECT_EQ(Current("Object_Name"), view.objects[i]);
        }
    }
}

TEST_F(ObjectsEditorTest, ViewSurvivesHidingAndPrevNextStopAtTheEnds) {
    Open();
    form().BitBtn6Click();  // Custom: TGzFile, TZLibInfo
    // Hiding closes the table, so showing must reopen it with the same view instead of listing all
    // objects.
    form().Hide();
    EXPECT_FALSE(form().ObjectsTable.Active());
    form().Show();
    ASSERT_EQ(Listed(), (std::vector<std::string>{"TGzFile", "TZLibInfo"}));

    // Prev on the first object and Next on the last leave the current record where it is.
    form().PrevButtonClick();
    EXPECT_EQ(Current("Object_Name"), "TGzFile");
    form().NextButtonClick();
    EXPECT_EQ(Current("Object_Name"), "TZLibInfo");
    form().NextButtonClick();
    EXPECT_EQ(Current("Object_Name"), "TZLibInfo");
    // The number counts within the view (2 of 2), not among all six objects.
    EXPECT_EQ(form().ObjectNumberLabel.Caption(), "Object #2 of 2");
}

TEST_F(ObjectsEditorTest, SelectNameChoosesTheFirstEqualEntryAndIsAlwaysEmptied) {
    // A second TGzFile row is added after the demo rows in key order, so the lookup by name must
    // take the first match, index 4.
    Exec("insert into Objects (Object_Name, Object_Type) values ('TGzFile', 'Custom')");
    Open("TGzFile");
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 4) << "the first TGzFile in key order";
    EXPECT_EQ(form().SelectName, "");

    // Changing to the Wrappers view while hidden and then naming an object outside it shows the
    // fallback: the view's first object stays current.
    form().Hide();
    form().BitBtn1Click();  // Wrappers, shown again below
    form().SelectName = "TGzFile";
    form().Show();
    EXPECT_EQ(Current("Object_Name"), "TZStream") << "a name outside the view selects nothing by name";
    // SelectName is cleared on every show, whether or not it matched, so a later show does not
    // reuse it.
    EXPECT_EQ(form().SelectName, "");
}

TEST_F(ObjectsEditorTest, CreateSelectsThePreGeneratedNewObjectAndTheTypedNameReachesItsDescription) {
    Open("TGzFile");
    // Create appends a row with kind Custom and ancestor TComponent, leaves it in edit with focus
    // in NameEdit, and has already stored its generated description.
    form().CreateButtonClick();
    EXPECT_EQ(Listed().back(), "TNewObject");
    // The new row's index equals the old count, 6, because it is appended last.
    EXPECT_EQ(form().SelectListBox.ItemIndex(), static_cast<int>(kDemoObjects.size()));
    EXPECT_TRUE(form().ObjectsTable.Editing());
    EXPECT_EQ(form().ActiveControl(), &form().NameEdit);
    EXPECT_EQ(Current("Object_Type"), "Custom");
    EXPECT_EQ(Current("Object_Ancestor"), "TComponent");
    EXPECT_EQ(Stored("Object_Description", "TNewObject"), "The TNewObject object is used to ...")
        << "the create pre-generates the object";

    // Typing a name and moving focus off the edit stores the rename, and the generated description
    // follows the new name.
    ASSERT_TRUE(form().NameEdit.UserType("TZMemoryPool"));
    form().CloseButton.SetFocus();
    EXPECT_EQ(Stored("Object_Description", "TZMemoryPool"), "The TZMemoryPool object is used to ...");
    EXPECT_EQ(Listed().back(), "TZMemoryPool");
    EXPECT_EQ(form().Caption(), "Editting the 'TZMemoryPool' Object");
}

TEST_F(ObjectsEditorTest, RenameReplacesTheOldNameInTheOwnDescriptionOnly) {
    // The old name appears alone, inside a longer word and before a full stop. Every one of these
    // is replaced, so TGzFileList becomes TGzStreamList.
    Exec("update Objects set Object_Description='TGzFile and TGzFileList; see TGzFile.' where Object_Name='TGzFile'");
    const std::string otherDescription = Stored("Object_Description", "TZStream");
    Open("TGzFile");
    form().NameEdit.SetFocus();
    ASSERT_TRUE(form().NameEdit.UserType("TGzStream"));
    form().CloseButton.SetFocus();
    EXPECT_EQ(Stored("Object_Description", "TGzStream"), "TGzStream and TGzStreamList; see TGzStream.");
    // Only the renamed object's own description changes; other objects keep theirs.
    EXPECT_EQ(Stored("Object_Description", "TZStream"), otherDescription);
    EXPECT_EQ(Listed()[4], "TGzStream");
}

TEST_F(ObjectsEditorTest, NameTypedAndRestoredBeforeLeavingChangesNothing) {
    Open("TGzFile");
    form().NameEdit.SetFocus();
    front.ClearLog();
    // The final text equals the stored name, so leaving the edit renames nothing and writes
    // nothing to the front log.
    ASSERT_TRUE(form().NameEdit.UserType("TOther"));
    ASSERT_TRUE(form().NameEdit.UserType("TGzFile"));
    form().CloseButton.SetFocus();
    EXPECT_TRUE(front.Log().empty()) << "no pre-generation ran";
    EXPECT_EQ(Stored("Object_Description", "TGzFile"), "The TGzFile component reads and writes gzip files.");
}

TEST_F(ObjectsEditorTest, AncestorTypedInTheHeaderStaysPendingUntilTheNextMove) {
    Open("TGzFile");
    form().DBEdit1.SetFocus();
    // Leaving DBEdit1 for another control keeps the row in edit with the ancestor unposted; only
    // the move to another record stores it.
    ASSERT_TRUE(form().DBEdit1.UserType("TPersistent"));
    form().CloseButton.SetFocus();
    EXPECT_TRUE(form().ObjectsTable.Editing());
    EXPECT_EQ(Stored("Object_Ancestor", "TGzFile"), "TComponent");
    form().SelectListBox.UserClickItem(0);
    EXPECT_EQ(Stored("Object_Ancestor", "TGzFile"), "TPersistent");
}

TEST_F(ObjectsEditorTest, KindButtonsStoreTheKindWithoutPreGenerating) {
    Open("TGzFile");
    front.ClearLog();
    // A kind button stores Object_Type at once and runs no pre-generation: no Size property
    // appears for the object, and the log stays empty.
    form().WrapperButtonClick();
    EXPECT_EQ(Stored("Object_Type", "TGzFile"), "Wrapper");
    EXPECT_TRUE(Column("select Property_Name from Properties where Property_Name='Size' and Object_Index=" +
                       std::to_string(CurrentKey()))
                    .empty());
    EXPECT_TRUE(front.Log().empty());
    EXPECT_EQ(form().WrapperButton.GetFont().color, ui::colors::Green);
}

// Every row that carries the object's key, in the twelve dependent tables.
std::vector<std::string> DependentTables() {
    return {"Properties", "PropertyFlags", "Methods", "MethodParameters", "MethodParameterFlags", "Events",
            "EventParameters", "EventParameterFlags", "Callbacks", "CallbackParameters", "CallbackParameterFlags",
            "Variables"};
}

TEST_F(ObjectsEditorTest, DeleteNeedsTwoYesAnswersAndTakesEveryDependentRow) {
    // Counts rows in all twelve dependent tables whose Object_Index matches the comparison passed
    // in, "=" plus the key for the object's own rows and "<>" plus the key for every other
    // object's.
    auto rowsOf = [this](const std::string& where) {
        std::size_t rows = 0;
        for (const std::string& table : DependentTables()) {
            rows += Column("select Object_Index from " + table + " where Object_Index" + where).size();
        }
        return rows;
    };
    Open("TZStream");
    const std::string key = std::to_string(CurrentKey());
    // Both counts are taken before any delete, so each can be compared afterwards.
    const std::size_t ownRows = rowsOf("=" + key), otherRows = rowsOf("<>" + key);
    ASSERT_GT(ownRows, 0u);

    // Answers are queued in order. The first attempt is refused at the first question, and the
    // second passes it but is refused at the second; neither removes a row or a list entry.
    AnswerNo();
    form().DeleteButtonClick();
    AnswerYes();
    AnswerNo();
    form().DeleteButtonClick();
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Delete OBJECT 'TZStream'?", "Delete OBJECT 'TZStream'?",
                                                     "REALLY delete 'TZStream'?"}));
    EXPECT_EQ(rowsOf("=" + key), ownRows);
    EXPECT_EQ(Listed(), kDemoObjects);

    // Two yes answers remove the object and every row with its key, leave other objects' rows
    // alone, and make the next object in the list current.
    AnswerYes();
    AnswerYes();
    form().DeleteButtonClick();
    EXPECT_EQ(rowsOf("=" + key), 0u);
    EXPECT_EQ(rowsOf("<>" + key), otherRows);
    EXPECT_EQ(Listed(), std::vector<std::string>(kDemoObjects.begin() + 1, kDemoObjects.end()));
    EXPECT_EQ(Current("Object_Name"), "TGzHeaderList");
}

TEST_F(ObjectsEditorTest, DeleteThatFailsHalfwayLeavesEveryRow) {
    Open("TZStream");
    const std::string key = std::to_string(CurrentKey());
    const std::size_t properties = Column("select Property_Name from Properties where Object_Index=" + key).size();
    // Properties is among the tables deleted before the failing one, so its unchanged count below
    // shows those earlier deletes leave no trace.
    Exec("drop table Variables");  // the last of the dependent deletes fails
    AnswerYes();
    AnswerYes();
    Act([] { form().DeleteButtonClick(); });
    ASSERT_EQ(Messages().size(), 1u) << "the data layer's error is shown";
    EXPECT_EQ(Column("select Property_Name from Properties where Object_Index=" + key).size(), properties);
    EXPECT_EQ(Stored("Object_Name", "TZStream"), "TZStream");
    EXPECT_EQ(Current("Object_Name"), "TZStream");
}

// A text typed into the structure memo, with the definition and the name expected to be stored
// from it.
struct StructureCase {
    const char* typed;
    const char* defn;
    const char* name;
};

TEST_F(ObjectsEditorTest, LeavingTheStructureDefinitionNormalisesItAndTakesTheName) {
    // Normalisation, as the expected texts show, removes indentation and tabs, shortens runs of
    // spaces, cuts // comments, turns \r\n into \n and adds a final newline except to an empty
    // text. The name is the first line's second word: DDCAPS, then struct after typedef, and empty
    // for a blank first line or a single word.
    const StructureCase cases[] = {
        {"struct DDCAPS {\n  dword   dwFlags;  // the flags\n};", "struct DDCAPS {\ndword dwFlags;\n};\n", "DDCAPS"},
        {"typedef struct _S { // head\r\n\tint a; int b;\r\n} S;", "typedef struct _S { \nint a;\n} S;\n", "struct"},
        {"\nstruct X {\n// only a comment\nint x;\n};", "\nstruct X {\n\nint x;\n};\n", ""},
        {"struct", "struct\n", ""},
        {"", "", ""},
    };
    Open("TZStream");
    form().PageControl1.SetActivePage(&form().WrappersSheet);
    for (const StructureCase& c : cases) {
        form().StructureDefnMemo.SetFocus();
        if (std::string(c.typed).empty()) {
            ASSERT_TRUE(form().StructureDefnMemo.UserType("x"));  // a person's text cannot be set to "" otherwise
        }
        ASSERT_TRUE(form().StructureDefnMemo.UserType(c.typed));
        // Moving focus off the memo is what normalises the text and stores both fields.
        form().CloseButton.SetFocus();
        EXPECT_EQ(Stored("Structure_Defn", "TZStream"), c.defn) << c.typed;
        EXPECT_EQ(Stored("Structure_Name", "TZStream"), c.name) << c.typed;
    }
}

TEST_F(ObjectsEditorTest, EveryMemoZoomsItsFieldUnderTheObjectsName) {
    Open("TGzFile");
    auto& f = form();
    // Each zoom names a double-click handler, the field its big memo must edit and the caption
    // suffix.
    struct Zoom {
        void (TObjectsForm::*handler)();
        const char* field;
        const char* suffix;
    };
    const Zoom zooms[] = {
        {&TObjectsForm::DescriptionMemoDblClick, "Object_Description", " - Description"},
        {&TObjectsForm::SeeAlsoMemoDblClick, "See_Also", " - See Also's"},
        {&TObjectsForm::StructureDefnMemoDblClick, "Structure_Defn", " - Structure Defn"},
        {&TObjectsForm::ConstructorParamsMemoDblClick, "Constructor_Params", " - Constructor Params"},
        {&TObjectsForm::AncestorParamsMemoDblClick, "Ancestor_Params", " - Ancestor Params"},
        {&TObjectsForm::HIncludesMemoDblClick, "H_Include_Files", " - .H Includes"},
        {&TObjectsForm::CPPIncludesMemoDblClick, "CPP_Include_Files", " - .CPP Includes"},
        {&TObjectsForm::ConstructorDefnMemoDblClick, "Constructor_Defn", " - Constructor Defn"},
        {&TObjectsForm::ConstructorCodeMemoDblClick, "Constructor_Code", " - Constructor Code"},
        {&TObjectsForm::DestructorDefnMemoDblClick, "Destructor_Defn", " - Destructor Defn"},
        {&TObjectsForm::DestructorCodeMemoDblClick, "Destructor_Code", " - Destructor Code"},
        {&TObjectsForm::CreateDefnMemoDblClick, "Create_Defn", " - Create() Defn"},
        {&TObjectsForm::CreateCodeMemoDblClick, "Create_Code", " - Create() Code"},
        {&TObjectsForm::DestroyDefnMemoDblClick, "Destroy_Defn", " - Destroy() Defn"},
        {&TObjectsForm::DestroyCodeMemoDblClick, "Destroy_Code", " - Destroy() Code"},
        {&TObjectsForm::ExtraCPPVariablesMemoDblClick, "Extra_CPP_Variables", " - Extra .CPP Variables"},
        {&TObjectsForm::ExtraCPPCodeMemoDblClick, "Extra_CPP_Code", " - Extra .CPP Code"},
    };
    for (const Zoom& zoom : zooms) {
        std::string field;
        // The big memo reports the field it is bound to, then types and exits, so the stored value
        // shows that exiting writes to that field.
        front.WhenShown("BigMemoForm", [&field](ui::Form& big) {
            field = big.Get<ui::DBMemo>("Memo").DataField();
            big.Get<ui::DBMemo>("Memo").UserType("zoomed");
            big.Get<ui::Button>("ExitButton").UserClick();
        });
        (f.*zoom.handler)();
        EXPECT_EQ(field, zoom.field);
        EXPECT_EQ(Stored(zoom.field, "TGzFile"), "zoomed") << zoom.field;
    }
    // A caption is the object's name followed by the zoom's suffix; the first and last zooms are
    // checked.
    EXPECT_EQ(front.ModalCaptions("BigMemoForm").front(), "TGzFile - Description");
    EXPECT_EQ(front.ModalCaptions("BigMemoForm").back(), "TGzFile - Extra .CPP Code");
}

TEST_F(ObjectsEditorTest, CancelledZoomKeepsWhatWasTypedBeforeIt) {
    Open("TGzFile");
    form().DescriptionMemo.SetFocus();
    ASSERT_TRUE(form().DescriptionMemo.UserType("typed in the window"));
    // Cancel drops only what was typed in the big memo; the text typed in the window before it is
    // still stored and current.
    front.WhenShown("BigMemoForm", [](ui::Form& big) {
        big.Get<ui::DBMemo>("Memo").UserType("typed in the big memo");
        big.Get<ui::Button>("CancelButton").UserClick();
    });
    form().DescriptionMemoDblClick();
    EXPECT_EQ(Stored("Object_Description", "TGzFile"), "typed in the window");
    EXPECT_EQ(Current("Object_Description"), "typed in the window");
}

}  // namespace
}  // namespace vt::test
