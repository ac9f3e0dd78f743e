#include "compile_check/property_rewrite.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace vt::test {
namespace {

const std::string kKeyword = "__property";

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The attributes between the braces, split at the commas outside parentheses.
std::vector<std::string> Attributes(const std::string& body) {
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    for (char c : body) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(Trim(current));
    return parts;
}

// The member read= or write= names, as a pointer to member of the class.
std::string MemberPointer(const std::string& accessor) {
    return "&std::remove_pointer_t<decltype(this)>::" + accessor;
}

// What reading and writing the property call: its accessors, or nullptr without one.
std::string ReadThrough(const std::string& type, const std::string& read) {
    if (read.empty()) return "nullptr";
    return "[this]() -> " + type + " { return vt_check::Read(this, " + MemberPointer(read) + "); }";
}
// The value is taken as "T const&", which keeps a pointer type a pointer.
std::string WriteThrough(const std::string& type, const std::string& write) {
    if (write.empty()) return "nullptr";
    return "[this](" + type + " const& vt_value) { vt_check::Write(this, " + MemberPointer(write) + ", vt_value); }";
}

// One declaration "<type> <name>[<index>] = { <attributes> }" as its check.
std::string Check(const std::string& declaration) {
    const auto equals = declaration.find('=');
    const auto open = declaration.find('{', equals);
    const auto close = declaration.rfind('}');
    if (equals == std::string::npos || open == std::string::npos || close == std::string::npos || close < open) {
        throw std::runtime_error("unreadable property declaration: " + declaration);
    }
    std::string declarator = Trim(declaration.substr(0, equals));
    const auto bracket = declarator.find('[');
    const bool indexed = bracket != std::string::npos;
    if (indexed) declarator = Trim(declarator.substr(0, bracket));  // the index parameters go with the accessors
    auto nameStart = declarator.size();
    while (nameStart > 0 && IsIdentifierChar(declarator[nameStart - 1])) --nameStart;
    const std::string name = declarator.substr(nameStart);
    const std::string type = Trim(declarator.substr(0, nameStart));

    std::string read, write;
    for (const std::string& attribute : Attributes(declaration.substr(open + 1, close - open - 1))) {
        if (attribute.rfind("read=", 0) == 0) read = Trim(attribute.substr(5));
        if (attribute.rfind("write=", 0) == 0) write = Trim(attribute.substr(6));
    }
    // A member under the property's name keeps the code that uses the property
    // compiling; unless indexed, it reads and writes through the accessors.
    std::string check = indexed ? "vt_check::IndexedProperty<" + type + "> " + name + ";"
                                : "vt_check::Property<" + type + "> " + name + "{" + ReadThrough(type, read) + ", " +
                                      WriteThrough(type, write) + "};";
    check += " void vt_property_" + name + "() { typedef " + type + " vt_type;";
    if (!read.empty()) check += " vt_check::Reads<vt_type>(" + MemberPointer(read) + ");";
    if (!write.empty()) check += " vt_check::Writes<vt_type>(" + MemberPointer(write) + ");";
    return check + " }";
}

bool StartsLine(const std::string& text, std::size_t at) {
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) --at;
    return at == 0 || text[at - 1] == '\n';
}

}  // namespace

std::string RewriteProperties(const std::string& text) {
    std::string out;
    std::size_t from = 0;
    for (auto at = text.find(kKeyword); at != std::string::npos; at = text.find(kKeyword, at + 1)) {
        if (!StartsLine(text, at)) continue;
        const auto end = text.find("};", at);
        if (end == std::string::npos) throw std::runtime_error("unterminated property declaration");
        const std::string declaration = text.substr(at + kKeyword.size(), end + 1 - at - kKeyword.size());
        out += text.substr(from, at - from) + Check(declaration);
        out.append(static_cast<std::size_t>(std::count(declaration.begin(), declaration.end(), '\n')), '\n');
        from = end + 2;
        at = end;
    }
    return out + text.substr(from);
}

}  // namespace vt::test
