// The check of an event's or callback's parameter rows against the parameters
// of its closure declaration: every declared parameter has a row, no row
// keeps a "The" before its name, the counts agree and the rows' link
// positions cover every declared position once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/dataset.h"

namespace vt::editors {

struct ClosureVerifyShape {
    std::string paramTable;   // "EventParameters"
    std::string memberKey;    // "Event_Index"
    std::string paramPrefix;  // "EventParam": its _Name field
    // Whether a row is also found by its LinkedParam_Name or by the full
    // declared name (events); callbacks find rows by the short name only.
    bool findByLink = false;
};

// Reads the rows through `paramsQuery` (closed at the end), shows every
// finding in one message and returns whether the parameters are valid.
bool VerifyClosureParams(const ClosureVerifyShape& shape, data::Query& paramsQuery, std::int64_t objectIndex,
                         std::int64_t memberIndex, const std::string& declaration);

}  // namespace vt::editors
