// Field kinds and their column declarations, and the typed reading and writing
// of a field of the current record. Writes are converted to what the column
// stores: texts never null, logical values 0/1 or null, integers or null.
#include "platform/data/field.h"

#include <charconv>

#include "platform/data/dataset.h"
#include "platform/data/sql_text.h"

namespace vt::data {

std::string ColumnDeclaration(FieldKind kind) {
    switch (kind) {
        case FieldKind::Key: return "INTEGER PRIMARY KEY AUTOINCREMENT";
        case FieldKind::Integer: return "INTEGER";
        case FieldKind::Text: return "VARCHAR(255) NOT NULL DEFAULT ''";
        case FieldKind::Memo: return "TEXT NOT NULL DEFAULT ''";
        case FieldKind::Logical: return "BOOLEAN";
    }
    return "";
}

FieldKind KindFromDeclaredType(const std::string& declaredType, bool primaryKey) {
    // Asked for every column of every dataset opened, so the type is
    // upper-cased once rather than compared without case at every position.
    std::string upper = declaredType;
    for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    auto has = [&](std::string_view part) { return upper.find(part) != std::string::npos; };
    if (primaryKey && StartsWithNoCase(declaredType, "INTEGER")) return FieldKind::Key;
    if (has("BOOL")) return FieldKind::Logical;
    if (has("CHAR")) return FieldKind::Text;
    if (has("TEXT") || has("CLOB") || has("MEMO")) return FieldKind::Memo;
    if (has("INT") || has("NUM")) return FieldKind::Integer;
    return FieldKind::Text;
}

int SizeFromDeclaredType(const std::string& declaredType) {
    const size_t open = declaredType.find('(');
    if (open == std::string::npos) return 0;
    int size = 0;
    const char* begin = declaredType.data() + open + 1;
    const auto [end, error] = std::from_chars(begin, declaredType.data() + declaredType.size(), size);
    return error == std::errc() && *end == ')' && size > 0 ? size : 0;
}

std::string KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Key: return "Autoinc";
        case FieldKind::Integer: return "Integer";
        case FieldKind::Text: return "Alpha";
        case FieldKind::Memo: return "Memo";
        case FieldKind::Logical: return "Logical";
    }
    return "";
}

namespace {

std::int64_t ParseInteger(const std::string& text, const std::string& fieldName) {
    std::int64_t n = 0;
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+') ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DatabaseError("'" + text + "' is not a valid integer value for field '" + fieldName + "'");
    }
    return n;
}

Value ParseLogical(const std::string& text, const std::string& fieldName) {
    if (EqualsNoCase(text, "True")) return Value(true);
    if (EqualsNoCase(text, "False")) return Value(false);
    throw DatabaseError("'" + text + "' is not a valid boolean value for field '" + fieldName + "'");
}

// What a column of this kind stores for a written value; an empty text clears
// an integer or logical field.
Value StoredValue(const FieldInfo& info, const Value& value) {
    switch (info.kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
            return Value(value.AsString());
        case FieldKind::Key:
        case FieldKind::Integer:
            if (!value.IsText()) return value;
            if (value.AsString().empty()) return Value::Null();
            return Value(ParseInteger(value.AsString(), info.name));
        case FieldKind::Logical:
            if (value.IsInteger()) return Value(value.AsInteger() != 0);
            if (value.IsNull() || value.AsString().empty()) return Value::Null();
            return ParseLogical(value.AsString(), info.name);
    }
    return value;
}

}  // namespace

// The readers look at the record's value where it is, without copying it.
const Value& Field::Current() const { return owner_->CurrentValue(index_); }

Value Field::AsValue() const { return Current(); }

bool Field::IsNull() const { return Current().IsNull(); }

std::string Field::AsString() const {
    if (info_.kind == FieldKind::Logical) return AsBoolean() ? "True" : "False";
    return Current().AsString();
}

const std::string* Field::Text() const {
    return info_.kind == FieldKind::Logical ? nullptr : Current().Text();
}

std::int64_t Field::AsInteger() const { return Current().AsInteger(); }

bool Field::AsBoolean() const { return Current().AsBoolean(); }

void Field::SetValue(const Value& value) { owner_->SetCurrentValue(index_, StoredValue(info_, value)); }

void Field::SetAsString(const std::string& text) { SetValue(Value(text)); }

void Field::SetAsInteger(std::int64_t value) { SetValue(Value(value)); }

void Field::SetAsBoolean(bool value) {
    SetValue(info_.kind == FieldKind::Logical ? Value(value) : Value(value ? "True" : "False"));
}

void Field::Clear() { SetValue(Value::Null()); }

}  // namespace vt::data
