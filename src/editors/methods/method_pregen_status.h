// Small shared pieces of method and parameter pre-generation: the status
// list, the abort option, the description check and the report of a
// parameter that could not be translated.
#pragma once

#include <functional>
#include <string>

namespace vt::editors {

// Adds one progress line to the generation window's status list.
void AddPreGenStatus(const std::string& line);

// Whether the pre-generation abort option is ticked.
bool PreGenAborted();

// With the "Descriptions" option ticked and "..." in the description: shows
// `message`, offers to modify it (Yes runs `zoom`), asks whether to go on.
void CheckDescription(const std::string& description, const std::string& message,
                      const std::function<void()>& zoom);

// An untranslated parameter's report: shown when the option asks for it,
// appended to the status list line by line, then asks whether to go on.
// Returns false when the user stops pre-generation.
bool ReportUntranslated(const std::string& report);

}  // namespace vt::editors
