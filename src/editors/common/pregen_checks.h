// Steps that every member, parameter and flag pre-generation shares: the
// record's own rewrites posted at once, the check of a stored counter against
// the records there are, and the question whether to go on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/common/record_list.h"
#include "platform/data/dataset.h"

namespace vt::editors {

// Posts a pending edit, puts the current record in edit, lets `rewrite` set
// its fields and posts it.
void RewriteRecord(data::DataSet& table, const std::function<void()>& rewrite);

// Sets each of the named logical fields that is null to false (record in edit).
void FalseWhenNull(data::DataSet& table, const std::vector<std::string>& fields);

// Sets the field to `value` when it is empty (record in edit).
void DefaultWhenEmpty(data::DataSet& table, std::string_view field, const std::string& value);

// The words of a counter check; its message reads
// first "\n" storedLabel <stored> "\n" actualLabel <actual>.
struct CountTexts {
    std::string first;          // "Number of methods is different to what the object reckons"
    std::string storedLabel;    // "ObjectNumMethods == "
    std::string actualLabel;    // "Actual Methods == "
    std::string fixupQuestion;  // "Fixup # of Methods for this Object?"
};

// Compares the owner's counter as stored with the `listed` records it counts,
// read earlier. When they differ, `recount` reads the records as stored, in
// the same transaction as the counter (a fresh one where none is open); only
// a counter that differs from that count too is reported: shows the message,
// asks the fix-up question (Yes counts the records again, in the transaction
// that stores their number in the counter), then,
// when `askContinue`, asks whether to continue pre-generation.
void CheckCount(data::DataSet& owner, const std::string& counterField, int listed,
                const std::function<int()>& recount, const CountTexts& texts, bool askContinue = true);

// The same for the records an editor's `list` shows (RecordList::Recount).
void CheckCount(data::DataSet& owner, const std::string& counterField, RecordList& list, const CountTexts& texts,
                bool askContinue = true);

// Asks "Continue Pre-Generation?"; any answer but Yes ticks the abort option.
// Returns whether the answer was Yes, whatever the option held before.
bool AskContinuePreGeneration();

// A report of something pre-generation could not translate: shown when the
// option asks for it, appended to the status list line by line, then asks
// whether to go on. Returns false when the user stops pre-generation here;
// an abort ticked earlier does not count.
bool ReportUntranslated(const std::string& report);

}  // namespace vt::editors
