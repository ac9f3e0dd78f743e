// Reads C declarations as a wrapped library's headers write them: a
// parameter ("const char *zName", "void (*cb)(int, void*)"), a parameter
// list, or a line of structure members ("short int events; short int
// revents;"); and writes a type and a name back as one declaration. Pure
// functions of the text: any input gives a result, never an error.
//
// Each reads as C does: a comment separates words as a blank does, and
// nothing inside a string or character literal ("/*", ',', ")") is a
// comment, a separator or a bracket; a bit-field's width (": 2"), a
// parameter's default value ("= -1") and the compiler's attributes
// ("__attribute__((packed))") are no part of a type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt::text {

struct Declaration {
    // Everything but the name, one blank between words and each "*" or "&"
    // against the word before it: "const char*", "struct tm*", "long int".
    // FAR and NEAR before a pointer mark are dropped ("Bytef FAR *buf" gives
    // "Bytef*"), and so are restrict, __restrict and __restrict__, which C++
    // lacks ("char *__restrict s" gives "char*"), and GCC's __extension__. A
    // declarator in parentheses keeps them without blanks, and
    // the parameter list after it holds the parameters' types alone:
    // "void (*cb)(int code, void *ctx)" has the type "void(*)(int, void*)".
    std::string type;
    // The identifier the declarator declares; "" when the text names only a
    // type ("int", "char *", "struct S *", "const Bytef *").
    std::string name;
    // The array brackets after the name as written ("[32]"), "" for none.
    std::string array;
};

// One declaration, without its ";".
Declaration ReadDeclaration(const std::string& text);

// One parameter of a function: an array parameter is a pointer, so its type
// points to the element ("char buf[256]" has the type "char*", "int m[4][8]"
// the type "int(*)[8]"), and a function parameter is a pointer to it
// ("int cmp(const void*, const void*)" has the type "int(*)(const void*, const void*)");
// `array` keeps the brackets as written.
Declaration ReadParameter(const std::string& text);

// The parameters of a list (the text between a declaration's parentheses),
// separated by the commas outside brackets and parentheses, each read by
// ReadParameter. An empty list and "void" declare none; a list in
// parentheses of its own ("(uLong crc, uInt len)", from zlib's OF macro) is
// the list inside them.
std::vector<Declaration> ReadParameterList(const std::string& list);

// The members a line of a structure declares: each ";" ends a declaration,
// and the declarators after a comma share the first one's base type
// ("int x, *y;" declares "int x" and "int* y"; "DWORD a:2, b:2;" declares
// "DWORD a" and "DWORD b").
std::vector<Declaration> ReadMemberLine(const std::string& line);

// The first member a line declares; an empty declaration when it declares none.
Declaration ReadFirstMember(const std::string& line);

// A walk over a text that steps over its literals: Next(i) is where it goes
// on from `i`, the next character, or past the character or string literal
// that opens at `i`, so that nothing inside a literal reads as a comment, a
// bracket or a separator. A literal ends at the quote that closes it, each
// escaped character ("\"", '\'', "\\") passed over; one left open ends with
// its line, as C reads it. A "'" inside a number ("1'000'000") opens none:
// the walk tells it from the number's "'" before it, so that a long number
// is not read back to its start at each of its "'".
class LiteralSteps {
public:
    explicit LiteralSteps(std::string_view text) : text_(text) {}
    std::size_t Next(std::size_t i);

private:
    bool InNumber(std::size_t i);

    std::string_view text_;
    std::size_t quote_ = std::string_view::npos;  // the "'" told apart last
    bool quoteInNumber_ = false;
};

// The text with each comment ("/* */", and "//" to the end of its line) made
// one blank; the line breaks after "//" comments stay, and so do literals
// ("http://zlib.net/", '"') with all they hold.
std::string WithoutComments(const std::string& text);

// The fields of `text` between the separators that stand outside brackets,
// parentheses and literals; the text itself is one field when it holds none.
std::vector<std::string> SplitOutsideBrackets(const std::string& text, char separator);

// The text without the compiler's attributes and assembler names
// ("__attribute__((...))", "__declspec(...)", "__asm__(...)"), each made one
// blank wherever it stands.
std::string WithoutAttributes(const std::string& text);

// Where a declaration's parameter list stands: the text before the
// `listAfterParen`-th "(" outside parentheses (1 for a function, 2 for a
// closure type "void __fastcall (__closure *T)(...)") and the text inside
// those parentheses; an unclosed list runs to the end, a missing one is empty.
// Comments and attributes are left out of both; a list a macro wraps in
// parentheses of its own ("crc32 OF((uLong crc, uInt len))") is the list inside them.
struct ParameterListText {
    std::string head;
    std::string list;
};
ParameterListText FindParameterList(const std::string& declaration, int listAfterParen);

// The declaration of `name` as a `type` that ReadParameter reads back: the
// type, a blank and the name, with the name inside the parentheses of a
// pointer declarator where C wants it ("int(*)[8]" and "pm" give
// "int (*pm)[8]", "void(*)(int, void*)" and "pcb" give "void (*pcb)(int, void*)").
// The restrict qualifiers of a type stored before they were dropped are left out.
std::string Declarator(const std::string& type, const std::string& name);

}  // namespace vt::text
