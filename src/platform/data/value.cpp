// Conversions of a stored value to the text, integer and logical views that
// fields and parameters offer.
#include "platform/data/value.h"

#include <cctype>
#include <charconv>

namespace vt::data {

namespace {

bool EqualsTrue(const std::string& s) {
    static const std::string kTrue = "true";
    if (s.size() != kTrue.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != kTrue[i]) return false;
    }
    return true;
}

std::int64_t LeadingNumber(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '+') ++i;
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(s.data() + i, s.data() + s.size(), n);
    (void)end;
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
    if (!foreign || !otherForeign) return v_ == other.v_;
    if ((*foreign)->storage != (*otherForeign)->storage) return false;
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
    if (const auto* s = Text()) return EqualsTrue(*s) || LeadingNumber(*s) != 0;
    return false;
}

}  // namespace vt::data
