// The choice an editor offers when its close cannot store its record.
#include "editors/common/unsaved_close.h"

#include <utility>

#include "app/yes_no_form.h"

namespace vt::editors {

void OfferCloseWithoutChange(ui::Form& editor, std::function<void()> drop) {
    editor.OnCloseRefused = [drop = std::move(drop)] {
        if (!AskYesNo("Close the editor and lose these changes?")) return false;
        drop();
        return true;
    };
}

}  // namespace vt::editors
