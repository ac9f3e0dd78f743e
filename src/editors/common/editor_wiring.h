// The wiring shared by every record editor window: the window's show, hide
// and paint, the record column's list and buttons, the name edit, the
// description memo's zoom, Exit and Pre-Generate, each to the handler of its
// name.
// The table's own events (before-open, new record) are wired by each editor.
#pragma once

#include "platform/ui/types.h"

namespace vt::editors {

// Everything but Pre-Generate, for the editors that have no such button.
template <class Editor>
void WireRecordHandlers(Editor& e) {
    e.OnShow = [&e] { e.FormShow(); };
    e.OnHide = [&e] { e.FormHide(); };
    e.OnPaint = [&e] { e.FormPaint(); };
    e.SelectListBox.OnClick = [&e] { e.SelectListBoxClick(); };
    e.PrevButton.OnClick = [&e] { e.PrevButtonClick(); };
    e.NextButton.OnClick = [&e] { e.NextButtonClick(); };
    e.CreateButton.OnClick = [&e] { e.CreateButtonClick(); };
    e.DeleteButton.OnClick = [&e] { e.DeleteButtonClick(); };
    e.NameEdit.OnEnter = [&e] { e.NameEditEnter(); };
    e.NameEdit.OnExit = [&e] { e.NameEditExit(); };
    e.DescriptionMemo.OnDblClick = [&e] { e.DescriptionMemoDblClick(); };
    // Its modal result ends a modal showing; shown beside, the window closes.
    e.CloseButton.OnClick = [&e] { e.CloseWith(ui::ModalResult::OK); };
}

template <class Editor>
void WireRecordEditor(Editor& e) {
    WireRecordHandlers(e);
    e.PreGenerateButton.OnClick = [&e] { e.PreGenerateButtonClick(); };
}

}  // namespace vt::editors
