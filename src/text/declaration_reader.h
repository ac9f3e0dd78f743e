// Reads C declarations as a wrapped library's headers write them: a
// parameter ("const char *zName"), a parameter list, or a line of structure
// members ("short int events; short int revents;"). Pure functions of the
// text: any input gives a result, never an error.
#pragma once

#include <string>
#include <vector>

namespace vt::text {

struct Declaration {
    // Everything before the name, one blank between words and each "*" or
    // "&" against the word before it: "const char*", "struct tm*", "long int".
    // FAR and NEAR before a pointer mark are dropped ("Bytef FAR *buf" gives
    // "Bytef*").
    std::string type;
    // The last identifier of the declarator; "" when the text names only a
    // type ("int", "char *", "void").
    std::string name;
    // The array brackets after the name as written ("[32]"), "" for none.
    std::string array;
};

// One declaration, without its ";".
Declaration ReadDeclaration(const std::string& text);

// One parameter of a function: an array parameter is a pointer, so its type
// points to the element ("char buf[256]" has the type "char*", "int m[4][8]"
// the type "int(*)[8]"); `array` keeps the brackets as written.
Declaration ReadParameter(const std::string& text);

// The parameters of a list (the text between a declaration's parentheses),
// separated by commas, each read by ReadParameter. An empty list and "void"
// declare none.
std::vector<Declaration> ReadParameterList(const std::string& list);

// The members a line of a structure declares: each ";" ends a declaration,
// and the declarators after a comma share the first one's base type
// ("int x, *y;" declares "int x" and "int* y").
std::vector<Declaration> ReadMemberLine(const std::string& line);

}  // namespace vt::text
