// String helpers that every part of the tool uses on texts read from records:
// cleaning, splitting, joining, searching and replacing. Texts are 8-bit and
// compared exactly; lines are split at LF with every CR dropped, joined with LF.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vt::text {

// A list of texts; unsorted, duplicates allowed, helpers append at the end.
using StringList = std::vector<std::string>;

// Keeps exactly the characters with codes 32 to 127; the rest go without a
// stand-in, so a line break between two words joins them.
std::string StripControlChars(const std::string& text);

// The text without leading and trailing blanks (" " only).
std::string TrimBlanks(const std::string& text);
// The text without leading and trailing blanks and control characters (all up to " ").
std::string Trim(const std::string& text);

// Each run of blanks becomes one blank written before the next non-blank:
// a leading run leaves one blank, a trailing run is dropped.
std::string CollapseSpaces(const std::string& text);

// Leaves out every character that occurs in charSet.
std::string RemoveChars(const std::string& text, const std::string& charSet);

// Deletes the first occurrence of part until none is left, including
// occurrences that a deletion brings together.
std::string RemoveText(const std::string& text, const std::string& part);

// Replaces left to right; an inserted replacement is never searched again.
// Stops after 1,000,000 replacements.
std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement);

// Fields of the text between separators; nullopt for an empty text. A leading
// separator gives an empty first field, a trailing one no empty last field.
std::optional<StringList> SplitText(const std::string& text, const std::string& separator);

// Field `index` (from 0) of SplitText; empty when out of range or negative.
std::string TextPart(const std::string& text, const std::string& separator, int index);

// Number of fields SplitText makes (0 for an empty text).
int TextPartCount(const std::string& text, const std::string& separator);

// Lines of the text as AddTextLines makes them; nullopt for an empty text.
std::optional<StringList> TextToLines(const std::string& text);

// Appends the lines of the text: CRs dropped, every LF ends a line (also an
// empty one), a last line without LF is added only when not empty.
void AddTextLines(StringList& list, const std::string& text);

// Every line followed by LF; empty for an empty list.
std::string LinesToText(const StringList& list);

// The text with `line` added as its last line: an empty text becomes the line,
// a text ending in LF gets it appended, any other gets LF and the line. No
// empty line is made, whether or not the text already ends in LF.
std::string WithLastLine(const std::string& text, const std::string& line);

// True when the text is not empty and no line of the list equals it.
bool IsNewEntry(const StringList& list, const std::string& text);

// Each byte through std::toupper: the letters a to z in upper case.
std::string UpperCase(std::string text);

// Drops a lower-case prefix ("dwSize" -> "Size"): the name from its first
// capital letter on, the last character never counting ("nX" stays "nX").
std::string StripLowerPrefix(const std::string& name);

// Decimal digits padded with "0" to `width` (width - 1 for a negative value,
// which then gets "-"); longer numbers are not cut. PadNumber(-5, 3) == "-05".
std::string PadNumber(long long value, int width);

}  // namespace vt::text
