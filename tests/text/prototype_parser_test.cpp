// The declaration parser on the forms it knows, on the forms it leaves empty,
// and on real declarations read from this machine's C headers.
#include "text/prototype_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vt::text {
namespace {

TEST(ParsePrototype, SplitsTheFormsItKnows) {
    struct Case {
        std::string declaration;
        StringList expected;
    } cases[] = {
        {"HRESULT WINAPI CoThing(DWORD dwFlags, LPVOID FAR * ppv);",
         {"HRESULT", "WINAPI", "CoThing", "2", "DWORD", "", "dwFlags", "LPVOID*", "FAR", "ppv"}},
        {"virtual HRESULT STDMETHODCALLTYPE Get(long index)",
         {"HRESULT", "STDMETHODCALLTYPE", "Get", "1", "long", "", "index"}},
        {"BOOL  WINAPI  Free( HANDLE   h )", {"BOOL", "WINAPI", "Free", "1", "HANDLE", "", "h"}},
        {"int F(LPSTR FAR *lpsz, LPSTR FAR* lpsz, char *buf, char* name)",
         {"int", "F", "F", "4", "LPSTR*", "FAR", "lpsz", "LPSTR*", "FAR", " lpsz", "char", "",
          "*buf", "char*", "", "name"}},
        // A macro's own parentheses around the list (zlib's OF) and comments
        // are no part of the head.
        {"ZEXTERN uLong ZEXPORT crc32 OF ((uLong crc, uInt len));",
         {"ZEXTERN", "uLong ZEXPORT", "crc32", "2", "uLong", "", "crc", "uInt", "", "len"}},
        {"int /* (Z_OK) */ WINAPI Flush(int flush /* 0 */) // (see below)",
         {"int", "WINAPI", "Flush", "1", "int", "", "flush"}},
        // An empty list followed by more parentheses is no macro's list.
        {"virtual void __fastcall Paint() throw();", {"void", "__fastcall", "Paint", "0"}},
        {"int f() __attribute__((noreturn));", {"int", "f", "f", "0"}},
        // Attributes are no part of the head wherever they stand, and a
        // comment mark inside a literal is none.
        {"int __attribute__((deprecated)) f(int level);", {"int", "f", "f", "1", "int", "", "level"}},
        {"__attribute__((visibility(\"default\"))) int f(int level, char *buf);",
         {"int", "f", "f", "2", "int", "", "level", "char", "", "*buf"}},
        {"__declspec(dllexport) int WINAPI f(int level) __asm__(\"f64\");",
         {"int", "WINAPI", "f", "1", "int", "", "level"}},
        {"int furl(const char *url = \"http://zlib.net/\", int level);",
         {"int", "furl", "furl", "2", "", "", "", "int", "", "level"}},
        {"int f(const char *open = \"/*\", int level, int flags);",
         {"int", "f", "f", "3", "", "", "", "int", "", "level", "int", "", "flags"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePrototype(c.declaration), c.expected) << c.declaration;
}

TEST(ParsePrototype, KeepsItsOddCorners) {
    struct Case {
        std::string declaration;
        StringList expected;
    } cases[] = {
        // No word between type and name: the middle keeps the name.
        {"void Reset()", {"void", "Reset", "Reset", "0"}},
        // One-word, three-word and defaulted parameters give three empty texts.
        {"void Reset(void)", {"void", "Reset", "Reset", "1", "", "", ""}},
        {"int F(const char *text, int a = 5)", {"int", "F", "F", "2", "", "", "", "", "", ""}},
        // A blank before "(" stays in the middle entry.
        {"int Foo (int x)", {"int", "Foo ", "Foo", "1", "int", "", "x"}},
        // A line break without a blank joins the words.
        {"HRESULT\nFoo(int a)", {"HRESULTFoo", "HRESULTFoo", "HRESULTFoo", "1", "int", "", "a"}},
        // A function pointer cuts the parameter text at its own "(".
        {"int Foo(int (*cb)(int), int x)", {"int", "Foo", "Foo", "1", "", "", ""}},
        {"DWORD WINAPI GetVersion", {"DWORD", "WINAPI", "GetVersion", "0"}},
        {"\t", {"", "", "", "0"}},
        // A macro's list needs the function's name before the macro.
        {"OF((int a));", {"OF", "OF", "OF", "0"}},
        // "virtual" and "FAR" match only as written.
        {"Virtual int Get(LPSTR far *p)", {"Virtual", "int", "Get", "1", "", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePrototype(c.declaration), c.expected) << c.declaration;
    EXPECT_EQ(ParsePrototype(""), std::nullopt);
}

// The function declarations of a C header, as someone would paste them:
// comments and preprocessor lines dropped, one text per statement.
std::vector<std::string> DeclarationsIn(const std::string& headerPath) {
    std::ifstream in(headerPath);
    std::ostringstream code;
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t") != std::string::npos &&
            line[line.find_first_not_of(" \t")] != '#')
            code << line << '\n';
    }
    std::string text = code.str();
    for (size_t open; (open = text.find("/*")) != std::string::npos;) {
        const size_t close = text.find("*/", open + 2);
        text.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
    }
    std::vector<std::string> declarations;
    std::istringstream statements(text);
    for (std::string statement; std::getline(statements, statement, ';');) {
        statement.erase(0, statement.find_first_not_of(" \t\n"));
        const bool external = statement.rfind("extern ", 0) == 0 || statement.rfind("ZEXTERN ", 0) == 0;
        if (external && statement.find('(') != std::string::npos) declarations.push_back(statement);
    }
    return declarations;
}

const std::string* Find(const std::vector<std::string>& declarations, const std::string& part) {
    for (const std::string& declaration : declarations) {
        if (declaration.find(part) != std::string::npos) return &declaration;
    }
    return nullptr;
}

TEST(ParsePrototype, ReadsRealHeaderDeclarations) {
    struct Header {
        std::string path, marker;
        StringList expected;
    } headers[] = {
        // zlib's OF((...)) wrapper: the name before it and the parameters inside it.
        {"/usr/include/zlib.h", "ZEXPORT deflate OF((",
         {"ZEXTERN", "int ZEXPORT", "deflate", "2", "z_streamp", "", "strm", "int", "", "flush"}},
        {"/usr/include/string.h", " strlen (",
         {"extern", "size_t ", "strlen", "1", "", "", ""}},
        {"/usr/include/string.h", " *strerror (",
         {"extern", "char ", "*strerror", "1", "int", "", "__errnum"}},
    };
    int seen = 0;
    for (const auto& header : headers) {
        const auto declarations = DeclarationsIn(header.path);
        if (declarations.empty()) continue;
        seen += static_cast<int>(declarations.size());
        for (const std::string& declaration : declarations) {
            const auto entries = ParsePrototype(declaration);
            ASSERT_TRUE(entries) << declaration;
            ASSERT_GE(entries->size(), 4u) << declaration;
            const int count = std::stoi((*entries)[3]);
            EXPECT_EQ(entries->size(), 4u + 3u * static_cast<size_t>(count)) << declaration;
        }
        if (const std::string* known = Find(declarations, header.marker)) {
            EXPECT_EQ(ParsePrototype(*known), header.expected) << *known;
        }
    }
    if (seen == 0) GTEST_SKIP() << "no C headers on this machine";
}

}  // namespace
}  // namespace vt::text
