// The demo's generated component sources compile: pre-generation over every
// object with every option, answered as a careful author would, then the code,
// project, sub-project and registration files, each .CPP checked by g++
// against the stand-in of the component library. And the check itself fails
// where a property's type or accessor is missing.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "compile_check/compile_check.h"
#include "compile_check/generated_demo.h"

namespace vt::test {
namespace {

TEST_F(CompileCheckTest, TheDemosGeneratedSourcesCompile) {
    PreGenerateAndGenerate();
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;

    const CompileCheck check(SourcePath(""), dir.Path("check/source"));
    const std::vector<std::string> sources = check.Sources();
    EXPECT_EQ(sources, (std::vector<std::string>{
                           "Source/ZLibVCL_Defns.CPP", "Source/ZLibVCL_Functions.CPP", "ZLib/Source/TGzFile.CPP",
                           "ZLib/Source/TGzHeaderList.CPP", "ZLib/Source/TZCompressor.CPP",
                           "ZLib/Source/TZDictionary.CPP", "ZLib/Source/TZLibInfo.CPP", "ZLib/Source/TZStream.CPP",
                           "ZLib/Source/ZLib_Defns.CPP", "ZLib/Source/ZLib_Functions.CPP",
                           "ZLib/Source/ZLib_Install.CPP"}));
    for (const std::string& source : sources) {
        const CompileResult result = check.Compile(source);
        EXPECT_TRUE(result.ok) << source << ":\n" << result.output;
    }
}

// Each DynamicWrapper of the demo, built from its generated source with a
// main() that resizes it (below its structure's size too), clears and
// destroys it, runs clean under AddressSanitizer: its block keeps what was
// written into it and is freed.
TEST_F(CompileCheckTest, TheDemosDynamicWrappersKeepAndFreeTheirBlocks) {
    // The variable part that ends each wrapped structure.
    const std::map<std::string, std::string> variablePart = {{"z_dictionary", "dictionary"}};
    PreGenerateAndGenerate();
    const CompileCheck check(SourcePath(""), dir.Path("check/source"));
    const std::string main = ReadFile(VT_FIXTURES_DIR "/compile_check/dynamic_wrapper_main.cpp");
    data::Query wrappers(&ProjectForm->SubProjectDatabase);
    wrappers.AddSQL("select Object_Name, Structure_Name from Objects where Object_Type='DynamicWrapper'");
    wrappers.Open();
    std::vector<std::string> ran;
    for (wrappers.First(); !wrappers.Eof(); wrappers.Next()) {
        const std::string o = wrappers.FieldByName("Object_Name").AsString();
        const std::string s = wrappers.FieldByName("Structure_Name").AsString();
        const std::string names = "#include <cstddef>\n#include <vcl\\vcl.h>\n#include \"" + o + ".H\"\ntypedef " + o +
                                  " Component;\ntypedef " + s + " Structure;\n"
                                  "Structure* StructureOf(Component* c) { return c->Internal_" + s + "_Ptr; }\n"
                                  "const dword kTail = offsetof(Structure, " + variablePart.at(s) + ");\n";
        const std::string source = "ZLib/Source/" + o + ".CPP";
        const CompileResult result = check.Run(source, names + main);
        EXPECT_TRUE(result.ok) << source << ":\n" << result.output;
        ran.push_back(o);
    }
    EXPECT_EQ(ran, std::vector<std::string>{"TZDictionary"});
}

// C functions whose parameters take the forms C allows beyond "type name",
// each wrapped by a method whose declaration is pasted as the header writes it.
struct WrappedFunction {
    const char* method;
    const char* declaration;
};
const WrappedFunction kParameterForms[] = {
    {"TakesCallback", "ULONG takes_callback(void (*cb)(int, void*), void *ctx);"},
    {"TakesCounter", "ULONG takes_counter(int (*fp)(void), void *ctx);"},
    {"TakesRow", "ULONG takes_row(char (*p)[16]);"},
    {"TakesMatrix", "ULONG takes_matrix(int m[4][8]);"},
    {"TakesRows", "ULONG takes_rows(int m[][8]);"},
    {"TakesUnnamed", "ULONG takes_unnamed(int, char*);"},
    {"TakesStruct", "ULONG takes_struct(struct S *);"},
    {"TakesBytes", "ULONG takes_bytes(const Bytef *);"},
};

// Adds a Generated method of TZLibInfo returning ULONG for each function, and
// `header` (in ZLib/Source), which declares them, to the object's includes.
void AddWrappingMethods(std::span<const WrappedFunction> functions, const std::string& header) {
    data::Database& db = ProjectForm->SubProjectDatabase;
    for (const WrappedFunction& f : functions) {
        db.ExecSQL("insert into Methods (Object_Index, Method_Name, Method_Return_Type, Method_Mode, Method_Location, "
                   "Method_Description, Original_Function_Defn, Return_Type_Translated, Check_Error_Result, "
                   "Num_Parameters, Do_Not_Generate) "
                   "select Object_Index, ?, 'ULONG', 'Generated', 'public:', ?, ?, 1, 0, 0, 0 from Objects "
                   "where Object_Name='TZLibInfo'",
                   {f.method, std::string("The ") + f.method + "() method calls the C function.", f.declaration});
    }
    db.ExecSQL("update Objects set Num_Methods=Num_Methods+?, H_Include_Files=H_Include_Files||char(10)||"
               "'#include \"" + header + "\"' where Object_Name='TZLibInfo'",
               {static_cast<std::int64_t>(functions.size())});
}

// The author also lets pre-generation insert the parameters it finds missing.
bool AnswerInsertingParams(const std::string& question) {
    const std::string added = "' parameter not found. Add to DB?";
    const bool adds = question.size() > added.size() && question.ends_with(added);
    return CarefulAnswer(question) || question == "Params NOT OK. Auto Insert?" || adds;
}

// Calls each method with arguments the C function checks; exits non-zero on the first wrong result.
const char* const kParameterFormsMain = R"(#include <vcl\vcl.h>
#include "TZLibInfo.H"
#include <cstdio>
#include <cstring>

ULONG takes_callback(void (*cb)(int, void*), void *ctx) { cb(7, ctx); return 1; }
ULONG takes_counter(int (*fp)(void), void *ctx) { return fp() + (ctx != NULL); }
ULONG takes_row(char (*p)[16]) { return sizeof *p + (*p)[15]; }
ULONG takes_matrix(int m[4][8]) { return m[3][7]; }
ULONG takes_rows(int m[][8]) { return m[1][2]; }
ULONG takes_unnamed(int n, char* s) { return n + strlen(s); }
ULONG takes_struct(struct S *s) { return s->n; }
ULONG takes_bytes(const Bytef *b) { return b[1]; }

static void Note(int n, void* ctx) { *static_cast<int*>(ctx) = n; }
static int Five() { return 5; }

#define CHECK(call, want) \
    if ((call) != (want)) { std::printf("%s gave %lu\n", #call, (unsigned long)(call)); return 1; }

int main() {
    TZLibInfo* info = new TZLibInfo(NULL);
    int seen = 0;
    CHECK(info->TakesCallback(Note, &seen), 1);
    CHECK(seen, 7);
    CHECK(info->TakesCounter(Five, &seen), 6);
    char row[16] = {0};
    row[15] = 3;
    CHECK(info->TakesRow(&row), 19);
    int matrix[4][8] = {{0}};
    matrix[3][7] = 37;
    matrix[1][2] = 12;
    CHECK(info->TakesMatrix(matrix), 37);
    CHECK(info->TakesRows(matrix), 12);
    char text[] = "four";
    CHECK(info->TakesUnnamed(2, text), 6);
    S s = {42};
    CHECK(info->TakesStruct(&s), 42);
    const Bytef bytes[] = {1, 9};
    CHECK(info->TakesBytes(bytes), 9);
    delete info;
    return 0;
}
)";

// Pasted declarations whose parameters are function pointers, pointers to
// arrays, arrays of arrays or unnamed, with no parameter rows yet: a
// pre-generation that may not insert them leaves the methods out and says so
// in both status lists; one that inserts them writes the methods, which
// compile and pass each argument to the C function.
TEST_F(CompileCheckTest, MethodsOfEveryParameterFormCompileAndPassTheirArguments) {
    AddWrappingMethods(kParameterForms, "c_forms.h");

    PreGenerateAndGenerate();
    const std::vector<std::string> preGenStatus = Items(form().PreGenStatusListBox);
    const std::vector<std::string> codeStatus = Items(form().CodeStatusListBox);
    for (const WrappedFunction& f : kParameterForms) {
        const std::string method = std::string("TZLibInfo::") + f.method + "()";
        EXPECT_NE(std::find(preGenStatus.begin(), preGenStatus.end(),
                            method + " not pre-generated: its parameters do not match its original definition"),
                  preGenStatus.end())
            << method;
        EXPECT_NE(std::find(codeStatus.begin(), codeStatus.end(),
                            "Warning: " + method + " is left out of the source: it has no code; pre-generate it"),
                  codeStatus.end())
            << method;
    }

    PreGenerateAndGenerate(AnswerInsertingParams);
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;
    for (const std::string& line : Items(form().CodeStatusListBox)) {
        EXPECT_EQ(line.find("Warning:"), std::string::npos) << line;
    }
    EXPECT_EQ(QueryColumn(ProjectForm->SubProjectDatabase,
                          "select H_Definition from Methods where Method_Name like 'Takes%' order by Method_Index"),
              (std::vector<std::string>{
                  "virtual ULONG __fastcall TakesCallback( void (*pcb)(int, void*), void* pctx );",
                  "virtual ULONG __fastcall TakesCounter( int (*pfp)(void), void* pctx );",
                  "virtual ULONG __fastcall TakesRow( char (*pp)[16] );",
                  "virtual ULONG __fastcall TakesMatrix( int (*pm)[8] );",
                  "virtual ULONG __fastcall TakesRows( int (*pm)[8] );",
                  "virtual ULONG __fastcall TakesUnnamed( int pParam1, char* pParam2 );",
                  "virtual ULONG __fastcall TakesStruct( struct S* pParam1 );",
                  "virtual ULONG __fastcall TakesBytes( const Bytef* pParam1 );"}));

    std::string functions = "#include \"zlib.h\"\ntypedef unsigned long ULONG;\nstruct S { int n; };\n";
    for (const WrappedFunction& f : kParameterForms) functions += std::string(f.declaration) + "\n";
    ExpectCompilesAndRuns(SourcePath(""), dir.Path("check/source"), "ZLib/Source/c_forms.h", functions,
                          "ZLib/Source/TZLibInfo.CPP", kParameterFormsMain);
}

// C functions wrapped by methods of their names, the name left empty (which
// pre-generation fills in with the function's) or typed, one whose structure
// shares its name as sigaction's does, and one that reads a BOOL through its
// pointer and clears it.
const WrappedFunction kNamedCalls[] = {
    {"", "ULONG tally(struct tally *t, int by);"},
    {"scaled_sum", "ULONG scaled_sum(int a, int b, int scale);"},
    {"ReadAndClear", "ULONG read_and_clear(BOOL *flag);"},
};

const char* const kNamedCallsMain = R"(#include <vcl\vcl.h>
#include "TZLibInfo.H"
#include <cstdio>

ULONG tally(struct tally *t, int by) { return t->n += by; }
ULONG scaled_sum(int a, int b, int scale) { return (a + b) * scale; }
ULONG read_and_clear(BOOL *flag) {
    const ULONG seen = *flag == TRUE ? 7 : *flag == FALSE ? 3 : 0;
    *flag = FALSE;
    return seen;
}

#define CHECK(call, want) \
    if ((call) != (want)) { std::printf("%s gave %lu\n", #call, (unsigned long)(call)); return 1; }

int main() {
    TZLibInfo* info = new TZLibInfo(NULL);
    struct tally t = {5};
    CHECK(info->tally(&t, 2), 7u);
    CHECK(t.n, 7);
    CHECK(info->scaled_sum(2, 3, 4), 20u);
    bool flag = true;
    CHECK(info->ReadAndClear(&flag), 7u);
    CHECK(flag, false);
    CHECK(info->ReadAndClear(&flag), 3u);
    delete info;
    return 0;
}
)";

// Each method reaches the C function it is named after rather than itself,
// and the BOOL the C function wrote reaches the caller's bool through a
// temporary of the C function's width.
TEST_F(CompileCheckTest, MethodsNamedAsTheirFunctionsCallThemAndABoolPointerGetsTheirWrites) {
    AddWrappingMethods(kNamedCalls, "c_calls.h");
    PreGenerateAndGenerate(AnswerInsertingParams);
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;
    std::vector<std::string> calls;  // the empty name is the function's now
    for (const std::string& code : QueryColumn(ProjectForm->SubProjectDatabase,
                                               "select CPP_Code from Methods where Method_Name in "
                                               "('tally', 'scaled_sum', 'ReadAndClear') order by Method_Index")) {
        const std::size_t call = code.find("fErrorValue = ", code.find("// Call Original Function"));
        calls.push_back(code.substr(call, code.find('\n', call) - call));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"fErrorValue = ::tally( pt, pby );",
                                               "fErrorValue = ::scaled_sum( pa, pb, pscale );",
                                               "fErrorValue = read_and_clear( Tempflag_Ptr );"}));

    std::string functions = "#include \"zlib.h\"\ntypedef unsigned long ULONG;\nstruct tally { int n; };\n";
    for (const WrappedFunction& f : kNamedCalls) functions += std::string(f.declaration) + "\n";
    ExpectCompilesAndRuns(SourcePath(""), dir.Path("check/source"), "ZLib/Source/c_calls.h", functions,
                          "ZLib/Source/TZLibInfo.CPP", kNamedCallsMain);
}

// C functions that share their names with variables of the component: one
// that the header defines as a function-like macro over another function, as
// real headers do (CMSG_LEN, WEXITSTATUS), one it renames with an object-like
// macro (zlib's gztell under _FILE_OFFSET_BITS=64 or Z_PREFIX), and a plain one.
const WrappedFunction kCallsBesideVariables[] = {
    {"LenProbe", "ULONG vt_len(int n);"},
    {"TellProbe", "ULONG vt_tell(int n);"},
    {"WidthProbe", "ULONG vt_width(int n);"},
};

// vt_len itself is left undefined: only the macro's expansion links; so is
// vt_tell: only the name the macro gives it links.
const char* const kCallsBesideVariablesMain = R"(#include <vcl\vcl.h>
#include "TZLibInfo.H"
#include <cstdio>

ULONG vt_len_impl(int n) { return n * 3; }
ULONG vt_tell64(int n) { return n + 1000; }
ULONG vt_width(int n) { return n + 100; }

#define CHECK(call, want) \
    if ((call) != (want)) { std::printf("%s gave %lu\n", #call, (unsigned long)(call)); return 1; }

int main() {
    TZLibInfo* info = new TZLibInfo(NULL);
    CHECK(info->LenProbe(4), 12u);
    CHECK(info->TellProbe(6), 1006u);
    CHECK(info->WidthProbe(5), 105u);
    delete info;
    return 0;
}
)";

void AddVariables(const std::string& object, const std::vector<std::string>& names) {
    data::Database& db = ProjectForm->SubProjectDatabase;
    for (const std::string& name : names) {
        db.ExecSQL("insert into Variables (Object_Index, Variable_Name, Variable_Type, Do_Not_Generate) "
                   "select Object_Index, ?, 'int', 0 from Objects where Object_Name=?",
                   {name, object});
    }
    db.ExecSQL("update Objects set Num_Variables=Num_Variables+? where Object_Name=?",
               {static_cast<std::int64_t>(names.size()), object});
}

// Each call reaches what the header declares under the name, a macro's
// expansion or the function, rather than the variable of that name; also once
// the methods are Custom and keep their bodies.
TEST_F(CompileCheckTest, CallsNamedAsVariablesReachTheMacroOrFunctionOfTheirName) {
    AddWrappingMethods(kCallsBesideVariables, "c_macros.h");
    AddVariables("TZLibInfo", {"vt_len", "vt_tell", "vt_width"});
    const std::string functions = "#include \"zlib.h\"\ntypedef unsigned long ULONG;\nULONG vt_len_impl(int n);\n"
                                  "ULONG vt_len(int n);\n#define vt_len(n) (vt_len_impl(n) + 0)\n"
                                  "ULONG vt_tell64(int n);\n#define vt_tell vt_tell64\nULONG vt_width(int n);\n";
    for (const char* mode : {"Generated", "Custom"}) {
        Exec("update Methods set Method_Mode=? where Method_Name like '%Probe'", {mode});
        PreGenerateAndGenerate(AnswerInsertingParams);
        for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;
        ExpectCompilesAndRuns(SourcePath(""), dir.Path(std::string("check/") + mode), "ZLib/Source/c_macros.h",
                              functions, "ZLib/Source/TZLibInfo.CPP", kCallsBesideVariablesMain);
    }
}

// Reads five bytes of a gzip file and tells where the reading stands.
const char* const kTellMain = R"(#include <vcl\vcl.h>
#include "TZLibInfo.H"
#include <cstdlib>
#include <unistd.h>

int main() {
    char path[] = "/tmp/tellXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return 2;
    close(fd);
    gzFile out = gzopen(path, "wb");
    gzwrite(out, "hello world", 11);
    gzclose(out);
    gzFile in = gzopen(path, "rb");
    char read[5];
    gzread(in, read, 5);
    TZLibInfo* info = new TZLibInfo(NULL);
    const ULONG at = info->Tell(in);
    gzclose(in);
    unlink(path);
    delete info;
    return at == 5 ? 0 : 1;
}
)";

// zlib's own header, as written: with large files it renames gztell to
// gztell64, the variable of the component as well as the function.
TEST_F(CompileCheckTest, ACallToAFunctionZlibRenamesReachesItBesideAVariableOfItsName) {
    const WrappedFunction tell[] = {{"Tell", "ZEXTERN z_off_t ZEXPORT gztell OF((gzFile file));"}};
    AddWrappingMethods(tell, "c_tell.h");
    AddVariables("TZLibInfo", {"gztell"});
    PreGenerateAndGenerate(AnswerInsertingParams);
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;

    std::ofstream(SourcePath("ZLib/Source/c_tell.h")) << "#include \"zlib.h\"\ntypedef unsigned long ULONG;\n";
    const CompileCheck check(SourcePath(""), dir.Path("check/source"));
    for (const char* options : {"", "-D_LARGEFILE64_SOURCE -D_FILE_OFFSET_BITS=64"}) {
        const CompileResult ran = check.Run("ZLib/Source/TZLibInfo.CPP", kTellMain, options);
        EXPECT_TRUE(ran.ok) << "with \"" << options << "\":\n" << ran.output;
    }
}

// A generated pair of files holding one component with one property.
struct PropertyCase {
    const char* what;
    const char* members;   // declared in the class besides the property
    const char* property;  // the property declaration
    bool compiles;
};

TEST(CompileCheck, FailsWhereAPropertysTypeOrAccessorIsMissing) {
    const std::string accessors =
        "    unsigned long __fastcall FGetSize();\n    void __fastcall FSetSize( unsigned long pSize );\n";
    const PropertyCase cases[] = {
        {"sound", accessors.c_str(), "__property unsigned long Size = { read=FGetSize, write=FSetSize, nodefault };",
         true},
        {"wrapped over lines", accessors.c_str(),
         "__property unsigned long Size = { read=FGetSize, \n    write=FSetSize, nodefault };", true},
        {"on a field", "    unsigned long fSize;\n", "__property unsigned long Size = { read=fSize, write=fSize };", true},
        {"indexed", "    AnsiString __fastcall FGetItem( unsigned long pArrayIndex );\n",
         "__property AnsiString Item[unsigned long pArrayIndex] = { read=FGetItem };", true},
        {"no getter", "    void __fastcall FSetSize( unsigned long pSize );\n",
         "__property unsigned long Size = { read=FGetSize, write=FSetSize, nodefault };", false},
        {"no setter", "    unsigned long __fastcall FGetSize();\n",
         "__property unsigned long Size = { read=FGetSize, write=FSetSize, nodefault };", false},
        {"undeclared type", accessors.c_str(),
         "__property UNDECLARED Size = { read=FGetSize, write=FSetSize, nodefault };", false},
        {"getter of another type", "    TStringList* __fastcall FGetSize();\n",
         "__property unsigned long Size = { read=FGetSize };", false},
    };
    for (const PropertyCase& c : cases) {
        ScratchDir dir;
        dir.WriteFile("source/TDemo.H", "#include <vcl\\Classes.hpp>\nclass PACKAGE TDemo : public TComponent\n{\n"
                                        "__published:\n    " + std::string(c.property) + "\npublic:\n" +
                                            "    __fastcall TDemo(TComponent* Owner) : TComponent(Owner) {}\n" +
                                            c.members + "};\n");
        dir.WriteFile("source/TDemo.CPP", "#include <vcl\\vcl.h>\n#include \"TDemo.H\"\n"
                                          "TComponentClass classes[1] = {__classid(TDemo)};\n");
        const CompileCheck check(dir.Path("source"), dir.Path("check/source"));
        const CompileResult result = check.Compile("TDemo.CPP");
        EXPECT_EQ(result.ok, c.compiles) << c.what << ":\n" << result.output;
    }
}

// The run goes through the properties' accessors and reports a block that is never freed.
TEST(CompileCheck, RunReportsABlockTheDestructorLeaves) {
    const struct {
        const char* destructor;
        bool clean;
    } cases[] = {{"Block = 0;", true}, {"", false}};
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.WriteFile("source/TDemo.H",
                      "#include <vcl\\Classes.hpp>\nclass PACKAGE TDemo : public TComponent\n{\npublic:\n"
                      "    __property int Block = { read=FGetBlock, write=FSetBlock };\n"
                      "    __fastcall TDemo(TComponent* Owner);\n    __fastcall ~TDemo();\nprivate:\n"
                      "    int __fastcall FGetBlock();\n    void __fastcall FSetBlock( int pBlock );\n"
                      "    char* fBlock;\n    int fBlockSize;\n};\n");
        dir.WriteFile("source/TDemo.CPP",
                      "#include <vcl\\vcl.h>\n#include \"TDemo.H\"\n"
                      "__fastcall TDemo::TDemo(TComponent* Owner) : TComponent(Owner)\n"
                      "{\nfBlock = NULL;\nfBlockSize = 0;\nBlock = 16;\n}\n"
                      "__fastcall TDemo::~TDemo()\n{\n" + std::string(c.destructor) + "\n}\n"
                      "int __fastcall TDemo::FGetBlock() { return fBlockSize; }\n"
                      "void __fastcall TDemo::FSetBlock( int pBlock )\n"
                      "{\ndelete[] fBlock;\nfBlock = pBlock ? new char[pBlock] : NULL;\nfBlockSize = pBlock;\n}\n");
        const CompileCheck check(dir.Path("source"), dir.Path("check/source"));
        const CompileResult result =
            check.Run("TDemo.CPP", "#include \"TDemo.H\"\nint main() { delete new TDemo(NULL); }\n");
        EXPECT_EQ(result.ok, c.clean) << c.destructor << ":\n" << result.output;
        if (!c.clean) {
            EXPECT_NE(result.output.find("LeakSanitizer: detected memory leaks"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vt::test
