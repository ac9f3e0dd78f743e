// Fields of a dataset's current record, read and written by name as text,
// integer or logical. A field belongs to its dataset and writes go through it,
// so a write outside edit or insert state is refused as the engine would.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/value.h"

namespace vt::data {

// The five kinds of column the tool's tables use.
enum class FieldKind { Key, Integer, Text, Memo, Logical };

// The SQL column declaration of a kind ("VARCHAR(255) NOT NULL DEFAULT ''", ...),
// and back from a declared type as SQLite reports it.
std::string ColumnDeclaration(FieldKind kind);
FieldKind KindFromDeclaredType(const std::string& declaredType, bool primaryKey);
// The size a declared type gives ("VARCHAR(255)" -> 255); 0 when it gives none.
int SizeFromDeclaredType(const std::string& declaredType);
// A short type name for people: "Autoinc", "Integer", "Alpha", "Memo", "Logical".
std::string KindName(FieldKind kind);

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Text;
    int size = 0;  // the most characters the field holds; 0: no limit
};

class DataSet;

class Field {
public:
    Field(DataSet* owner, int index, FieldInfo info) : owner_(owner), index_(index), info_(std::move(info)) {}

    const std::string& FieldName() const { return info_.name; }
    FieldKind Kind() const { return info_.kind; }
    int Size() const { return info_.size; }
    int Index() const { return index_; }

    bool IsNull() const;
    Value AsValue() const;
    std::string AsString() const;    // null -> ""; logical -> "True"/"False"
    // The stored text itself when the value is a text (not of a logical
    // field), so that a reader can look at it without a copy; else null.
    const std::string* Text() const;
    std::int64_t AsInteger() const;  // null -> 0
    bool AsBoolean() const;          // null -> false

    // Writes need the dataset in edit or insert state (DatabaseError otherwise).
    // Logical fields take "True"/"False" texts as well as booleans.
    void SetAsString(const std::string& text);
    void SetAsInteger(std::int64_t value);
    void SetAsBoolean(bool value);
    void SetValue(const Value& value);
    void Clear();  // sets null

private:
    const Value& Current() const;
    DataSet* owner_;
    int index_;
    FieldInfo info_;
};

}  // namespace vt::data
