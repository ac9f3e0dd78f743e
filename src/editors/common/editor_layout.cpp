// The shared design layout of the member, parameter and flag editors.
#include "editors/common/editor_layout.h"

namespace vt::editors {

void LayOutEditor(ui::Form& form, const RecordColumn& column, const BottomRow& row) {
    form.SetBounds(0, 0, kEditorWidth, kEditorHeight);
    const int half = (kRecordColumnWidth - 8) / 2;
    column.number.SetBounds(8, 8, kRecordColumnWidth, 16);
    column.list.SetBounds(8, 28, kRecordColumnWidth, kEditorHeight - 160);
    column.prev.SetBounds(8, kEditorHeight - 124, half, 28);
    column.next.SetBounds(16 + half, kEditorHeight - 124, half, 28);
    column.create.SetBounds(8, kEditorHeight - 90, kRecordColumnWidth, 24);
    column.remove.SetBounds(8, kEditorHeight - 62, kRecordColumnWidth, 24);
    const int bottom = kEditorHeight - 40;
    row.doNotGenerate.SetBounds(kEditorContentLeft, bottom + 6, 200, 20);
    row.preGenerate.SetBounds(kEditorWidth - 264, bottom, 120, 32);
    row.close.SetBounds(kEditorWidth - 136, bottom, 120, 32);
}

void PlaceViewButtons(std::initializer_list<ui::Button*> buttons) {
    int left = kEditorContentLeft;
    for (ui::Button* button : buttons) {
        button->SetBounds(left, 72, 128, 24);
        left += 136;
    }
}

void SetUpViewButtons(ui::Button& customOnly, ui::Button& autoOnly, ui::Button& both) {
    PlaceViewButtons({&customOnly, &autoOnly, &both});
    customOnly.SetCaption("Show Custom Only");
    autoOnly.SetCaption("Show Auto Only");
    both.SetCaption("Show Both");
}

}  // namespace vt::editors
