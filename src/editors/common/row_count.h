// The status label beside a list of rows: how many the list shows.
#pragma once

#include <string>

#include "platform/ui/controls.h"

namespace vt::editors {

// `none` in maroon without rows, else the count followed by `counted` in
// green ("NO FLAGS", "2 FLAGS").
void ShowRowCount(ui::Label& label, int count, const std::string& none, const std::string& counted);

}  // namespace vt::editors
