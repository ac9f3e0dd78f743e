// The generation window itself: showing and painting, the object selection,
// the progress label and status lists that every run reports to, and the lock
// that keeps a second run from starting inside the first.
#include "generation/code_generation_form.h"

#include <stdexcept>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/editor_run.h"
#include "platform/ui/application.h"

void TCodeGenerationForm::FormShow() {
    SetBounds(ProjectForm->Left(), ProjectForm->Top(), ProjectForm->Width(), ProjectForm->Height());
    FillObjectSelection({});
}

void TCodeGenerationForm::FormPaint() {
    SetCaption("Generating Code");
    PageControl1Change();
}

void TCodeGenerationForm::FillObjectSelection(const std::set<std::int64_t>& keep) {
    SelectObjectsListBox.Items.Clear();
    SelectObjectsListBox.SetItemIndex(-1);
    vt::data::Requery(ObjectsQuery, {"select * from Objects", " order by Object_Name, Object_Index"});
    for (ObjectsQuery.First(); !ObjectsQuery.Eof(); ObjectsQuery.Next()) {
        const std::int64_t key = ObjectsQuery.FieldByName("Object_Index").AsInteger();
        const int entry = SelectObjectsListBox.Items.Add(ObjectsQuery.FieldByName("Object_Name").AsString(), key);
        if (keep.count(key) != 0) SelectObjectsListBox.SetSelected(entry, true);
    }
    // The caret stands on the first entry without selecting it.
    if (!SelectObjectsListBox.Items.Empty()) SelectObjectsListBox.SetItemIndex(0);
    ObjectsQuery.Close();
}

const std::set<std::int64_t>& TCodeGenerationForm::SelectedObjectKeys() const {
    ReadObjectSelection();
    return selectedKeys_;
}

int TCodeGenerationForm::SelectedObjectCount() const {
    ReadObjectSelection();
    return selectedCount_;
}

void TCodeGenerationForm::ReadObjectSelection() const {
    const std::uint64_t revision = SelectObjectsListBox.Revision();
    if (selectedKeysRevision_ == revision) return;
    selectedKeys_.clear();
    selectedCount_ = 0;
    for (int i = 0; i < SelectObjectsListBox.Items.Count(); ++i) {
        if (!SelectObjectsListBox.Selected(i)) continue;
        selectedKeys_.insert(SelectObjectsListBox.Items.Key(i));
        ++selectedCount_;
    }
    selectedKeysRevision_ = revision;
}

void TCodeGenerationForm::SelectAllObjectsButtonClick() { SelectObjectsListBox.SelectAll(); }

// Shown modally by the main window, the window ends with OK.
void TCodeGenerationForm::CloseButtonClick() { CloseWith(vt::ui::ModalResult::OK); }

void TCodeGenerationForm::ShowProgress(const std::string& text, vt::ui::Color color) {
    ProgressLabel.SetCaption(text);
    ProgressLabel.SetFontColor(color);
    ProgressLabel.Repaint();
}

void TCodeGenerationForm::AddStatus(vt::ui::ListBox& list, const std::string& line) {
    list.SetItemIndex(list.Items.Add(line));
}

void TCodeGenerationForm::FinishRun(const RunLock& lock, vt::ui::ListBox& status, vt::ui::TabSheet& page) {
    const std::optional<std::string> failed = lock.Saves().FailureReport();
    const std::string last = failed ? *failed : "Finished...";
    AddStatus(status, last);
    ShowProgress(last, failed ? vt::ui::colors::Red : vt::ui::colors::Green);
    PageControl1.SetActivePage(&page);
    status.SetFocus();
    ReportFailedSaves(lock);
}

void TCodeGenerationForm::ReportFailedSaves(const RunLock& lock) {
    if (!lock.Outermost()) return;
    if (const auto failed = lock.Saves().FailureReport()) vt::ui::ShowError(*failed);
}

void TCodeGenerationForm::EnableRunCommands(bool enabled) {
    for (vt::ui::Control* command : std::initializer_list<vt::ui::Control*>{
             &BitBtn16, &PreGenerateButton, &GenerateCodeButton, &GenerateHelpButton, &GenerateHTMLButton,
             &CloseButton, &BitBtn4, &EditButton}) {
        command->SetEnabled(enabled);
    }
}

bool TCodeGenerationForm::RunMayStart() const {
    return runDepth_ == 0 || vt::ui::Application::Instance().WaitDepth() == runWaitDepth_;
}

namespace {

// Each run's command asks RunMayStart first; a lock taken without asking would
// nest a run inside another.
TCodeGenerationForm& Admitted(TCodeGenerationForm& form) {
    if (!form.RunMayStart()) throw std::logic_error("A run of the generation window started inside another run");
    return form;
}

}  // namespace

TCodeGenerationForm::RunLock::RunLock(TCodeGenerationForm& form, vt::data::WorkAccess access)
    : form_(Admitted(form)),
      exclusive_(form.runDepth_ == 0 ? &ProjectForm->SubProjectDatabase : nullptr),
      work_(ProjectForm->SubProjectDatabase, access),
      outermost_(form.runDepth_ == 0) {
    if (form_.runDepth_++ == 0) {
        form_.runWaitDepth_ = vt::ui::Application::Instance().WaitDepth();
        form_.EnableRunCommands(false);
    }
    // Said once the run counts as under way, so nothing started from the box nests in it.
    vt::editors::SayWhenUnguarded(exclusive_);
}

// A failed final commit is shown like any other error of the run.
TCodeGenerationForm::RunLock::~RunLock() {
    if (--form_.runDepth_ == 0) form_.EnableRunCommands(true);
    try {
        work_.End();
    } catch (...) {
        if (vt::ui::Application* app = vt::ui::Application::Current()) app->HandleException(std::current_exception());
    }
}
