// Lifting integer constants out of a selection's text: the text is read as
// tokens (blanks, quoted texts and names, numbers, operators), and a plain
// integer that follows a comparison in the where clause becomes a parameter.
// Only the where clause is touched, so the names of result columns stay as
// they were written.
#include "platform/data/lifted_literals.h"

#include <array>

#include "platform/data/sql_text.h"

namespace vt::data {
namespace {

constexpr std::string_view kPrefix = "__";
constexpr std::size_t kNoToken = std::string_view::npos;

// Character classes, looked up: every character of every selection is classed.
enum CharClass : unsigned char { kOther = 0, kDigit = 1, kLetter = 2, kBlank = 4, kOperator = 8 };

constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = '0'; c <= '9'; ++c) classes[c] = kDigit;
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kLetter;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] = kLetter;
    classes['_'] = classes['$'] = kLetter;
    for (const char c : {' ', '\t', '\n', '\r', '\f', '\v'}) classes[static_cast<unsigned char>(c)] = kBlank;
    for (const char c : {'=', '<', '>', '!'}) classes[static_cast<unsigned char>(c)] = kOperator;
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

bool Is(char c, unsigned char classes) { return (kClasses[static_cast<unsigned char>(c)] & classes) != 0; }
bool IsDigit(char c) { return Is(c, kDigit); }
bool IsNameChar(char c) { return Is(c, kDigit | kLetter); }
bool IsBlank(char c) { return Is(c, kBlank); }
bool IsOperatorChar(char c) { return Is(c, kOperator); }

bool IsComparison(std::string_view token) {
    for (std::string_view op : {"=", "==", "<", ">", "<=", ">=", "!=", "<>"}) {
        if (token == op) return true;
    }
    return false;
}

// Up to 18 digits: always an integer the engine reads the same way.
bool IsPlainInteger(std::string_view token) {
    if (token.empty() || token.size() > 18) return false;
    for (char c : token) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

template <class Keep>
std::size_t RunEnd(std::string_view sql, std::size_t at, Keep keep) {
    while (at < sql.size() && keep(sql[at])) ++at;
    return at;
}

// The end of the quoted text that opens at `at`; a doubled quote stands for itself.
std::size_t QuotedEnd(std::string_view sql, std::size_t at) {
    const char close = sql[at] == '[' ? ']' : sql[at];
    for (++at; at < sql.size(); ++at) {
        if (sql[at] != close) continue;
        if (close != ']' && at + 1 < sql.size() && sql[at + 1] == close) {
            ++at;
            continue;
        }
        return at + 1;
    }
    return at;
}

// The end of the token that starts at `at`; kNoToken for a comment or a
// "?" parameter, whose texts are not lifted.
std::size_t TokenEnd(std::string_view sql, std::size_t at) {
    const char c = sql[at];
    const char next = at + 1 < sql.size() ? sql[at + 1] : '\0';
    if (c == '?' || (c == '-' && next == '-') || (c == '/' && next == '*')) return kNoToken;
    if (IsBlank(c)) return RunEnd(sql, at, IsBlank);
    if (c == '\'' || c == '"' || c == '`' || c == '[') return QuotedEnd(sql, at);
    // Numbers with their tails ("12", "1.5", "0x1F") and names, also of parameters.
    if (IsDigit(c)) return RunEnd(sql, at, [](char d) { return IsNameChar(d) || d == '.'; });
    if (IsNameChar(c) || c == ':' || c == '@') return RunEnd(sql, at + 1, IsNameChar);
    if (IsOperatorChar(c)) return RunEnd(sql, at, IsOperatorChar);
    return at + 1;
}

std::int64_t ToInteger(std::string_view digits) {
    std::int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

const Value* LiftedText::Find(std::string_view name) const {
    if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix) return nullptr;
    const std::string_view number = name.substr(kPrefix.size());
    if (!IsPlainInteger(number)) return nullptr;
    const std::int64_t position = ToInteger(number);
    return position >= 1 && position <= static_cast<std::int64_t>(values.size()) ? &values[position - 1] : nullptr;
}

LiftedText LiftComparedIntegers(std::string_view sql) {
    if (sql.find_first_of("0123456789") == std::string_view::npos) return {std::string(sql), {}};
    LiftedText lifted;
    lifted.sql.reserve(sql.size() + 8);
    bool inWhere = false;
    std::string_view previous;  // the last token that is not blanks
    std::size_t copied = 0;     // the text before this is in lifted.sql
    for (std::size_t at = 0; at < sql.size();) {
        const std::size_t end = TokenEnd(sql, at);
        if (end == kNoToken) return {std::string(sql), {}};
        const std::string_view token = sql.substr(at, end - at);
        if (inWhere && IsPlainInteger(token) && IsComparison(previous)) {
            lifted.values.emplace_back(ToInteger(token));
            lifted.sql.append(sql, copied, at - copied);
            lifted.sql += ":";
            lifted.sql += kPrefix;
            lifted.sql += std::to_string(lifted.values.size());
            copied = end;
        }
        at = end;
        if (!IsBlank(token.front())) previous = token;
        inWhere = inWhere || (token.size() == 5 && EqualsNoCase(token, "where"));
    }
    lifted.sql.append(sql, copied);
    return lifted;
}

}  // namespace vt::data
