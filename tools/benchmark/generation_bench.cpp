// One benchmark round: builds the scaled demo, starts the tool headless over it
// (every window created, every question answered Yes), chooses the scaled
// sub-project, selects all its objects and times the two runs of the
// generation window with every option of their pages ticked.
#include "generation_bench.h"

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "generation/code_generation_form.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "platform/ui/headless.h"
#include "veltrane-db/demo.h"

namespace vt::bench {
namespace {

using Clock = std::chrono::steady_clock;

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

template <class Fn>
double SecondsOf(Fn&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <class Fn>
RunFigures Measure(ui::Application& app, Fn&& run) {
    RunFigures figures;
    figures.seconds = SecondsOf([&] { app.Guard(run); });
    figures.peakKilobytes = PeakKilobytes();
    return figures;
}

int CountErrors(const ui::HeadlessFrontEnd& front) {
    int errors = 0;
    for (const ui::Shown& shown : front.Log()) errors += shown.kind == ui::Shown::Kind::Error ? 1 : 0;
    return errors;
}

int CountFiles(const std::string& dir) {
    int files = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    return files;
}

// The tool as a person starts it, headless; the windows go with it.
class HeadlessTool {
public:
    explicit HeadlessTool(const std::string& aliasesFile) {
        data::Aliases::LoadFile(aliasesFile);
        front_.FallbackModal = [](ui::Form& modal) {
            modal.SetModalResult(modal.Name() == "YesNoForm" ? ui::ModalResult::Yes : ui::ModalResult::Cancel);
        };
        front_.FallbackQuestion = [](const std::string&) { return true; };
        app_ = std::make_unique<ui::Application>(front_);
        app::CreateForms(*app_);
        app_->Run();  // shows the main window; headless, no main loop runs
    }
    ~HeadlessTool() {
        app_.reset();
        app::ForgetForms();
        data::Aliases::Clear();
    }
    HeadlessTool(const HeadlessTool&) = delete;
    HeadlessTool& operator=(const HeadlessTool&) = delete;

    ui::Application& App() { return *app_; }
    const ui::HeadlessFrontEnd& Front() const { return front_; }

private:
    ui::HeadlessFrontEnd front_;
    std::unique_ptr<ui::Application> app_;
};

}  // namespace

RoundFigures RunRound(int objects, const std::string& root) {
    RoundFigures figures;
    figures.objects = objects;
    figures.buildSeconds = SecondsOf([&] { dbtool::BuildDemo(root, objects); });
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(root);

    HeadlessTool tool(layout.aliasesFile);
    ui::Application& app = tool.App();
    app.Guard([] {
        ProjectForm->SelectListBox.SetItemIndex(0);  // the scaled sub-project
        ProjectForm->SelectListBoxClick();
        CodeGenerationForm->Show();
        CodeGenerationForm->SelectAllObjectsButtonClick();
        CodeGenerationForm->PreGenAllButtonClick();
        CodeGenerationForm->CodeGenAllButtonClick();
    });
    figures.preGeneration = Measure(app, [] { CodeGenerationForm->PreGenerateButtonClick(); });
    figures.generation = Measure(app, [] { CodeGenerationForm->GenerateCodeButtonClick(); });
    figures.errors = CountErrors(tool.Front());
    figures.files = CountFiles(layout.outputDir);
    return figures;
}

}  // namespace vt::bench
