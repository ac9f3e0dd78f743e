// The declaration reader over declarations copied from the headers of this
// machine (zlib.h, stdio.h, time.h, poll.h) and the forms older headers use.
#include <gtest/gtest.h>

#include "text/declaration_reader.h"

namespace vt::text {
namespace {

// Joins type, name and array text with '|' so one string comparison checks all three parts; an
// empty part leaves its bars side by side, e.g. "void||" for a bare type and "||" for empty input.
std::string Shown(const Declaration& d) { return d.type + "|" + d.name + "|" + d.array; }

// Puts each declaration on its own line ended by "\n", so an empty list gives "" and one parameter
// gives "int|n|\n"; the expected texts of the list tests use this form.
std::string Shown(const std::vector<Declaration>& declarations) {
    std::string shown;
    for (const Declaration& d : declarations) shown += Shown(d) + "\n";
    return shown;
}

// ReadDeclaration keeps an array as written and binds pointer marks to the type without a blank
// ("Bytef   *extra" gives "Bytef*"). It drops FAR, NEAR and the restrict spellings, keeps a const
// after the star with one blank ("int* const"), and treats tabs and CR LF like any other space.
TEST(DeclarationReader, ReadsOneDeclarationAsC) {
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        // Two words stay as they are.
        {"LPVOID lpBuffer", "LPVOID|lpBuffer|"},
        {"DWORD dwFlags", "DWORD|dwFlags|"},
        {"TObject* Sender", "TObject*|Sender|"},
        {"z_streamp strm", "z_streamp|strm|"},
        {"unsigned len", "unsigned|len|"},
        // zlib.h
        {"const Bytef *dictionary", "const Bytef*|dictionary|"},
        {"const char *mode", "const char*|mode|"},
        {"unsigned char FAR *window", "unsigned char*|window|"},
        {"Bytef   *extra", "Bytef*|extra|"},
        {"z_const Bytef *next_in", "z_const Bytef*|next_in|"},
        // stdio.h: C++ has no restrict, and the declaration means the same without it.
        {"FILE *__restrict __stream", "FILE*|__stream|"},
        {"const char *__restrict __s", "const char*|__s|"},
        {"char *restrict s", "char*|s|"},
        {"int *__restrict__ const p", "int* const|p|"},
        {"int __c", "int|__c|"},
        // time.h
        {"struct tm *__restrict __tp", "struct tm*|__tp|"},
        {"const time_t *__restrict __timer", "const time_t*|__timer|"},
        {"long int tm_gmtoff", "long int|tm_gmtoff|"},
        {"const char *tm_zone", "const char*|tm_zone|"},
        // poll.h
        {"struct pollfd *__fds", "struct pollfd*|__fds|"},
        {"short int events", "short int|events|"},
        // Pointer marks, FAR and NEAR, qualifiers, references.
        {"char FAR * lpName", "char*|lpName|"},
        {"char FAR* lpName", "char*|lpName|"},
        {"char FAR *FAR *lplpName", "char**|lplpName|"},
        {"LPSTR NEAR *lpText", "LPSTR*|lpText|"},
        {"const char * const pName", "const char* const|pName|"},
        {"volatile unsigned long int *pCount", "volatile unsigned long int*|pCount|"},
        {"TRect &Bounds", "TRect&|Bounds|"},
        {"char**argv", "char**|argv|"},
        {"  sqlite3   *db  ", "sqlite3*|db|"},
        {"dword\tTotalOut", "dword|TotalOut|"},
        {"const char\r\n  *zName", "const char*|zName|"},
        // Array brackets follow the name.
        {"char szName[32]", "char|szName|[32]"},
        {"char name []", "char|name|[]"},
        {"unsigned char buf[2][8]", "unsigned char|buf|[2][8]"},
        // Only a type: no name.
        {"void", "void||"},
        {"unsigned long", "unsigned long||"},
        {"char *", "char*||"},
        {"DWORD", "DWORD||"},
        {"", "||"},
    };
    // Streaming the input text after each expectation names the failing row of the table.
    for (const auto& c : cases) EXPECT_EQ(Shown(ReadDeclaration(c.text)), c.read) << c.text;
}

// In a parameter list an array is a pointer to its element; a structure
// member keeps its array (ReadDeclaration above, ReadMemberLine below).
TEST(DeclarationReader, ReadsArrayParametersAsPointers) {
    // ReadParameter still reports the brackets in the third part even though the type has become a
    // pointer. Only the first bracket turns into the pointer: "unsigned char buf[2][8]" gives
    // "unsigned char(*)[8]", with the inner [8] kept in the type.
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"char buf[256]", "char*|buf|[256]"},
        {"char name []", "char*|name|[]"},
        {"const char *argv[]", "const char**|argv|[]"},
        {"Bytef FAR *bufs [ 16 ]", "Bytef**|bufs|[ 16 ]"},
        {"unsigned char buf[2][8]", "unsigned char(*)[8]|buf|[2][8]"},
        {"int m[N][4][2]", "int(*)[4][2]|m|[N][4][2]"},
        {"int n", "int|n|"},
        {"char *", "char*||"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(ReadParameter(c.text)), c.read) << c.text;
    // Within a list each element is read as ReadParameter reads it alone, so the array decays here
    // too.
    EXPECT_EQ(Shown(ReadParameterList("char buf[256], int n")), "char*|buf|[256]\nint|n|\n");
}

// Declarators in parentheses, arrays of arrays and function parameters read
// as the pointers C passes; a parameter without a name keeps its whole type.
TEST(DeclarationReader, ReadsEveryParameterFormAsC) {
    // Names inside a pointer-to-function's own list are dropped: "void (*cb)(int code, void *ctx)"
    // gives the same type as the unnamed "void (*cb)(int, void*)". A calling convention such as
    // WINAPI stays in the parentheses, while FAR goes.
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        // Pointers to functions: the parameter list holds the types alone.
        {"void (*cb)(int, void*)", "void(*)(int, void*)|cb|"},
        {"void (*cb)(int code, void *ctx)", "void(*)(int, void*)|cb|"},
        {"int (*fp)(void)", "int(*)(void)|fp|"},
        {"int (*fp)()", "int(*)()|fp|"},
        {"void(*)(int)", "void(*)(int)||"},
        {"int ( * cmp ) ( const void * , const void * )", "int(*)(const void*, const void*)|cmp|"},
        {"void (WINAPI *pfn)(DWORD)", "void(WINAPI*)(DWORD)|pfn|"},
        {"void (FAR *pfn)(int)", "void(*)(int)|pfn|"},
        {"int (*printer)(const char *fmt, ...)", "int(*)(const char*, ...)|printer|"},
        {"void (*on)(void (*inner)(int), int)", "void(*)(void(*)(int), int)|on|"},
        {"void (*(*get)(int))(void)", "void(*(*)(int))(void)|get|"},
        // A function parameter is a pointer to the function.
        {"int compare(const void *a, const void *b)", "int(*)(const void*, const void*)|compare|"},
        // Pointers to arrays and arrays of arrays.
        {"char (*p)[16]", "char(*)[16]|p|"},
        {"char (*)[16]", "char(*)[16]||"},
        {"int (*grid)[4][8]", "int(*)[4][8]|grid|"},
        {"int m[4][8]", "int(*)[8]|m|[4][8]"},
        {"int m[][8]", "int(*)[8]|m|[][8]"},
        // Without a name: the whole text is the type.
        {"struct S *", "struct S*||"},
        {"struct S", "struct S||"},
        {"const Bytef *", "const Bytef*||"},
        {"const Bytef", "const Bytef||"},
        {"z_const Bytef *", "z_const Bytef*||"},
        {"char *__restrict", "char*||"},
        {"unsigned char FAR *", "unsigned char*||"},
        {"int[]", "int*||[]"},
        {"size_t", "size_t||"},
        {"...", "...||"},
        // With a name, as before.
        {"struct S *s", "struct S*|s|"},
        {"const Bytef *buf", "const Bytef*|buf|"},
        {"unsigned len", "unsigned|len|"},
    };
    // Every row goes through ReadParameter, so the unnamed "int[]" decays to "int*" yet keeps "[]"
    // as its array part.
    for (const auto& c : cases) EXPECT_EQ(Shown(ReadParameter(c.text)), c.read) << c.text;
}

// What C writes beside a declaration is no part of its type: a bit-field's
// width, a default value, comments, attributes; and the forms the headers of
// the C library and zlib use, as the comparison with the earlier reader found them.
TEST(DeclarationReader, ReadsWhatStandsBesideTheTypeAsC) {
    // Each row shows something that ReadDeclaration must skip: a bit width after ':', a default
    // value after '=', comments, and GNU __attribute__ and __extension__ words. A '/', '(' or
    // quote inside a string or char literal must not start a comment or a bracket.
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"DWORD fBinary : 1", "DWORD|fBinary|"},
        {"unsigned int ip_hl:4", "unsigned int|ip_hl|"},
        {"int :32", "int||"},
        {"int Level = -1", "int|Level|"},
        {"double ratio = 1.5", "double|ratio|"},
        {"double ratio = M_PI", "double|ratio|"},
        {"int (*cb)(int) = NULL", "int(*)(int)|cb|"},
        {"int flush /* 0 */", "int|flush|"},
        {"int /* the level */ level", "int|level|"},
        {"char *name // the name\n", "char*|name|"},
        {"char ut_line[32] __attribute__ ((__nonstring__))", "char|ut_line|[32]"},
        {"long long __max_align_ll __attribute__((__aligned__(__alignof__(long long))))", "long long|__max_align_ll|"},
        {"__extension__ unsigned long long int __value64", "unsigned long long int|__value64|"},
        {"int (*gl_stat) (const char *__restrict, struct stat *__restrict)",
         "int(*)(const char*, struct stat*)|gl_stat|"},
        // A comment mark, a bracket or a separator inside a literal is none.
        {"const char *url = \"http://zlib.net/\"", "const char*|url|"},
        {"char q = '\"' // the quote", "char|q|"},
        {"char open = '(' /* ) */", "char|open|"},
        {"int __attribute__((section(\")\"))) n", "int|n|"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(ReadDeclaration(c.text)), c.read) << c.text;

    // In these lists a comma inside a comment, a literal or a default value's call (f(1, 2)) is
    // not a split point. One pair of parentheses around the whole list is removed, and "(void)"
    // yields no parameters. Escaped quotes and backslashes ("\\\"", '\\'', "C:\\\\") must close
    // their literal at the right place, or the next comma is missed.
    const struct {
        const char* list;
        const char* read;
    } lists[] = {
        {"z_streamp strm, int flush /* 0, or Z_FINISH */", "z_streamp|strm|\nint|flush|\n"},
        {"int a, // the first, (say)\n char *b", "int|a|\nchar*|b|\n"},
        {"int Level = -1, double ratio = f(1, 2)", "int|Level|\ndouble|ratio|\n"},
        {"(uLong crc, const Bytef *buf, uInt len)", "uLong|crc|\nconst Bytef*|buf|\nuInt|len|\n"},
        {"(void)", ""},
        {"const char *__path, ...", "const char*|__path|\n...||\n"},
        {"const char *url = \"http://zlib.net/\", int level", "const char*|url|\nint|level|\n"},
        {"const char *open = \"/*\", int level, int flags", "const char*|open|\nint|level|\nint|flags|\n"},
        {"char q = '\"', int n // n, \"more\"", "char|q|\nint|n|\n"},
        {"const char *s = \"a,b\\\", (c\", char c = '\\'', char e = ',', int n",
         "const char*|s|\nchar|c|\nchar|e|\nint|n|\n"},
        {"const char *dir = \"C:\\\\\", int n", "const char*|dir|\nint|n|\n"},
    };
    for (const auto& c : lists) EXPECT_EQ(Shown(ReadParameterList(c.list)), c.read) << c.list;

    // ReadMemberLine gives every comma-separated name the shared type and drops each bit width, so
    // two bit-fields yield two DWORD members.
    EXPECT_EQ(Shown(ReadMemberLine("DWORD fDtrControl:2, fRtsControl:2;")),
              "DWORD|fDtrControl|\nDWORD|fRtsControl|\n");
    // Everything after "//" is comment, so the "int b;" written there is not a member.
    EXPECT_EQ(Shown(ReadMemberLine("int a; // the a; int b;")), "int|a|\n");
    // ReadFirstMember returns only the first name of a line, and a line with no declaration, such
    // as a closing brace, gives the empty "||".
    EXPECT_EQ(Shown(ReadFirstMember("int dwX, dwY; // both")), "int|dwX|");
    EXPECT_EQ(Shown(ReadFirstMember("  };")), "||");
    EXPECT_EQ(ReadDeclaration("std::size_t n").name, "n") << "a C++ scope is no width";
    EXPECT_EQ(WithoutComments("a /* b */ c // d\ne /* f"), "a   c  \ne  ");
    // Comment marks inside string and char literals survive, including after an escaped quote
    // inside a string.
    EXPECT_EQ(WithoutComments("f(\"/* //\", '\"', \"\\\"//\") /* g */"), "f(\"/* //\", '\"', \"\\\"//\")  ");
    EXPECT_EQ(WithoutComments("'/*\n/* a */ \"//\n//b"), "'/*\n  \"//\n ") << "a literal left open ends with its line";
    EXPECT_EQ(WithoutComments("x = 1'000, 0xFF'FF; /* c */ L'/' // d"), "x = 1'000, 0xFF'FF;   L'/'  ")
        << "a digit separator opens no literal, a prefixed one does";
    EXPECT_EQ(WithoutComments("n = 1'000'000; /* c */ u = u8'x'y'/*';"), "n = 1'000'000;   u = u8'x'y'/*';")
        << "each separator of a number, and a literal after a prefixed one in the same word";
}

// A list is split only at the commas outside parentheses and brackets.
TEST(DeclarationReader, SplitsListsOutsideParentheses) {
    // Commas inside a pointer-to-function's list or a pointer-to-array's parentheses stay within
    // one parameter; unnamed parameters split the same way as named ones.
    const struct {
        const char* list;
        const char* read;
    } cases[] = {
        {"int (*fp)(void), void *ctx", "int(*)(void)|fp|\nvoid*|ctx|\n"},
        {"void (*cb)(int, void*)", "void(*)(int, void*)|cb|\n"},
        {"int, char*", "int||\nchar*||\n"},
        {"struct S *, const Bytef *", "struct S*||\nconst Bytef*||\n"},
        {"int m[4][8], int n", "int(*)[8]|m|[4][8]\nint|n|\n"},
        {"void (*cb)(int, void*), void *ctx, int (*m)[2]", "void(*)(int, void*)|cb|\nvoid*|ctx|\nint(*)[2]|m|\n"},
        // Unclosed parentheses do not lose what follows them.
        {"void (*cb)(int, void*", "void(*)(int, void*)|cb|\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(ReadParameterList(c.list)), c.read) << c.list;
    // The pieces are not trimmed, so the blank after each separator stays at the front of the next
    // piece; square brackets shield commas just as parentheses do.
    EXPECT_EQ(SplitOutsideBrackets("a(b,c), d[e,f], g", ','),
              (std::vector<std::string>{"a(b,c)", " d[e,f]", " g"}));
    // A separator inside a string or char literal is not a split point, and a '(' inside a literal
    // opens no bracket.
    EXPECT_EQ(SplitOutsideBrackets("a = \"(;\"; b = ';'; c", ';'),
              (std::vector<std::string>{"a = \"(;\"", " b = ';'", " c"}));
}

// listAfterParen picks which top-level parenthesised group is the list: in the typedef row the
// first group is "(__closure *TOn)", so 2 selects the group after it. When the asked-for group
// does not exist, as with 2 on "void f(int a)", all the text is the head and the list is empty.
// zlib's OF((...)) row shows that the macro and its doubled parentheses are removed. Comments and
// attributes become blanks in the head, giving heads such as "int f   ".
TEST(DeclarationReader, FindsTheParameterListOutsideParentheses) {
    const struct {
        const char* declaration;
        int listAfterParen;
        const char* head;
        const char* list;
    } cases[] = {
        {"int f(int (*cb)(int), int x);", 1, "int f", "int (*cb)(int), int x"},
        {"typedef void __fastcall (__closure *TOn)(TObject* Sender, void (*cb)(int));", 2,
         "typedef void __fastcall (__closure *TOn)", "TObject* Sender, void (*cb)(int)"},
        {"void f(int a", 1, "void f", "int a"},
        {"void f", 1, "void f", ""},
        {"void f(int a)", 2, "void f(int a)", ""},
        // zlib 1.2 wraps every list in its OF((...)) macro.
        {"ZEXTERN uLong ZEXPORT crc32 OF((uLong crc, const Bytef *buf, uInt len));", 1,
         "ZEXTERN uLong ZEXPORT crc32", "uLong crc, const Bytef *buf, uInt len"},
        {"ZEXTERN int ZEXPORT deflateEnd OF((z_streamp strm));", 1, "ZEXTERN int ZEXPORT deflateEnd",
         "z_streamp strm"},
        // A comment's parentheses are no list; an attribute's neither.
        {"int f /* (g) */ (int a /* ) */, int b);", 1, "int f   ", "int a  , int b"},
        {"__attribute__((noreturn)) void die(int code);", 1, "  void die", "int code"},
        // Attributes wherever they stand, and literals in a list.
        {"int __attribute__((deprecated)) f(int level);", 1, "int   f", "int level"},
        {"__attribute__((visibility(\"default\"))) int f(int level, char *buf);", 1, "  int f",
         "int level, char *buf"},
        {"__declspec(dllexport) int f(int level) __asm__(\"f64\");", 1, "  int f", "int level"},
        {"int furl(const char *url = \"http://zlib.net/\", int level);", 1, "int furl",
         "const char *url = \"http://zlib.net/\", int level"},
        {"int f(char open = '(', const char *close = \")\", int level);", 1, "int f",
         "char open = '(', const char *close = \")\", int level"},
    };
    // Head and list are checked apart, so a failure shows which of the two went wrong.
    for (const auto& c : cases) {
        const ParameterListText found = FindParameterList(c.declaration, c.listAfterParen);
        EXPECT_EQ(found.head, c.head) << c.declaration;
        EXPECT_EQ(found.list, c.list) << c.declaration;
    }
}

// The name goes where C wants it; a type without parentheses gets a blank
// and the name, as it always did. Each declaration reads back as its parts.
TEST(DeclarationReader, WritesTheNameInsideTheDeclarator) {
    // Declarator puts the name at the innermost star of a parenthesised type: "int(*)[8]" with
    // "pm" gives "int (*pm)[8]". A type with bare brackets or a bare parameter list takes the name
    // before them ("char pName[16]", "int pf(int)"). Any other type gets a blank and the name.
    const struct {
        const char* type;
        const char* name;
        const char* declaration;
    } cases[] = {
        {"int", "pn", "int pn"},
        {"const char*", "pName", "const char* pName"},
        {"struct S*", "pParam1", "struct S* pParam1"},
        {"unsigned char*", "pBuf", "unsigned char* pBuf"},
        {"int(*)[8]", "pm", "int (*pm)[8]"},
        {"char(*)[16]", "pp", "char (*pp)[16]"},
        {"void(*)(int, void*)", "pcb", "void (*pcb)(int, void*)"},
        {"int(*)(void)", "pfp", "int (*pfp)(void)"},
        {"void(WINAPI*)(DWORD)", "pfn", "void (WINAPI*pfn)(DWORD)"},
        {"void(* const)(int)", "pfn", "void (* const pfn)(int)"},
        {"void(*(*)(int))(void)", "pget", "void (*(*pget)(int))(void)"},
        {"char[16]", "pName", "char pName[16]"},
        {"int(int)", "pf", "int pf(int)"},
    };
    for (const auto& c : cases) {
        const std::string declaration = Declarator(c.type, c.name);
        EXPECT_EQ(declaration, c.declaration) << c.type;
        const Declaration read = ReadDeclaration(declaration);
        // The round trip compares the type only when it has no '[', because ReadDeclaration moves
        // brackets into the array part: "char pName[16]" reads back with the type "char".
        if (std::string(c.type).find('[') == std::string::npos) {
            EXPECT_EQ(read.type, c.type) << declaration;
        }
        EXPECT_EQ(read.name, c.name) << declaration;
    }
    // Types stored with restrict before the reader dropped it.
    EXPECT_EQ(Declarator("char* __restrict", "pBuf"), "char* pBuf");
    EXPECT_EQ(Declarator("const char* restrict const", "pName"), "const char* const pName");
}

TEST(DeclarationReader, ReadsParameterListsAndMemberLines) {
    // "void" alone, padded with blanks, or empty text means no parameters; "void *p" has a name,
    // so it is kept.
    EXPECT_EQ(Shown(ReadParameterList("void")), "");
    EXPECT_EQ(Shown(ReadParameterList(" void ")), "");
    EXPECT_EQ(Shown(ReadParameterList("")), "");
    EXPECT_EQ(Shown(ReadParameterList("void *p")), "void*|p|\n");
    EXPECT_EQ(Shown(ReadParameterList("z_streamp strm, int windowBits, unsigned char FAR *window")),
              "z_streamp|strm|\nint|windowBits|\nunsigned char*|window|\n");
    EXPECT_EQ(Shown(ReadParameterList("FILE *__restrict __stream, char *__restrict __buf,int __modes")),
              "FILE*|__stream|\nchar*|__buf|\nint|__modes|\n");
    EXPECT_EQ(Shown(ReadParameterList("struct pollfd *__fds, nfds_t __nfds, int __timeout")),
              "struct pollfd*|__fds|\nnfds_t|__nfds|\nint|__timeout|\n");

    EXPECT_EQ(Shown(ReadMemberLine("short int events; short int revents;")),
              "short int|events|\nshort int|revents|\n");
    EXPECT_EQ(Shown(ReadMemberLine("int     text;       ")), "int|text|\n");
    EXPECT_EQ(Shown(ReadMemberLine("int dwX, dwY;")), "int|dwX|\nint|dwY|\n");
    // A star belongs to each declarator and not to the shared type: "*second" becomes a pointer,
    // while "third[4]" keeps the plain "const char" with its brackets.
    EXPECT_EQ(Shown(ReadMemberLine("const char *first, *second, third[4];")),
              "const char*|first|\nconst char*|second|\nconst char|third|[4]\n");
    // A line holding only a semicolon gives no member rather than an empty one.
    EXPECT_EQ(Shown(ReadMemberLine("  ;  ")), "");
    // The commas inside the pointer-to-function's list do not split the member line, and its
    // parameter names are dropped as in ReadParameter.
    EXPECT_EQ(Shown(ReadMemberLine("void (*free_func)(voidpf opaque, voidpf address); int n;")),
              "void(*)(voidpf, voidpf)|free_func|\nint|n|\n");
}

}  // namespace
}  // namespace vt::text
