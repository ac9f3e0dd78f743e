// The check of an object's see-also list: every line must name an object, or
// an object and one of its members, and member references get the right
// ending ("()" for methods, events and callbacks, none for properties).
#pragma once

#include <string>

#include "platform/data/dataset.h"
#include "text/text_helpers.h"

namespace vt::editors::objects {

struct SeeAlsoCheck {
    bool valid = false;      // every line tested was found
    bool fixed = false;      // some line was repaired
    text::StringList lines;  // the list with its repairs
    std::string report;      // the text of the closing message
};

// Tests the lines in order, looking names up through `query`, and stops at the
// first line whose object or member does not exist. The report begins with
// `reportHead` ("'TFoo' See-Also's:\n\n").
SeeAlsoCheck CheckSeeAlsoLines(data::Query& query, const text::StringList& lines, const std::string& reportHead);

// Checks the lines and tells the verdict: a message for a corrupted list, or
// for a repaired one, whose repairs then replace the See_Also of `record`'s
// current record. True when every line was found.
bool VerifySeeAlso(data::Query& query, const text::StringList& lines, const std::string& reportHead,
                   data::DataSet& record);

}  // namespace vt::editors::objects
