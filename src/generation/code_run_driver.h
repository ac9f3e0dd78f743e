// The code generation run's flag-name lists: every flag of the sub-project,
// by name, gets a lower-case enumerator name made unique with "_", kept
// beside its PropertyFlag_Index; the component writers look names up by index.
#pragma once

#include <string>

#include "platform/data/dataset.h"
#include "text/text_helpers.h"

namespace vt::generation {

// Empties both lists and fills them, parallel by position, from every
// PropertyFlags row in PropertyFlag_Name order, read through `query`.
void BuildFlagNameLists(data::Query& query, text::StringList& mangledFlagNames, text::StringList& flagIndexTexts);

// Lower case by the Windows Western code page, the tool's 8-bit character set.
std::string AnsiLowerCase(std::string text);

}  // namespace vt::generation
