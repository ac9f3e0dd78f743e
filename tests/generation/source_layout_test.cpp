// The component source's common sections on small cases: what a bare object
// gets, how the include block is gathered, the global code and callback
// sections, the flag-string lines, the head's wrapping and the re-save.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/comment_rules.h"
#include "generation/source_support.h"

namespace vt::generation {
namespace {

using Lines = std::vector<std::string>;

// Returns lines.size() when the line is absent, which Has relies on.
std::size_t IndexOf(const Lines& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

bool Has(const Lines& lines, const std::string& line) { return IndexOf(lines, line) < lines.size(); }

long Count(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

class SourceLayoutTest : public ::testing::Test {
protected:
    // The fixed fields are put in front of the caller's extra fields in the list handed to
    // InsertRecord.
    std::int64_t AddObject(const std::string& name, dbtool::FieldValues more = {}) {
        more.insert(more.begin(), {{"Object_Name", name}, {"Object_Ancestor", "TComponent"}, {"Object_Type", "Custom"},
                                   {"Do_Not_Generate", false}});
        return test::AddRecord(demo, "Objects", more);
    }
    std::int64_t AddProperty(std::int64_t object, const std::string& name, dbtool::FieldValues more = {}) {
        more.insert(more.begin(), {{"Object_Index", object}, {"Property_Name", name}, {"Do_Not_Generate", false}});
        return test::AddRecord(demo, "Properties", more);
    }
    // No_IDE_Access true marks a flag as hidden, and hidden flags produce no flag-string lines.
    void AddFlag(std::int64_t object, std::int64_t property, const std::string& name, bool hidden) {
        test::AddRecord(demo, "PropertyFlags", {{"Object_Index", object}, {"Property_Index", property},
                                                {"PropertyFlag_Name", name}, {"No_IDE_Access", hidden},
                                                {"Do_Not_Generate", false}});
    }

    test::DemoProject demo;
};

TEST_F(SourceLayoutTest, BareCustomObjectHasHeadRegistrationConstructorAndDestructorOnly) {
    // Both stored bodies stop after "{"; the expected output shows the writer adding the closing
    // "}".
    AddObject("TBare", {{"Constructor_Code", "__fastcall TBare::TBare(TComponent* Owner)\n    : TComponent(Owner)\n{\n"},
                        {"Destructor_Code", "__fastcall TBare::~TBare()\n{\n"}});
    const Lines lines = test::SourceLines(demo, "TBare");

    // 12 lines past the registration namespace line is where the registration block ends, so the
    // remaining lines are only the constructor and destructor sections.
    const std::size_t afterRegistration = IndexOf(lines, "namespace Tbare") + 12;
    ASSERT_LT(afterRegistration, lines.size());
    EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(afterRegistration), lines.end()),
              (Lines{"", ThinRule, "// Constructor: TBare::TBare()",
                     "// Description: The default constructor for the TBare object.", ThinRule,
                     "__fastcall TBare::TBare(TComponent* Owner)", "    : TComponent(Owner)", "{", "}", ThinRule,
                     "// Destructor:  TBare::~TBare()", "// Description: The destructor for the TBare object.",
                     ThinRule, "__fastcall TBare::~TBare()", "{", "}", ThinRule}));
    EXPECT_EQ(lines[0], ThinRule);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], ThickRule);
    // The description line keeps a trailing space after "Component".
    EXPECT_EQ(lines[5], "// Description:  This file contains the code for the TBare Component ");
    // Without includes the external-classes section is left out entirely.
    EXPECT_FALSE(Has(lines, "// external classes used by the TBare component."));
}

TEST_F(SourceLayoutTest, AnIncludeLineIsWrittenOnceUnderTheFirstSourceThatHasIt) {
    const std::string line = "#include <shared.h>";
    // The same include line comes from the object, both properties and a method parameter, with
    // blank lines around it in some memos. It must appear once, with the blanks dropped.
    const std::int64_t o = AddObject("TInc", {{"CPP_Include_Files", line + "\n\n"}});
    AddProperty(o, "A", {{"CPP_Includes", line}});
    AddProperty(o, "B", {{"CPP_Includes", "\n" + line + "\n"}});
    const std::int64_t m = test::AddRecord(demo, "Methods", {{"Object_Index", o}, {"Method_Name", "Run"},
                                                             {"Do_Not_Generate", false}});
    // A Must_Be_Value of "NULL" marks a fixed parameter, whose include is left out; an empty value
    // is not fixed.
    for (const auto& [includes, fixed] : {std::pair<std::string, std::string>{line, ""}, {"#include <fixed.h>", "NULL"}}) {
        test::AddRecord(demo, "MethodParameters", {{"Object_Index", o}, {"Method_Index", m},
                                                   {"MethodParam_Name", "X"}, {"CPP_Includes", includes},
                                                   {"Must_Be_Value", fixed}, {"Do_Not_Generate", false}});
    }
    const Lines lines = test::SourceLines(demo, "TInc");

    const std::size_t own = IndexOf(lines, "#include \"TInc.H\"");
    EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(own) + 1,
                    lines.begin() + static_cast<std::ptrdiff_t>(own) + 5),
              (Lines{ThinRule, "// external classes used by the TInc component.", line, ThinRule}));
    EXPECT_EQ(lines[own + 5], "#pragma link \"ZLibVCL_Defns\"");
    EXPECT_FALSE(Has(lines, "#include <fixed.h>"));  // parameters with a fixed value are not documented
}

TEST_F(SourceLayoutTest, GlobalVariablesWithoutFunctionsRunIntoTheConstructorHeading) {
    // No Extra_CPP_Code, so no functions heading follows the variables; a blank line and a rule
    // lead straight into the constructor banner.
    AddObject("TVars", {{"Extra_CPP_Variables", "int a;\nint b;"}});
    const Lines lines = test::SourceLines(demo, "TVars");

    const std::size_t heading = IndexOf(lines, "// Global Variables used internally by the TVars component.");
    ASSERT_LT(heading, lines.size());
    EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(heading) + 1,
                    lines.begin() + static_cast<std::ptrdiff_t>(heading) + 7),
              (Lines{ThinRule, "int a;", "int b;", "", ThinRule, "// Constructor: TVars::TVars()"}));
    EXPECT_FALSE(Has(lines, "// Global Functions used internally by the TVars component."));
}

TEST_F(SourceLayoutTest, CallbackOwnersComeInNameOrderSkippingThoseNotGenerated) {
    const std::int64_t o = AddObject("TCb");
    // OnB is added before OnA and OnC is not generated: the owners must come out as OnA then OnB.
    for (const auto& [name, skipped] : {std::pair{"OnB", false}, std::pair{"OnA", false}, std::pair{"OnC", true}}) {
        test::AddRecord(demo, "Callbacks", {{"Object_Index", o}, {"Callback_Name", name}, {"Do_Not_Generate", skipped}});
    }
    const Lines lines = test::SourceLines(demo, "TCb");

    const std::size_t heading = IndexOf(lines, "// Extra code for Callback Handling");
    ASSERT_LT(heading, lines.size());
    EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(heading) + 1,
                    lines.begin() + static_cast<std::ptrdiff_t>(heading) + 6),
              (Lines{ThinRule, "TCb* TCb_OnAOwner = NULL;", "TCb* TCb_OnBOwner = NULL;", "", ThinRule}));
}

TEST_F(SourceLayoutTest, FlagStringLinesFollowVisibleFlagsOwnOrShared) {
    const std::int64_t o = AddObject("TFlags");
    const dbtool::FieldValues dword = {{"Property_Type", "dword"}};
    const std::int64_t hidden = AddProperty(o, "Hidden", dword);
    for (const char* flag : {"H_1", "H_2"}) AddFlag(o, hidden, flag, true);
    // Num_Flags is set only after the flag records exist, the same way for both properties.
    demo.Exec("update Properties set Num_Flags=2 where Property_Index=?", {hidden});
    const std::int64_t shown = AddProperty(o, "Shown", dword);
    AddFlag(o, shown, "S_1", false);
    demo.Exec("update Properties set Num_Flags=1 where Property_Index=?", {shown});
    // Borrower uses Shown's visible flag through Duplicate_Flags, so it gets its own flag-string
    // lines.
    AddProperty(o, "Borrower", {{"Property_Type", "dword"}, {"Duplicate_Flags", "Shown"},
                                {"Duplicate_Flags_Index", shown}});
    // BorrowsHidden borrows flags that are all hidden, so it gets no lines, like Hidden itself.
    AddProperty(o, "BorrowsHidden", {{"Property_Type", "dword"}, {"Duplicate_Flags", "Hidden"},
                                     {"Duplicate_Flags_Index", hidden}});
    const Lines lines = test::SourceLines(demo, "TFlags");

    for (const char* p : {"Borrower", "Shown"}) {
        // Each line must appear exactly once: not repeated for shared flags, and not missing.
        EXPECT_EQ(Count(lines, std::string("f") + p + "_Strings=NULL;"), 1) << p;
        EXPECT_EQ(Count(lines, std::string("if (f") + p + "_Strings!=NULL) delete f" + p + "_Strings;"), 1) << p;
    }
    // Borrower's line comes before Shown's although Borrower was added later.
    EXPECT_LT(IndexOf(lines, "fBorrower_Strings=NULL;"), IndexOf(lines, "fShown_Strings=NULL;"));
    for (const char* p : {"Hidden", "BorrowsHidden"}) {
        EXPECT_FALSE(Has(lines, std::string("f") + p + "_Strings=NULL;")) << p;
    }
}

TEST_F(SourceLayoutTest, LongNameWrapsTheHeadAndAnEmptyAliasLeavesEmptyQuotes) {
    // The long name pushes "Component " onto a continuation line of the head's description.
    AddObject("TAVeryLongName1");
    // An empty alias still gives a quoted, empty palette name in RegisterComponents.
    demo.ExecProject("update SubProjects set SubProject_Alias=''");
    const Lines lines = test::SourceLines(demo, "TAVeryLongName1");

    EXPECT_EQ(lines[5], "// Description:  This file contains the code for the TAVeryLongName1 ");
    EXPECT_EQ(lines[6], "//               Component ");
    EXPECT_TRUE(Has(lines, "        RegisterComponents(\"\", classes, 0);"));
    EXPECT_TRUE(Has(lines, "namespace Taverylongname1"));
}

TEST_F(SourceLayoutTest, WritingTwiceReplacesTheFileWithTheSameBytes) {
    test::FillSourceCode(demo);
    demo.SelectObject("TZStream");
    GenerateObjectCPP(demo.run);
    const std::string first = demo.scratch.ReadFile("demo/output/source/ZLib/Source/TZStream.CPP");
    // A second run over an unchanged record must report a replacement, produce identical bytes,
    // and leave ObjectsQuery on the same object.
    GenerateObjectCPP(demo.run);

    ASSERT_EQ(demo.Status.size(), 2u);
    EXPECT_NE(demo.Status[0].find("was saved successfully."), std::string::npos);
    EXPECT_NE(demo.Status[1].find("was replaced successfully."), std::string::npos);
    EXPECT_EQ(demo.scratch.ReadFile("demo/output/source/ZLib/Source/TZStream.CPP"), first);
    EXPECT_EQ(demo.ObjectsQuery.FieldByName("Object_Name").AsString(), "TZStream");  // the query was not moved
}

TEST(RegistrationNamespaceTest, KeepsTheFirstCharacterAndLowersTheRest) {
    EXPECT_EQ(RegistrationNamespace("TMyWidget"), "Tmywidget");
    EXPECT_EQ(RegistrationNamespace("tABC_9"), "tabc_9");
    EXPECT_EQ(RegistrationNamespace("\xC9T\xC9"), "\xC9t\xE9");  // ANSI capitals too
    // An empty name gives an empty namespace.
    EXPECT_EQ(RegistrationNamespace(""), "");
}

}  // namespace
}  // namespace vt::generation
