// The counters a record keeps of the records it owns (Num_Properties,
// Num_Flags, ...): read, moved by one and shown. Another program may have
// stored anything there; a counter that is no whole number, or one that a
// move would take out of the integer range, is refused by its field and
// record, and shown as it is stored, never read as a number it is not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/dataset.h"

namespace vt::data {
struct RowCounter;
}

namespace vt::editors {

// The count a counter holds (data::CountIn): null reads as 0, "lots" as none.
std::optional<std::int64_t> StoredCount(const data::Field& counter);

// The record's counter moved by `delta`; a DatabaseError naming the field and
// the record when the counter is no count or cannot be moved that far.
std::int64_t MovedCount(data::DataSet& record, const std::string& field, int delta);

// A counter as messages show it: its count ("0" for null), or what is stored.
std::string CountShown(const data::Field& counter);

// Which rows each counter of a sub-project's records counts, by which owner
// key: Num_Properties of an object counts the Properties holding its
// Object_Index, Num_Flags of a property the PropertyFlags holding its
// Property_Index, and so on.
const std::vector<data::RowCounter>& SubProjectCounters();

// A counter as the labels show it: `one` for a count of 1, else the counter
// as shown and `many` ("1 Parameter", "0 Parameters", "lots Parameters").
std::string CounterText(const data::Field& counter, const std::string& one, const std::string& many);

}  // namespace vt::editors
