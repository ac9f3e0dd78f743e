// The yes/no dialog: every confirmation and question of the tool. The caller
// sets the question as the caption; the dialog shows it in its label under
// the caption "Important". Enter and Escape answer No.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class TYesNoForm : public vt::ui::Form {
public:
    TYesNoForm();

    void FormShow();

    vt::ui::Label Label1{this, "Label1"};
    vt::ui::Button NoButton{this, "NoButton"};
    vt::ui::Button YesButton{this, "YesButton"};
};

// Asks a question through YesNoForm; true only when it is answered Yes. A
// question that needs an ampersand writes "&&" (the label shows "&" as an
// accelerator mark).
bool AskYesNo(const std::string& question);
