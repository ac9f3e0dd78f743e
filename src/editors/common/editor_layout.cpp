// The shared design layout of the member, parameter and flag editors.
#include "editors/common/editor_layout.h"

namespace vt::editors {

void LayOutRecordWindow(ui::Form& form, int width, const RecordColumn& column) {
    form.SetBounds(0, 0, width, kEditorHeight);
    // Prev and Next split the column less an 8-pixel gap: (176 - 8) / 2 = 84 each, with Next
    // starting at 16 + 84 = 100 and ending at 184.
    const int half = (kRecordColumnWidth - 8) / 2;
    column.number.SetBounds(8, 8, kRecordColumnWidth, 16);
    // The list is 160 pixels shorter than the window and anchored downward, so it grows as the
    // window gets taller.
    column.list.SetBounds(8, 28, kRecordColumnWidth, kEditorHeight - 160);
    column.list.SetAnchors(ui::anchors::Down);
    column.prev.SetBounds(8, kEditorHeight - 124, half, 28);
    column.next.SetBounds(16 + half, kEditorHeight - 124, half, 28);
    column.create.SetBounds(8, kEditorHeight - 90, kRecordColumnWidth, 24);
    column.remove.SetBounds(8, kEditorHeight - 62, kRecordColumnWidth, 24);
    for (ui::Button* button : {&column.prev, &column.next, &column.create, &column.remove}) {
        button->SetAnchors(ui::anchors::BottomLeft);
    }
    // The window is made sizeable only after every bound is set, so the size just given is the one
    // it grows from.
    form.MakeSizeable();
}

void PlaceBottomButton(ui::Form& form, ui::Button& button, int fromRight) {
    // This reads the form's width, so the form's bounds must be set first. Buttons 120 wide at 264
    // and at 136 from the right leave an 8-pixel gap between them.
    button.SetBounds(form.Width() - fromRight, kEditorHeight - 40, 120, 32);
    button.SetAnchors(ui::anchors::BottomRight);
}

void LayOutEditor(ui::Form& form, int width, const RecordColumn& column, const BottomRow& row) {
    LayOutRecordWindow(form, width, column);
    row.doNotGenerate.SetBounds(kEditorContentLeft, kEditorHeight - 34, 160, 20);
    row.doNotGenerate.SetAnchors(ui::anchors::BottomLeft);
    PlaceBottomButton(form, row.preGenerate, 264);
    PlaceBottomButton(form, row.close, 136);
}

void PlaceViewButtons(std::initializer_list<ui::Button*> buttons, int left) {
    for (ui::Button* button : buttons) {
        button->SetBounds(left, 72, kViewButtonWidth, 24);
        // Each button starts one width plus one gap after the previous: from 184 they sit at 184,
        // 310 and 436.
        left += kViewButtonWidth + kViewButtonGap;
    }
}

void SetUpViewButtons(ui::Button& customOnly, ui::Button& autoOnly, ui::Button& both) {
    // They start at 1016 - 16 - 360 - 12 = 628, so the third ends at 1000, 16 pixels in from the
    // design width.
    PlaceViewButtons({&customOnly, &autoOnly, &both}, kViewButtonsAtRight);
    for (ui::Button* button : {&customOnly, &autoOnly, &both}) button->SetAnchors(ui::anchors::TopRight);
    customOnly.SetCaption("Show Custom Only");
    autoOnly.SetCaption("Show Auto Only");
    both.SetCaption("Show Both");
}

}  // namespace vt::editors
