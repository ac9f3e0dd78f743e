// The method editor's own pages and tools: the parameter page's detail
// lines, the see-also builder's links both ways and its repairs, and the
// import of a method body from the generated source.
#include <filesystem>
#include <fstream>

#include "method_editor/method_fixture.h"
#include "platform/fs/paths.h"

namespace vt::test {
namespace {

using data::Value;

// Page's rows are inserted as Wnd, Size, Extra but carry link indexes 1, 0 and 2, so the listed
// order Size, Wnd, Extra shows that the page sorts by link index, not by insertion.
TEST_F(MethodEditorTest, ParameterPageListsRowsInLinkOrderWithDetailLines) {
    AddMethod("Page", {},
              {{"Wnd", "HWND", "[HWND]", "hWnd", "HWND", 1}, {"Size", "dword", "Custom", "dwSize", "DWORD", 0},
               {"Extra", "int", "NOT TRANSLATED", "e", "int", 2}});
    // Wnd gets three flags, so its detail line carries the "[3 flags]" suffix after its mode.
    Exec("update MethodParameters set Num_Flags=3 where MethodParam_Name='Wnd'");
    // Num_Parameters is set to 2 while three rows exist. The expectations show that the header
    // label reads this field while the extra label counts the rows.
    Exec("update Methods set Num_Parameters=2 where Method_Name='Page'");
    MethodsForm->MethodsTable.Refresh();
    MethodsForm->PageControl1.SetActivePage(&MethodsForm->ParamsSheet);
    MethodsForm->Repaint();
    EXPECT_EQ(MethodsForm->ParametersLabel.Caption(), "2 Parameters");
    EXPECT_EQ(MethodsForm->ParamsExtraLabel.Caption(), "3 PARAMS");
    // Each detail line sits at its name's index. Size's line joins mode and type, Wnd's "[HWND]"
    // is followed by two spaces and its flag count, and Extra's untranslated mode stands alone.
    EXPECT_EQ(MethodsForm->ParamsListBox.Items.Items(), (std::vector<std::string>{"Size", "Wnd", "Extra"}));
    EXPECT_EQ(MethodsForm->ParamsExtraListBox.Items.Items(),
              (std::vector<std::string>{"Custom, dword", "[HWND]  [3 flags]", "NOT TRANSLATED"}));
    EXPECT_EQ(MethodsForm->CustomMethodButton.GetFont().color, ui::colors::Black);

    // Clicking Wnd's detail line at index 1 must move the name list to the same index, keeping the
    // two lists in step.
    MethodsForm->ParamsExtraListBox.SetItemIndex(1);
    MethodsForm->ParamsExtraListBoxClick();
    EXPECT_EQ(MethodsForm->ParamsListBox.ItemIndex(), 1);
}

TEST_F(MethodEditorTest, SeeAlsoBuilderLinksBothWaysAndVerifies) {
    // Linked_Events ends in two blank lines, yet the expected See_Also holds no empty entry, so
    // blank event lines are skipped.
    AddMethod("Linked", {{"Linked_Events", Value("OnStreamError\n\n")}, {"Callback_Link_Name", Value("OnAlloc")}},
              {{"Dict", "TZDictionary*", "", "d", "x", 0}});
    // The class declared in the parameter's .H includes is what puts TZDictionary in the list,
    // second after the owner object and before the linked event and callback.
    Exec("update MethodParameters set H_Includes='class TZDictionary;\n' where MethodParam_Name='Dict'");
    MethodsForm->PreGenSeeAlsoButtonClick();
    EXPECT_EQ(MethodField("See_Also"),
              "TZStream\nTZDictionary\nTZStream::OnStreamError()\nTZStream::OnAlloc()");
    EXPECT_TRUE(MethodsForm->SeeAlsoValid);
    EXPECT_TRUE(Messages().empty());
    const std::string back = "TZStream::Linked()";
    // Each linked item (the parameter's class, the event and the callback) must now name this
    // method in its own See_Also.
    for (const std::string& sql : {std::string("select See_Also from Objects where Object_Name='TZDictionary'"),
                                   std::string("select See_Also from Events where Event_Name='OnStreamError' "
                                               "and Object_Index=") + ObjectKey(),
                                   std::string("select See_Also from Callbacks where Callback_Name='OnAlloc' "
                                               "and Object_Index=") + ObjectKey()}) {
        EXPECT_NE(Column(sql).front().find(back), std::string::npos) << sql;
    }
    // A second run changes nothing.
    const std::string before = MethodField("See_Also");
    MethodsForm->PreGenSeeAlsoButtonClick();
    EXPECT_EQ(MethodField("See_Also"), before);
}

TEST_F(MethodEditorTest, SeeAlsoVerificationRepairsFormsAndReportsMissingMembers) {
    // Level is written with parentheses and Deflate without. The repairs below rewrite each entry
    // to the form its member takes and end the list with a newline.
    AddMethod("Fix", {{"See_Also", Value("TZStream\nTZStream::Level()\nTZStream::Deflate")}});
    MethodsForm->PreGenSeeAlsoButtonClick();
    EXPECT_EQ(MethodField("See_Also"), "TZStream\nTZStream::Level\nTZStream::Deflate()\n");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "NOTE: See-Also's WERE corrupted, now FIXED.\nTZStream::Fix() See-Also's:\n\n#0: TZStream\n"
              "#1: TZStream::Level()\nfixed\n#2: TZStream::Deflate\nfixed\n");
    EXPECT_TRUE(MethodsForm->SeeAlsoValid);

    Exec("update Methods set See_Also='TZStream\nTZStream::Level()\nTZStream::Nothing' where Method_Name='Fix'");
    MethodsForm->MethodsTable.Refresh();
    MethodsForm->PreGenSeeAlsoButtonClick();
    EXPECT_FALSE(MethodsForm->SeeAlsoValid);
    EXPECT_EQ(Messages().back(),
              "NOTE: See-Also's corrupted\nTZStream::Fix() See-Also's:\n\n#0: TZStream\n#1: TZStream::Level()\n"
              "fixed\n#2: TZStream::Nothing\nERROR: no property, method, event or callback exists\n"
              "The_Object='TZStream'\nThe_Rest='Nothing'\n\n");
    // With one entry unresolved, the stored list stays as written, Level() included, even though
    // the report marks that entry fixed.
    EXPECT_EQ(MethodField("See_Also"), "TZStream\nTZStream::Level()\nTZStream::Nothing");
}

TEST_F(MethodEditorTest, ImportTakesTheMethodFromTheGeneratedSource) {
    AddMethod("Foo", {{"Method_Mode", Value("Generated")}, {"CPP_Code", Value("old")}});
    // The path is built in the project's backslash form and then converted, and its folders are
    // created so that the source file can be written.
    const std::string path = fs::ToLinuxPath(Field(ProjectForm->ProjectsTable, "Source_Directory") + "\\" +
                                             Field(ProjectForm->SubProjectsTable, "SubProject_Name") +
                                             "\\Source\\TZStream.CPP");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // FooEx, whose name begins with Foo, comes before the marked Foo, and every line ends in CRLF.
    // The import must skip FooEx, drop the marker comment, turn CRLF into LF and stop at the brace
    // in column 0, leaving "more" out.
    std::ofstream(path, std::ios::binary) << "bool __fastcall TZStream::FooEx(int a)\r\n{\r\n}\r\n"
                                             "// Method: Foo()\r\nbool __fastcall TZStream::Foo(dword pX)\r\n{\r\n"
                                             "if (pX)\r\n  {\r\n  }\r\n}\r\nmore\r\n";
    // The queued No declines the import's confirmation, so the stored code stays "old".
    AnswerNo();
    MethodsForm->ImportButtonClick();
    EXPECT_EQ(MethodField("CPP_Code"), "old");

    AnswerYes();
    MethodsForm->ImportButtonClick();
    EXPECT_EQ(MethodField("CPP_Code"), "bool __fastcall TZStream::Foo(dword pX)\n{\nif (pX)\n  {\n  }\n}");
    EXPECT_EQ(MethodField("Method_Mode"), "Custom");
    EXPECT_EQ(Messages().back(), "Method Code Imported Successfully");

    // This body closes only with an indented brace, so no terminator at the start of a line is
    // found and nothing is imported.
    std::ofstream(path, std::ios::binary) << "bool __fastcall TZStream::Foo(dword pX)\n{\n  }\n";
    MethodsForm->ImportButtonClick();
    EXPECT_EQ(Messages().back(), "Did not import Method Code...\nCould not find a method terminator: '}'");
}

}  // namespace
}  // namespace vt::test
