// The example editor's design: captions, places and field bindings of its
// controls, and the wiring of every control to its handler. The window takes
// the main window's bounds when shown; this is the size it is designed at.
#include "examples/example_form.h"

#include "editors/common/editor_wiring.h"
#include "editors/common/unsaved_close.h"

namespace {

using vt::ui::PlaceControl;

// The left column (list, navigation and record buttons) starts at 8 and is 176 wide; the right
// column starts at 196, which is 8 + 176 plus a 12-pixel gap, and its width of 437 ends it at 633,
// leaving the same 8-pixel margin inside the 641-wide design.
constexpr int kColumnWidth = 176;
constexpr int kRightLeft = 196;
constexpr int kRightWidth = 437;

// A navy label with the control it names under it.
void PlaceUnderLabel(vt::ui::Label& label, const std::string& caption, vt::ui::Control& control, int top, int height) {
    // The label is 16 high and the control starts 18 below the label's top, leaving a 2-pixel gap.
    PlaceControl(label, kRightLeft, top, kRightWidth, 16, caption);
    label.SetFontColor(vt::ui::colors::Navy);
    PlaceControl(control, kRightLeft, top + 18, kRightWidth, height);
}

}  // namespace

void TExampleForm::BuildLayout() {
    SetCaption("Examples Form");
    SetBounds(0, 0, 641, 580);

    PlaceControl(ExampleNumberLabel, 8, 8, kColumnWidth, 20, "Example #9999 of 9999");
    ExampleNumberLabel.SetFont({"MS Sans Serif", 10, vt::ui::colors::Navy, false, false});
    PlaceControl(SelectListBox, 8, 32, kColumnWidth, 412);
    SelectListBox.SetFontSize(7);
    // half is (176 - 8) / 2 = 84, so Prev spans 8..92 and Next spans 100..184: an 8-pixel gap
    // between them, and their outer edges line up with the list's 8..184.
    const int half = (kColumnWidth - 8) / 2;
    PlaceControl(PrevButton, 8, 452, half, 25, "<< Pre&v");
    PlaceControl(NextButton, 16 + half, 452, half, 25, "&Next >>");
    PlaceControl(CreateButton, 8, 488, kColumnWidth, 25, "Create a new Example");
    PlaceControl(DeleteButton, 8, 520, kColumnWidth, 25, "&Delete current Example");
    // Tab moves through the list, navigation and fields without landing on Create or Delete.
    CreateButton.SetTabStop(false);
    DeleteButton.SetTabStop(false);

    // Each top is the previous top plus 18 plus the control's height plus a gap: 8 + 18 + 21 = 47
    // gives 56, 95 gives 104, 104 + 18 + 244 = 366 gives 374, and 374 + 18 + 122 = 514 sits just
    // above the row at 520.
    PlaceUnderLabel(NameLabel, "Edit the Example's Name", NameEdit, 8, 21);
    PlaceUnderLabel(DirLabel, "Edit this Example's Directory (dbl-click to Select)", DirEdit, 56, 21);
    PlaceUnderLabel(DescriptionLabel, "Edit the Description:", DescriptionMemo, 104, 244);
    PlaceUnderLabel(FilesLabel, "List the .CPP files included in the project (eg. TMainForm), 1 per row", FilesMemo,
                    374, 122);
    DescriptionMemo.SetScrollBars(vt::ui::ScrollBars::Vertical);
    FilesMemo.SetScrollBars(vt::ui::ScrollBars::Vertical);
    PlaceControl(DoNotGenerateCheckBox, kRightLeft, 524, 320, 17, "Do NOT generate anything to do with this Example");
    // 196 + 437 - 105 = 528, so the Exit button's right edge is 633, flush with the right column.
    PlaceControl(CloseButton, kRightLeft + kRightWidth - 105, 520, 105, 25, "E&xit");
    CloseButton.SetModalResult(vt::ui::ModalResult::OK);

    // These field names are the Examples columns that the project generation reads back:
    // Example_Name, Example_Directory, Linked_Files and Do_Not_Generate.
    NameEdit.Bind(&ExampleTable, "Example_Name");
    DirEdit.Bind(&ExampleTable, "Example_Directory");
    DescriptionMemo.Bind(&ExampleTable, "Example_Description");
    FilesMemo.Bind(&ExampleTable, "Linked_Files");
    DoNotGenerateCheckBox.Bind(&ExampleTable, "Do_Not_Generate");

    vt::editors::WireRecordHandlers(*this);
    // The callback cancels ExampleTable's pending edit.
    vt::editors::OfferCloseWithoutChange(*this, [this] { ExampleTable.Cancel(); });
    // The table's new-record event and the double-clicks of FilesMemo and DirEdit are connected
    // here to this form's own handlers.
    ExampleTable.OnNewRecord = [this](vt::data::DataSet&) { ExampleTableNewRecord(); };
    FilesMemo.OnDblClick = [this] { FilesMemoDblClick(); };
    DirEdit.OnDblClick = [this] { DirEditDblClick(); };
}
