// Conversions of a stored value to the text, integer and logical views that
// fields and parameters offer.
#include "platform/data/value.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace vt::data {

namespace {

// Compares without regard to case by lowering each byte, so "TRUE" and "True" match while "true "
// fails the size check. The cast to unsigned char keeps std::tolower defined for bytes above 127.
bool EqualsTrue(const std::string& s) {
    static const std::string kTrue = "true";
    if (s.size() != kTrue.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != kTrue[i]) return false;
    }
    return true;
}

// Reads the integer a text starts with, as in "  +42abc" → 42; a text with no leading digits, such
// as "abc", gives 0.
std::int64_t LeadingNumber(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // std::from_chars takes a '-' but not a '+', so one '+' is stepped over here.
    if (i < s.size() && s[i] == '+') ++i;
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(s.data() + i, s.data() + s.size(), n);
    (void)end;
    // A number too large for 64 bits fails with result_out_of_range and reads as 0, not as a
    // clamped value.
    return error == std::errc() ? n : 0;
}

}  // namespace

Value Value::Real(std::string text, double real) {
    Value value;
    value.v_ = std::make_shared<const Foreign>(Foreign{std::move(text), StorageClass::Real, real});
    return value;
}

Value Value::Blob(std::string bytes) {
    Value value;
    value.v_ = std::make_shared<const Foreign>(Foreign{std::move(bytes), StorageClass::Blob, 0.0});
    return value;
}

// The cases follow the order of the variant's alternatives, so reordering v_ would change what
// each index means.
StorageClass Value::Storage() const {
    switch (v_.index()) {
        case 0: return StorageClass::Null;
        case 1: return StorageClass::Integer;
        case 2: return StorageClass::Text;
        default: return std::get<3>(v_)->storage;
    }
}

double Value::RealValue() const {
    const auto* foreign = std::get_if<3>(&v_);
    return foreign && (*foreign)->storage == StorageClass::Real ? (*foreign)->real : 0.0;
}

const std::string* Value::Text() const {
    if (const auto* s = std::get_if<std::string>(&v_)) return s;
    if (const auto* foreign = std::get_if<3>(&v_)) return &(*foreign)->text;
    return nullptr;
}

bool Value::operator==(const Value& other) const {
    const auto* foreign = std::get_if<3>(&v_);
    const auto* otherForeign = std::get_if<3>(&other.v_);
    // When either side is not a REAL or BLOB, the variant compares its index first, so the text
    // "1.5" never equals a REAL read as "1.5".
    if (!foreign || !otherForeign) return v_ == other.v_;
    if ((*foreign)->storage != (*otherForeign)->storage) return false;
    // REALs compare by their doubles, so two texts of the same number are equal; BLOBs compare by
    // their bytes.
    return (*foreign)->storage == StorageClass::Real ? (*foreign)->real == (*otherForeign)->real
                                                      : (*foreign)->text == (*otherForeign)->text;
}

std::string Value::AsString() const {
    if (const auto* s = Text()) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return std::to_string(*i);
    return "";
}

std::int64_t Value::AsInteger() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    if (const auto* s = Text()) return LeadingNumber(*s);
    return 0;
}

bool Value::AsBoolean() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return *i != 0;
    // "5" reads as true and "0" as false; "yes" reads as false.
    if (const auto* s = Text()) return EqualsTrue(*s) || LeadingNumber(*s) != 0;
    return false;
}

std::optional<std::int64_t> CountIn(const Value& value) {
    switch (value.Storage()) {
        case StorageClass::Null: return 0;
        case StorageClass::Integer: return value.AsInteger();
        case StorageClass::Real: {
            // 2^63, the first REAL above the range, is exact as a double.
            const double real = value.RealValue();
            constexpr double kBeyond = 9223372036854775808.0;
            // NaN fails the whole-number test. -2^63 passes and 2^63 does not, so 1e20 gives none.
            if (std::trunc(real) != real || real < -kBeyond || real >= kBeyond) return std::nullopt;
            return static_cast<std::int64_t>(real);
        }
        case StorageClass::Blob: return std::nullopt;
        case StorageClass::Text: break;
    }
    const std::string& text = *value.Text();
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The end test turns away trailing text: "12 " or "lots" give none, while "-3" gives -3.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return count;
}

}  // namespace vt::data
