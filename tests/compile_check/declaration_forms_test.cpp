// Declarations pasted as real headers write them: a wrapped structure with
// bit-fields, and C functions whose declarations carry default values (string
// and character literals holding comment marks, commas and brackets among
// them), comments (a "//" one inside a declaration over two lines), zlib's
// OF((...)) lists, restrict qualifiers and the compiler's attributes before
// the return type, between it and the name and after the list.
// Pre-generation inserts and translates what they declare, the generated
// source compiles, and a program built from it reads and writes each
// bit-field and passes each argument to its C function.
#include <algorithm>
#include <string>
#include <vector>

#include "compile_check/compile_check.h"
#include "generation_window/window_fixture.h"

namespace vt::test {
namespace {

// As written in the library's header, which the generated source includes.
const char* const kStructure = R"(struct bit_flags {
    DWORD fBinary : 1;     // one bit, {no more}
    DWORD fDtrControl:2, fRtsControl:2;
    WORD wCount : 12;      /* up to 4095;
                              and no more */
    DWORD : 3;
    BOOL bOn : 1;
};)";

// Each entry pairs the wrapper method's name with the declaration stored as its
// Original_Function_Defn and the plain C++ form that the compiled header declares, so the
// generated method must call the function that the plain form names.
struct WrappedFunction {
    // Stored as Method_Name; kMain calls the generated method under this name through the
    // TBitFields object.
    const char* method;
    const char* pasted;    // the declaration as the author pasted it
    // Default values, comments, the OF((...)) wrapper, restrict qualifiers, ZEXTERN, ZEXPORT,
    // __declspec and the deprecated attribute are gone, while VisibleSum keeps its visibility
    // attribute and Noted its __asm__ label.
    const char* declared;  // the same function as C++ declares it
};
// Each entry becomes one Methods row, and the number of entries also fills the object's
// Num_Methods.
const WrappedFunction kFunctions[] = {
    {"SumThree", "ZEXTERN ULONG ZEXPORT sum_three OF((ULONG a, const Bytef *buf, uInt len));",
     "ULONG sum_three(ULONG a, const Bytef *buf, uInt len);"},
    {"Scaled", "ULONG scaled(int Level = -1, double ratio = 1.5);", "ULONG scaled(int Level, double ratio);"},
    {"Flushed", "ULONG flushed(int flush /* 0 */, int level /* (9), or -1 */);", "ULONG flushed(int flush, int level);"},
    {"Joined", "ULONG joined(const char *head, // the first part, (say) \"ab\"\n             const char *tail);",
     "ULONG joined(const char *head, const char *tail);"},
    {"Copied", "ULONG copied(char *restrict to, const char *__restrict from, unsigned char *__restrict__ end);",
     "ULONG copied(char *to, const char *from, unsigned char *end);"},
    {"Furl", "ULONG furl(const char *url = \"http://zlib.net/\", int level);",
     "ULONG furl(const char *url, int level);"},
    {"Opened", "ULONG opened(const char *open = \"/*\", int level, int flags);",
     "ULONG opened(const char *open, int level, int flags);"},
    {"Quoted",
     "ULONG quoted(char q = '\"', // the quote, (say) \"\n             char sep = ',', const char *close = \")\");",
     "ULONG quoted(char q, char sep, const char *close);"},
    {"LevelOf", "ULONG __attribute__((deprecated)) level_of(int level);", "ULONG level_of(int level);"},
    {"VisibleSum", "__attribute__((visibility(\"default\"))) ULONG visible_sum(int level, char *buf);",
     "__attribute__((visibility(\"default\"))) ULONG visible_sum(int level, char *buf);"},
    {"Noted", "__declspec(dllimport) ULONG noted(int level, int flags) __asm__(\"noted64\");",
     "ULONG noted(int level, int flags) __asm__(\"noted64\");"},
};

// Stored as TBitFields.CPP, the program defines each C function so that every argument shows in
// its result, e.g. Opened("ab", 3, 5) gives 2 * 100 + 3 * 10 + 5 = 235, and CHECK prints the value
// and returns 1 at the first mismatch. Setting s->fRtsControl directly and then reading
// b->RtsControl shows that the property reads the structure itself, not a copy.
const char* const kMain = R"(#include <vcl\vcl.h>
#include "TBitFields.H"
#include <cstdio>
#include <cstring>

ULONG sum_three(ULONG a, const Bytef *buf, uInt len) { return a + buf[len - 1]; }
ULONG scaled(int Level, double ratio) { return (ULONG)(Level * ratio); }
ULONG flushed(int flush, int level) { return flush * 10 + level; }
ULONG joined(const char *head, const char *tail) { return strlen(head) * 10 + strlen(tail); }
ULONG copied(char *to, const char *from, unsigned char *end) { strcpy(to, from); return strlen(to) + *end; }
ULONG furl(const char *url, int level) { return strlen(url) * 10 + level; }
ULONG opened(const char *open, int level, int flags) { return strlen(open) * 100 + level * 10 + flags; }
ULONG quoted(char q, char sep, const char *close) { return (q == 'q') * 100 + (sep == 's') * 10 + strlen(close); }
ULONG level_of(int level) { return level * 2; }
ULONG visible_sum(int level, char *buf) { return level * 10 + strlen(buf); }
ULONG noted(int level, int flags) { return level * 10 + flags; }

#define CHECK(value, want) \
    if ((value) != (want)) { std::printf("%s gave %lu\n", #value, (unsigned long)(value)); return 1; }

int main() {
    TBitFields* b = new TBitFields(NULL);
    bit_flags* s = b->Internal_bit_flags_Ptr;
    CHECK(s->fBinary, 1u);
    CHECK(s->bOn, 0);
    b->DtrControl = 2;
    b->RtsControl = 3;
    b->Count = 4095;
    b->Binary = 0;
    b->On = true;
    CHECK(s->fDtrControl, 2u);
    CHECK(s->fRtsControl, 3u);
    CHECK(s->wCount, 4095u);
    CHECK(s->fBinary, 0u);
    CHECK(s->bOn != 0, true);
    s->fRtsControl = 1;
    CHECK((dword)b->RtsControl, 1u);
    CHECK((dword)b->DtrControl, 2u);
    CHECK((word)b->Count, 4095u);

    const Bytef bytes[] = {1, 2, 30};
    CHECK(b->SumThree(5, bytes, 3), 35u);
    CHECK(b->Scaled(4, 2.5), 10u);
    CHECK(b->Flushed(3, 9), 39u);
    CHECK(b->Joined("ab", "cde"), 23u);
    char to[8] = {0};
    unsigned char end = 4;
    CHECK(b->Copied(to, "xyz", &end), 7u);
    CHECK(std::strcmp(to, "xyz"), 0);
    CHECK(b->Furl("abc", 4), 34u);
    CHECK(b->Opened("ab", 3, 5), 235u);
    CHECK(b->Quoted('q', 's', "ab"), 112u);
    CHECK(b->LevelOf(21), 42u);
    char buf[] = "abcd";
    CHECK(b->VisibleSum(7, buf), 74u);
    CHECK(b->Noted(6, 2), 62u);
    delete b;
    return 0;
}
)";

// The fixture stores one Wrapper object over kStructure with no properties and one Methods row per
// kFunctions entry, leaving pre-generation to derive properties and parameters.
class DeclarationFormsTest : public GenerationWindowTest {
protected:
    void SetUp() override {
        GenerationWindowTest::SetUp();
        // Num_Properties is 0, so every Member property the test expects must come from
        // pre-generation parsing Structure_Defn. H_Include_Files names bit_forms.h, the header
        // path handed to the compile check at the end of the test.
        Exec("insert into Objects (Object_Name, Object_Ancestor, Object_Type, Object_Description, Structure_Defn, "
             "Structure_Name, H_Include_Files, Do_Not_Generate, Num_Properties, Num_Methods, Num_Events, "
             "Num_Callbacks, Num_Variables) values ('TBitFields', 'TComponent', 'Wrapper', "
             "'The TBitFields component wraps a structure of bit-fields.', ?, 'bit_flags', "
             "'#include \"bit_forms.h\"', 0, 0, ?, 0, 0, 0)",
             {kStructure, static_cast<std::int64_t>(std::size(kFunctions))});
        for (const WrappedFunction& f : kFunctions) {
            // Num_Parameters is 0 and only the pasted text is given, so the parameter list must
            // come from parsing Original_Function_Defn. The return type is stored already
            // translated.
            Exec("insert into Methods (Object_Index, Method_Name, Method_Return_Type, Method_Mode, Method_Location, "
                 "Method_Description, Original_Function_Defn, Return_Type_Translated, Check_Error_Result, "
                 "Num_Parameters, Do_Not_Generate) "
                 "select Object_Index, ?, 'ULONG', 'Generated', 'public:', ?, ?, 1, 0, 0, 0 from Objects "
                 "where Object_Name='TBitFields'",
                 {f.method, std::string("The ") + f.method + "() method calls the C function.", f.pasted});
        }
        // The window lists the objects it finds when it is shown.
        form().Hide();
        form().Show();
    }

    // Answers are set before any button is pressed, since pre-generation asks questions while it
    // runs. PreGenAll and PreGenerate run in one Act, and generation starts only after the output
    // boxes are checked.
    void PreGenerateAndGenerate() {
        AnswerAsCarefulAuthor();
        Select({"TBitFields"});
        Act([&] {
            form().PreGenAllButtonClick();
            form().PreGenerateButtonClick();
        });
        // Code, project and sub-project output are generated; InstallCheckBox is left untouched.
        for (ui::CheckBox* box : {&form().CodeCheckBox, &form().ProjectCheckBox, &form().SubProjectCheckBox}) {
            box->SetChecked(true);
        }
        Act([&] { form().GenerateCodeButtonClick(); });
    }

    // Pre-generation writes Properties and Methods to the sub-project database, so the
    // expectations query that database rather than the main one.
    std::vector<std::string> Column(const std::string& sql) {
        return QueryColumn(ProjectForm->SubProjectDatabase, sql);
    }
};

TEST_F(DeclarationFormsTest, BitFieldsAndEveryParameterFormPreGenerateCompileAndRun) {
    PreGenerateAndGenerate();
    // Any error shown during pre-generation or generation fails the test, with its text.
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;

    const std::string object = "(select Object_Index from Objects where Object_Name='TBitFields')";
    // Five rows are expected. The unnamed "DWORD : 3" gets none, and fDtrControl and fRtsControl,
    // declared on one line, get a row each. Names lose their lower-case prefix (fBinary to Binary,
    // wCount to Count, bOn to On), and DWORD, WORD and BOOL translate to dword, word and bool.
    EXPECT_EQ(Column("select Property_Name||'|'||Member_Name||'|'||Member_Type||'|'||Property_Type||'|'||"
                     "Member_Reference from Properties where Object_Index=" + object +
                     " and Property_Mode='Member' order by Property_Index"),
              (std::vector<std::string>{"Binary|fBinary|DWORD|dword|fbit_flags.fBinary",
                                        "DtrControl|fDtrControl|DWORD|dword|fbit_flags.fDtrControl",
                                        "RtsControl|fRtsControl|DWORD|dword|fbit_flags.fRtsControl",
                                        "Count|wCount|WORD|word|fbit_flags.wCount",
                                        "On|bOn|BOOL|bool|fbit_flags.bOn"}));
    // Clear is left out of the comparison. Every parameter name gains a "p" prefix, pointer stars
    // attach to the type, and every default, comment, qualifier, attribute and asm label is
    // absent. In SumThree the ULONG parameter becomes ulong while the return type stays ULONG.
    EXPECT_EQ(Column("select H_Definition from Methods where Object_Index=" + object +
                     " and Method_Name<>'Clear' order by Method_Index"),
              (std::vector<std::string>{
                  "virtual ULONG __fastcall SumThree( ulong pa, const Bytef* pbuf, uInt plen );",
                  "virtual ULONG __fastcall Scaled( int pLevel, double pratio );",
                  "virtual ULONG __fastcall Flushed( int pflush, int plevel );",
                  "virtual ULONG __fastcall Joined( const char* phead, const char* ptail );",
                  "virtual ULONG __fastcall Copied( char* pto, const char* pfrom, unsigned char* pend );",
                  "virtual ULONG __fastcall Furl( const char* purl, int plevel );",
                  "virtual ULONG __fastcall Opened( const char* popen, int plevel, int pflags );",
                  "virtual ULONG __fastcall Quoted( char pq, char psep, const char* pclose );",
                  "virtual ULONG __fastcall LevelOf( int plevel );",
                  "virtual ULONG __fastcall VisibleSum( int plevel, char* pbuf );",
                  "virtual ULONG __fastcall Noted( int plevel, int pflags );"}));
    // A warning in the code status list fails the test, even when nothing was shown as an error.
    for (const std::string& line : Items(form().CodeStatusListBox)) {
        EXPECT_EQ(line.find("Warning:"), std::string::npos) << line;
    }

    // "word", which WORD members translate to, is a type of the project's own, as "dword" is.
    std::string header = "#include \"zlib.h\"\ntypedef unsigned long ULONG;\ntypedef unsigned short word;\n" +
                         std::string(kStructure) + "\n";
    // The plain declarations follow the structure, so the header declares what kMain defines; a
    // mismatch in any parameter type would fail to compile or link.
    for (const WrappedFunction& f : kFunctions) header += std::string(f.declared) + "\n";
    // The header is paired with bit_forms.h and kMain with TBitFields.CPP under the generated
    // ZLib/Source tree, so the program is built with the generated wrapper and must run to its
    // return 0.
    ExpectCompilesAndRuns(SourcePath(""), dir.Path("check/source"), "ZLib/Source/bit_forms.h", header,
                          "ZLib/Source/TBitFields.CPP", kMain);
}

}  // namespace
}  // namespace vt::test
