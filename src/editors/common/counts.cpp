// Reading and moving counters that another program may have stored out of
// range or as no number at all, and which rows each counter counts.
#include "editors/common/counts.h"

#include <limits>

#include "platform/data/change_record.h"

namespace vt::editors {

std::optional<std::int64_t> StoredCount(const data::Field& counter) { return data::CountIn(counter.AsValue()); }

// The check below always passes when delta is 0, because delta is not positive.
std::int64_t MovedCount(data::DataSet& record, const std::string& field, int delta) {
    const data::Field& counter = record.FieldByName(field);
    const std::optional<std::int64_t> count = StoredCount(counter);
    const bool raised = delta > 0;
    // The bounds are tested before adding, so the sum never leaves the int64 range. With a count
    // of INT64_MAX and delta 1, the test fails and an error is thrown instead.
    if (count && (raised ? *count <= std::numeric_limits<std::int64_t>::max() - delta
                         : *count >= std::numeric_limits<std::int64_t>::min() - delta)) {
        return *count + delta;
    }
    const std::string holds = "The field " + field + " of '" + record.RecordName() + "' holds ";
    // No count means the stored value is no number, so the message quotes it as stored text.
    if (!count) {
        throw data::DatabaseError(holds + "'" + counter.AsString() +
                                  "', which is not a count: correct it before adding or deleting what it counts.");
    }
    // The only case left is a count that the move would carry out of range, and the message names
    // the direction.
    throw data::DatabaseError(holds + std::to_string(*count) + ", which cannot be " +
                              (raised ? "raised: correct it before adding" : "lowered: correct it before deleting") +
                              " what it counts.");
}

// A field with no number is shown as its raw text rather than as a number.
std::string CountShown(const data::Field& counter) {
    const std::optional<std::int64_t> count = StoredCount(counter);
    return count ? std::to_string(*count) : counter.AsString();
}

std::string CounterText(const data::Field& counter, const std::string& one, const std::string& many) {
    // Comparing the optional with 1 means a value that is no number never takes `one`. A null
    // counter reads as 0 and gives "0" followed by `many`.
    return StoredCount(counter) == 1 ? one : CountShown(counter) + many;
}

const std::vector<data::RowCounter>& SubProjectCounters() {
    // Built on the first call only. Each entry pairs a child table and its owner key with the
    // owning table and that table's counter field.
    static const std::vector<data::RowCounter> counters = {
        {"Properties", "Object_Index", "Objects", "Num_Properties"},
        {"Methods", "Object_Index", "Objects", "Num_Methods"},
        {"Events", "Object_Index", "Objects", "Num_Events"},
        {"Callbacks", "Object_Index", "Objects", "Num_Callbacks"},
        {"PropertyFlags", "Property_Index", "Properties", "Num_Flags"},
        {"MethodParameters", "Method_Index", "Methods", "Num_Parameters"},
        {"MethodParameterFlags", "MethodParam_Index", "MethodParameters", "Num_Flags"},
        {"EventParameters", "Event_Index", "Events", "Num_Parameters"},
        {"EventParameterFlags", "EventParam_Index", "EventParameters", "Num_Flags"},
        {"CallbackParameters", "Callback_Index", "Callbacks", "Num_Parameters"},
        {"CallbackParameterFlags", "CallbackParam_Index", "CallbackParameters", "Num_Flags"},
    };
    return counters;
}

}  // namespace vt::editors
