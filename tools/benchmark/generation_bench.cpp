// One benchmark round: builds the scaled demo, starts the tool headless over it
// (every window created, every question answered Yes), chooses the scaled
// sub-project, selects all its objects and times each stage of "Generate
// Everything" with every option of its page ticked.
#include "generation_bench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <functional>
#include <memory>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "benchmark/careful_author.h"
#include "benchmark/long_tail.h"
#include "generation/code_generation_form.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "platform/ui/headless.h"
#include "veltrane-db/demo.h"

namespace vt::bench {
namespace {

using Clock = std::chrono::steady_clock;

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double CpuSeconds(const rusage& usage) {
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
    const double cpuBefore = CpuSeconds(Usage());
    figures.seconds = SecondsOf([&] { app.Guard(run); });
    const rusage after = Usage();
    figures.cpuSeconds = CpuSeconds(after) - cpuBefore;
    figures.peakKilobytes = after.ru_maxrss;  // kilobytes on Linux
    return figures;
}

int CountFiles(const std::string& dir) {
    int files = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    return files;
}

// Writes every file of `dir` again, read into memory first, into a fresh
// folder beside it (removed afterwards): what the runs' output costs in the
// file system alone.
RunFigures WriteFloor(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(fs::relative(entry.path(), dir),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    const fs::path copy = dir + "-floor";
    RunFigures figures;
    const double cpuBefore = CpuSeconds(Usage());
    figures.seconds = SecondsOf([&] {
        for (const auto& [relative, content] : files) {
            const fs::path path = copy / relative;
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << content;
        }
    });
    figures.cpuSeconds = CpuSeconds(Usage()) - cpuBefore;
    fs::remove_all(copy);
    return figures;
}

// The tool as a person starts it, headless, answering every question Yes and
// closing every other modal window as a careful author does. A run that keeps asking far
// beyond what its objects call for is in a loop: it is stopped with the
// tool's own abort option and the round is marked. What the windows show is
// tallied and dropped as the runs go, so the record does not swell the
// memory measured.
class HeadlessTool {
public:
    HeadlessTool(const std::string& aliasesFile, int objects) : answerLimit_(200L * objects + 1000) {
        data::Aliases::LoadFile(aliasesFile);
        front_.FallbackModal = [this](ui::Form& modal) {
            CloseAsCarefulAuthor(modal, modal.Name() == "YesNoForm" && Answer());
        };
        front_.FallbackQuestion = [this](const std::string&) { return Answer(); };
        front_.OnProcessMessages = [this] { Tally(); };
        if (std::getenv("VELTRANE_BENCH_ECHO")) front_.SetEcho(&std::cerr);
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
    int Errors() {
        Tally();
        return errors_;
    }
    bool Looped() const { return looped_; }

private:
    bool Answer() {
        if (++answers_ <= answerLimit_) return true;
        looped_ = true;
        CodeGenerationForm->PreGenAbort.SetChecked(true);
        return false;
    }
    // The record keeps the entries of modal windows still open; it is cleared
    // only when none is.
    void Tally() {
        const std::vector<ui::Shown>& log = front_.Log();
        for (; tallied_ < log.size(); ++tallied_) errors_ += log[tallied_].kind == ui::Shown::Kind::Error ? 1 : 0;
        for (const ui::Form* form : app_->Forms()) {
            if (form->Modal()) return;
        }
        front_.ClearLog();
        tallied_ = 0;
    }

    ui::HeadlessFrontEnd front_;
    std::unique_ptr<ui::Application> app_;
    const long answerLimit_;
    long answers_ = 0;
    std::size_t tallied_ = 0;
    int errors_ = 0;
    bool looped_ = false;
};

// VELTRANE_BENCH_TAIL_MEMBERS=M gives the demo's DynamicWrappers a stored
// definition of M members ending in a "[0]" member (long_tail.h).
void BuildBenchDemo(const std::string& root, int objects) {
    dbtool::BuildDemo(root, objects);
    if (const char* members = std::getenv("VELTRANE_BENCH_TAIL_MEMBERS")) {
        const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(root);
        GiveDynamicWrappersLongTails(layout.databasesDir + "/" + layout.subProjects.front(), std::atoi(members));
    }
}

}  // namespace

const char* StageName(int stage) {
    static const char* const names[kStageCount] = {"pregen", "code", "kits", "examples", "help", "html"};
    return names[stage];
}

// VELTRANE_BENCH_STAGES ("pregen,code", say) names the stages to run, for a
// profile of a few of them; unset, every stage runs.
bool StageWanted(int stage) {
    const char* wanted = std::getenv("VELTRANE_BENCH_STAGES");
    if (!wanted) return true;
    const std::string list = "," + std::string(wanted) + ",";
    return list.find("," + std::string(StageName(stage)) + ",") != std::string::npos;
}

RoundFigures RunRound(int objects, const std::string& root) {
    RoundFigures figures;
    figures.objects = objects;
    figures.buildSeconds = SecondsOf([&] { BuildBenchDemo(root, objects); });
    const dbtool::DemoLayout layout = dbtool::DemoLayoutOf(root);

    HeadlessTool tool(layout.aliasesFile, objects);
    ui::Application& app = tool.App();
    TCodeGenerationForm*& form = CodeGenerationForm;
    app.Guard([&] {
        ProjectForm->SelectListBox.SetItemIndex(0);  // the scaled sub-project
        ProjectForm->SelectListBoxClick();
        form->Show();
        form->SelectAllObjectsButtonClick();
        form->PreGenAllButtonClick();
        form->HelpGenAllButtonClick();
        form->HTMLGenAllButtonClick();
    });
    // The code page's options, ticked for one part of its run at a time.
    const auto codeRun = [&](std::vector<ui::CheckBox*> options) {
        return [&form, options = std::move(options)] {
            form->BitBtn1Click();
            for (ui::CheckBox* option : options) option->SetChecked(true);
            form->GenerateCodeButtonClick();
        };
    };
    const std::function<void()> runs[kStageCount] = {
        [&] { form->PreGenerateButtonClick(); },
        codeRun({&form->CodeCheckBox, &form->ProjectCheckBox, &form->SubProjectCheckBox}),
        codeRun({&form->InstallCheckBox, &form->BCB1CheckBox, &form->BCB3CheckBox, &form->BCB4CheckBox,
                 &form->BCB5CheckBox}),
        codeRun({&form->ExampleCheckBox}),
        [&] { form->GenerateHelpButtonClick(); },
        [&] { form->GenerateHTMLButtonClick(); },
    };
    for (int stage = 0; stage < kStageCount; ++stage) {
        if (StageWanted(stage)) figures.stages[stage] = Measure(app, runs[stage]);
    }
    figures.errors = tool.Errors();
    figures.looped = tool.Looped();
    figures.files = CountFiles(layout.outputDir);
    figures.floor = WriteFloor(layout.outputDir);
    return figures;
}

}  // namespace vt::bench
