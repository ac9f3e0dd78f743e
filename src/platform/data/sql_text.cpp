// Small text helpers of the storage layer.
#include "platform/data/sql_text.h"

#include <cstdint>
#include <cstring>

namespace vt::data {

namespace {
// Names in SQL are ASCII; the locale's rules are neither needed nor cheap here.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;  // names are mostly written as they are stored
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::size_t NoCaseHash::operator()(std::string_view name) const {
    // Eight bytes at a time with bit 0x20 set in each: the same for both
    // cases of a letter (other bytes may share a value, which a hash allows).
    constexpr std::uint64_t kCaseBits = 0x2020202020202020ull;
    std::uint64_t hash = 14695981039346656037ull ^ name.size();
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, 8);
        hash = (hash ^ (word | kCaseBits)) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, name.data() + at, name.size() - at);
    hash = (hash ^ (tail | kCaseBits)) * 1099511628211ull;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string QuoteIdentifier(const std::string& name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    for (std::size_t at = 0;;) {
        const std::size_t quote = name.find('"', at);
        quoted.append(name, at, quote == std::string::npos ? std::string::npos : quote + 1 - at);
        if (quote == std::string::npos) break;
        quoted += '"';  // doubled
        at = quote + 1;
    }
    quoted += '"';
    return quoted;
}

std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) {
        if (!list.empty()) list += ", ";
        list += QuoteIdentifier(name);
    }
    return list;
}

}  // namespace vt::data
