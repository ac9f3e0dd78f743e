// The status label beside a list of rows.
#include "editors/common/row_count.h"

namespace vt::editors {

void ShowRowCount(ui::Label& label, int count, const std::string& none, const std::string& counted) {
    if (count == 0) {
        label.SetCaption(none);
        label.SetFontColor(ui::colors::Maroon);
    } else {
        label.SetCaption(std::to_string(count) + counted);
        label.SetFontColor(ui::colors::Green);
    }
}

}  // namespace vt::editors
