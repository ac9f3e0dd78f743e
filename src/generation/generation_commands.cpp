// The generation window's small commands: "Generate Everything", the option
// presets of each page, the "clear^" buttons of the status lists and the reset
// of Do_Not_Generate in the twelve object and member tables.
#include "app/forms.h"
#include "app/project_form.h"
#include "app/settings.h"
#include "app/yes_no_form.h"
#include "generation/code_generation_form.h"
#include "platform/data/database.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"

namespace {

void SetChecked(std::initializer_list<vt::ui::CheckBox*> boxes, bool checked) {
    for (vt::ui::CheckBox* box : boxes) box->SetChecked(checked);
}

}  // namespace

// Every stage runs, pre-generation asking its own question; an error ends the
// whole chain at that stage. Files not saved by any stage are reported once, at the end.
void TCodeGenerationForm::BitBtn16Click() {
    if (!RunMayStart() || !AskYesNo("PreGen + Generate all CODE / HELP / HTML?")) return;
    RunLock lock(*this);
    PlayNotificationSound();
    SelectAllObjectsButtonClick();
    PageControl1.SetActivePage(&PreGenSheet);
    PreGenAllButtonClick();
    PreGenerateButtonClick();
    PageControl1.SetActivePage(&CodeSheet);
    CodeGenAllButtonClick();
    GenerateCodeButtonClick();
    PageControl1.SetActivePage(&HelpSheet);
    HelpGenAllButtonClick();
    GenerateHelpButtonClick();
    PageControl1.SetActivePage(&HTMLSheet);
    HTMLGenAllButtonClick();
    GenerateHTMLButtonClick();
    PlayNotificationSound();
    ReportFailedSaves(lock);
}

// The file named in the settings when it is there, otherwise the system's beep.
void TCodeGenerationForm::PlayNotificationSound() {
    const std::string& file = vt::app::NotificationSoundFile;
    vt::ui::Application::Instance().PlaySound(vt::fs::FileExists(file) ? vt::fs::ToLinuxPath(file) : "");
}

// One transaction: the flags are cleared in all twelve tables or in none.
void TCodeGenerationForm::BitBtn4Click() {
    if (!AskYesNo("Clear all 'Do_Not_Generate' flags?")) return;
    const char* const tables[] = {
        "Objects",         "Properties",          "PropertyFlags",  "Methods",
        "MethodParameters", "MethodParameterFlags", "Events",         "EventParameters",
        "EventParameterFlags", "Callbacks",       "CallbackParameters", "CallbackParameterFlags",
    };
    vt::data::Transaction transaction(ProjectForm->SubProjectDatabase);
    TempQuery.Close();
    for (const char* table : tables) {
        TempQuery.ClearSQL();
        TempQuery.AddSQL(std::string("update ") + table + " set Do_Not_Generate=0");
        TempQuery.ExecSQL();
        TempQuery.Close();
    }
    transaction.Commit();
}

void TCodeGenerationForm::BitBtn1Click() {
    SetChecked({&CodeCheckBox, &ProjectCheckBox, &SubProjectCheckBox, &InstallCheckBox, &BCB1CheckBox,
                &BCB3CheckBox, &BCB4CheckBox, &BCB5CheckBox, &ExampleCheckBox},
               false);
}

void TCodeGenerationForm::BitBtn2Click() { SetChecked({&CodeCheckBox, &ProjectCheckBox, &SubProjectCheckBox}, true); }

void TCodeGenerationForm::BitBtn3Click() {
    SetChecked({&InstallCheckBox, &BCB1CheckBox, &BCB3CheckBox, &BCB4CheckBox, &BCB5CheckBox, &ExampleCheckBox},
               true);
}

void TCodeGenerationForm::CodeGenAllButtonClick() {
    BitBtn2Click();
    BitBtn3Click();
}

void TCodeGenerationForm::BitBtn10Click() {
    SetChecked({&PreGenVerify, &PreGenAbort, &PreGenObjects, &PreGenProperties, &PreGenMethods, &PreGenEvents,
                &PreGenCallbacks, &PreGenSeeAlso, &PreGenDescription},
               false);
}

void TCodeGenerationForm::PreGenAllButtonClick() {
    PreGenVerify.SetChecked(true);
    PreGenAbort.SetChecked(false);
    SetChecked({&PreGenObjects, &PreGenProperties, &PreGenMethods, &PreGenEvents, &PreGenCallbacks, &PreGenSeeAlso,
                &PreGenDescription},
               true);
}

void TCodeGenerationForm::BitBtn12Click() {
    SetChecked({&HLPCheckBox, &HLPSubProjectCheckBox, &HLPGlossaryCheckBox}, false);
}

void TCodeGenerationForm::HelpGenAllButtonClick() {
    SetChecked({&HLPCheckBox, &HLPSubProjectCheckBox, &HLPGlossaryCheckBox}, true);
}

void TCodeGenerationForm::BitBtn8Click() {
    SetChecked({&HTMLCheckBox, &HTMLProjectCheckBox, &HTMLSubProjectCheckBox, &HTMLGlossaryCheckBox}, false);
}

void TCodeGenerationForm::HTMLGenAllButtonClick() {
    SetChecked({&HTMLCheckBox, &HTMLProjectCheckBox, &HTMLSubProjectCheckBox, &HTMLGlossaryCheckBox}, true);
}

void TCodeGenerationForm::BitBtn5Click() { PreGenStatusListBox.Items.Clear(); }
void TCodeGenerationForm::BitBtn6Click() { CodeStatusListBox.Items.Clear(); }
void TCodeGenerationForm::BitBtn14Click() { HelpStatusListBox.Items.Clear(); }
void TCodeGenerationForm::BitBtn15Click() { HTMLStatusListBox.Items.Clear(); }
