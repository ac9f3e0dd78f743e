// Appending texts to a line list as prefixed lines: wrapped at a width for
// generated headers and comments, or one output line per text line for pages.
#pragma once

#include <string>

#include "text/text_helpers.h"

namespace vt::text {

// Appends the text as lines of words that fit `width`. The limit is
// width - firstPrefix.size() - 1 for every output line; each word is followed
// by one blank. The first line emitted gets firstPrefix, later ones nextPrefix.
// Each line of the text starts a new output line; an empty line gives the
// prefix alone. A word that reaches the limit by itself stands alone on its line.
void AddWrappedText(StringList& list, const std::string& text, int width,
                    const std::string& firstPrefix, const std::string& nextPrefix);

// As AddWrappedText, but every line of the text gives exactly one output line;
// the width is not used.
void AddPrefixedText(StringList& list, const std::string& text, int width,
                     const std::string& firstPrefix, const std::string& nextPrefix);

}  // namespace vt::text
