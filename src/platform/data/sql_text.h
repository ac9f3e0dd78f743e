// Small text helpers of the storage layer: identifier quoting for SQL built
// from schema names, and comparisons without regard to letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt::data {

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Hashing and comparing names without regard to ASCII case, for maps keyed by
// name that are searched with any string or string view.
struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsNoCase(a, b); }
};
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// "Name" with embedded quotes doubled; the names come from the schema.
std::string QuoteIdentifier(const std::string& name);
// "a", "b", "c"
std::string QuotedList(const std::vector<std::string>& names);

}  // namespace vt::data
