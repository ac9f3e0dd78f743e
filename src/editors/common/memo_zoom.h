// Zooming an editor's memo into the large memo editor (BigMemoForm): the big
// memo edits the same field of the same record, and its OK keeps the change
// while any other close drops it.
//
// Usage, in a memo's double-click handler:
//   ZoomMemo(GlossaryTable, DescriptionMemo, DescriptionLabel.Caption());
#pragma once

#include <string>

#include "platform/data/dataset.h"
#include "platform/ui/data_controls.h"

namespace vt::editors {

// Posts a pending edit of `table`, shows BigMemoForm modally with `caption`
// over the memo's field (read-only when the memo is), then posts on OK and
// cancels the pending changes otherwise. Returns whether it closed with OK.
bool ZoomMemo(data::DataSet& table, const ui::DBMemo& memo, const std::string& caption);

}  // namespace vt::editors
