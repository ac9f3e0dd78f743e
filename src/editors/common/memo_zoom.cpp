// The memo zoom shared by every editor window.
#include "editors/common/memo_zoom.h"

#include "app/big_memo_form.h"
#include "app/forms.h"

namespace vt::editors {

bool ZoomMemo(data::DataSet& table, const ui::DBMemo& memo, const std::string& caption) {
    // Posting first means the Cancel below drops only what was typed in the zoom, not edits made
    // before it.
    table.PostIfEditing();
    BigMemoForm->SetCaption(caption);
    BigMemoForm->Memo.Bind(memo.BoundDataSet(), memo.DataField());
    BigMemoForm->Memo.SetReadOnly(memo.ReadOnly());
    if (BigMemoForm->ShowModal() == ui::ModalResult::OK) {
        table.PostIfEditing();
        return true;
    }
    // Reached on any close other than OK.
    table.Cancel();
    return false;
}

}  // namespace vt::editors
