// The large memo editor into which every editor zooms a memo field: the
// caller binds Memo to its own record's field, shows the dialog modally and
// posts or cancels by the result. Replace All stores its change at once.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"

class TBigMemoForm : public vt::ui::Form {
public:
    TBigMemoForm();

    void FormShow();
    void FormClose();
    void ReplaceEditExit();
    void ReplaceButtonClick();
    void BitBtn1Click();
    void BitBtn2Click();

    // Tab order: the memo first, so it has the focus when the dialog opens.
    vt::ui::DBMemo Memo{this, "Memo"};
    vt::ui::Button ExitButton{this, "ExitButton"};
    vt::ui::Button CancelButton{this, "CancelButton"};
    vt::ui::Label ReplaceLabel{this, "ReplaceLabel"};
    vt::ui::Edit ReplaceEdit{this, "ReplaceEdit"};
    vt::ui::Label WithLabel{this, "WithLabel"};
    vt::ui::Edit WithEdit{this, "WithEdit"};
    vt::ui::Button ReplaceButton{this, "ReplaceButton"};
    vt::ui::Button BitBtn1{this, "BitBtn1"};
    vt::ui::Button BitBtn2{this, "BitBtn2"};
};
