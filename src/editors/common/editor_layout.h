// The design layout shared by the member, parameter and flag editors: the
// record column on the left (number, list, Prev/Next, Create/Delete) and the
// bottom row on the right ("Do not generate", Pre-Generate, Exit). Windows are
// resized when shown; the layout is what they are designed at.
#pragma once

#include <initializer_list>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace vt::editors {

inline constexpr int kEditorWidth = 1016;
inline constexpr int kEditorHeight = 741;
inline constexpr int kRecordColumnWidth = 176;
// Where the controls right of the record column start.
inline constexpr int kEditorContentLeft = 184;

struct RecordColumn {
    ui::Label& number;
    ui::ListBox& list;
    ui::Button& prev;
    ui::Button& next;
    ui::Button& create;
    ui::Button& remove;
};

struct BottomRow {
    ui::Control& doNotGenerate;
    ui::Button& preGenerate;
    ui::Button& close;
};

// The three mode-view buttons, in a row above the pages.
void PlaceViewButtons(std::initializer_list<ui::Button*> buttons);

// Places and captions the view buttons "Show Custom Only", "Show Auto Only"
// and "Show Both" of the editors with mode views.
void SetUpViewButtons(ui::Button& customOnly, ui::Button& autoOnly, ui::Button& both);

// Sets the form's design size and places the column and the row.
void LayOutEditor(ui::Form& form, const RecordColumn& column, const BottomRow& row);

}  // namespace vt::editors
