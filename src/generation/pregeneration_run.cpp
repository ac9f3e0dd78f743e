// The pre-generation run of the generation window: walks the object editor's
// list and pre-generates each selected object in a fixed order of steps, each
// gated by its option, testing the abort option after every step.
#include "generation/pregeneration_run.h"

#include <exception>
#include <string>
#include <utility>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/common/counts.h"
#include "editors/common/record_editor_form.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form_util.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"

namespace vt::generation {

void ObjectsFormEditor::Show() { ObjectsForm->Show(); }
void ObjectsFormEditor::Hide() { vt::editors::HideDroppingWhatFails(*ObjectsForm, ObjectsForm->ObjectsTable); }
int ObjectsFormEditor::Count() { return ObjectsForm->SelectListBox.Items.Count(); }

std::int64_t ObjectsFormEditor::Choose(int index) {
    ObjectsForm->SelectListBox.SetItemIndex(index);
    ObjectsForm->SelectListBoxClick();
    return ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsInteger();
}

void ObjectsFormEditor::PreGenerate() { ObjectsForm->PreGenerateButtonClick(); }
void ObjectsFormEditor::Verify() { ObjectsForm->VerifyButtonClick(); }
void ObjectsFormEditor::PreGenProperties() { ObjectsForm->PreGenPropertiesClick(); }
void ObjectsFormEditor::PreGenMethods() { ObjectsForm->PreGenMethodsClick(); }
void ObjectsFormEditor::PreGenEvents() { ObjectsForm->PreGenEventsClick(); }
void ObjectsFormEditor::PreGenCallbacks() { ObjectsForm->PreGenCallbacksClick(); }

}  // namespace vt::generation

using vt::generation::PreGenObjectEditor;
using vt::generation::ThenAlways;

void TCodeGenerationForm::PreGenerateButtonClick() {
    vt::generation::ObjectsFormEditor editor;
    RunPreGeneration(editor);
}

namespace {

// What an error says, for the status line of a run it stopped.
std::string ReasonOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

// An error inside a routine, or in showing the editor, stops the run: once
// the editor has been hidden (which posts what it holds), the object being
// worked on is put back as it was before the run reached it, the status list
// says why the run stopped, and the error goes on to the application's report.
// No window of the run stays shown, whatever failed.
void TCodeGenerationForm::RunPreGeneration(PreGenObjectEditor& editor) {
    if (!RunMayStart()) return;
    RunLock lock(*this, vt::data::WorkAccess::Writes);
    vt::data::ChangeRecord object(ProjectForm->SubProjectDatabase, vt::editors::SubProjectCounters());
    try {
        if (AskYesNo("Pre-Generate database fields for Selected Objects?")) {
            PreGenStatusListBox.Items.Clear();
            PreGenStatusListBox.Items.Add("Pre-Generating....");
            try {
                editor.Show();
                PreGenerateSelected(editor, object);
            } catch (...) {
                // The run's error goes on; what the hide could not store is shown first.
                vt::ui::Application::Instance().Guard([&] { editor.Hide(); });
                throw;
            }
            editor.Hide();
        }
    } catch (...) {
        StopPreGeneration(object, ReasonOf(std::current_exception()));
        throw;
    }
    EndPreGeneration("... Finished Pre-Generating.");
}

void TCodeGenerationForm::PreGenerateSelected(PreGenObjectEditor& editor, vt::data::ChangeRecord& object) {
    const std::set<std::int64_t> selected = SelectedObjectKeys();
    for (int i = 0; i < editor.Count(); ++i) {
        if (selected.count(editor.Choose(i)) == 0) continue;
        object.Restart();
        PreGenerateObject(editor);
        vt::data::CommitPendingWork();  // what was done for the object is on disk
        object.Stop();
        if (PreGenAbort.Checked()) return;
    }
}

// Returns early when the abort option is ticked after a step; the caller then
// ends the whole run.
void TCodeGenerationForm::PreGenerateObject(PreGenObjectEditor& editor) {
    const std::pair<const vt::ui::CheckBox*, void (PreGenObjectEditor::*)()> steps[] = {
        {&PreGenObjects, &PreGenObjectEditor::PreGenerate},
        {&PreGenVerify, &PreGenObjectEditor::Verify},
        {&PreGenProperties, &PreGenObjectEditor::PreGenProperties},
        {&PreGenMethods, &PreGenObjectEditor::PreGenMethods},
        {&PreGenEvents, &PreGenObjectEditor::PreGenEvents},
        {&PreGenCallbacks, &PreGenObjectEditor::PreGenCallbacks},
    };
    for (const auto& [option, routine] : steps) {
        if (option->Checked()) (editor.*routine)();
        if (PreGenAbort.Checked()) return;
    }
    // The second pass builds the constructor and destructor code from what the
    // member steps left in the records.
    PreGenFirstPass = false;
    ThenAlways(
        [&] {
            if (PreGenObjects.Checked()) editor.PreGenerate();
        },
        [&] { PreGenFirstPass = true; });
}

void TCodeGenerationForm::StopPreGeneration(vt::data::ChangeRecord& object, std::string reason) {
    try {
        object.Undo();
    } catch (const std::exception& e) {
        reason += " (the object could not be put back: " + std::string(e.what()) + ")";
    }
    EndPreGeneration("... Pre-Generation stopped: " + reason);
}

void TCodeGenerationForm::EndPreGeneration(const std::string& closingLine) {
    PreGenStatusListBox.Items.Add(closingLine);
    PreGenAbort.SetChecked(false);
    PageControl1.SetActivePage(&PreGenSheet);
}
