// The declaration reader over declarations copied from the headers of this
// machine (zlib.h, stdio.h, time.h, poll.h) and the forms older headers use.
#include <gtest/gtest.h>

#include "text/declaration_reader.h"

namespace vt::text {
namespace {

std::string Shown(const Declaration& d) { return d.type + "|" + d.name + "|" + d.array; }

std::string Shown(const std::vector<Declaration>& declarations) {
    std::string shown;
    for (const Declaration& d : declarations) shown += Shown(d) + "\n";
    return shown;
}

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
        // stdio.h
        {"FILE *__restrict __stream", "FILE* __restrict|__stream|"},
        {"const char *__restrict __s", "const char* __restrict|__s|"},
        {"int __c", "int|__c|"},
        // time.h
        {"struct tm *__restrict __tp", "struct tm* __restrict|__tp|"},
        {"const time_t *__restrict __timer", "const time_t* __restrict|__timer|"},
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
    for (const auto& c : cases) EXPECT_EQ(Shown(ReadDeclaration(c.text)), c.read) << c.text;
}

// In a parameter list an array is a pointer to its element; a structure
// member keeps its array (ReadDeclaration above, ReadMemberLine below).
TEST(DeclarationReader, ReadsArrayParametersAsPointers) {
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
    EXPECT_EQ(Shown(ReadParameterList("char buf[256], int n")), "char*|buf|[256]\nint|n|\n");
}

TEST(DeclarationReader, ReadsParameterListsAndMemberLines) {
    EXPECT_EQ(Shown(ReadParameterList("void")), "");
    EXPECT_EQ(Shown(ReadParameterList(" void ")), "");
    EXPECT_EQ(Shown(ReadParameterList("")), "");
    EXPECT_EQ(Shown(ReadParameterList("void *p")), "void*|p|\n");
    EXPECT_EQ(Shown(ReadParameterList("z_streamp strm, int windowBits, unsigned char FAR *window")),
              "z_streamp|strm|\nint|windowBits|\nunsigned char*|window|\n");
    EXPECT_EQ(Shown(ReadParameterList("FILE *__restrict __stream, char *__restrict __buf,int __modes")),
              "FILE* __restrict|__stream|\nchar* __restrict|__buf|\nint|__modes|\n");
    EXPECT_EQ(Shown(ReadParameterList("struct pollfd *__fds, nfds_t __nfds, int __timeout")),
              "struct pollfd*|__fds|\nnfds_t|__nfds|\nint|__timeout|\n");

    EXPECT_EQ(Shown(ReadMemberLine("short int events; short int revents;")),
              "short int|events|\nshort int|revents|\n");
    EXPECT_EQ(Shown(ReadMemberLine("int     text;       ")), "int|text|\n");
    EXPECT_EQ(Shown(ReadMemberLine("int dwX, dwY;")), "int|dwX|\nint|dwY|\n");
    EXPECT_EQ(Shown(ReadMemberLine("const char *first, *second, third[4];")),
              "const char*|first|\nconst char*|second|\nconst char|third|[4]\n");
    EXPECT_EQ(Shown(ReadMemberLine("  ;  ")), "");
}

}  // namespace
}  // namespace vt::text
