// Generated accessors at their edges, built from what one pre-generation and
// the code run write and run under AddressSanitizer and
// UndefinedBehaviorSanitizer: character arrays given a text longer than the
// array and then a short one, every function that takes an array index given
// one equal to the array's size, a DynamicWrapper fresh from its
// constructor, then freed (Size 0) and every property read and written, arrays
// sized by expressions, records that end in a text declared without a size or
// written "[0]", grown and shrunk, arrays that hold no character, a
// DynamicWrapper whose dwSize is written past its block, a MultiWrapper's
// text pointers, each structure keeping its own text, a "[0]" text that a
// record declared on one line follows, and a "[0]" text ending a record pasted
// into the object editor below members it cuts at their first ";".
#include <fstream>
#include <string>

#include "compile_check/compile_check.h"
#include "compile_check/generated_demo.h"

namespace vt::test {
namespace {

// An object wrapping one of the structures of edges.h.
struct EdgeObject {
    const char* name;
    const char* kind;
    const char* structure;
    const char* definition;  // normalised as the object editor keeps it, unless pasted
    const char* main;        // the run's fixture, none for an object only other runs use
    bool tchar;              // has TCHAR arrays, run in a _UNICODE build too
    // GCC takes no record that ends in an array without a size as a class
    // member followed by others, as a Wrapper holds its record; Clang does.
    const char* compiler = "g++";
    bool pasted = false;  // the definition is pasted into the object editor's memo
};

const EdgeObject kEdgeObjects[] = {
    {"TEdgeTexts", "Wrapper", "EdgeTexts",
     "struct EdgeTexts {\nchar szLabel[8];\nWCHAR wzName[8];\nTCHAR tzNote[8];\nDWORD dwFlags;\nRECT rcArea;\n};",
     "text_edges_main.cpp", true},
    {"TEdgeList", "MultiWrapper", "EdgeItem",
     "struct EdgeItem {\nDWORD dwSize;\nchar szLabel[8];\nDWORD dwFlags;\nWORD wData[4];\n};", "index_edges_main.cpp", false},
    {"TEdgeRecord", "DynamicWrapper", "EdgeRecord",
     "struct EdgeRecord {\nDWORD dwSize;\nDWORD dwFlags;\nchar szLabel[8];\nWCHAR wzName[8];\nRECT rcArea;\n"
     "LPSTR lpszText;\nWORD wData[4];\nchar szTail[1];\n};",
     "freed_record_main.cpp", false},
    {"TEdgeTail", "DynamicWrapper", "EdgeTail", "struct EdgeTail {\nDWORD dwSize;\nchar szTail[];\n};",
     "unsized_tail_main.cpp", false},
    {"TEdgeSizes", "Wrapper", "EdgeSizes",
     "struct EdgeSizes {\nchar szOdd[ODD_A | ODD_B];\nchar szPick[PICK_W ? 12 : 8];\nWCHAR wzWide[PICK_W ? 12 : 8];\n"
     "TCHAR tzBoth[ODD_A | ODD_B];\nWORD wData[ODD_A | ODD_B];\n};",
     "expression_sizes_main.cpp", true},
    {"TEdgePoint", "Wrapper", "EdgePoint", "struct EdgePoint {\nDWORD dwLeft;\nDWORD dwTop;\n};", nullptr, false},
    {"TEdgeWide", "Wrapper", "EdgeWide", "struct EdgeWide {\nEdgePoint ptWhere;\nWCHAR wcMark;\nWCHAR wzName[];\n};",
     "wide_tail_main.cpp", false, "clang++"},
    {"TEdgeNotes", "MultiWrapper", "EdgeNote", "struct EdgeNote {\nLPSTR lpszLabel;\nLPSTR lpszNote;\n};",
     "text_pointers_main.cpp", false},
    {"TEdgeZero", "Wrapper", "EdgeZero",
     "struct EdgeZero {\nDWORD dwFlags;\nchar szNone[20 - 2 * sizeof(long) - sizeof(int)];\nDWORD dwAfter;\n"
     "WCHAR wzGap[0];\nDWORD dwLast;\nWORD wMark;\nTCHAR tzTail[0];\n};",
     "zero_members_main.cpp", true},
    {"TEdgeZeroTail", "DynamicWrapper", "EdgeZeroTail", "struct EdgeZeroTail {\nDWORD dwSize;\nTCHAR tzTail[0];\n};",
     "zero_tail_main.cpp", true},
    // The object editor keeps a line up to its first ";".
    {"TEdgeNested", "Wrapper", "EdgeNested",
     "struct EdgeNested {\nDWORD dwBefore;\nchar szName[0];\nstruct { DWORD dwA;\n};", "nested_after_zero_main.cpp",
     false},
    {"TEdgePasted", "DynamicWrapper", "EdgePasted",
     "struct EdgePasted {\n    DWORD dwSize;\n    union { DWORD dwValue; WORD wValue[2]; } u;\n"
     "    struct { WORD a; WORD b; } pairs[2];\n    char szMagic[sizeof \"VLT1\"];\n    char szTag[0];\n};\n",
     "pasted_tail_main.cpp", false, "g++", true},
};

class AccessorEdgesTest : public CompileCheckTest {
protected:
    // The object with its structure's members inserted as properties by
    // Auto-Insert Properties, their array sizes taken out of the names, and
    // two flags on its Flags property.
    void AddEdgeObject(const EdgeObject& o) {
        Exec("insert into Objects (Object_Name, Object_Ancestor, Object_Type, Structure_Defn, Structure_Name, "
             "H_Include_Files) values (?, 'TComponent', ?, ?, ?, '#include \"edges.h\"')",
             {o.name, o.kind, o.definition, o.structure});
        ObjectsForm->SelectName = o.name;
        ObjectsForm->Show();
        if (o.pasted) {
            ObjectsForm->PageControl1.SetActivePage(&ObjectsForm->WrappersSheet);
            ASSERT_TRUE(ObjectsForm->StructureDefnMemo.UserType(o.definition));
            ObjectsForm->CloseButton.SetFocus();
        }
        ObjectsForm->AddPropertiesButtonClick();
        ObjectsForm->Hide();
        const std::string ofObject = " Object_Index=(select Object_Index from Objects where Object_Name=?)";
        Exec("update Properties set Property_Name=substr(Property_Name, 1, instr(Property_Name, '[')-1) "
             "where instr(Property_Name, '[')>0 and" + ofObject, {o.name});
        for (const char* flag : {"EDGE_A", "EDGE_B"}) {
            Exec("insert into PropertyFlags (Object_Index, Property_Index, PropertyFlag_Name, "
                 "PropertyFlag_Description, No_IDE_Access, Do_Not_Generate) select Object_Index, Property_Index, ?, "
                 "'A bit.', 0, 0 from Properties where Property_Name='Flags' and" + ofObject,
                 {flag, o.name});
        }
        Exec("update Properties set Num_Flags=2 where Property_Name='Flags' and" + ofObject, {o.name});
    }
};

TEST_F(AccessorEdgesTest, GeneratedAccessorsStayInsideTheirMemory) {
    for (const EdgeObject& o : kEdgeObjects) AddEdgeObject(o);
    form().Hide();
    form().Show();
    PreGenerateAndGenerate();
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;

    const std::string fixtures = VT_FIXTURES_DIR "/compile_check/";
    std::ofstream(SourcePath("ZLib/Source/edges.h")) << ReadFile(fixtures + "edges.h");
    const std::string checks = ReadFile(fixtures + "edge_checks.h");
    for (const EdgeObject& o : kEdgeObjects) {
        if (!o.main) continue;
        const CompileCheck check(SourcePath(""), dir.Path(std::string("check/") + o.name + "/source"), o.compiler);
        const std::string source = std::string("ZLib/Source/") + o.name + ".CPP";
        const std::string main = checks + ReadFile(fixtures + o.main);
        const CompileResult ran = check.Run(source, main);
        EXPECT_TRUE(ran.ok) << source << ":\n" << ran.output;
        if (o.tchar) {
            const CompileResult wide = check.Run(source, main, "-D_UNICODE");
            EXPECT_TRUE(wide.ok) << source << " with _UNICODE:\n" << wide.output;
        }
    }
}

}  // namespace
}  // namespace vt::test
