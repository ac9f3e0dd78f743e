// The declaration reader: the text is cut into words and pointer marks up to
// the first "[", the last identifier that is no C keyword is the name, and
// what comes before it is the type.
#include "text/declaration_reader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vt::text {

namespace {

bool IsWordChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '$';
}

bool IsMark(const std::string& token) { return token == "*" || token == "&"; }

// Words that C reserves: a declaration never names its parameter or member so.
bool IsKeyword(std::string_view word) {
    static constexpr std::array<std::string_view, 23> kKeywords{
        "_Bool", "bool",     "char",     "const",  "double", "enum",   "extern", "float",
        "inline", "int",     "long",     "register", "restrict", "short", "signed", "static",
        "struct", "typedef", "union",    "unsigned", "void",   "volatile", "class"};
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

bool IsIdentifier(const std::string& token) {
    return !token.empty() && !IsMark(token) && !(token.front() >= '0' && token.front() <= '9') &&
           !IsKeyword(token);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Words and pointer marks; any other character only separates.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (IsWordChar(text[i])) {
            std::size_t end = i;
            while (end < text.size() && IsWordChar(text[end])) ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
            continue;
        }
        if (text[i] == '*' || text[i] == '&') tokens.emplace_back(1, text[i]);
        ++i;
    }
    return tokens;
}

// FAR and NEAR only qualify the pointer mark after them.
std::vector<std::string> WithoutFarMarks(const std::vector<std::string>& tokens) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const bool farOrNear = tokens[i] == "FAR" || tokens[i] == "NEAR";
        if (farOrNear && i + 1 < tokens.size() && IsMark(tokens[i + 1])) continue;
        kept.push_back(tokens[i]);
    }
    return kept;
}

std::string JoinType(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last) {
    std::string type;
    for (auto it = first; it != last; ++it) {
        if (!type.empty() && !IsMark(*it)) type += ' ';
        type += *it;
    }
    return type;
}

// The type's words before its first pointer mark: what the declarators after
// a comma share.
std::string BaseType(const std::string& type) {
    return Trimmed(type.substr(0, type.find_first_of("*&")));
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

Declaration ReadDeclaration(const std::string& text) {
    const std::size_t bracket = text.find('[');
    Declaration declaration;
    if (bracket != std::string::npos) declaration.array = Trimmed(text.substr(bracket));

    const std::vector<std::string> tokens = WithoutFarMarks(Tokens(text.substr(0, bracket)));
    const auto name = std::find_if(tokens.rbegin(), tokens.rend(), IsIdentifier);
    // A lone word is a type, never a name.
    if (name == tokens.rend() || std::next(name) == tokens.rend()) {
        declaration.type = JoinType(tokens.begin(), tokens.end());
        return declaration;
    }
    declaration.name = *name;
    declaration.type = JoinType(tokens.begin(), std::prev(name.base()));
    return declaration;
}

Declaration ReadParameter(const std::string& text) {
    Declaration parameter = ReadDeclaration(text);
    if (parameter.array.empty()) return parameter;
    // Only the first dimension becomes the pointer; the others stay the
    // element's own.
    const std::size_t firstEnd = parameter.array.find(']');
    const std::string inner = firstEnd == std::string::npos ? "" : Trimmed(parameter.array.substr(firstEnd + 1));
    parameter.type += inner.empty() ? "*" : "(*)" + inner;
    return parameter;
}

std::vector<Declaration> ReadParameterList(const std::string& list) {
    const std::string trimmed = Trimmed(list);
    if (trimmed.empty() || trimmed == "void") return {};
    std::vector<Declaration> parameters;
    for (const std::string& parameter : Split(trimmed, ',')) parameters.push_back(ReadParameter(parameter));
    return parameters;
}

std::vector<Declaration> ReadMemberLine(const std::string& line) {
    std::vector<Declaration> members;
    for (const std::string& statement : Split(line, ';')) {
        if (Trimmed(statement).empty()) continue;
        const std::vector<std::string> declarators = Split(statement, ',');
        const Declaration first = ReadDeclaration(declarators.front());
        members.push_back(first);
        const std::string base = BaseType(first.type);
        for (std::size_t i = 1; i < declarators.size(); ++i) {
            members.push_back(ReadDeclaration(base + " " + declarators[i]));
        }
    }
    return members;
}

}  // namespace vt::text
