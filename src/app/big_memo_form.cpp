// The large memo editor: placement over the main window, Replace All on the
// bound field, and the font size buttons.
#include "app/big_memo_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "text/text_helpers.h"

namespace {
constexpr int kSmallestFont = 1;
constexpr int kLargestFont = 20;
}  // namespace

TBigMemoForm::TBigMemoForm() : vt::ui::Form("BigMemoForm") {
    SetBounds(0, 0, 1016, 741);
    ReplaceLabel.SetCaption("Replace:");
    ReplaceLabel.SetBounds(8, 12, 50, 16);
    ReplaceEdit.SetBounds(64, 8, 300, 24);
    WithLabel.SetCaption("With:");
    WithLabel.SetBounds(376, 12, 40, 16);
    WithEdit.SetBounds(420, 8, 300, 24);
    ReplaceButton.SetCaption("Replace &All");
    ReplaceButton.SetBounds(732, 6, 120, 28);

    Memo.SetBounds(8, 40, 960, 648);
    Memo.SetScrollBars(vt::ui::ScrollBars::Vertical);
    Memo.SetFont(vt::ui::Font{"Arial", 10, vt::ui::colors::Black});
    BitBtn1.SetCaption("&<<");
    BitBtn1.SetBounds(976, 40, 32, 320);
    BitBtn2.SetCaption("&>>");
    BitBtn2.SetBounds(976, 368, 32, 320);

    ExitButton.SetCaption("E&xit && save changes...");
    ExitButton.SetModalResult(vt::ui::ModalResult::OK);
    ExitButton.SetBounds(8, 700, 480, 33);
    CancelButton.SetCaption("&Cancel");
    CancelButton.SetModalResult(vt::ui::ModalResult::Cancel);
    CancelButton.SetBounds(528, 700, 480, 33);

    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    ReplaceEdit.OnExit = [this] { ReplaceEditExit(); };
    ReplaceButton.OnClick = [this] { ReplaceButtonClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TBigMemoForm::FormShow() {
    SetBounds(ProjectForm->Left(), ProjectForm->Top(), ProjectForm->Width(), ProjectForm->Height());
    Memo.SetFocus();
}

// The dialog keeps no link to the last caller's record.
void TBigMemoForm::FormClose() { Memo.Unbind(); }

// Lets the replacement be written by changing the searched text.
void TBigMemoForm::ReplaceEditExit() {
    if (WithEdit.Text().empty()) WithEdit.SetText(ReplaceEdit.Text());
}

// Stores the replaced text at once; a later Cancel of the dialog keeps it.
void TBigMemoForm::ReplaceButtonClick() {
    if (!AskYesNo("Replace '" + ReplaceEdit.Text() + "' with '" + WithEdit.Text() + "'?")) return;
    vt::data::DataSet* table = Memo.BoundDataSet();
    if (!table || Memo.DataField().empty()) return;
    const std::string replaced = vt::text::ReplaceAll(Memo.Text(), ReplaceEdit.Text(), WithEdit.Text());
    table->Edit();
    table->FieldByName(Memo.DataField()).SetAsString(replaced);
    table->Post();
}

void TBigMemoForm::BitBtn1Click() {
    if (Memo.GetFont().size > kSmallestFont) Memo.SetFontSize(Memo.GetFont().size - 1);
}

void TBigMemoForm::BitBtn2Click() {
    if (Memo.GetFont().size < kLargestFont) Memo.SetFontSize(Memo.GetFont().size + 1);
}
