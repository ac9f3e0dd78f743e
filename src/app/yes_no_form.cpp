// The yes/no dialog and the one helper every window asks its questions with.
#include "app/yes_no_form.h"

#include "app/forms.h"

TYesNoForm::TYesNoForm() : vt::ui::Form("YesNoForm") {
    SetCaption("Important");
    SetAsksQuestion(true);
    SetPosition(vt::ui::Position::ScreenCenter);
    SetBounds(0, 0, 508, 89);
    Label1.SetBounds(8, 8, 492, 32);
    // No comes first in the tab order, so it has the focus and Enter answers No.
    NoButton.SetCaption("&No");
    NoButton.SetModalResult(vt::ui::ModalResult::No);
    NoButton.SetCancel(true);
    NoButton.SetBounds(284, 48, 120, 33);
    YesButton.SetCaption("&Yes");
    YesButton.SetModalResult(vt::ui::ModalResult::Yes);
    YesButton.SetBounds(104, 48, 120, 33);
    OnShow = [this] { FormShow(); };
}

void TYesNoForm::FormShow() {
    Label1.SetCaption(Caption());
    SetCaption("Important");
    NoButton.SetFocus();
}

bool AskYesNo(const std::string& question) {
    YesNoForm->SetCaption(question);
    return YesNoForm->ShowModal() == vt::ui::ModalResult::Yes;
}
