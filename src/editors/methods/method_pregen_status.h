// Small shared pieces of method and parameter pre-generation: the status
// list, the abort option and the description check.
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

}  // namespace vt::editors
