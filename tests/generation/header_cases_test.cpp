// Component header cases that the demo's goldens do not show: include lines
// collected once, objects without includes or description, other ancestors,
// interface base names, protected and private members, hidden flags, and
// the status sentences of a replaced or unwritable file.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/comment_rules.h"
#include "generation/header_writer.h"
#include "support/demo_fixture.h"

namespace vt::generation {
namespace {

using text::StringList;

// gtest builds a new fixture for each test, so each test gets its own DemoProject object.
class HeaderCasesTest : public ::testing::Test {
protected:
    // Writes the object's header and returns its lines (CR LF removed).
    StringList Header(const std::string& object) {
        // GenerateObjectH writes the object that demo.run has selected, so the selection must come
        // first.
        demo.SelectObject(object);
        GenerateObjectH(demo.run);
        StringList lines;
        // Reads from the default output folder with the ".H" extension. The unwritable-folder test
        // calls GenerateObjectH directly because no file exists there.
        text::AddTextLines(lines, demo.scratch.ReadFile("demo/output/source/ZLib/Source/" + object + ".H"));
        return lines;
    }

    test::DemoProject demo;
};

// True when `run` stands in `lines` as consecutive lines.
bool HasRun(const StringList& lines, const StringList& run) {
    // std::search finds run as a contiguous block anywhere in lines.
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

std::string Joined(const StringList& lines) { return text::LinesToText(lines); }

bool HasLine(const StringList& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(HeaderCasesTest, IncludeLinesAreCollectedOnceUnderTheGroupThatBringsThemFirst) {
    // The first value mixes CR LF and LF line ends, so both must split into lines. <vector> comes
    // from three sources and must appear once.
    demo.Exec("update Properties set H_Includes=? where Property_Name='Level' and Object_Index=1",
              {"#include \"zlib.h\"\r\n#include <vector>\n"});
    demo.Exec("update Properties set H_Includes=? where Property_Name='Msg' and Object_Index=1", {"#include <vector>"});
    // Level of DeflateInit is a real parameter; strm is fixed to a value and so left out.
    demo.Exec("update MethodParameters set H_Includes=? where MethodParam_Name='level'"
              " or MethodParam_Name='Level'", {"#include <vector>\n#include \"zcodec.h\""});
    // strm is fixed to a value and left out of the declaration, so its include must not appear.
    demo.Exec("update MethodParameters set H_Includes=? where MethodParam_Name='strm'", {"#include \"unused.h\""});

    const StringList lines = Header("TZStream");
    // zlib.h is already listed under the component group, so the properties group lists only
    // <vector> and the methods group only "zcodec.h".
    EXPECT_TRUE(HasRun(lines, {"#include \"ZLib_Functions.H\"", ThinRule,
                               "// external classes used by the TZStream component.", "#include \"zlib.h\"", ThinRule,
                               "// external classes used by TZStream properties.", "#include <vector>", ThinRule,
                               "// external classes used by TZStream methods.", "#include \"zcodec.h\"", "",
                               ThickRule}))
        << Joined(lines);
    EXPECT_FALSE(HasLine(lines, "#include \"unused.h\""));
}

TEST_F(HeaderCasesTest, AGroupWithNothingNewHasNoHeading) {
    // Every property of object 1 brings only zlib.h, which the component group already lists, so
    // the properties heading is left out.
    demo.Exec("update Properties set H_Includes=? where Object_Index=1", {"#include \"zlib.h\""});
    const StringList lines = Header("TZStream");
    EXPECT_FALSE(HasLine(lines, "// external classes used by TZStream properties."));
}

TEST_F(HeaderCasesTest, NoIncludeFilesNoDescriptionAndNoCollectedLines) {
    // With both fields empty there is no "// #includes" block, and the class banner follows the
    // collected lines directly.
    demo.Exec("update Objects set H_Include_Files='', Object_Description='' where Object_Name='TGzFile'");
    const StringList lines = Header("TGzFile");
    EXPECT_FALSE(HasLine(lines, "// #includes"));
    EXPECT_TRUE(HasRun(lines, {ThickRule, "", ThinRule, "#include \"ZLibVCL_Defns.H\""}));
    EXPECT_TRUE(HasRun(lines, {"#include \"ZLib_Functions.H\"", "", ThickRule, "// Class:       TGzFile", ThickRule,
                               "#if (__BORLANDC__ >= 0x0530) // BCB Version 3 +"}))
        << Joined(lines);
}

TEST_F(HeaderCasesTest, APersistentGetsTheOneClassLibraryInclude) {
    // With a TPersistent ancestor, the class-library include fills the #includes block and the
    // class derives publicly from TPersistent.
    demo.Exec("update Objects set Object_Ancestor='TPersistent' where Object_Name='TGzFile'");
    const StringList lines = Header("TGzFile");
    EXPECT_TRUE(HasRun(lines, {"// #includes", ThinRule, "#include <vcl\\vcl.h>", ThinRule}));
    EXPECT_TRUE(HasLine(lines, "class PACKAGE TGzFile : public TPersistent"));
}

TEST_F(HeaderCasesTest, AnInterfaceTypeEndingInADigitAlsoDeclaresItsBaseName) {
    demo.FillDeclarations();
    demo.Exec("update Objects set Interface_Type='IZCodec12' where Object_Name='TZCompressor'");
    const StringList lines = Header("TZCompressor");
    // The trailing digit is dropped once: IZCodec12 also declares IZCodec1, but not IZCodec.
    for (const std::string i : {"IZCodec12", "IZCodec1"}) {
        EXPECT_TRUE(HasLine(lines, Indent + "void __fastcall Internal_" + i + "_Update(); ")) << i;
        EXPECT_TRUE(HasLine(lines, Indent + i + " __fastcall FGetInternal_" + i + "(); ")) << i;
        EXPECT_TRUE(HasLine(lines, Indent + i + " f" + i + "; ")) << i;
    }
    EXPECT_FALSE(HasLine(lines, Indent + "IZCodec fIZCodec; "));
    // Both variables are declared, IZCodec12 first, followed by an empty line.
    EXPECT_TRUE(HasRun(lines, {Indent + "IZCodec12 fIZCodec12; ", Indent + "IZCodec1 fIZCodec1; ", ""}));
}

TEST_F(HeaderCasesTest, ObjectsWithoutAStructureOrInterfaceGetNoInternalAccess) {
    // Emptying Structure_Defn and Interface_Type removes every Internal member and both variable
    // headings; TGzFile is checked as it stands.
    demo.Exec("update Objects set Structure_Defn='' where Object_Name='TZStream'");
    demo.Exec("update Objects set Interface_Type='' where Object_Name='TZCompressor'");
    for (const std::string object : {"TZStream", "TZCompressor", "TGzFile"}) {
        const std::string text = Joined(Header(object));
        EXPECT_EQ(text.find("Internal"), std::string::npos) << object;
        EXPECT_EQ(text.find("Structure Variables"), std::string::npos) << object;
        EXPECT_EQ(text.find("Interface Variables"), std::string::npos) << object;
    }
}

TEST_F(HeaderCasesTest, ProtectedAndPrivateMembersUseTheirOwnMethodLabel) {
    demo.FillDeclarations();
    demo.Exec("update Methods set Method_Location='protected:' where Method_Name='Close'");
    demo.Exec("update Properties set Property_Location='private:' where Property_Name='Mode'");
    const StringList lines = Header("TGzFile");
    // Under protected, the method label has three spaces after "Method:", not the wider public
    // form that is checked absent below.
    EXPECT_TRUE(HasRun(lines, {"protected:", ThickRule, "", IndentedThinRule, Indent + "// Method:   Close()",
                               Indent + "// Description: The Close() method flushes and closes the file. ",
                               IndentedThinRule, Indent + "bool __fastcall Close(); ", ""}))
        << Joined(lines);
    EXPECT_TRUE(HasRun(lines, {"private:", ThickRule, "", IndentedThinRule, Indent + "// Property:    Mode"}));
    EXPECT_FALSE(HasLine(lines, Indent + "// Method:      Close()"));
}

TEST_F(HeaderCasesTest, AFlagPropertyWithOnlyHiddenFlagsKeepsItsHeadingsButNoSetMembers) {
    // Every XFlags flag is hidden from the IDE, and the flag names are then rebuilt from the
    // changed rows.
    demo.Exec("update PropertyFlags set No_IDE_Access=1 where PropertyFlag_Name like 'GZ_XFL_%'");
    demo.BuildFlagNames();
    const StringList lines = Header("TGzHeaderList");
    const std::string text = Joined(lines);
    EXPECT_EQ(text.find("enum "), std::string::npos);
    EXPECT_EQ(text.find("XFlags_"), std::string::npos);
    // The flags are still documented with the property.
    EXPECT_TRUE(HasRun(lines, {Indent + "// Flags:       GZ_XFL_FASTEST -"}));
    // The property was selected for the enumerations: their closing empty line stays.
    EXPECT_TRUE(HasRun(lines, {"#include \"zlib.h\"", "", "", ThickRule, "// Class:       TGzHeaderList"}));
    // The access-method and Flags_Strings headings stay even though no member follows them.
    EXPECT_TRUE(HasRun(lines, {IndentedThinRule, Indent + "// Object Inspector 'Flag' Access Methods",
                               IndentedThinRule, ""}));
    EXPECT_TRUE(HasRun(lines, {IndentedThinRule, Indent + "// Flags_Strings Variables", IndentedThinRule, ""}));
}

TEST_F(HeaderCasesTest, FlagRowsWithoutACountAreNotASet) {
    // Flag rows exist but the count is 0, so there is neither an enum nor any Flags documentation.
    demo.Exec("update Properties set Num_Flags=0 where Property_Name='XFlags'");
    const std::string text = Joined(Header("TGzHeaderList"));
    EXPECT_EQ(text.find("enum "), std::string::npos);
    EXPECT_EQ(text.find("// Flags:"), std::string::npos);
}

TEST_F(HeaderCasesTest, ASetOverOneFlagNamesItAsBothBounds) {
    // With SLOWEST not generated, one flag remains, and it is written as both the lower and the
    // upper bound of Set<>.
    demo.Exec("update PropertyFlags set Do_Not_Generate=1 where PropertyFlag_Name='GZ_XFL_SLOWEST'");
    const StringList lines = Header("TGzHeaderList");
    EXPECT_TRUE(HasRun(lines, {"enum TGzHeaderList_XFlags_Flags", Indent + "{", Indent + "gz_xfl_fastest",
                               Indent + "};", "typedef Set< TGzHeaderList_XFlags_Flags, ",
                               std::string(13, ' ') + "gz_xfl_fastest, ",
                               std::string(13, ' ') + "gz_xfl_fastest >  TGzHeaderList_XFlags_Set;"}))
        << Joined(lines);
}

TEST_F(HeaderCasesTest, FlagSetAccessFollowsPropertyAccessAndTheDefaultIsOnlyTested) {
    struct Case {
        const char* access;
        const char* defaultValue;
        std::string declaration;
    };
    // "readonly" gives only read and "writeonly" only write. "read only", with a space, gives
    // neither. nodefault appears exactly when the default is non-empty: "0" and "x" act alike.
    const Case cases[] = {
        {"readonly", "default=0", "__property TZStream_Strategy_Set Strategy_ = { read=FGetStrategy_, nodefault };"},
        {"writeonly", "", "__property TZStream_Strategy_Set Strategy_ = { write=FSetStrategy_ };"},
        {"read only", "x", "__property TZStream_Strategy_Set Strategy_ = { , nodefault };"},
        {"", "", "__property TZStream_Strategy_Set Strategy_ = {  };"},
    };
    for (const Case& k : cases) {
        // The same row is updated each round, with the two values bound to the placeholders in
        // order.
        demo.Exec("update Properties set Property_Access=?, Property_Default_Value=? where Property_Name='Strategy'",
                  {k.access, k.defaultValue});
        // The declaration as one text, its wrapped lines joined again.
        const std::string flat = text::ReplaceAll(Joined(Header("TZStream")), " \n" + Indent, " ");
        // The declaration must fill a whole line: it starts after a newline and Indent, and ends
        // with a space and a newline.
        EXPECT_NE(flat.find("\n" + Indent + k.declaration + " \n"), std::string::npos) << k.access;
    }
}

TEST_F(HeaderCasesTest, AFormDeclaresItsGlobalInstance) {
    // TGzFile is renamed TAboutForm with a TForm ancestor, and its global instance drops the
    // leading T: AboutForm.
    demo.Exec("update Objects set Object_Ancestor='TForm', Object_Name='TAboutForm' where Object_Name='TGzFile'");
    const StringList lines = Header("TAboutForm");
    EXPECT_TRUE(HasRun(lines, {"};", ThinRule, "extern TAboutForm *AboutForm;", ThinRule, "#endif", ThinRule}));

    // A name without the leading T instead gets "Instance" appended: AboutFormInstance.
    demo.Exec("update Objects set Object_Name='AboutForm' where Object_Name='TAboutForm'");
    EXPECT_TRUE(HasRun(Header("AboutForm"), {"};", ThinRule, "extern AboutForm *AboutFormInstance;"}));
}

TEST_F(HeaderCasesTest, VariablesNotGeneratedAndEmptyVariableFieldsAreLeftOut) {
    demo.Exec("update Variables set Do_Not_Generate=1 where Variable_Name='fMemLevel'");
    // A 'n/a' type counts as an empty field, so fLevel is not declared.
    demo.Exec("update Properties set Generated_Variable_Type='n/a' where Property_Name='Level'");
    const StringList lines = Header("TZStream");
    // With fMemLevel excluded, fWindowBits is the only other variable left.
    EXPECT_TRUE(HasRun(lines, {Indent + "// Other Variables ", IndentedThinRule, Indent + "int fWindowBits; ", ""}));
    EXPECT_FALSE(HasLine(lines, Indent + "long fLevel; "));
}

TEST_F(HeaderCasesTest, StatusSaysSavedThenReplaced) {
    // The first call writes a new file and the second overwrites it, so Status collects both
    // sentences in order.
    Header("TZLibInfo");
    Header("TZLibInfo");
    const std::string file = demo.layout.outputDir + "/source/ZLib/Source/TZLibInfo.H";
    EXPECT_EQ(demo.Status, (StringList{"the file '" + file + "' was saved successfully.",
                                       "the file '" + file + "' was replaced successfully."}));
}

TEST_F(HeaderCasesTest, AnUnwritableFolderIsReportedInTheStatus) {
    // A plain file stands where the source folder should be, so creating ZLib/Source below it
    // fails.
    demo.scratch.WriteFile("blocker", "a file where the source folder should be");
    demo.ExecProject("update Projects set Source_Directory=?", {demo.scratch.Path("blocker")});
    demo.SelectObject("TZLibInfo");
    GenerateObjectH(demo.run);
    // Status holds only the failure sentence, with the full path and the system's reason.
    EXPECT_EQ(demo.Status,
              StringList{"could not save the file '" + demo.scratch.Path("blocker") +
                                 "/ZLib/Source/TZLibInfo.H': Not a directory."});
}

}  // namespace
}  // namespace vt::generation
