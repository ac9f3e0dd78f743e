// Splitting a text into lines where any of CR LF, LF or CR ends a line, as
// the object editor reads structure definitions and generated sources.
#pragma once

#include <string>

#include "text/text_helpers.h"

namespace vt::editors::objects {

// A final line break adds no empty line; an empty text gives no line.
text::StringList SplitAtLineBreaks(const std::string& text);

}  // namespace vt::editors::objects
