// The declaration reader: the text up to the first bracket is cut into words
// and pointer marks, and the last identifier after the type and its pointer
// marks is the name. A bracket after it holds the array's dimensions or the
// function's parameters; a parenthesis where the name would stand holds a
// declarator of its own, read the same way ("(*cb)", "(*p)").
#include "text/declaration_reader.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace vt::text {

namespace {

// How deep declarators and parameter lists are read inside each other;
// deeper text is read as words alone.
constexpr int kMaxNesting = 16;

bool IsWordChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '$';
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

void DropTrailingBlanks(std::string& text) {
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
}

bool IsMark(const std::string& token) { return token == "*" || token == "&"; }

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Qualifiers that only promise the compiler something: C++ has no
// "restrict", and a declaration means the same without them.
bool IsRestrict(std::string_view word) { return OneOf(word, {"restrict", "__restrict", "__restrict__"}); }

// Words that make a type complete: after one of them an identifier is a name.
bool IsTypeKeyword(std::string_view word) {
    return OneOf(word, {"_Bool", "bool", "char", "double", "float", "int", "long", "short", "signed", "unsigned",
                        "void"});
}

// The word after one of these names a structure, union or enumeration.
bool IsTag(std::string_view word) { return OneOf(word, {"struct", "union", "enum", "class"}); }

// Words that C reserves or that qualify a pointer: a declaration never names
// its parameter or member so.
bool IsKeyword(std::string_view word) {
    return IsTypeKeyword(word) || IsTag(word) ||
           OneOf(word, {"const", "extern", "inline", "register", "restrict", "static", "typedef", "volatile",
                        "__restrict", "__restrict__", "__const", "_Atomic"});
}

bool IsIdentifier(const std::string& token) {
    return !token.empty() && IsWordChar(token.front()) && !(token.front() >= '0' && token.front() <= '9') &&
           !IsKeyword(token);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsQuote(char ch) { return ch == '"' || ch == '\''; }

}  // namespace

std::size_t LiteralSteps::Next(std::size_t i) {
    if (!IsQuote(text_[i]) || InNumber(i)) return i + 1;
    for (std::size_t at = i + 1; at < text_.size(); ++at) {
        if (text_[at] == '\\') {
            ++at;
        } else if (text_[at] == text_[i]) {
            return at + 1;
        } else if (text_[at] == '\n' || text_[at] == '\r') {
            return at;
        }
    }
    return text_.size();
}

// Whether the "'" at `i` stands inside a number ("1'000", "0xFF'FF"): the
// word it ends starts with a digit. A prefix such as L'x' starts with a letter.
// Every "'" of a run of word characters and "'" ends a word of the same
// start, so the one told apart last answers for those after it in its run.
bool LiteralSteps::InNumber(std::size_t i) {
    if (text_[i] != '\'') return false;
    std::size_t start = i;
    while (start > 0 && start - 1 != quote_ && (IsWordChar(text_[start - 1]) || text_[start - 1] == '\'')) --start;
    const bool inNumber = start > 0 && start - 1 == quote_ ? quoteInNumber_
                                                           : start < i && text_[start] >= '0' && text_[start] <= '9';
    quote_ = i;
    quoteInNumber_ = inNumber;
    return inNumber;
}

namespace {

// Words, pointer marks and "..."; any other character only separates.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (IsWordChar(text[i])) {
            std::size_t end = i;
            while (end < text.size() && IsWordChar(text[end])) ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        } else if (text.compare(i, 3, "...") == 0) {
            tokens.emplace_back("...");
            i += 3;
        } else {
            if (text[i] == '*' || text[i] == '&') tokens.emplace_back(1, text[i]);
            ++i;
        }
    }
    return tokens;
}

// The tokens that make the type: without those qualifiers, GCC's
// __extension__, and FAR and NEAR, which only qualify the pointer mark after them.
std::vector<std::string> TypeTokens(const std::vector<std::string>& tokens) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const bool farOrNear = tokens[i] == "FAR" || tokens[i] == "NEAR";
        if (farOrNear && i + 1 < tokens.size() && IsMark(tokens[i + 1])) continue;
        if (IsRestrict(tokens[i]) || tokens[i] == "__extension__") continue;
        kept.push_back(tokens[i]);
    }
    return kept;
}

std::string JoinType(const std::vector<std::string>& tokens) {
    std::string type;
    for (const std::string& token : tokens) {
        if (!type.empty() && !IsMark(token)) type += ' ';
        type += token;
    }
    return type;
}

// The type's words before its first pointer mark or declarator: what the
// declarators after a comma share.
std::string BaseType(const std::string& type) { return Trimmed(type.substr(0, type.find_first_of("*&("))); }

// Whether the identifier at `at` can name what the words before it declare:
// they hold a type, and it is no structure's tag ("struct S" names nothing).
bool FollowsType(const std::vector<std::string>& tokens, std::size_t at) {
    if (at == 0 || IsTag(tokens[at - 1])) return false;
    return std::any_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(at),
                       [](const std::string& t) { return IsTypeKeyword(t) || IsIdentifier(t); });
}

// Words and pointer marks without brackets. The name comes after every
// pointer mark, as C writes a declarator; at the outer level it also needs
// a type before it, so "const Bytef *" and "DWORD" name nothing. The type is
// what stands before the name.
Declaration ReadWords(const std::string& text, bool outer) {
    std::vector<std::string> tokens = TypeTokens(Tokens(text));
    const auto lastMark = std::find_if(tokens.rbegin(), tokens.rend(), IsMark);
    const std::size_t firstAfterMarks = static_cast<std::size_t>(tokens.rend() - lastMark);
    for (std::size_t i = tokens.size(); i-- > firstAfterMarks;) {
        if (!IsIdentifier(tokens[i])) continue;
        if (outer && !FollowsType(tokens, i)) break;
        Declaration declaration;
        declaration.name = tokens[i];
        tokens.resize(i);
        declaration.type = JoinType(tokens);
        return declaration;
    }
    return {JoinType(tokens), "", ""};
}

// The position of the bracket that closes the one at `open`, npos when none does.
std::size_t MatchingClose(std::string_view text, std::size_t open) {
    int depth = 0;
    LiteralSteps steps(text);
    for (std::size_t i = open; i < text.size(); i = steps.Next(i)) {
        if (text[i] == '(' || text[i] == '[') ++depth;
        if ((text[i] == ')' || text[i] == ']') && --depth == 0) return i;
    }
    return std::string::npos;
}

// The text inside the bracket at `open` and what follows its closing bracket.
std::pair<std::string, std::string> Enclosed(const std::string& text, std::size_t open) {
    const std::size_t close = MatchingClose(text, open);
    if (close == std::string::npos) return {text.substr(open + 1), ""};
    return {text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

// Whether the text after a "(" that follows the type is a declarator in
// parentheses ("*cb)", "WINAPI *cb)") rather than a parameter list.
bool IsGroup(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    if (text[first] == '*' || text[first] == '&' || text[first] == '^' || text[first] == '(') return true;
    std::size_t end = first;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    const std::size_t next = text.find_first_not_of(" \t\r\n", end);
    // A calling convention or FAR before the pointer mark.
    return end > first && next != std::string_view::npos && (text[next] == '*' || text[next] == '&') &&
           !IsKeyword(text.substr(first, end - first));
}

std::string ParameterTypes(const std::string& list, int nesting);

// The array dimensions and parameter lists after a declarator, as a type
// writes them: "[16]", "(int, void*)".
std::string Suffixes(const std::string& text, int nesting) {
    std::string suffixes;
    for (std::size_t open = text.find_first_of("(["); open != std::string::npos;) {
        const std::size_t close = MatchingClose(text, open);
        const std::string inside = text.substr(open + 1, close == std::string::npos ? close : close - open - 1);
        suffixes += text[open] == '(' ? "(" + ParameterTypes(inside, nesting) + ")" : "[" + inside + "]";
        if (close == std::string::npos) break;
        open = text.find_first_of("([", close + 1);
    }
    return suffixes;
}

// A copy of `text` in which `onWord(word, end, copy)` stands for each word:
// it appends what replaces the word, which ends at `end`, and returns where
// the copy goes on.
template <class OnWord>
std::string CopyByWords(const std::string& text, OnWord onWord) {
    std::string copy;
    LiteralSteps steps(text);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        if (end == i) {
            end = steps.Next(i);
            copy.append(text, i, end - i);
            i = end;
        } else {
            i = onWord(std::string_view(text).substr(i, end - i), end, copy);
        }
    }
    return copy;
}

// A declaration up to its bit-field width (": 2") or its default value
// ("= -1"), which belong to the member or parameter rather than to its type;
// a C++ scope ("::") is no width.
std::string WithoutWidthOrDefault(const std::string& text) {
    int depth = 0;
    LiteralSteps steps(text);
    for (std::size_t i = 0; i < text.size(); i = steps.Next(i)) {
        if (text[i] == '(' || text[i] == '[') ++depth;
        if ((text[i] == ')' || text[i] == ']') && depth > 0) --depth;
        if (depth > 0) continue;
        if (text[i] == '=') return text.substr(0, i);
        if (text[i] != ':') continue;
        if (i + 1 < text.size() && text[i + 1] == ':') {
            ++i;
        } else {
            return text.substr(0, i);
        }
    }
    return text;
}

Declaration ReadDeclarator(const std::string& written, bool outer, bool parameter, int nesting) {
    const std::string text = outer ? WithoutWidthOrDefault(WithoutAttributes(written)) : written;
    const std::size_t open = nesting < kMaxNesting ? text.find_first_of("([") : std::string::npos;
    Declaration declaration = ReadWords(text.substr(0, open), outer);
    if (open == std::string::npos) return declaration;

    if (text[open] == '[') {
        declaration.array = Trimmed(text.substr(open));
        if (!parameter) return declaration;
        // Only the first dimension becomes the pointer; the others stay the
        // element's own.
        const std::size_t firstEnd = declaration.array.find(']');
        const std::string inner =
            firstEnd == std::string::npos ? "" : Trimmed(declaration.array.substr(firstEnd + 1));
        declaration.type += inner.empty() ? "*" : "(*)" + inner;
        return declaration;
    }

    const auto [inside, rest] = Enclosed(text, open);
    if (declaration.name.empty() && IsGroup(inside)) {
        const Declaration inner = ReadDeclarator(inside, false, false, nesting + 1);
        declaration.type += "(" + inner.type + inner.array + ")" + Suffixes(rest, nesting + 1);
        declaration.name = inner.name;
        return declaration;
    }
    // A function: a parameter of a function type is a pointer to it.
    declaration.type +=
        (parameter ? "(*)(" : "(") + ParameterTypes(inside, nesting + 1) + ")" + Suffixes(rest, nesting + 1);
    return declaration;
}

// The types of a parameter list, without the parameters' names.
std::string ParameterTypes(const std::string& list, int nesting) {
    const std::string trimmed = Trimmed(list);
    if (trimmed.empty() || trimmed == "void") return trimmed;
    std::string types;
    for (const std::string& parameter : SplitOutsideBrackets(trimmed, ',')) {
        if (!types.empty()) types += ", ";
        types += ReadDeclarator(parameter, true, true, nesting).type;
    }
    return types;
}

// A parameter list that a macro wraps in parentheses of its own, as zlib's
// OF((uLong crc, const Bytef *buf)) does: no parameter begins with "(", so
// a list that is one parenthesis is the list inside it.
std::string WithoutMacroParentheses(const std::string& list) {
    const std::size_t open = list.find_first_not_of(" \t\r\n");
    if (open == std::string::npos || list[open] != '(') return list;
    const std::size_t close = MatchingClose(list, open);
    if (close == std::string::npos || list.find_first_not_of(" \t\r\n", close + 1) != std::string::npos) return list;
    return list.substr(open + 1, close - open - 1);
}

// The text without its last word and the blanks around it.
std::string WithoutLastWord(std::string text) {
    DropTrailingBlanks(text);
    while (!text.empty() && IsWordChar(text.back())) text.pop_back();
    DropTrailingBlanks(text);
    return text;
}

// The text without the words IsRestrict names, each with the blanks before it.
std::string WithoutRestrict(const std::string& text) {
    return CopyByWords(text, [](std::string_view word, std::size_t end, std::string& copy) {
        if (!IsRestrict(word)) {
            copy.append(word);
        } else {
            DropTrailingBlanks(copy);
        }
        return end;
    });
}

}  // namespace

std::string WithoutComments(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    LiteralSteps steps(text);
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            kept += ' ';
            if (end == std::string::npos) break;
            i = end + 2;
        } else if (text.compare(i, 2, "//") == 0) {
            kept += ' ';
            i = std::min(text.find_first_of("\r\n", i), text.size());
        } else {
            const std::size_t next = steps.Next(i);
            kept.append(text, i, next - i);
            i = next;
        }
    }
    return kept;
}

// The text without the compiler's attributes and assembler names, each a
// word and the parenthesis after it: "int x __attribute__((aligned(8)))" and
// "int f(void) __asm__("f64")" declare what they do without them.
std::string WithoutAttributes(const std::string& text) {
    return CopyByWords(text, [&text](std::string_view word, std::size_t end, std::string& copy) {
        const std::size_t open = text.find_first_not_of(" \t\r\n", end);
        if (!OneOf(word, {"__attribute__", "__attribute", "__declspec", "__asm__", "__asm"}) ||
            open == std::string::npos || text[open] != '(') {
            copy.append(word);
            return end;
        }
        copy += ' ';
        const std::size_t close = MatchingClose(text, open);
        return close == std::string::npos ? text.size() : close + 1;
    });
}

Declaration ReadDeclaration(const std::string& text) { return ReadDeclarator(WithoutComments(text), true, false, 0); }

Declaration ReadParameter(const std::string& text) { return ReadDeclarator(WithoutComments(text), true, true, 0); }

std::vector<Declaration> ReadParameterList(const std::string& list) {
    const std::string trimmed = Trimmed(WithoutMacroParentheses(WithoutComments(list)));
    if (trimmed.empty() || trimmed == "void") return {};
    std::vector<Declaration> parameters;
    for (const std::string& parameter : SplitOutsideBrackets(trimmed, ',')) {
        parameters.push_back(ReadParameter(parameter));
    }
    return parameters;
}

std::vector<Declaration> ReadMemberLine(const std::string& line) {
    std::vector<Declaration> members;
    for (const std::string& statement : SplitOutsideBrackets(WithoutComments(line), ';')) {
        if (Trimmed(statement).empty()) continue;
        const std::vector<std::string> declarators = SplitOutsideBrackets(statement, ',');
        const Declaration first = ReadDeclaration(declarators.front());
        members.push_back(first);
        const std::string base = BaseType(first.type);
        for (std::size_t i = 1; i < declarators.size(); ++i) {
            members.push_back(ReadDeclaration(base + " " + declarators[i]));
        }
    }
    return members;
}

Declaration ReadFirstMember(const std::string& line) {
    const std::vector<Declaration> members = ReadMemberLine(line);
    return members.empty() ? Declaration{} : members.front();
}

std::vector<std::string> SplitOutsideBrackets(const std::string& text, char separator) {
    std::vector<std::string> fields;
    int depth = 0;
    std::size_t start = 0;
    LiteralSteps steps(text);
    for (std::size_t i = 0; i < text.size(); i = steps.Next(i)) {
        if (text[i] == '(' || text[i] == '[') ++depth;
        if ((text[i] == ')' || text[i] == ']') && depth > 0) --depth;
        if (text[i] == separator && depth == 0) {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(text.substr(start));
    return fields;
}

ParameterListText FindParameterList(const std::string& text, int listAfterParen) {
    const std::string declaration = WithoutAttributes(WithoutComments(text));
    int depth = 0;
    int lists = 0;
    LiteralSteps steps(declaration);
    for (std::size_t i = 0; i < declaration.size(); i = steps.Next(i)) {
        if (declaration[i] == ')' && depth > 0) --depth;
        if (declaration[i] != '(') continue;
        if (depth++ == 0 && ++lists == listAfterParen) {
            const std::string list = Enclosed(declaration, i).first;
            const std::string inner = WithoutMacroParentheses(list);
            // "crc32 OF((...))" declares crc32: the macro's name is no part of the head.
            return {inner == list ? declaration.substr(0, i) : WithoutLastWord(declaration.substr(0, i)), inner};
        }
    }
    return {declaration, ""};
}

std::string Declarator(const std::string& storedType, const std::string& name) {
    const std::string type = WithoutRestrict(storedType);
    const std::size_t open = type.find_first_of("([");
    if (open == std::string::npos) return type + " " + name;
    std::string head = type.substr(0, open);
    DropTrailingBlanks(head);
    if (type[open] == '[' || !IsGroup(std::string_view(type).substr(open + 1))) {
        return head + " " + name + type.substr(open);
    }
    // Through the parentheses, pointer marks and qualifiers of the
    // declarator to where its name stands.
    std::size_t at = open;
    while (at < type.size()) {
        if (type[at] == '(' && !IsGroup(std::string_view(type).substr(at + 1))) break;
        if (IsWordChar(type[at]) || IsBlank(type[at]) || type[at] == '*' || type[at] == '&' || type[at] == '^' ||
            type[at] == '(') {
            ++at;
        } else {
            break;
        }
    }
    const std::string gap = IsWordChar(type[at - 1]) ? " " : "";
    return head + " " + type.substr(open, at - open) + gap + name + type.substr(at);
}

}  // namespace vt::text
