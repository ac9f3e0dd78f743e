// A field or parameter value as the tool sees it: null, an integer or a text.
// Logical values travel as the integers 0 and 1. A value another program
// stored as a REAL or a BLOB reads as its text and keeps its stored form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

// How the engine holds a value. The tool itself writes nulls, integers and
// texts; other programs may write REALs and BLOBs into any column.
enum class StorageClass { Null, Integer, Real, Text, Blob };

class Value {
public:
    Value() = default;
    Value(std::int64_t i) : v_(i) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(bool b) : v_(static_cast<std::int64_t>(b ? 1 : 0)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    static Value Null() { return Value(); }
    // A REAL as read: `text` is the engine's text of it, which the tool shows.
    static Value Real(std::string text, double real);
    // A BLOB as read; it reads as a text of its bytes.
    static Value Blob(std::string bytes);

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    // True for texts, and for REALs and BLOBs, which read as texts.
    bool IsText() const { return Text() != nullptr; }
    // The form the value was stored in, for comparing it with the stored
    // value in the engine's own terms (a REAL with the same REAL).
    StorageClass Storage() const;
    // The REAL as stored; 0 for any other value.
    double RealValue() const;

    // Integers read as decimal text, null as "".
    std::string AsString() const;
    // The text held (of a REAL or BLOB too), or null for a null or an integer.
    const std::string* Text() const;
    // Texts read as their leading decimal number (0 when there is none), null as 0.
    std::int64_t AsInteger() const;
    // Non-zero integers and the texts "True"/"true"/"1" read as true; null as false.
    bool AsBoolean() const;

    // Equal when stored in the same form with the same contents.
    bool operator==(const Value& other) const;

private:
    // A REAL or BLOB: rare, so held apart to keep every other value small.
    struct Foreign {
        std::string text;
        StorageClass storage;
        double real;
    };
    std::variant<std::monostate, std::int64_t, std::string, std::shared_ptr<const Foreign>> v_;
};

// The count a value holds where it counts records (Num_Properties, ...):
// null reads as 0; an integer, or a REAL or text that is exactly a whole
// number in range, as that number; anything else ("lots", 1e20, 2.5, a
// BLOB) as none.
std::optional<std::int64_t> CountIn(const Value& value);

}  // namespace vt::data
