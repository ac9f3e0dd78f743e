// Runs whose files could not all be saved: each status line says why, the run
// ends with the count of files not saved instead of "Finished...", and one
// error box says so, also for "Generate Everything" with its three runs.
#include <algorithm>
#include <cerrno>
#include <functional>

#include "support/write_fault.h"
#include "window_fixture.h"

namespace vt::test {
namespace {

using FailedSavesTest = GenerationWindowTest;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The run's report as its status lines tell it: the files it could not save
// of all it tried (an empty memo is nothing to save, no file tried).
std::string ReportOfLines(const ui::ListBox& list, const std::string& folder, const std::string& reason) {
    int failed = 0;
    int saved = 0;
    for (const std::string& line : list.Items.Items()) {
        if (StartsWith(line, "the file '")) ++saved;
        if (StartsWith(line, "could not save the file '") && !line.ends_with(": Nothing to save.")) {
            EXPECT_TRUE(line.ends_with("': " + reason + ".")) << line;
            ++failed;
        }
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(saved, 0) << "the fault should leave some files to save";
    return std::to_string(failed) + " of " + std::to_string(failed + saved) + " files could not be saved in " +
           folder + ": " + reason;
}

// Fails every second write into the folders (Linux paths), so that a run
// saves some of its files there and not the others.
std::function<bool(const std::string&)> EverySecondWriteInto(std::vector<std::string> folders) {
    return [folders = std::move(folders), writes = 0](const std::string& path) mutable {
        const bool inside = std::any_of(folders.begin(), folders.end(),
                                        [&](const std::string& folder) { return StartsWith(path, folder + "/"); });
        return inside && ++writes % 2 == 0;
    };
}

std::vector<std::string> Errors(const ui::HeadlessFrontEnd& front) {
    std::vector<std::string> errors;
    for (const ui::Shown& shown : front.Log()) {
        if (shown.kind == ui::Shown::Kind::Error) errors.push_back(shown.text);
    }
    return errors;
}

struct RunCase {
    const char* run;
    void (TCodeGenerationForm::*allOptions)();
    void (TCodeGenerationForm::*generate)();
    ui::ListBox TCodeGenerationForm::*status;
    const char* folder;  // under the demo's output folder: where the writes fail
    int error;
    const char* reason;
};

const RunCase kRuns[] = {
    {"code", &TCodeGenerationForm::CodeGenAllButtonClick, &TCodeGenerationForm::GenerateCodeButtonClick,
     &TCodeGenerationForm::CodeStatusListBox, "source/ZLib/Source", ENOSPC, "No space left on device"},
    {"help", &TCodeGenerationForm::HelpGenAllButtonClick, &TCodeGenerationForm::GenerateHelpButtonClick,
     &TCodeGenerationForm::HelpStatusListBox, "help/ZLib/Help", EACCES, "Permission denied"},
    {"HTML", &TCodeGenerationForm::HTMLGenAllButtonClick, &TCodeGenerationForm::GenerateHTMLButtonClick,
     &TCodeGenerationForm::HTMLStatusListBox, "html/ZLib", EROFS, "Read-only file system"},
};

TEST_F(FailedSavesTest, ARunThatCouldNotSaveEveryFileEndsWithTheCountInAnErrorBox) {
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(c.run);
        front.ClearLog();
        const std::string folder = layout.outputDir + "/" + c.folder;
        ProgressTrail trail(form());
        form().SelectAllObjectsButtonClick();
        (form().*c.allOptions)();
        {
            WriteFault fault(c.error, EverySecondWriteInto({folder}));
            Act([&] { (form().*c.generate)(); });
        }
        const ui::ListBox& status = form().*c.status;
        const std::string report = ReportOfLines(status, folder, c.reason);
        EXPECT_EQ(Items(status).back(), report);
        EXPECT_EQ(status.Items.IndexOf("Finished..."), -1);
        EXPECT_EQ(trail.states.back(), (std::pair<std::string, ui::Color>{report, ui::colors::Red}));
        EXPECT_EQ(Errors(front), std::vector<std::string>{report});
        EXPECT_TRUE(form().GenerateCodeButton.Enabled());

        // The same run with every file saved finishes as before, with no box.
        front.ClearLog();
        Act([&] { (form().*c.generate)(); });
        EXPECT_EQ(Items(status).back(), "Finished...");
        EXPECT_TRUE(Messages().empty());
    }
}

// One box at the very end, for the files of all three runs; each run's page
// keeps its own count.
TEST_F(FailedSavesTest, GenerateEverythingReportsOnceForAllItsRuns) {
    const std::string out = layout.outputDir + "/";
    std::vector<std::string> folders;
    for (const RunCase& c : kRuns) folders.push_back(out + c.folder);
    WriteFault full(ENOSPC, EverySecondWriteInto(folders));
    AnswerYes();
    AnswerNo();  // the pre-generation run's own question
    Act([&] { form().BitBtn16Click(); });

    int failed = 0;
    int tried = 0;
    for (const RunCase& c : kRuns) {
        const std::string report = ReportOfLines(form().*c.status, out + c.folder, "No space left on device");
        EXPECT_EQ(Items(form().*c.status).back(), report) << c.run;
        failed += std::stoi(report);
        tried += std::stoi(report.substr(report.find(" of ") + 4));
    }
    EXPECT_EQ(Errors(front), std::vector<std::string>{std::to_string(failed) + " of " + std::to_string(tried) +
                                                      " files could not be saved in " + layout.outputDir +
                                                      ": No space left on device"});
}

}  // namespace
}  // namespace vt::test
