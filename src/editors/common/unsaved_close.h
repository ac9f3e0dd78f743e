// An editor whose record cannot be stored as a person closes it (a read-only
// database, another program's lock, a full disk): once the error has been
// shown, the person chooses between staying, to correct it or wait, and
// closing without the change.
#pragma once

#include <functional>

#include "platform/ui/form.h"

namespace vt::editors {

// Asks through the yes/no dialog, whenever a close of `editor` has failed,
// whether to close it without its change; on Yes `drop` cancels the edits, so
// that the stored records stay as they were, and the editor closes.
void OfferCloseWithoutChange(ui::Form& editor, std::function<void()> drop);

}  // namespace vt::editors
