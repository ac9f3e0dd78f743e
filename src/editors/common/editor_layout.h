// The design layout shared by the member, parameter and flag editors: the
// record column on the left (number, list, Prev/Next, Create/Delete) and the
// bottom row on the right ("Do not generate", Pre-Generate, Exit). Each window
// is designed at the width it opens at; when it opens taller, or a person
// makes it larger, the lists grow and the bottom row keeps to the bottom edge.
#pragma once

#include <initializer_list>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace vt::editors {

inline constexpr int kEditorWidth = 1016;
inline constexpr int kEditorHeight = 741;
// The parameter editors leave the main window's list column (184 of its 1024
// pixels) uncovered, the flag editors also the parameter editor's column.
inline constexpr int kParamEditorWidth = 840;
inline constexpr int kFlagEditorWidth = 648;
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

// Where the three mode-view buttons start when they keep to the right edge.
inline constexpr int kViewButtonWidth = 120;
inline constexpr int kViewButtonGap = 6;
inline constexpr int kViewButtonsAtRight = kEditorWidth - 16 - 3 * kViewButtonWidth - 2 * kViewButtonGap;

// The three mode-view buttons, in a row above the pages from `left`.
void PlaceViewButtons(std::initializer_list<ui::Button*> buttons, int left = kEditorContentLeft);

// Places at the right edge and captions the view buttons "Show Custom Only",
// "Show Auto Only" and "Show Both" of the editors with mode views.
void SetUpViewButtons(ui::Button& customOnly, ui::Button& autoOnly, ui::Button& both);

// Sets the form's design size (`width` wide), places the column and makes the
// window sizeable from that size on.
void LayOutRecordWindow(ui::Form& form, int width, const RecordColumn& column);

// A command button of the bottom row, `fromRight` pixels left of the right edge.
void PlaceBottomButton(ui::Form& form, ui::Button& button, int fromRight);

// The record window with the editors' bottom row.
void LayOutEditor(ui::Form& form, int width, const RecordColumn& column, const BottomRow& row);

}  // namespace vt::editors
