// Structure members: the scan of a normalised definition, Auto-Insert and
// Verify Properties on the demo's wrapper objects, and the Get/Set translation.
#include "editors/objects/structure_members.h"
#include "objects_editor/objects_fixture.h"

namespace vt::test {
namespace {

using editors::objects::ReservedRule;
using editors::objects::ScanStructureMembers;

// Prepends a struct head line because the scanner never reads its first line as a member. Each
// member becomes one "type|name|propertyName" line, so a line declaring nothing yields the empty
// string.
std::string Scan(const std::string& body, ReservedRule rule) {
    std::string shown;
    for (const auto& m : ScanStructureMembers("struct S {\n" + body, rule)) {
        shown += m.type + "|" + m.name + "|" + m.propertyName + "\n";
    }
    return shown;
}

// The table shows how property names are derived: "DWORD dwSize" gives Size and "char szName[32]"
// gives Name[32], while "int dwX" and "long int tm_gmtoff" keep their names. Pointer stars join
// the type and array bounds join the name; FAR, restrict, bit-field widths and comments are
// dropped. Union lines and reserved names such as dwReserved1 give nothing, but reserved77 is a
// member.
TEST(StructureMemberScan, ReadsEachDeclarationLineAsC) {
    struct Case {
        const char* line;
        const char* member;
    };
    const Case cases[] = {
        {"DWORD dwSize;", "DWORD|dwSize|Size\n"},
        {"char szName[32];", "char|szName[32]|Name[32]\n"},
        {"const char* lpszText;", "const char*|lpszText|Text\n"},
        {"char *pName;", "char*|pName|Name\n"},
        {"char szText [8];", "char|szText[8]|Text[8]\n"},
        {"struct tm *tm;", "struct tm*|tm|tm\n"},
        {"long int tm_gmtoff;", "long int|tm_gmtoff|tm_gmtoff\n"},
        {"short int events; short int revents;", "short int|events|events\nshort int|revents|revents\n"},
        {"BYTE FAR *lpData;", "BYTE*|lpData|Data\n"},
        {"BYTE FAR* lpData;", "BYTE*|lpData|Data\n"},
        {"int dwX, dwY;", "int|dwX|dwX\nint|dwY|dwY\n"},
        {"union tag u;", ""},
        {"union {", ""},
        {"union u;", ""},
        {"int inUnion;", "int|inUnion|Union\n"},
        {"};", ""},
        {"", ""},
        {"DWORD Reserved;", ""},
        {"DWORD reserved7;", ""},
        {"DWORD reserved77;", "DWORD|reserved77|reserved77\n"},
        {"DWORD dwReserved;", ""},
        {"DWORD dwReserved1;", ""},
        // A bit-field's width and a comment are no part of the member.
        {"DWORD fBinary : 1;", "DWORD|fBinary|Binary\n"},
        {"DWORD fDtrControl:2, fRtsControl:2;", "DWORD|fDtrControl|DtrControl\nDWORD|fRtsControl|RtsControl\n"},
        {"unsigned int ip_hl:4;", "unsigned int|ip_hl|ip_hl\n"},
        {"DWORD :17;", ""},
        {"int count; // how many, {at most} 8", "int|count|count\n"},
        {"int /* the */ count /* ; char spare; */;", "int|count|count\n"},
        {"char *restrict pText;", "char*|pText|Text\n"},
        // A comment mark or a ";" inside a literal is none.
        {"char q = '\"'; // the quote", "char|q|q\n"},
        {"const char *url = \"http://zlib.net/\"; int level;", "const char*|url|url\nint|level|level\n"},
        {"const char *sep = \";/*\"; int level; /* the level */", "const char*|sep|sep\nint|level|level\n"},
    };
    // Every table line is checked under both rules, so the table holds only lines on which Verify
    // and AutoInsert agree.
    for (const Case& c : cases) {
        EXPECT_EQ(Scan(c.line, ReservedRule::Verify), c.member) << c.line;
        EXPECT_EQ(Scan(c.line, ReservedRule::AutoInsert), c.member) << c.line;
    }
    // A line that opens another struct gives no member, even with a declaration inside its braces.
    EXPECT_EQ(Scan("struct T { int a; };", ReservedRule::Verify), "") << "the head line is never a member";
    // dwBx lies inside a block comment that starts on the dwAx line and ends on the next, so only
    // dwAx and dwCx remain.
    EXPECT_EQ(Scan("DWORD dwAx; /* the first,\n DWORD dwBx; left out */\nDWORD dwCx;\n};\n", ReservedRule::Verify),
              "DWORD|dwAx|Ax\nDWORD|dwCx|Cx\n")
        << "a comment over several lines declares nothing";
    EXPECT_EQ(Scan("DWORD dwAx;\rDWORD dwBx;\r\nDWORD dwCx;\n};\n", ReservedRule::Verify),
              "DWORD|dwAx|Ax\nDWORD|dwBx|Bx\nDWORD|dwCx|Cx\n")
        << "CR, CR LF and LF each end a line";
    // These two names are where the rules differ: Verify skips dwReserved12 and dwReservedX as
    // reserved, while AutoInsert keeps them as members.
    for (const char* line : {"DWORD dwReserved12;", "DWORD dwReservedX;"}) {
        EXPECT_EQ(Scan(line, ReservedRule::Verify), "") << line;
        EXPECT_NE(Scan(line, ReservedRule::AutoInsert), "") << line;
    }
}

// Adds a reader for one object's property rows, used to count what Auto-Insert adds.
class StructureCommandsTest : public ObjectsEditorTest {
protected:
    // The object's properties as "name|mode|type|member name|member type|reference", by key.
    std::vector<std::string> Properties(const std::string& object) {
        // Ordering by Property_Index puts newly inserted rows last, and the test below relies on
        // that when it reads the second-to-last row as dwSize's record.
        return Column("select Property_Name||'|'||Property_Mode||'|'||Property_Type||'|'||Member_Name||'|'||"
                      "Member_Type||'|'||Member_Reference from Properties where Object_Index=(select Object_Index "
                      "from Objects where Object_Name=:p0) order by Property_Index",
                      {object});
    }
};

// Each object is tried in turn. The expected Member_Reference differs by object: fS.dwSize,
// fS[pArrayIndex].dwSize and fS->dwSize.
TEST_F(StructureCommandsTest, AutoInsertAddsAMemberPropertyOnceAndVerifyThenPasses) {
    struct KindCase {
        const char* object;
        const char* reference;
    };
    const KindCase cases[] = {
        {"TZStream", "fS.dwSize"},
        {"TGzHeaderList", "fS[pArrayIndex].dwSize"},
        {"TZDictionary", "fS->dwSize"},
    };
    for (const KindCase& c : cases) {
        // The definition holds dwSize and dwReserved12. Under AutoInsert, dwReserved12 counts as a
        // member, so two property records are expected.
        Exec("update Objects set Structure_Defn='struct S {\nDWORD dwSize;\nDWORD dwReserved12;\n};', "
             "Structure_Name='S' where Object_Name=?",
             {c.object});
        Open(c.object);
        // Num_Properties is read before Auto-Insert so the test can show afterwards that the
        // counter did not change.
        const std::string counter = Stored("Num_Properties", c.object);
        // With neither member bound to a property yet, Verify must fail.
        form().VerifyButtonClick();
        EXPECT_FALSE(form().PropertiesValid) << c.object;

        const std::vector<std::string> before = Properties(c.object);
        front.ClearLog();
        form().AddPropertiesButtonClick();
        std::vector<std::string> after = Properties(c.object);
        // Exactly two rows are added, one for each member in the definition.
        ASSERT_EQ(after.size(), before.size() + 2) << c.object;
        // The new record is named after the member's derived property name. Its mode is Member and
        // its type is "unknown".
        EXPECT_EQ(after[after.size() - 2], std::string("Size|Member|unknown|dwSize|DWORD|") + c.reference);
        EXPECT_EQ(Messages(), (std::vector<std::string>{
                                  "inserted a property record for the member: [" + std::string(c.object) +
                                      "] 'DWORD dwSize'",
                                  "inserted a property record for the member: [" + std::string(c.object) +
                                      "] 'DWORD dwReserved12'"}));
        EXPECT_EQ(Stored("Num_Properties", c.object), counter) << "the counter is left to pre-generation";

        front.ClearLog();
        // A second run finds both members already bound. It inserts nothing and logs nothing.
        form().AddPropertiesButtonClick();
        EXPECT_EQ(Properties(c.object).size(), after.size());
        EXPECT_TRUE(Messages().empty());
        // Verify now passes. It ignores dwReserved12 as reserved, and dwSize has its record.
        form().VerifyButtonClick();
        EXPECT_TRUE(form().PropertiesValid) << c.object;
        // The form is hidden so the next iteration's Open starts fresh.
        form().Hide();
    }
}

TEST_F(StructureCommandsTest, AutoInsertReportsDuplicatesAndOtherKindsAreLeftAlone) {
    // The existing Checksum record is bound to the member adler under a different property name.
    // Auto-Insert then logs only an error for adler.
    Exec("update Objects set Structure_Defn='struct S {\nuLong adler;\n};' where Object_Name='TZStream'");
    Exec("insert into Properties (Object_Index, Property_Name, Member_Name) select Object_Index, 'Checksum', "
         "'adler' from Objects where Object_Name='TZStream'");
    Open("TZStream");
    form().AddPropertiesButtonClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Error: Found multiple property records for the member: [TZStream] 'uLong adler'"});

    // For these two demo objects, both buttons leave everything alone: no rows are added, the
    // preset flag stays true and nothing is logged.
    for (const char* object : {"TZCompressor", "TGzFile"}) {
        Exec("update Objects set Structure_Defn='struct S {\nDWORD dwSize;\n};' where Object_Name=?", {object});
        form().Hide();
        Open(object);
        front.ClearLog();
        const std::size_t properties = Properties(object).size();
        // The flag is preset to true, so a Verify that ran and failed would show up as false.
        form().PropertiesValid = true;
        form().AddPropertiesButtonClick();
        form().VerifyButtonClick();
        EXPECT_EQ(Properties(object).size(), properties) << object;
        EXPECT_TRUE(form().PropertiesValid) << object;
        EXPECT_TRUE(front.Log().empty()) << object;
    }
}

// A verdict is kept between runs only while what it read stays the same: the
// object, its definition and its properties' names and bound members, however
// they were written.
TEST_F(StructureCommandsTest, VerifyReadsAgainAfterEveryChangeOfWhatItCompares) {
    // The starting binding is property Length with member dwSize, which matches the one-member
    // definition.
    Exec("update Objects set Structure_Defn='struct S {\nDWORD dwSize;\n};', Structure_Name='S' "
         "where Object_Name='TZStream'");
    Exec("insert into Properties (Object_Index, Property_Name, Member_Name) select Object_Index, 'Length', "
         "'dwSize' from Objects where Object_Name='TZStream'");
    Open("TZStream");
    // The flag is flipped before each click, so the returned value is always one that this click
    // wrote, not a leftover from the last run.
    auto verify = [this] {
        form().PropertiesValid = !form().PropertiesValid;
        form().VerifyButtonClick();
        return form().PropertiesValid;
    };
    // Renames the property through a dataset, as the editors write.
    auto rename = [](const std::string& field, const std::string& from, const std::string& to) {
        data::Query properties(&SubProjectDatabase());
        properties.RequestLive = true;
        data::Requery(properties, {"select * from Properties where " + field + "=:Name"}, {{"Name", from}});
        properties.Edit();
        properties.FieldByName(field).SetAsString(to);
        properties.Post();
    };
    EXPECT_TRUE(verify()) << "bound by its member name";
    EXPECT_TRUE(verify()) << "the same verdict again";

    // The property is now bound to dwLength, which the definition does not declare.
    rename("Member_Name", "dwSize", "dwLength");
    EXPECT_FALSE(verify()) << "the member name changed";
    // The property name Size equals dwSize's derived property name. Verify accepts that, even
    // though Member_Name is dwLength.
    rename("Property_Name", "Length", "Size");
    EXPECT_TRUE(verify()) << "named after the member";
    // A plain SQL update must also end the kept verdict.
    Exec("update Properties set Property_Name='Other' where Property_Name='Size'");
    EXPECT_FALSE(verify()) << "changed by a statement";

    // Verify compares the unposted definition in the edit buffer. That definition declares
    // dwLength and matches Member_Name again. Cancel then restores the stored text.
    form().ObjectsTable.Edit();
    form().ObjectsTable.FieldByName("Structure_Defn").SetAsString("struct S {\nDWORD dwLength;\n};");
    EXPECT_TRUE(verify()) << "the definition being edited is the one compared";
    form().ObjectsTable.Cancel();

    // Moving to the next record, marking it Wrapper and giving it TZStream's edited definition
    // must fail. The properties bound to dwLength belong to TZStream, not to this object.
    Exec("update Objects set Structure_Defn='struct S {\nDWORD dwOther;\n};' where Object_Name='TGzFile'");
    form().NextButtonClick();
    ASSERT_NE(Current("Object_Name"), "TZStream");
    form().ObjectsTable.Edit();
    form().ObjectsTable.FieldByName("Object_Type").SetAsString("Wrapper");
    form().ObjectsTable.FieldByName("Structure_Defn").SetAsString("struct S {\nDWORD dwLength;\n};");
    EXPECT_FALSE(verify()) << "another object with the same definition";
    form().ObjectsTable.Cancel();
}

// Sets up getter and setter methods on TGzFile, which Button1 scans for Get/Set pairs.
class GetSetTest : public StructureCommandsTest {
protected:
    // A generated one-parameter method of TGzFile whose parameter has the type.
    void AddMethod(const std::string& name, const std::string& paramType, int parameters = 1,
                   const std::string& mode = "Generated") {
        // Inserts a Methods row with the given mode and Num_Parameters. An empty paramType stops
        // before the parameter row, leaving a method that claims a parameter but has none
        // recorded.
        Exec("insert into Methods (Object_Index, Method_Name, Method_Mode, Num_Parameters) select Object_Index, ?, ?, "
             "? from Objects where Object_Name='TGzFile'",
             {name, mode, parameters});
        if (paramType.empty()) return;
        // The parameter's method is found by Method_Name alone, so each method name in a test must
        // be unique across objects.
        Exec("insert into MethodParameters (Object_Index, Method_Index, MethodParam_Name, MethodParam_Type) "
             "select Object_Index, Method_Index, 'p', ? from Methods where Method_Name=?",
             {paramType, name});
    }
    std::string Property(const std::string& name, const std::string& field) {
        const std::vector<std::string> values = Column(
            "select " + field + " from Properties where Property_Name=:p0 and Property_Mode='Custom'", {name});
        return values.empty() ? "<none>" : values.front();
    }
};

// TGzFile already has a Member-mode Width. The new Custom-mode Width is added beside it, which is
// why two Width rows are expected afterwards.
TEST_F(GetSetTest, MatchingPairBecomesACustomPropertyOnce) {
    AddMethod("GetWidth", "dword*");
    AddMethod("SetWidth", "dword");
    Exec("insert into Properties (Object_Index, Property_Name, Property_Mode) select Object_Index, 'Width', 'Member' "
         "from Objects where Object_Name='TGzFile'");
    Open("TGzFile");
    form().Button1Click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Found matching: GetWidth() and SetWidth() methods...\nAuto-Inserting Property: "
                              "TGzFile::Width",
                              "Adding Width to properties table"}));
    // The property type is the getter parameter's type without its star: dword* gives dword.
    EXPECT_EQ(Property("Width", "Property_Type"), "dword");
    EXPECT_EQ(Property("Width", "Property_Definition"),
              "__property dword Width = { read=FGetWidth, write=FSetWidth, nodefault };");
    EXPECT_EQ(Property("Width", "FGet_Code"),
              "dword __fastcall TGzFile::FGetWidth()\n{\ndword temp_Width;\nGetWidth(&temp_Width);\n"
              "return temp_Width;\n}\n");
    EXPECT_EQ(Property("Width", "FSet_Code"),
              "void __fastcall TGzFile::FSetWidth( dword pWidth )\n{\nSetWidth(pWidth);\n}\n");
    EXPECT_EQ(Property("Width", "FSet_Defn"), "void __fastcall FSetWidth( dword pWidth );");
    EXPECT_EQ(Property("Width", "Property_Description"),
              "The Width property can be used as an alternative to calling the TGzFile::GetWidth() and "
              "TGzFile::SetWidth() methods.\nRetrieving this property calls the GetWidth() method and returns the "
              "result.\nSetting this property calls the SetWidth() method and passes the supplied property value as "
              "the method parameter.");
    EXPECT_EQ(Property("Width", "Do_Not_Generate"), "False");

    front.ClearLog();
    // A second run reports the existing custom property and adds no third Width row.
    form().Button1Click();
    EXPECT_EQ(Messages().back(), "1 Properties exist in the database:   TGzFile::Width");
    EXPECT_EQ(Column("select Property_Name from Properties where Property_Name='Width'").size(), 2u);
}

// Only two pairs are logged as possible, and neither is inserted. Height's getter takes int*
// rather than dword*. GetDepth has no parameter record, so its type is shown empty. GetSpeed with
// two parameters, Custom-mode GetSize and setter-less GetLonely give no message.
TEST_F(GetSetTest, OtherGetterTypesAreOnlyReportedAndUnpairedMethodsIgnored) {
    AddMethod("GetHeight", "int*");
    AddMethod("SetHeight", "int");
    AddMethod("GetDepth", "");
    AddMethod("SetDepth", "dword");
    AddMethod("GetSpeed", "dword*", 2);
    AddMethod("SetSpeed", "dword");
    AddMethod("GetSize", "dword*", 1, "Custom");
    AddMethod("SetSize", "dword");
    AddMethod("GetLonely", "dword*");
    Open("TGzFile");
    form().Button1Click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Found possible: GetHeight() and SetHeight() methods...\nMAYBE? Property: "
                              "TGzFile::Height [int*]",
                              "Found possible: GetDepth() and SetDepth() methods...\nMAYBE? Property: "
                              "TGzFile::Depth []"}));
    EXPECT_EQ(Property("Height", "Property_Name"), "<none>");
}

}  // namespace
}  // namespace vt::test
