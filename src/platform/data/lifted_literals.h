// Integer constants lifted out of a selection's text as parameters, so that
// the same selection for another record is the same statement and its
// prepared form is reused. Internal to the storage layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/value.h"

namespace vt::data {

// The text with each integer constant that stands right after a comparison
// ("Object_Index=12", "Num_Flags>0") replaced by the parameter :__1, :__2 ...
// in order, and their values. The editors and writers put the keys of the
// record at hand into their texts; nothing else in a text is touched. A text
// with comments or "?" parameters is kept as it is, without values.
struct LiftedText {
    std::string sql;
    std::vector<Value> values;
    // The value of a lifted parameter by its name (without ':'); nullptr for other names.
    const Value* Find(std::string_view name) const;
};

LiftedText LiftComparedIntegers(std::string_view sql);

}  // namespace vt::data
