// Parameter pre-generation (type translation), verification against the
// original definition, and the links page with its double-click.
#include <algorithm>
#include <functional>
#include <set>

#include "method_editor/method_fixture.h"
#include "platform/data/work_unit.h"
#include "support/sub_project_checks.h"

namespace vt::test {
namespace {

using data::Value;

// Extends the method fixture with a way to add components to the sub-project and to pre-generate a
// single parameter row.
class MethodParamsTest : public MethodEditorTest {
protected:
    // Do_Not_Generate is 0, so the new component takes part in the type search like any other.
    void AddObject(const std::string& name, const std::string& type, const std::string& structure,
                   const std::string& interface) {
        ProjectForm->SubProjectDatabase.ExecSQL(
            "insert into Objects (Object_Name, Object_Type, Structure_Name, Interface_Type, Do_Not_Generate) "
            "values (:p0, :p1, :p2, :p3, 0)",
            {Value(name), Value(type), Value(structure), Value(interface)});
    }
    // Showing the parameter editor on the named row makes that row current, so the button
    // pre-generates it alone.
    void PreGenerate(const std::string& param) {
        ShowOn(*MethodParamsForm, param);
        MethodParamsForm->PreGenerateButtonClick();
    }
    std::string ParamField(const std::string& field) { return Field(MethodParamsForm->MethodParamsTable, field); }
};

TEST_F(MethodParamsTest, LinkedTypesTranslateByTableRulesAndComponentsOfTheProject) {
    // TItemDesc wraps the ITEMDESC structure and TItemServer the LPITEMSERVER4 interface. The
    // LPITEMDESC, ITEMDESC, LPITEMSERVER and LPITEMSERVER4* cases below can translate only through
    // these two rows.
    AddObject("TItemDesc", "Wrapper", "ITEMDESC", "");
    AddObject("TItemServer", "Interface", "", "LPITEMSERVER4");
    struct Case {
        std::string param, linkedType, name, mode, type, includes, internals;
    };
    // Names lose their leading lowercase prefix: dwFlags becomes Flags and lplpServer becomes
    // Server, while copy stays copy. LPITEMSERVER has no number, yet it matches TItemServer's
    // LPITEMSERVER4 as a no-version interface. Only the pointer-to-structure and
    // address-of-pointer cases set Internals_Adjusted.
    const std::vector<Case> cases = {
        {"dwFlags", "DWORD", "Flags", "DWORD -> dword", "dword", "", "False"},
        {"hWnd", "HWND", "Wnd", "[HWND]", "HWND", "", "False"},
        {"bOn", "BOOL", "On", "BOOL -- bool", "bool", "", "False"},
        {"pUnk", "IUnknown*", "Unk", "Ignored Parameter", "IUnknown*", "", "False"},
        {"lpDesc", "LPITEMDESC", "Desc", "Pointer to Structure", "TItemDesc*", "class TItemDesc;\n", "True"},
        {"copy", "ITEMDESC", "copy", "Copy of Structure", "TItemDesc*", "class TItemDesc;\n", "False"},
        {"lpServer", "LPITEMSERVER", "Server", "Pointer to No-Version Interface", "TItemServer*",
         "class TItemServer;\n", "False"},
        {"lplpServer", "LPITEMSERVER4*", "Server", "Address of Pointer to Interface", "TItemServer*",
         "class TItemServer;\n", "True"},
    };
    std::vector<TestParam> params;
    // Each row starts with an empty type and mode and with link index i, so everything checked
    // below comes from pre-generation.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        params.push_back({cases[i].param, "", "", cases[i].param, cases[i].linkedType, static_cast<int>(i)});
    }
    AddMethod("Translate", {{"Method_Mode", Value("Generated")}}, params);
    for (const Case& c : cases) {
        PreGenerate(c.param);
        EXPECT_EQ(ParamField("MethodParam_Name"), c.name) << c.param;
        EXPECT_EQ(ParamField("MethodParam_Mode"), c.mode) << c.param;
        EXPECT_EQ(ParamField("MethodParam_Type"), c.type) << c.param;
        EXPECT_EQ(ParamField("H_Includes"), c.includes) << c.param;
        EXPECT_EQ(ParamField("Internals_Adjusted"), c.internals) << c.param;
    }
    // Every type translated, so no question was asked.
    EXPECT_TRUE(Questions().empty());
    // The first status line names the first row pre-generated.
    EXPECT_EQ(Status().front(), "Pre-generating TZStream::Translate().dwFlags Parameter");
}

TEST_F(MethodParamsTest, CallbackTypeIsPassedAsTheInternalCallback) {
    // The linked name starts with a star.
    AddMethod("EnumItems", {{"Method_Mode", Value("Generated")}},
              {{"lpCallback", "", "", "*lpCallback", "LPENUMITEMSCALLBACK", 0}});
    PreGenerate("lpCallback");
    // Pre-generation drops the star from the linked name and records the callback type in the mode
    // with a star added.
    EXPECT_EQ(ParamField("LinkedParam_Name"), "lpCallback");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "[Callback] LPENUMITEMSCALLBACK*");
    // With this input, the Must_Be value is Internal_ followed by the method's name and Callback.
    EXPECT_EQ(ParamField("Must_Be"), "True");
    EXPECT_EQ(ParamField("Must_Be_Value"), "Internal_EnumItemsCallback");
}

TEST_F(MethodParamsTest, PreGenParamsStopsAfterTheParameterThatFindsAbortTicked) {
    AddMethod("Walk", {{"Method_Mode", Value("Generated")}},
              {{"dwSize", "", "", "dwSize", "DWORD", 0}, {"dwFlags", "", "", "dwFlags", "DWORD", 1}});
    // Abort is ticked before the run starts. The expectations show that the first row is still
    // pre-generated and the run stops after it.
    CodeGenerationForm->PreGenAbort.SetChecked(true);
    MethodsForm->PreGenParamsClick();
    EXPECT_EQ(Status(), std::vector<std::string>{"Pre-generating TZStream::Walk().dwSize Parameter"});
    // The parameter editor is not left showing after the aborted run.
    EXPECT_FALSE(MethodParamsForm->Showing());
    EXPECT_EQ(Column("select MethodParam_Name from MethodParameters where MethodParam_Mode='DWORD -> dword'"),
              std::vector<std::string>{"Size"});

    // Unticked, the run covers both rows, and Size, already translated, keeps its result.
    CodeGenerationForm->PreGenAbort.SetChecked(false);
    MethodsForm->PreGenParamsClick();
    EXPECT_EQ(Column("select MethodParam_Name from MethodParameters where MethodParam_Mode='DWORD -> dword' "
                     "order by MethodParam_Name"),
              (std::vector<std::string>{"Flags", "Size"}));
}

TEST_F(MethodParamsTest, CustomMethodKeepsTypesAndAsksNothing) {
    // The linked type WEIRD would not translate, but a Custom method keeps the row's own type
    // dword and builds its mode from it.
    AddMethod("Hand", {{"Method_Mode", Value("Custom")}},
              {{"dwX", "dword", "", "dwX", "WEIRD", 0}});
    PreGenerate("dwX");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "Custom, dword");
    EXPECT_TRUE(Questions().empty());
}

TEST_F(MethodParamsTest, UnknownTypeIsNotTranslatedReportedAndAsksToGoOn) {
    AddMethod("Odd", {{"Method_Mode", Value("Generated")}}, {{"w", "int", "", "w", "WEIRD", 0}});
    PreGenerate("w");
    // An unknown type leaves the mode NOT TRANSLATED and copies the linked type into
    // MethodParam_Type, as the last status line reports.
    EXPECT_EQ(ParamField("MethodParam_Mode"), "NOT TRANSLATED");
    EXPECT_EQ(ParamField("MethodParam_Type"), "WEIRD");
    ASSERT_EQ(Messages().size(), 1u);
    // rfind at position 0 checks only that the message begins with this header.
    EXPECT_EQ(Messages()[0].rfind("METHOD PARAM PRE-GEN\n", 0), 0u);
    // No answer is queued for the question, and the run ends aborted.
    EXPECT_EQ(Questions(), std::vector<std::string>{"Continue Pre-Generation?"});
    EXPECT_TRUE(Aborted());
    const auto status = Status();
    EXPECT_EQ(status.back(), "Setting Parameter_Type to Original_Type (WEIRD)");
}

// A type no component wraps is not looked for again in an unchanged
// sub-project, but any change to its database is seen: made by the editors'
// own connection or by another program.
TEST_F(MethodParamsTest, AWrapperAddedAfterAFruitlessSearchIsFound) {
    AddMethod("Odd", {{"Method_Mode", Value("Generated")}}, {{"w", "int", "", "w", "WEIRD", 0}});
    data::Database& editors = ProjectForm->SubProjectDatabase;
    // A second Database on the same alias stands for another program, and the assertion checks
    // that both reach the same file.
    data::Database other("Other", editors.AliasName());
    other.Open();
    ASSERT_EQ(other.Path(), editors.Path());
    const std::pair<const char*, data::Database*> writers[] = {{"editors' connection", &editors},
                                                               {"another program", &other}};
    for (const auto& [name, writer] : writers) {
        // Each round first removes TWeird, whichever writer inserted it in the round before, so
        // the search starts fruitless.
        editors.ExecSQL("delete from Objects where Object_Name = 'TWeird'");
        // Two runs without TWeird give the fruitless answer a chance to be remembered before the
        // database changes.
        PreGenerate("w");
        PreGenerate("w");
        EXPECT_EQ(ParamField("MethodParam_Mode"), "NOT TRANSLATED") << name;
        // Structure_Name WEIRD matches the linked type, so after this insert the same row
        // translates as a copy of TWeird's structure.
        writer->ExecSQL(
            "insert into Objects (Object_Name, Object_Type, Structure_Name, Interface_Type, Do_Not_Generate) "
            "values ('TWeird', 'Wrapper', 'WEIRD', '', 0)");
        PreGenerate("w");
        EXPECT_EQ(ParamField("MethodParam_Mode"), "Copy of Structure") << name;
        EXPECT_EQ(ParamField("MethodParam_Type"), "TWeird*") << name;
    }
}

// The sub-projects searched are those the project lists at the time: a
// rename, posted through a dataset or made by a statement, is followed.
TEST_F(MethodParamsTest, TheSearchFollowsTheProjectsListOfSubProjects) {
    AddObject("TItemDesc", "Wrapper", "ITEMDESC", "");
    AddMethod("Describe", {{"Method_Mode", Value("Generated")}}, {{"Desc", "", "", "Desc", "LPITEMDESC", 0}});
    PreGenerate("Desc");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "Pointer to Structure");

    // The first sub-project is the one being edited.
    data::Table subProjects(&ProjectForm->ProjectDatabase, "SubProjects");
    subProjects.Open();
    // The original name is kept so it can be restored by a statement later.
    const std::string name = Field(subProjects, "SubProject_Name");
    // Renaming the first sub-project through the dataset removes the edited sub-project from the
    // project's list, so TItemDesc is no longer found.
    subProjects.Edit();
    subProjects.FieldByName("SubProject_Name").SetAsString("Elsewhere");
    subProjects.Post();
    subProjects.Close();
    PreGenerate("Desc");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "NOT TRANSLATED");

    // Renaming it back by a statement instead of a dataset must be followed as well.
    ProjectForm->ProjectDatabase.ExecSQL("update SubProjects set SubProject_Name=:p0 where SubProject_Name='Elsewhere'",
                                         {Value(name)});
    PreGenerate("Desc");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "Pointer to Structure");
}

// The search reads the sub-project being edited through the editors' own
// connection, so it sees a run's uncommitted work, and an answer it
// remembers follows every change of the fields it read.
TEST_F(MethodParamsTest, RememberedWrappersFollowTheEditorsUncommittedChanges) {
    AddMethod("Describe", {{"Method_Mode", Value("Generated")}}, {{"Desc", "", "", "Desc", "LPITEMDESC", 0}});
    // The work unit stays open for the whole test, so the Objects rows appended and edited below
    // are uncommitted when pre-generation reads them.
    data::WorkUnit unit(ProjectForm->SubProjectDatabase);
    data::Table objects(&ProjectForm->SubProjectDatabase, "Objects");
    objects.Open();
    // The wrapper row is appended with only its name, type, structure name and Do_Not_Generate
    // set.
    objects.Append();
    objects.FieldByName("Object_Name").SetAsString("TItemDesc");
    objects.FieldByName("Object_Type").SetAsString("Wrapper");
    objects.FieldByName("Structure_Name").SetAsString("ITEMDESC");
    objects.FieldByName("Do_Not_Generate").SetAsBoolean(false);
    objects.Post();
    // Each change edits one field of the wrapper row, posts it and pre-generates again, so the
    // next check sees the result.
    const auto change = [&](const char* field, const char* value) {
        objects.Edit();
        objects.FieldByName(field).SetAsString(value);
        objects.Post();
        PreGenerate("Desc");
    };
    PreGenerate("Desc");
    EXPECT_EQ(ParamField("MethodParam_Type"), "TItemDesc*");
    // Renaming the component must change the translated type, so a remembered answer cannot keep
    // the old name.
    change("Object_Name", "TDescription");
    EXPECT_EQ(ParamField("MethodParam_Type"), "TDescription*");
    // A different structure name no longer matches LPITEMDESC, and setting it back must find the
    // wrapper again.
    change("Structure_Name", "OTHERDESC");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "NOT TRANSLATED");
    change("Structure_Name", "ITEMDESC");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "Pointer to Structure");
    // A component whose type is Custom is not taken as a wrapper.
    change("Object_Type", "Custom");
    EXPECT_EQ(ParamField("MethodParam_Mode"), "NOT TRANSLATED");
}

TEST_F(MethodParamsTest, VerifyReportsEveryFindingInOneMessage) {
    struct Case {
        std::string defn;
        std::vector<TestParam> rows;
        std::string report;  // "" for a valid method
    };
    // The first case is valid although b's linked name is empty, and the second accepts one row
    // for a definition with no parameters. One row short names 'b', a row named Thea is reported
    // as containing THE, two rows at index 0 report the duplicate, and index -1 is out of bounds.
    // Every report ends with both counts.
    const std::vector<Case> cases = {
        {"int f(int a, int b);", {{"A", "int", "", "a", "int", 0}, {"b", "int", "", "", "int", 1}}, ""},
        {"int f();", {{"A", "int", "", "a", "int", 0}}, ""},
        {"int f(int a, int b);", {{"A", "int", "", "a", "int", 0}},
         "ERROR: There are not enough parameters in the DB.\n'b' did not have a matching DB entry\n"
         "ERROR: Not all parameters have been linked correctly.\n\nNum Original Params == 2\nNum DB Entries == 1\n"},
        {"int f(int a);", {{"Thea", "int", "", "x", "int", 0}},
         "'a' contains THE\n\nNum Original Params == 1\nNum DB Entries == 1\n"},
        {"int f(int a, int b);", {{"a", "int", "", "a", "int", 0}, {"b", "int", "", "b", "int", 0}},
         "ERROR: The parameter index for 'b' is the same as a previous index.\n"
         "ERROR: Not all parameters have been linked correctly.\n\nNum Original Params == 2\nNum DB Entries == 2\n"},
        {"int f(int a);", {{"a", "int", "", "a", "int", -1}},
         "ERROR: Parameter index for 'a' is out of bounds.\n"
         "ERROR: Not all parameters have been linked correctly.\n\nNum Original Params == 1\nNum DB Entries == 1\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case adds a fresh method (V0, V1 and so on), so Verify works on that case's rows
        // alone.
        AddMethod("V" + std::to_string(n++), {{"Original_Function_Defn", Value(c.defn)}}, c.rows);
        // Messages accumulate across cases, so only the growth caused by this case's Verify is
        // compared.
        const std::size_t before = Messages().size();
        MethodsForm->VerifyButtonClick();
        EXPECT_EQ(MethodsForm->ParamsValid, c.report.empty()) << c.defn;
        const auto messages = Messages();
        EXPECT_EQ(messages.size(), before + (c.report.empty() ? 0 : 1)) << c.defn;
        // back() is read only when a new message exists, so a missing report fails the count check
        // alone.
        if (!c.report.empty() && messages.size() > before) {
            EXPECT_EQ(messages.back(), c.report);
        }
    }
}

// Auto-Insert and Verify read declarations copied from this machine's headers
// as C: the rows inserted from each declaration then verify without a message.
TEST_F(MethodParamsTest, AutoInsertAndVerifyReadHeaderDeclarationsAsC) {
    const struct {
        const char* defn;
        std::vector<std::string> rows;  // "name|type|linked name|linked type|index"
    } cases[] = {
        {"int sqlite3_close(sqlite3 *db);", {"db|sqlite3*|db|sqlite3*|0"}},
        {"int ZEXPORT inflateBackInit(z_streamp strm, int windowBits,\n    unsigned char FAR *window);",
         {"strm|z_streamp|strm|z_streamp|0", "Bits|int|windowBits|int|1",
          "window|unsigned char*|window|unsigned char*|2"}},
        {"extern struct tm *localtime_r (const time_t *__restrict __timer,\n\t\t\t       struct tm *__restrict __tp);",
         {"__timer|const time_t*|__timer|const time_t*|0", "__tp|struct tm*|__tp|struct tm*|1"}},
        {"extern int poll (struct pollfd *__fds, nfds_t __nfds, int __timeout);",
         {"__fds|struct pollfd*|__fds|struct pollfd*|0", "__nfds|nfds_t|__nfds|nfds_t|1",
          "__timeout|int|__timeout|int|2"}},
        {"uLong ZEXPORT zlibCompileFlags(void);", {}},
        // An array parameter is a pointer to its element.
        {"int zread_block(char buf[256], int n);", {"buf|char*|buf|char*|0", "n|int|n|int|1"}},
        {"int run_args(int argc, const char *argv[]);",
         {"argc|int|argc|int|0", "argv|const char**|argv|const char**|1"}},
        // zlib 1.2 wraps every list in its OF((...)) macro.
        {"ZEXTERN uLong ZEXPORT crc32 OF((uLong crc, const Bytef *buf, uInt len));",
         {"crc|uLong|crc|uLong|0", "buf|const Bytef*|buf|const Bytef*|1", "len|uInt|len|uInt|2"}},
        // Default values and comments are no part of a type.
        {"int deflateInit2(z_streamp strm, int Level = -1, double ratio = 1.5);",
         {"strm|z_streamp|strm|z_streamp|0", "Level|int|Level|int|1", "ratio|double|ratio|double|2"}},
        {"int ZEXPORT deflate(z_streamp strm, int flush /* 0 */);",
         {"strm|z_streamp|strm|z_streamp|0", "flush|int|flush|int|1"}},
        {"int copy_bytes(char *to, // where, (say) the buffer\n    const char *from /* , the source */);",
         {"to|char*|to|char*|0", "from|const char*|from|const char*|1"}},
        // A comment mark, a bracket or a comma inside a literal is none.
        {"int furl(const char *url = \"http://zlib.net/\", int level);",
         {"url|const char*|url|const char*|0", "level|int|level|int|1"}},
        {"int fopen_at(const char *open = \"/*\", int level, int flags);",
         {"open|const char*|open|const char*|0", "level|int|level|int|1", "flags|int|flags|int|2"}},
        {"int quoted(char q = '\"', // the quote\n    char sep = ',', const char *close = \")\");",
         {"q|char|q|char|0", "sep|char|sep|char|1", "close|const char*|close|const char*|2"}},
        // Attributes are no part of the declaration, wherever they stand.
        {"int __attribute__((deprecated)) f(int level);", {"level|int|level|int|0"}},
        {"__attribute__((visibility(\"default\"))) int f(int level, char *buf);",
         {"level|int|level|int|0", "buf|char*|buf|char*|1"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each declaration gets its own generated method with no rows yet.
        AddMethod("C" + std::to_string(n++),
                  {{"Method_Mode", Value("Generated")}, {"Original_Function_Defn", Value(c.defn)}});
        // Clearing the log leaves only this case's output in Questions() and Messages().
        front.ClearLog();
        // One Yes is queued for each expected row, and the next check shows that Auto-Insert asks
        // once per parameter.
        for (std::size_t i = 0; i < c.rows.size(); ++i) AnswerYes();
        MethodsForm->AddParamsButtonClick();
        EXPECT_EQ(Questions().size(), c.rows.size()) << c.defn;
        // The columns are joined with bars so each row can be compared with the case's string, in
        // MethodParam_Index order.
        EXPECT_EQ(Column("select MethodParam_Name||'|'||MethodParam_Type||'|'||LinkedParam_Name||'|'||"
                         "LinkedParam_Type||'|'||LinkedParam_Index from MethodParameters where Method_Index=(select "
                         "max(Method_Index) from Methods) order by MethodParam_Index"),
                  c.rows)
            << c.defn;
        // Auto-Insert also sets the method's Num_Parameters to the number of rows it inserted.
        EXPECT_EQ(MethodField("Num_Parameters"), std::to_string(c.rows.size())) << c.defn;
        // The inserted rows must then verify with no message, which ties Auto-Insert's reading of
        // the declaration to Verify's.
        MethodsForm->VerifyButtonClick();
        EXPECT_TRUE(MethodsForm->ParamsValid) << c.defn;
        EXPECT_TRUE(Messages().empty()) << c.defn;
    }
}

TEST_F(MethodParamsTest, LinksPageMarksTheLinkedRowAndDoubleClickLinks) {
    // The definition spans CRLF lines and puts FAR before the pointer, and row X starts unlinked.
    AddMethod("Link", {{"Original_Function_Defn", Value("HRESULT Foo(DWORD dwFlags,\r\n  LPVOID FAR *lplpX);")}},
              {{"X", "void**", "", "", "", 0}});
    ShowOn(*MethodParamsForm, "X");
    MethodParamsForm->PageControl1.SetActivePage(&MethodParamsForm->LinksSheet);
    MethodParamsForm->Repaint();
    // The page lists a head row ending at the open parenthesis, one row per parameter as written,
    // and a closing row.
    EXPECT_EQ(MethodParamsForm->ParamLinksListBox.Items.Items(),
              (std::vector<std::string>{"HRESULT Foo(", "DWORD dwFlags", "LPVOID FAR *lplpX", ");"}));
    // A row with an empty linked name shows as not linked.
    EXPECT_EQ(MethodParamsForm->LinkedLabel.Caption(), "NOT LINKED!");

    // Double-clicking list row 2 links the second parameter. The head row is row 0, so the
    // parameter index is the row minus one, and the link drops FAR and moves the star into the
    // type.
    MethodParamsForm->ParamLinksListBox.SetItemIndex(2);
    MethodParamsForm->ParamLinksListBoxDblClick();
    EXPECT_EQ(ParamField("LinkedParam_Name"), "lplpX");
    EXPECT_EQ(ParamField("LinkedParam_Type"), "LPVOID*");
    EXPECT_EQ(ParamField("LinkedParam_Index"), "1");
    EXPECT_EQ(MethodParamsForm->LinkedLabel.Caption(), "LINKED.");
    // The linked row stays selected after the double-click.
    EXPECT_EQ(MethodParamsForm->ParamLinksListBox.ItemIndex(), 2);
}

// The links page reads an array parameter as Auto-Insert stores it.
TEST_F(MethodParamsTest, LinksPageReadsAnArrayParameterAsAPointer) {
    AddMethod("Block", {{"Original_Function_Defn", Value("int zread_block(char buf[256], int n);")}},
              {{"buf", "char*", "", "buf", "char*", 0}});
    ShowOn(*MethodParamsForm, "buf");
    MethodParamsForm->PageControl1.SetActivePage(&MethodParamsForm->LinksSheet);
    MethodParamsForm->Repaint();
    // The page finds buf linked although the definition writes char buf[256], and it selects buf's
    // row.
    EXPECT_EQ(MethodParamsForm->LinkedLabel.Caption(), "LINKED.");
    EXPECT_EQ(MethodParamsForm->ParamLinksListBox.ItemIndex(), 1);

    MethodParamsForm->ParamLinksListBox.SetItemIndex(1);
    MethodParamsForm->ParamLinksListBoxDblClick();
    // Linking again from the page stores the same char* type that Auto-Insert stored.
    EXPECT_EQ(ParamField("LinkedParam_Type"), "char*");
    EXPECT_EQ(MethodParamsForm->LinkedLabel.Caption(), "LINKED.");
}

// The links page reads the rows as Auto-Insert does: the list inside zlib's
// OF((...)), without comments or default values.
TEST_F(MethodParamsTest, LinksPageReadsRowsWithoutMacroParenthesesCommentsOrDefaults) {
    AddMethod("Crc", {{"Original_Function_Defn",
                       Value("ZEXTERN uLong ZEXPORT crc32 OF((uLong crc, // the running value\r\n"
                             "    const Bytef *buf /* , or Z_NULL */, uInt len = 0));")}},
              {{"len", "uInt", "", "len", "uInt", 2}});
    ShowOn(*MethodParamsForm, "len");
    MethodParamsForm->PageControl1.SetActivePage(&MethodParamsForm->LinksSheet);
    MethodParamsForm->Repaint();
    // The head row names crc32 without OF, and both comments are gone. The default stays in its
    // row's text.
    EXPECT_EQ(MethodParamsForm->ParamLinksListBox.Items.Items(),
              (std::vector<std::string>{"ZEXTERN uLong ZEXPORT crc32(", "uLong crc", "const Bytef *buf",
                                        "uInt len = 0", ");"}));
    // len's link index 2 selects row 3.
    EXPECT_EQ(MethodParamsForm->ParamLinksListBox.ItemIndex(), 3);
    EXPECT_EQ(MethodParamsForm->LinkedLabel.Caption(), "LINKED.");

    MethodParamsForm->ParamLinksListBox.SetItemIndex(2);
    MethodParamsForm->ParamLinksListBoxDblClick();
    EXPECT_EQ(ParamField("LinkedParam_Name") + "|" + ParamField("LinkedParam_Type"), "buf|const Bytef*");
    EXPECT_EQ(ParamField("LinkedParam_Index"), "1");

    // The head row names the function, not the macro.
    MethodParamsForm->ParamLinksListBox.SetItemIndex(0);
    // Linking the head row stores the function's name, with everything before the name as the
    // type.
    MethodParamsForm->ParamLinksListBoxDblClick();
    EXPECT_EQ(ParamField("LinkedParam_Name") + "|" + ParamField("LinkedParam_Type"), "crc32|ZEXTERN uLong ZEXPORT");
}

// A literal's comment marks, commas and brackets stay in its row; an
// attribute is no part of the head row.
TEST_F(MethodParamsTest, LinksPageKeepsEachLiteralInItsRow) {
    AddMethod("Furl", {{"Original_Function_Defn",
                        Value("int __attribute__((deprecated)) furl(const char *url = \"http://zlib.net/\",\r\n"
                              "    char q = '\"', // the quote, (say)\r\n"
                              "    const char *open = \"/*(,\", int level);")}},
              {{"level", "int", "", "level", "int", 3}});
    ShowOn(*MethodParamsForm, "level");
    MethodParamsForm->PageControl1.SetActivePage(&MethodParamsForm->LinksSheet);
    MethodParamsForm->Repaint();
    // Each literal keeps its quotes, comment marks, commas and brackets inside one row. The
    // attribute is dropped from the head row, and the line comment after q is in no row.
    EXPECT_EQ(MethodParamsForm->ParamLinksListBox.Items.Items(),
              (std::vector<std::string>{"int furl(", "const char *url = \"http://zlib.net/\"", "char q = '\"'",
                                        "const char *open = \"/*(,\"", "int level", ");"}));
    // level has link index 3, so row 4 is selected.
    EXPECT_EQ(MethodParamsForm->ParamLinksListBox.ItemIndex(), 4);
    EXPECT_EQ(MethodParamsForm->LinkedLabel.Caption(), "LINKED.");

    MethodParamsForm->ParamLinksListBox.SetItemIndex(3);
    MethodParamsForm->ParamLinksListBoxDblClick();
    // Row 3 holds the third parameter, so the stored index is 2.
    EXPECT_EQ(ParamField("LinkedParam_Name") + "|" + ParamField("LinkedParam_Type") + "|" +
                  ParamField("LinkedParam_Index"),
              "open|const char*|2");
}

TEST_F(MethodParamsTest, FlagsPageListsTheParameterFlagsByNameAndOnlyThose) {
    AddMethod("Flagged", {}, {{"Mode", "int", "", "", "", 0}, {"Plain", "int", "", "", "", 1}});
    const std::string method = Column("select max(Method_Index) from Methods").front();
    // Looks up a row's MethodParam_Index by name within this method.
    auto param = [&](const std::string& name) {
        return Column("select MethodParam_Index from MethodParameters where Method_Index=" + method +
                      " and MethodParam_Name='" + name + "'")
            .front();
    };
    // Inserts a flag on Mode under the given method key. The key is pasted into the SQL, so an
    // expression such as "method + 100" is evaluated by the database.
    auto addFlag = [&](const std::string& methodKey, const std::string& flag) {
        const std::string values = ObjectKey() + ", " + methodKey + ", " + param("Mode") + ", '" + flag + "'";
        Exec("insert into MethodParameterFlags (Object_Index, Method_Index, MethodParam_Index, MethodParamFlag_Name) "
             "values (" + values + ")");
    };
    // The flags are inserted out of name order, and the page must list them sorted by name.
    addFlag(method, "Z_LAST");
    addFlag(method, "A_FIRST");
    // A flag of the same parameter number under another method is not listed.
    addFlag(method + " + 100", "ELSEWHERE");

    ShowOn(*MethodParamsForm, "Mode");
    MethodParamsForm->PageControl1.SetActivePage(&MethodParamsForm->FlagsSheet);
    MethodParamsForm->Repaint();
    EXPECT_EQ(MethodParamsForm->ParamFlagsListBox.Items.Items(), (std::vector<std::string>{"A_FIRST", "Z_LAST"}));
    EXPECT_EQ(MethodParamsForm->ParamsExtraLabel.Caption(), "2 FLAGS");

    // Selecting Plain, which has no flags, must empty the list and show NO FLAGS.
    MethodParamsForm->SelectListBox.UserClickItem(MethodParamsForm->SelectListBox.Items.IndexOf("Plain"));
    MethodParamsForm->Repaint();
    EXPECT_TRUE(MethodParamsForm->ParamFlagsListBox.Items.Empty());
    EXPECT_EQ(MethodParamsForm->ParamsExtraLabel.Caption(), "NO FLAGS");
}

// "Edit Flags" shows the flag editor beside the modal parameter editor. Its
// Exit, clicked or by Alt+X, closes it, posting the typed name; the parameter
// editor goes on taking input.
TEST_F(MethodParamsTest, ExitClosesTheFlagEditorShownBesideTheParameterEditor) {
    AddMethod("Flagged", {}, {{"Mode", "int", "", "", "", 0}});
    TMethodParamFlagsForm& flags = *MethodParamFlagsForm;
    struct Case {
        std::string flagName;
        std::function<bool()> exit;
    };
    const Case cases[] = {
        {"BY_CLICK", [&] { return flags.CloseButton.UserClick(); }},
        {"BY_ALT_X", [&] { return flags.UserAccelerator('x'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flagName);
        // The handler runs while the parameter editor is shown modally by the click at the end of
        // the loop, and it drives the flag editor from inside that modal run.
        front.WhenShown("MethodParamsForm", [&](ui::Form&) {
            TMethodParamsForm& params = *MethodParamsForm;
            ASSERT_TRUE(params.PageControl1.UserChoosePage(params.FlagsSheet));
            ASSERT_TRUE(params.ParamFlagsButton.UserClick());
            // The flag editor must show and take input even though the parameter editor is modal.
            ASSERT_TRUE(flags.Showing() && flags.TakesInput());
            ASSERT_TRUE(flags.CreateButton.UserClick());
            ASSERT_TRUE(flags.NameEdit.UserType(c.flagName));
            EXPECT_TRUE(c.exit());
            EXPECT_FALSE(flags.Showing());
            EXPECT_TRUE(params.Showing() && params.TakesInput());
            // Closing the flag editor must not set a modal result on the parameter editor.
            EXPECT_EQ(params.GetModalResult(), ui::ModalResult::None) << "the parameter editor stays open";
            // Closing the parameter editor ends the modal run started by Act.
            EXPECT_TRUE(params.CloseButton.UserClick());
        });
        // Act makes the click that shows the parameter editor modally, and the handler above does
        // the rest.
        Act([] { MethodsForm->MethodParamsButtonClick(); });
        EXPECT_FALSE(MethodParamsForm->Showing());
        // No queued answer is left unused.
        EXPECT_EQ(front.PendingAnswers(), 0);
        // The typed name was posted exactly once as a flag row.
        EXPECT_EQ(Count("MethodParameterFlags", "MethodParamFlag_Name='" + c.flagName + "'"), 1);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// "Edit Flags" shows Flush's flags beside the parameter editor. Once another
// parameter becomes current, the flag editor's commands (a delete, a create
// with a typed name, the count fix-up), each answered Yes, must not reach it:
// no flag is deleted, renamed or added, and every counter equals its rows.
// Deleting Flush itself while a flag name is being typed loses nothing else.
TEST_F(MethodParamsTest, TheFlagEditorBesideWorksOnlyOnTheParameterWhoseFlagsItShows) {
    // The fixture's Deflate method is used, and its six flags are kept for comparison after every
    // attempt.
    ShowOn(*MethodsForm, "Deflate");
    const std::string method = Field(MethodsForm->MethodsTable, "Method_Index");
    const auto flagsOfDeflate = [&] {
        return Column("select MethodParam_Index || ' ' || MethodParamFlag_Name from MethodParameterFlags "
                      "where Method_Index=" + method + " order by MethodParamFlag_Index");
    };
    const std::vector<std::string> flagsBefore = flagsOfDeflate();
    ASSERT_EQ(flagsBefore.size(), 6u);
    // Any modal form without its own handler still gets an answer: a YesNoForm gets Yes, so every
    // confirmation goes through, and any other form is cancelled.
    front.FallbackModal = [](ui::Form& form) {
        form.SetModalResult(form.Name() == "YesNoForm" ? ui::ModalResult::Yes : ui::ModalResult::Cancel);
    };
    TMethodParamFlagsForm& flags = *MethodParamFlagsForm;
    TMethodParamsForm& params = *MethodParamsForm;
    // Selects Flush, opens the flags page and shows the flag editor on Flush's flags.
    const auto showFlushFlags = [&] {
        ASSERT_TRUE(params.SelectListBox.UserClickItem(params.SelectListBox.Items.IndexOf("Flush")));
        ASSERT_TRUE(params.PageControl1.UserChoosePage(params.FlagsSheet));
        ASSERT_TRUE(params.ParamFlagsButton.UserClick());
        ASSERT_TRUE(flags.Showing() && flags.TakesInput());
    };
    // There are three ways to make another parameter current: a click in the list, Prev, and
    // Create.
    const struct {
        const char* how;
        std::function<bool()> moveOn;
    } ways[] = {
        {"a click on strm",
         [&] { return params.SelectListBox.UserClickItem(params.SelectListBox.Items.IndexOf("strm")); }},
        {"Prev", [&] { return params.PrevButton.UserClick(); }},
        {"Create", [&] { return params.CreateButton.UserClick(); }},
    };
    front.WhenShown("MethodParamsForm", [&](ui::Form&) {
        for (const auto& way : ways) {
            SCOPED_TRACE(way.how);
            showFlushFlags();
            // The assertion after the move ensures Flush is no longer current before the flag
            // editor's commands are tried.
            ASSERT_TRUE(way.moveOn());
            ASSERT_NE(Field(params.MethodParamsTable, "MethodParam_Name"), "Flush");
            flags.DeleteButton.UserClick();
            // UserClick reports whether the click was made, so a name is typed only after a create
            // that happened.
            if (flags.CreateButton.UserClick()) flags.NameEdit.UserType("TYPED_FLAG");
            // The Pre-Generate button is the count fix-up the test's description names.
            flags.PreGenerateButton.UserClick();
            EXPECT_FALSE(flags.Showing()) << "the flag editor closes when another parameter becomes current";
        }
        EXPECT_EQ(flagsOfDeflate(), flagsBefore);
        // CountersOff lists the counters that differ from their row counts, so an empty set means
        // every counter still matches.
        EXPECT_EQ(CountersOff(ProjectForm->SubProjectDatabase.Handle()), std::set<std::string>{});

        // Flush's flags are shown again and a name is typed but not posted. Flush itself is then
        // deleted from the parameter editor, with its Yes given by the fallback.
        showFlushFlags();
        ASSERT_TRUE(flags.NameEdit.UserType("PENDING_FLAG"));
        ASSERT_TRUE(params.DeleteButton.UserClick());
        EXPECT_FALSE(flags.Showing());
        params.CloseButton.UserClick();
    });
    Act([] { MethodsForm->MethodParamsButtonClick(); });
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // The empty list shows that all six flags were Flush's.
    EXPECT_EQ(flagsOfDeflate(), std::vector<std::string>{}) << "Flush's flags went with it";
    EXPECT_EQ(CountersOff(ProjectForm->SubProjectDatabase.Handle()), std::set<std::string>{});
}

TEST_F(MethodParamsTest, IncludesMemosZoomWithTheParameterInTheCaption) {
    AddMethod("Zoomed", {}, {{"Level", "int", "", "", "", 0}});
    ShowOn(*MethodParamsForm, "Level");
    // Each zoom opens a modal memo that is closed with Cancel, so only the captions are checked.
    front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);
    MethodParamsForm->HIncludesMemoDblClick();
    front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);
    MethodParamsForm->CPPIncludesMemoDblClick();
    EXPECT_EQ(front.ModalCaptions("BigMemoForm"),
              (std::vector<std::string>{"TZStream::Zoomed( Level ) - .H #includes",
                                        "TZStream::Zoomed( Level ) - .CPP #includes"}));
}

}  // namespace
}  // namespace vt::test
