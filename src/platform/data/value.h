// A field or parameter value as the tool sees it: null, an integer or a text.
// Logical values travel as the integers 0 and 1.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace vt::data {

// Errors of the storage layer carry the engine's message (or our own, naming
// the alias, directory, table or field that is missing).
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    Value() = default;
    Value(std::int64_t i) : v_(i) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(bool b) : v_(static_cast<std::int64_t>(b ? 1 : 0)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    static Value Null() { return Value(); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool IsText() const { return std::holds_alternative<std::string>(v_); }

    // Integers read as decimal text, null as "".
    std::string AsString() const;
    // The text held, or null for a null or an integer.
    const std::string* Text() const { return std::get_if<std::string>(&v_); }
    // Texts read as their leading decimal number (0 when there is none), null as 0.
    std::int64_t AsInteger() const;
    // Non-zero integers and the texts "True"/"true"/"1" read as true; null as false.
    bool AsBoolean() const;

    bool operator==(const Value& other) const { return v_ == other.v_; }

private:
    std::variant<std::monostate, std::int64_t, std::string> v_;
};

}  // namespace vt::data
