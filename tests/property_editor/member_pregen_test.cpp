// Pre-generation of Member properties: the member type table, the
// declaration and accessors by object kind, the object scan and the report
// of an untranslated member.
#include "property_editor/property_fixture.h"

namespace vt::test {
namespace {

// A plain DWORD member of TZStream, reached by value through fz_stream, maps to dword and is
// published with default 1. That default is also written as a constructor assignment. No generated
// variable is needed, which shows as "n/a".
TEST_F(PropertyEditorTest, WrapperDwordMemberGetsPlainAccessorsAndConstructorLine) {
    MakeMember("Flags", "dwFlags", "dword", "fz_stream.dwFlags");
    EXPECT_EQ(P("Member_Mode"), "DWORD -> dword");
    EXPECT_EQ(P("Property_Type"), "dword");
    EXPECT_EQ(P("Property_Location"), "__published:");
    EXPECT_EQ(P("Property_Default_Value"), "default=1");
    EXPECT_EQ(P("Property_Definition"), "__property dword Flags = { read=FGetFlags, write=FSetFlags, default=1 };");
    EXPECT_EQ(P("FGet_Defn"), "dword __fastcall FGetFlags();");
    // The getter returns the reference as it was given, and the setter assigns to that reference
    // its parameter, named "p" plus the property name.
    EXPECT_EQ(P("FGet_Code"), "dword __fastcall TZStream::FGetFlags()\n{\nreturn fz_stream.dwFlags;\n}\n");
    EXPECT_EQ(P("FSet_Defn"), "void __fastcall FSetFlags( dword pFlags );");
    EXPECT_EQ(P("FSet_Code"),
              "void __fastcall TZStream::FSetFlags( dword pFlags )\n{\nfz_stream.dwFlags = pFlags;\n}\n");
    EXPECT_EQ(P("Constructor_Code"), "fz_stream.dwFlags = 1;");
    EXPECT_EQ(P("Generated_Variable_Name"), "n/a");
}

// Each row gives a member name and type and expects the mode, property type, location and default.
// An array name such as "wItems[4]" goes public with a "[]" mode. A DWORD named dwSize becomes the
// Size row, whose default is the structure's sizeof. BYTE has no row, so it is reported, keeps its
// own type and gets nodefault.
TEST_F(PropertyEditorTest, TableRowsByTypeAndArrayness) {
    struct Case {
        const char* memberName;
        const char* memberType;
        const char* mode;
        const char* type;
        const char* location;
        const char* defaultValue;
    };
    const Case cases[] = {
        {"wCount", "WORD", "WORD -> word", "word", "__published:", "default=0"},
        {"wItems[4]", "WORD", "WORD[] -> word[]", "word", "public:", "default=0"},
        {"bValue", "BYTE", "NOT TRANSLATED", "BYTE", "__published:", "nodefault"},
        {"wc", "WCHAR", "WCHAR -> wchar", "wchar", "public:", "default=0"},
        {"dwSize", "DWORD", "Size", "dword", "__published:", "default=sizeof(z_stream)"},
        {"guid", "const GUID*", "[CONST GUID*]", "const GUID*", "public:", "default=NULL"},
        {"on", "BOOL", "BOOL -> bool", "bool", "__published:", "default=false"},
    };
    for (const Case& c : cases) {
        // The answer is set before every row because it is the generator that decides which row
        // asks; the last test shows that without a yes the untranslated report stops
        // pre-generation.
        AnswerYes();  // the untranslated report asks to go on
        MakeMember("Value", c.memberName, c.memberType, std::string("fz_stream.") + c.memberName);
        EXPECT_EQ(P("Member_Mode"), c.mode) << c.memberType;
        EXPECT_EQ(P("Property_Type"), c.type) << c.memberType;
        EXPECT_EQ(P("Property_Location"), c.location) << c.memberType;
        EXPECT_EQ(P("Property_Default_Value"), c.defaultValue) << c.memberType;
    }
}

// A character array holds a text cut to leave room for its terminator and is
// read no further than its size; a wide one is converted in the code page.
TEST_F(PropertyEditorTest, CharacterArrayAndArrayMembers) {
    // For a CHAR array of 32, the getter copies 32 characters into a buffer of 33 and writes the
    // terminator at index 32. An array filled with no terminator is therefore still read as 32
    // characters.
    const std::string narrowGet = "CopyMemory( tempName, &fz_stream.szName[0], 32 );\ntempName[32] = 0;\n";
    // The wide getter converts 32 wide characters into a buffer bounded by the array's byte size.
    // It puts the terminator at the byte count that WideCharToMultiByte returns.
    const std::string wideGet = "tempName[WideCharToMultiByte( CP_ACP, 0, &fz_stream.szName[0], 32, tempName, "
                                "sizeof(fz_stream.szName), NULL, NULL )] = 0;\n";
    // Both setters copy or convert max characters, where max has already been cut to one below the
    // size.
    const std::string narrowSet = "CopyMemory( &fz_stream.szName[0], pName.c_str(), max );\n";
    const std::string wideSet = "max = MultiByteToWideChar( CP_ACP, 0, pName.c_str(), max, &fz_stream.szName[0], max );\n";
    // TCHAR bodies hold both forms: the wide one under _UNICODE and the narrow one otherwise.
    const auto byCharacterSet = [](const std::string& wide, const std::string& narrow) {
        return "\n#ifdef _UNICODE\n" + wide + "#else\n" + narrow + "#endif\n";
    };
    // Each case gives the buffer length as the getter writes it, plus the type's get and set
    // lines. A CHAR buffer is the count 32, while a wide buffer is the array's sizeof in bytes.
    const struct {
        const char* type;
        std::string buffer, get, set;
    } cases[] = {
        {"CHAR", "32", narrowGet, narrowSet},
        {"WCHAR", "sizeof(fz_stream.szName)", wideGet, wideSet},
        {"TCHAR", "sizeof(fz_stream.szName)", byCharacterSet(wideGet, narrowGet), byCharacterSet(wideSet, narrowSet)},
    };
    for (const auto& c : cases) {
        MakeMember("Name", "szName[32]", c.type, "fz_stream.szName");
        // All three character types present the array as an AnsiString property with nodefault.
        EXPECT_EQ(P("Property_Definition"),
                  "__property AnsiString Name = { read=FGetName, write=FSetName, nodefault };");
        EXPECT_EQ(P("FGet_Code"), "AnsiString __fastcall TZStream::FGetName()\n{\nchar tempName[" + c.buffer +
                                      "+1];\n" + c.get + "return AnsiString(tempName);\n}\n")
            << c.type;
        // For a 40-character text, max becomes 31 (32-1), 31 characters are copied, and szName[31]
        // gets the terminator.
        EXPECT_EQ(P("FSet_Code"), "void __fastcall TZStream::FSetName( AnsiString pName )\n{\n"
                                  "int max = pName.Length();\nif (max>32-1) max = 32-1;\n" +
                                      c.set + "fz_stream.szName[max] = 0;\n}\n")
            << c.type;
    }
    // Declared without a size, the array keeps to the room its record leaves
    // it: the getter reads up to the terminator within it, the setter refuses
    // a text when there is no room for the terminator and cuts it to fit.
    const std::string room =
        "int roomTag = (sizeof(z_stream)-offsetof(z_stream, szTag))/sizeof(fz_stream.szTag[0]);\n";
    const std::string unsizedNarrowGet =
        "CopyMemory( tempTag, &fz_stream.szTag[0], lengthTag );\ntempTag[lengthTag] = 0;\n";
    const std::string unsizedWideGet = "tempTag[WideCharToMultiByte( CP_ACP, 0, &fz_stream.szTag[0], lengthTag, tempTag, "
                                       "lengthTag*sizeof(fz_stream.szTag[0]), NULL, NULL )] = 0;\n";
    const struct {
        const char* type;
        std::string get, set;
    } unsized[] = {
        {"CHAR", unsizedNarrowGet, "CopyMemory( &fz_stream.szTag[0], pTag.c_str(), max );\n"},
        {"WCHAR", unsizedWideGet,
         "max = MultiByteToWideChar( CP_ACP, 0, pTag.c_str(), max, &fz_stream.szTag[0], max );\n"},
        {"TCHAR", byCharacterSet(unsizedWideGet, unsizedNarrowGet),
         byCharacterSet("max = MultiByteToWideChar( CP_ACP, 0, pTag.c_str(), max, &fz_stream.szTag[0], max );\n",
                        "CopyMemory( &fz_stream.szTag[0], pTag.c_str(), max );\n")},
    };
    // The getter counts characters up to the room or the first 0, allocates that many elements'
    // bytes plus one, copies or converts into it, and frees the buffer once the AnsiString is
    // built.
    for (const auto& c : unsized) {
        MakeMember("Tag", "szTag[]", c.type, "fz_stream.szTag");
        EXPECT_EQ(P("FGet_Code"), "AnsiString __fastcall TZStream::FGetTag()\n{\n" + room +
                                      "int lengthTag = 0;\n"
                                      "while ((lengthTag<roomTag) && (fz_stream.szTag[lengthTag]!=0)) lengthTag++;\n"
                                      "char* tempTag = new char[lengthTag*sizeof(fz_stream.szTag[0])+1];\n" +
                                      c.get + "AnsiString textTag(tempTag);\ndelete[] tempTag;\nreturn textTag;\n}\n")
            << c.type;
        // With a room below 1 the setter reports ULQ_ERROR through FOnError and returns, because
        // not even a terminator would fit. Otherwise it cuts the text to room-1, as the sized
        // setter cuts to size-1.
        EXPECT_EQ(P("FSet_Code"), "void __fastcall TZStream::FSetTag( AnsiString pTag )\n{\n" + room +
                                      "if (roomTag<1)\n    {\n    fErrorValue = ULQ_ERROR;\n"
                                      "    if (FOnError) FOnError(this, \"TZStream::FSetTag()\", \"ULQ_ERROR\", "
                                      "\"The record has no room for the text.\" );\n    return;\n    }\n"
                                      "int max = pTag.Length();\nif (max>roomTag-1) max = roomTag-1;\n" +
                                      c.set + "fz_stream.szTag[max] = 0;\n}\n")
            << c.type;
    }

    // A DWORD array becomes an indexed property taking pIndex. It has no default clause.
    MakeMember("Data", "dwData[4]", "DWORD", "fz_stream.dwData");
    EXPECT_EQ(P("Property_Definition"), "__property dword Data[dword pIndex] = { read=FGetData, write=FSetData };");
    EXPECT_EQ(P("FGet_Defn"), "dword __fastcall FGetData( dword pIndex );");
    EXPECT_EQ(P("FSet_Defn"), "void __fastcall FSetData( dword pIndex, dword pData );");
    // An index of 4 or more sets ULQ_ERROR, reports through FOnError when one is set, and returns
    // a DWORD cast of NULL without reading the array.
    EXPECT_EQ(P("FGet_Code"),
              "dword __fastcall TZStream::FGetData( dword pIndex )\n{\nif (pIndex>=4)\n    {\n"
              "    fErrorValue = ULQ_ERROR;\n"
              "    if (FOnError) FOnError(this, \"TZStream::FGetData()\", \"ULQ_ERROR\", \"'pIndex' parameter is out of "
              "bounds.\" );\n    return (DWORD) NULL;\n    }\nreturn fz_stream.dwData[pIndex];\n}\n");
    // The default 1 is put into each of the four elements by a loop in the constructor.
    EXPECT_EQ(P("Constructor_Code"),
              "for (int Data_index=0;Data_index<4;Data_index++) fz_stream.dwData[Data_index] = 1;");
}

// A size written as an expression is put in brackets wherever the accessors
// compute with it; a number or a name is written as it stands. The setter
// cuts with an expression's value held in an int, which may come to 0 or
// below on the target.
TEST_F(PropertyEditorTest, ArraySizesKeepTheirMeaningInsideExpressions) {
    // Sizes built from an operator, a conditional or a sizeof call get brackets, while a number or
    // a single name keeps its own text, spaces included as in " 32 ". Unbracketed, "ODD_A |
    // ODD_B-1" would read as ODD_A | (ODD_B-1).
    const struct {
        const char* memberName;
        const char* size;  // as the accessors write it
    } cases[] = {
        {"szName[ODD_A | ODD_B]", "(ODD_A | ODD_B)"},
        {"szName[W ? 12 : 8]", "(W ? 12 : 8)"},
        {"szName[sizeof(buf[0])]", "(sizeof(buf[0]))"},
        {"szName[NAME_LEN+1]", "(NAME_LEN+1)"},
        {"szName[NAME_LEN]", "NAME_LEN"},
        {"szName[0x20]", "0x20"},
        {"szName[ 32 ]", " 32 "},
    };
    for (const auto& c : cases) {
        const std::string n = c.size;
        MakeMember("Name", c.memberName, "CHAR", "fz_stream.szName");
        // The getter writes the size three times: in the buffer length plus one, in the copy count
        // and in the terminator's index.
        EXPECT_EQ(P("FGet_Code"), "AnsiString __fastcall TZStream::FGetName()\n{\nchar tempName[" + n +
                                      "+1];\nCopyMemory( tempName, &fz_stream.szName[0], " + n + " );\ntempName[" + n +
                                      "] = 0;\nreturn AnsiString(tempName);\n}\n")
            << c.memberName;
        // Only a bracketed size is held in roomName and checked to be at least 1, and the cut then
        // uses roomName-1. A plain size is cut against directly, with no roomName line.
        const bool expression = n.front() == '(';
        const std::string room = expression ? "roomName" : n;
        EXPECT_NE(P("FSet_Code").find("if (max>" + room + "-1) max = " + room + "-1;\n"), std::string::npos)
            << c.memberName;
        EXPECT_EQ(P("FSet_Code").find("int roomName = " + n + ";\nif (roomName<1)\n") != std::string::npos, expression)
            << c.memberName;
        // Adding 6 skips "szName" and keeps the bracket, so the WORD array "wData[...]" gets the
        // same size text. Its index checks and its constructor loop must write that size in the
        // same form.
        MakeMember("Data", std::string("wData") + (c.memberName + 6), "WORD", "fz_stream.wData");
        EXPECT_NE(P("FGet_Code").find("if (pIndex>=" + n + ")\n"), std::string::npos) << c.memberName;
        EXPECT_NE(P("FSet_Code").find("if (pIndex>=" + n + ")\n"), std::string::npos) << c.memberName;
        EXPECT_EQ(P("Constructor_Code"), "for (int Data_index=0;Data_index<" + n +
                                             ";Data_index++) fz_stream.wData[Data_index] = 0;")
            << c.memberName;
    }
}

// The room of a text declared without a size is the record's block less the
// member's offset: a DynamicWrapper's block is the one it allocated, whose
// length it keeps, a MultiWrapper's is its structure.
TEST_F(PropertyEditorTest, UnsizedTextsKeepToTheirRecordsBlock) {
    // Each case gives an object, a reference and the expected room line. TZDictionary's room uses
    // its kept fz_dictionary_BlockSize, TGzHeaderList's uses its structure's sizeof, and a
    // reference reaching no member gets a room of 0.
    const struct {
        const char* object;
        const char* reference;
        std::string room;
    } cases[] = {
        {"TZDictionary", "fz_dictionary->szTag",
         "int roomTag = (fz_dictionary_BlockSize-offsetof(z_dictionary, szTag))/sizeof(fz_dictionary->szTag[0]);\n"},
        {"TGzHeaderList", "fgz_header[pArrayIndex].szTag",
         "int roomTag = (sizeof(gz_header)-offsetof(gz_header, szTag))/sizeof(fgz_header[pArrayIndex].szTag[0]);\n"},
        // A reference that reaches no member within the structure has no room.
        {"TZDictionary", "fOther->szTag", "int roomTag = 0;\n"},
    };
    for (const auto& c : cases) {
        // The member is made on the named object instead of the TZStream that the earlier tests
        // use.
        OpenObject(c.object);
        MakeMember("Tag", "szTag[]", "CHAR", c.reference);
        // The room line must stand directly before the getter's count and before the setter's
        // check. Each failure prints the whole body.
        EXPECT_NE(P("FGet_Code").find(c.room + "int lengthTag = 0;\n"), std::string::npos)
            << P("FGet_Code");
        EXPECT_NE(P("FSet_Code").find(c.room + "if (roomTag<1)\n"), std::string::npos) << P("FSet_Code");
    }
}

// A last member written with the size 0, the older way of writing one without
// a size, gets the same bodies; one that other members follow has no room,
// and its setter refuses every text.
TEST_F(PropertyEditorTest, CharacterArraysSizedZeroHoldNoCharacterOfTheirOwn) {
    // The stored definition holds a zero-sized wzGap followed by another member, and a zero-sized,
    // aligned wzTag at the end.
    Exec("update Objects set Structure_Defn='struct z_dictionary {\nDWORD dwSize;\nWCHAR wzGap[0];\nDWORD dwAfter;\n"
         "WCHAR wzTag[0] __attribute__((aligned(4)));\n};' where Object_Name='TZDictionary'");
    OpenObject("TZDictionary");
    MakeMember("Tag", "wzTag[]", "WCHAR", "fz_dictionary->wzTag");
    // The last one keeps its room only where the compiled record agrees that
    // no member follows it: no more bytes than its alignment's padding.
    const std::string unsizedRoom = "(fz_dictionary_BlockSize-offsetof(z_dictionary, wzTag))/sizeof(fz_dictionary->wzTag[0])";
    // checked swaps the plain room for a guarded one. Placing z_dictionary after a single char
    // makes offsetof(alignedTag, s) the record's alignment. The room is kept only when fewer bytes
    // than that lie from wzTag to the record's end, and is 0 otherwise. For a 12-byte record with
    // wzTag at offset 12, 0 < 4 keeps it.
    const auto checked = [&](const std::string& body) {
        return text::ReplaceAll(body, "int roomTag = " + unsizedRoom + ";\n",
                                "struct alignedTag { char c; z_dictionary s[1]; };\nint roomTag = (sizeof(z_dictionary)-"
                                "offsetof(z_dictionary, wzTag)<offsetof(alignedTag, s)) ? " + unsizedRoom + " : 0;\n");
    };
    const std::string lastGet = checked(P("FGet_Code"));
    const std::string lastSet = checked(P("FSet_Code"));
    // These asserts show that the "[]" bodies held the plain room line, so the comparisons below
    // test a real replacement.
    ASSERT_NE(lastGet, P("FGet_Code"));
    ASSERT_NE(lastSet, P("FSet_Code"));
    // Each spelling of zero, whether spaced, hex, with a leading zero or with a suffix, must give
    // the same bodies as the "[]" member.
    for (const char* size : {"0", " 0 ", "0x0", "00", "0u"}) {
        MakeMember("Tag", std::string("wzTag[") + size + "]", "WCHAR", "fz_dictionary->wzTag");
        EXPECT_EQ(P("FGet_Code"), lastGet) << size;
        EXPECT_EQ(P("FSet_Code"), lastSet) << size;
    }
    // dwAfter follows wzGap, so its room is 0 and its getter converts 0 characters.
    MakeMember("Gap", "wzGap[0]", "WCHAR", "fz_dictionary->wzGap");
    EXPECT_NE(P("FSet_Code").find("int roomGap = 0;\nif (roomGap<1)\n"), std::string::npos) << P("FSet_Code");
    EXPECT_NE(P("FGet_Code").find("WideCharToMultiByte( CP_ACP, 0, &fz_dictionary->wzGap[0], 0, "), std::string::npos)
        << P("FGet_Code");
    // A size that is no 0 as written keeps the sized bodies.
    MakeMember("Tag", "wzTag[10]", "WCHAR", "fz_dictionary->wzTag");
    EXPECT_NE(P("FSet_Code").find("if (max>10-1) max = 10-1;\n"), std::string::npos) << P("FSet_Code");
}

// A "[0]" member is the last only where nothing but closing braces, comments
// and preprocessor lines follow it up to the record's own closing brace; a
// declaration after it, nested records and members on one line with braces
// included, gives it no room. What stands after the record is no part of it,
// and what stands above it never matters: a definition pasted into the object
// editor keeps each line up to its first ";", so records above it lose their
// braces, and a comment may lose its end. Where a comment may end at more
// than one place, the member is last only if it is wherever the comment ends.
// Each definition is read with LF and with CR LF line breaks.
TEST_F(PropertyEditorTest, AZeroSizedTextIsLastOnlyWhereNoMemberFollowsIt) {
    // Stored rows are only written to the table. Pasted rows are also typed into the object
    // editor's memo before the member is made, and Both rows run each way.
    enum Entry { Stored, Pasted, Both };
    const struct {
        const char* what;
        Entry entry;
        const char* definition;
        bool last;
        // Rows with a nested record set "inner.wzTag", which goes into both the reference and the
        // offsetof.
        const char* member = "wzTag";  // as the reference reaches it from the record
    } cases[] = {
        {"last", Stored, "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n};", true},
        {"a nested record on one line after it", Stored,
         "struct z_dictionary {\nWCHAR wzTag[0];\nstruct { DWORD dwA; DWORD dwB; } inner;\n};", false},
        {"a nested record on one line after it", Pasted,
         "struct z_dictionary {\nWCHAR wzTag[0];\nstruct { DWORD dwA; DWORD dwB; } inner;\n};", false},
        {"a nested record over lines after it", Stored,
         "struct z_dictionary {\nWCHAR wzTag[0];\nstruct {\nDWORD dwA;\n} inner;\n};", false},
        {"a union on one line after it", Stored,
         "struct z_dictionary {\nWCHAR wzTag[0];\nunion { int i; char c; } u;\n};", false},
        {"a member after it on its line", Stored, "struct z_dictionary {\nWCHAR wzTag[0]; DWORD dwAfter;\n};", false},
        {"a member on the next line", Pasted, "struct z_dictionary {\nWCHAR wzTag[0];\nDWORD dwAfter;\n};", false},
        {"a second declarator", Stored, "struct z_dictionary {\nWCHAR wzTag[0], wzMore[2];\n};", false},
        {"a member inside #if after it", Stored,
         "struct z_dictionary {\nWCHAR wzTag[0];\n#ifdef MORE\nDWORD dwMore;\n#endif\n};", false},
        {"its record repeated in an array", Stored,
         "struct z_dictionary {\nstruct {\nDWORD n;\nWCHAR wzTag[0];\n} parts[4];\n};", false},
        {"the end of a nested record that ends the record", Stored,
         "struct z_dictionary {\nDWORD dwSize;\nstruct {\nDWORD n;\nWCHAR wzTag[0];\n} inner;\n};", true},
        {"the end of a packed nested record that ends the record", Stored,
         "struct z_dictionary {\nDWORD dwSize;\nstruct {\nDWORD n;\nWCHAR wzTag[0];\n} __attribute__((packed)) inner;\n"
         "} __attribute__((packed));",
         true},
        {"a definition line after it", Pasted,
         "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n#define z_tag wzTag\n};", true},
        {"a nested record on one line before it", Stored,
         "struct z_dictionary {\nstruct { DWORD dwA; DWORD dwB; } inner;\nWCHAR wzTag[0];\n};", true},
        {"a union on one line before it", Pasted,
         "struct z_dictionary {\nDWORD dwSize;\nunion { DWORD dwValue; WORD wValue[2]; } u;\nWCHAR wzTag[0];\n};",
         true},
        {"an array of one-line records before it", Pasted,
         "struct z_dictionary {\nstruct { WORD a; WORD b; } pairs[4];\nWCHAR wzTag[0];\n};", true},
        {"an #ifdef block before it", Pasted,
         "struct z_dictionary {\n#ifndef __USE_FILE_OFFSET64\n    __ino_t d_ino;\n#else\n    __ino64_t d_ino;\n"
         "#endif\n    unsigned short int d_reclen;\n    WCHAR wzTag[0];\n};",
         true},
        {"a literal before it", Pasted, "struct z_dictionary {\nchar magic[sizeof \"VLT1\"];\nWCHAR wzTag[0];\n};",
         true},
        {"a helper record before the record", Stored,
         "struct z_helper { int x; };\nstruct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n};", true},
        {"a comment holding \";\" after it", Pasted,
         "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n/* no more; ever */\n};", true},
        {"the whole record on one line", Stored, "struct z_dictionary { DWORD dwSize; WCHAR wzTag[0]; };", true},
        {"a typedef with a comment after it", Stored,
         "typedef struct _z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0]; /* no more; } */\n} z_dictionary, *pz;", true},
        {"no braces", Stored, "struct z_dictionary\nDWORD dwSize;\nWCHAR wzTag[0];", true},
        {"a record not closed", Stored, "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];", true},
        {"no declaration of it", Stored, "struct z_dictionary {\nDWORD dwSize;\n};", false},
        {"a member after a comment holding \";\"", Both,
         "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n/* a marker; the count follows it */\nDWORD dwCount;\n"
         "};",
         false},
        {"a member after a comment over two lines holding \";\"", Both,
         "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n/* a marker,\nthe count follows; */\nDWORD dwCount;\n};",
         false},
        {"a comment over lines with a \";\" line after it", Both,
         "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n/* up to 4095;\n   and no more */\n};", true},
        {"a comment holding \";\" above it", Pasted,
         "struct z_dictionary {\n/* the size; in bytes */\nDWORD dwSize;\nWCHAR wzTag[0];\n};", true},
        {"a typedef after the record", Both,
         "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n};\ntypedef struct z_dictionary ZDICT;", true},
        {"a second record after the record", Both,
         "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];\n};\nstruct z_tag_info {\nDWORD dwLength;\n};", true},
        {"an empty declaration after it", Both, "struct z_dictionary {\nDWORD dwSize;\nWCHAR wzTag[0];;\n};", true},
        {"the end of a named nested record that ends the record", Both,
         "struct z_dictionary {\nDWORD dwSize;\nstruct {\nDWORD n;\nWCHAR wzTag[0];\n} inner;\n};", true,
         "inner.wzTag"},
        {"empty declarations after it and the nested record that holds it", Stored,
         "struct z_dictionary {\nDWORD dwSize;\nstruct {\nWCHAR wzTag[0];;\n} inner;;\n};;", true, "inner.wzTag"},
        {"a member after a nested record opened on a member's line", Both,
         "struct z_dictionary {\nDWORD dwSize; struct {\nWCHAR wzTag[0];\n} inner;\nDWORD dwAfter;\n};", false,
         "inner.wzTag"},
    };
    // Each row runs once per entry it allows and once per line break, so a Both row runs four
    // times.
    for (const auto& c : cases) {
        for (const Entry entry : {Stored, Pasted}) {
            if (c.entry != Both && c.entry != entry) continue;
            for (const char* lineBreak : {"\n", "\r\n"}) {
                // With "\r\n", every line of the definition ends in a CR, and reading it must
                // still find the same last member.
                const std::string definition = text::ReplaceAll(c.definition, "\n", lineBreak);
                // The definition is bound to :p0 rather than spliced into the statement, as the
                // Exec above does.
                ProjectForm->SubProjectDatabase.ExecSQL(
                    "update Objects set Structure_Defn=:p0 where Object_Name='TZDictionary'", {data::Value(definition)});
                OpenObject("TZDictionary");
                // The definition is typed into the memo on the wrappers page, and focus then moves
                // to the close button, as happens when a user leaves the memo.
                if (entry == Pasted) {
                    ObjectsForm->PageControl1.SetActivePage(&ObjectsForm->WrappersSheet);
                    ASSERT_TRUE(ObjectsForm->StructureDefnMemo.UserType(definition));
                    ObjectsForm->CloseButton.SetFocus();
                }
                const std::string member = c.member;
                const std::string reference = "fz_dictionary->" + member;
                MakeMember("Tag", "wzTag[0]", "WCHAR", reference);
                const std::string offset = "offsetof(z_dictionary, " + member + ")";
                // A last member expects the guarded room, with the block size counted in elements
                // and the alignment test. Any other member expects a room of 0, so its setter
                // refuses every text.
                const std::string room =
                    c.last ? "struct alignedTag { char c; z_dictionary s[1]; };\nint roomTag = (sizeof(z_dictionary)-" +
                                 offset + "<offsetof(alignedTag, s)) ? (fz_dictionary_BlockSize-" + offset +
                                 ")/sizeof(" + reference + "[0]) : 0;\n"
                           : "int roomTag = 0;\n";
                // On failure the output names the row, the entry and the line break, then prints
                // the definition the table kept and the setter.
                EXPECT_NE(P("FSet_Code").find(room + "if (roomTag<1)\n"), std::string::npos)
                    << c.what << (entry == Pasted ? ", pasted" : "") << (lineBreak[0] == '\r' ? ", CR LF" : "")
                    << ":\n" << Field(ObjectsForm->ObjectsTable, "Structure_Defn") << "\n" << P("FSet_Code");
            }
        }
    }
}

// A MultiWrapper's accessors take pArrayIndex and are public. They check first that fArraySize is
// not 0 and then that the index is below it, returning a DWORD cast of NULL if either check fails.
TEST_F(PropertyEditorTest, MultiWrapperAccessorsAreGuardedAndPublic) {
    OpenObject("TGzHeaderList");
    MakeMember("Flags", "dwFlags", "DWORD", "fgz_header[pArrayIndex].dwFlags");
    EXPECT_EQ(P("Property_Location"), "public:");
    EXPECT_EQ(P("Property_Definition"), "__property dword Flags[dword pArrayIndex] = { read=FGetFlags, write=FSetFlags };");
    EXPECT_EQ(P("FGet_Code"),
              "dword __fastcall TGzHeaderList::FGetFlags( dword pArrayIndex )\n{\n"
              "// array is allocated?\nif (fArraySize==0)\n    {\n    fErrorValue = ULQ_ERROR;\n"
              "    if (FOnError) FOnError( this, \"TGzHeaderList::FGetFlags()\", \"ULQ_ERROR\", \"Internal Array size is "
              "0.\");\n    return (DWORD) NULL;\n    }\n// range check supplied index\nif (pArrayIndex>=fArraySize)\n"
              "    {\n    fErrorValue = ULQ_ERROR;\n    if (FOnError) FOnError( this, \"TGzHeaderList::FGetFlags()\", "
              "\"ULQ_ERROR\", \"Supplied index [\"+IntToStr(pArrayIndex)+\"] is out of bounds "
              "[0..\"+IntToStr(fArraySize-1)+\"]\");\n    return (DWORD) NULL;\n    }\n\n"
              "return fgz_header[pArrayIndex].dwFlags;\n}\n");
    // The setter takes the index before the value.
    EXPECT_EQ(P("FSet_Defn"), "void __fastcall FSetFlags( dword pArrayIndex, dword pFlags );");
}

// A MultiWrapper keeps a text pointer's text per structure, in a map its
// header includes; the getter reads the structure's pointer and keeps no text.
// The include names no object for the see-also builder to link.
TEST_F(PropertyEditorTest, MultiWrapperTextPointerKeepsATextPerStructure) {
    OpenObject("TGzHeaderList");
    // An LPSTR member of a MultiWrapper keeps its text in fLabel, a map from dword to AnsiString,
    // so each index keeps its own text.
    MakeMember("Label", "lpLabel", "LPSTR", "fgz_header[pArrayIndex].lpLabel");
    EXPECT_EQ(P("Generated_Variable_Name"), "fLabel");
    EXPECT_EQ(P("Generated_Variable_Type"), "std::map<dword, AnsiString>");
    EXPECT_EQ(P("H_Includes"), "#include <map>");
    const std::string afterGuards = "[0..\"+IntToStr(fArraySize-1)+\"]\");\n    return (LPSTR) NULL;\n    }\n\n";
    EXPECT_NE(P("FGet_Code").find(afterGuards + "return fgz_header[pArrayIndex].lpLabel;\n}\n"), std::string::npos)
        << P("FGet_Code");
    // The setter stores the text in the map first and then points the member at the map entry's
    // c_str(). The pointer then refers to a member of the object rather than to the parameter,
    // which ends with the call.
    EXPECT_NE(P("FSet_Code").find("    return;\n    }\n\nfLabel[pArrayIndex] = pLabel;\n"
                                  "fgz_header[pArrayIndex].lpLabel = (LPSTR) fLabel[pArrayIndex].c_str();\n}\n"),
              std::string::npos)
        << P("FSet_Code");

    // Building the see-also list gives the property its object alone. The object's own See_Also
    // stays TZStream, with nothing added for the map include.
    PropertiesForm->PreGenSeeAlsoButtonClick();
    EXPECT_EQ(P("See_Also"), "TGzHeaderList\n");
    EXPECT_EQ(Field(ObjectsForm->ObjectsTable, "See_Also"), "TZStream");
}

// In a DynamicWrapper fz_dictionary is a pointer, so each body checks it against NULL first. A
// getter then returns the default, 1 for a DWORD, and a setter returns without doing anything.
TEST_F(PropertyEditorTest, DynamicWrapperBodiesGuardTheStructure) {
    OpenObject("TZDictionary");
    MakeMember("Count", "dwCount", "DWORD", "fz_dictionary->dwCount");
    EXPECT_EQ(P("FGet_Code"), "dword __fastcall TZDictionary::FGetCount()\n{\nif (fz_dictionary==NULL) return 1;\n"
                              "return fz_dictionary->dwCount;\n}\n");
    EXPECT_EQ(P("FSet_Code"), "void __fastcall TZDictionary::FSetCount( dword pCount )\n{\n"
                              "if (fz_dictionary==NULL) return;\nfz_dictionary->dwCount = pCount;\n}\n");
    // The size member of a DynamicWrapper becomes a Custom property.
    MakeMember("Size", "dwSize", "DWORD", "fz_dictionary->dwSize");
    EXPECT_EQ(P("Property_Default_Value"), "default=0");
    EXPECT_EQ(P("Property_Mode"), "Custom");

    // The getter copies the pointer's text into fText and returns it. The setter stores the text
    // in fText and points the member at fText's buffer.
    MakeMember("Text", "lpText", "LPSTR", "fz_dictionary->lpText");
    EXPECT_EQ(P("Generated_Variable_Name"), "fText");
    EXPECT_EQ(P("FGet_Code"), "AnsiString __fastcall TZDictionary::FGetText()\n{\n"
                              "if (fz_dictionary==NULL) return \"\";\nfText = fz_dictionary->lpText;\nreturn fText;\n}\n");
    EXPECT_EQ(P("FSet_Code"), "void __fastcall TZDictionary::FSetText( AnsiString pText )\n{\n"
                              "if (fz_dictionary==NULL) return;\nfText = pText;\n"
                              "fz_dictionary->lpText = (LPSTR) fText.c_str();\n}\n");

    // The bodies of the other special rows are guarded as well.
    MakeMember("Label", "szLabel[8]", "CHAR", "fz_dictionary->szLabel");
    // rfind from position 0 returns 0 only when the body begins with the text, so this checks that
    // the NULL guard comes before the buffer.
    EXPECT_EQ(P("FGet_Code").rfind("AnsiString __fastcall TZDictionary::FGetLabel()\n{\n"
                                   "if (fz_dictionary==NULL) return \"\";\nchar tempLabel[8+1];\n", 0),
              0u)
        << P("FGet_Code");
    EXPECT_EQ(P("FSet_Code").rfind("void __fastcall TZDictionary::FSetLabel( AnsiString pLabel )\n{\n"
                                   "if (fz_dictionary==NULL) return;\nint max", 0),
              0u)
        << P("FSet_Code");
    MakeMember("Area", "rcArea", "RECT", "fz_dictionary->rcArea");
    // For a RECT, the NULL branch returns a zeroed TRect.
    EXPECT_EQ(P("FGet_Code").rfind("TRect __fastcall TZDictionary::FGetArea()\n{\nif (fz_dictionary==NULL)\n    {\n"
                                   "    TRect tempArea;\n    ZeroMemory(&tempArea,sizeof(tempArea));\n"
                                   "    return tempArea;\n    }\nTRect TempArea;\n", 0),
              0u)
        << P("FGet_Code");
    // The RECT setter's guard comes before it writes the first field, top.
    EXPECT_EQ(P("FSet_Code").rfind("void __fastcall TZDictionary::FSetArea( TRect pArea )\n{\n"
                                   "if (fz_dictionary==NULL) return;\nfz_dictionary->rcArea.top", 0),
              0u)
        << P("FSet_Code");
}

// LPgz_header points to the structure of TGzHeaderList, so the property holds that component with
// its header included, a NULL default and a NULL field set in the constructor.
TEST_F(PropertyEditorTest, MemberOfAnotherObjectsStructureHoldsThatComponent) {
    MakeMember("Header", "lpHeader", "LPgz_header", "fz_stream.lpHeader");
    EXPECT_EQ(P("Member_Mode"), "Pointer to Structure");
    EXPECT_EQ(P("Property_Type"), "TGzHeaderList*");
    EXPECT_EQ(P("H_Includes"), "#include \"TGzHeaderList.H\"");
    EXPECT_EQ(P("Property_Default_Value"), "default=NULL");
    EXPECT_EQ(P("Constructor_Code"), "fHeader = NULL;");
    // The getter clears fHeader when its component no longer exists, and the setter only keeps the
    // pointer.
    EXPECT_NE(P("FGet_Code").find("    if (!component_exists) fHeader=NULL;\n"), std::string::npos);
    EXPECT_NE(P("FSet_Code").find("{\nfHeader = pHeader;\n}\n"), std::string::npos);

    // The interface of an Interface object, named without its last character.
    MakeMember("Compressor", "lpComp", "LPZCOMPRESSO", "fz_stream.lpComp");
    EXPECT_EQ(P("Member_Mode"), "Pointer to Interface");
    // The setter copies the component's interface pointer into the member, cast to the member's
    // type.
    EXPECT_NE(P("FSet_Code").find("    fz_stream.lpComp = (LPZCOMPRESSO) fCompressor->Internal_LPZCOMPRESSOR;\n"),
              std::string::npos);
}

// The objects a member type names are remembered between properties; a change
// of the objects' structure names, written by statement or by a dataset, is seen.
TEST_F(PropertyEditorTest, WrapperSearchSeesChangedStructureNames) {
    MakeMember("Header", "lpHeader", "LPgz_header", "fz_stream.lpHeader");
    // The first pre-generation finds TGzHeaderList through its structure, gz_header.
    ASSERT_EQ(P("Property_Type"), "TGzHeaderList*");

    // After these statements gz_header belongs to TZDictionary, so pre-generating again must not
    // reuse the TGzHeaderList found before.
    Exec("update Objects set Structure_Name='gz_header_old' where Object_Name='TGzHeaderList'");
    Exec("update Objects set Structure_Name='gz_header' where Object_Name='TZDictionary'");
    PropertiesForm->PreGenerateButtonClick();
    EXPECT_EQ(P("Property_Type"), "TZDictionary*");
    EXPECT_EQ(P("H_Includes"), "#include \"TZDictionary.H\"");

    // setStructure edits and posts a row through a live query, so a change made through a dataset
    // must be seen as well.
    const auto setStructure = [](const std::string& objectName, const std::string& structure) {
        data::Query object(&ProjectForm->SubProjectDatabase);
        object.RequestLive = true;
        object.AddSQL("select * from Objects where Object_Name='" + objectName + "'");
        object.Open();
        object.Edit();
        object.FieldByName("Structure_Name").SetAsString(structure);
        object.Post();
    };
    // Restoring both names gives gz_header back to TGzHeaderList.
    setStructure("TZDictionary", "z_dictionary");
    setStructure("TGzHeaderList", "gz_header");
    PropertiesForm->PreGenerateButtonClick();
    EXPECT_EQ(P("Property_Type"), "TGzHeaderList*");
}

TEST_F(PropertyEditorTest, UntranslatedMemberIsReportedAndKeepsItsType) {
    // Answering no stops pre-generation, which Aborted checks below.
    AnswerNo();  // do not go on
    MakeMember("Opaque", "opaque", "voidpf", "fz_stream.opaque");
    EXPECT_EQ(P("Property_Type"), "voidpf");
    EXPECT_EQ(P("Member_Mode"), "NOT TRANSLATED");
    EXPECT_EQ(P("Property_Definition"), "");
    // The report names the object and its type, the property and its mode, and the member and its
    // type. It marks the unknown values and ends with the line that is also added to the status
    // list.
    const std::string report =
        "PROPERTY PRE-GEN\n--------------\nDid not know how to handle property:\n\nObject: TZStream\n"
        "Object_Type: Wrapper\n\nProperty: Opaque\nProperty_Type: <<NOT TRANSLATED>>\nProperty_Mode: Member\n\n"
        "Member: opaque\nMember_Type: voidpf\nMember_Mode: <<NOT TRANSLATED>>\n\n\n"
        "Setting Property_Type to Member_Type (voidpf)";
    EXPECT_EQ(Messages().back(), report);
    EXPECT_EQ(CodeGenerationForm->PreGenStatusListBox.Items.Items().back(), "Setting Property_Type to Member_Type (voidpf)");
    // Exactly one question is asked.
    EXPECT_EQ(Questions(), std::vector<std::string>{"Continue Pre-Generation?"});
    EXPECT_TRUE(Aborted());
}

}  // namespace
}  // namespace vt::test
