// The one clock the tool reads: the current year for the rights lines of
// generated files. Tests set a fixed year so generated output stays stable.
#pragma once

#include <functional>
#include <string>

namespace vt::text {

// Returns the year to use; the default reads today's local date.
using YearSource = std::function<int()>;

// Replaces the year source; an empty function restores the local date.
void SetYearSource(YearSource source);

// The current year as decimal digits.
std::string CurrentYearText();

}  // namespace vt::text
