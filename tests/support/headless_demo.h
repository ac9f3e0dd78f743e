// A fresh demo project in a scratch folder, and the program run headless over
// it as a process of its own; the scripts several such tests run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data/database.h"
#include "support/headless_process.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {

// The first sub-project's objects pre-generated with only the standard
// members ticked; the questions the run asks after the script's end are
// cancelled, so the run goes through without a person.
inline const std::string kPreGenerateScript =
    "select ProjectForm.SelectListBox 0\n"
    "click ProjectForm.GenerateButton\n"
    "select CodeGenerationForm.PageControl1 \"Database Pre-Generation\"\n"
    "click CodeGenerationForm.SelectAllObjectsButton\n"
    "click CodeGenerationForm.BitBtn10\n"
    "click CodeGenerationForm.PreGenObjects\n"
    "click CodeGenerationForm.PreGenerateButton\n"
    "answer Yes\n";

// The code run over every object of the first sub-project, its status list printed.
inline const std::string kGenerateCodeScript =
    "select ProjectForm.SelectListBox 0\n"
    "click ProjectForm.GenerateButton\n"
    "select CodeGenerationForm.PageControl1 \"Code Generation\"\n"
    "click CodeGenerationForm.SelectAllObjectsButton\n"
    "click CodeGenerationForm.CodeGenAllButton\n"
    "click CodeGenerationForm.GenerateCodeButton\n"
    "print CodeGenerationForm.CodeStatusListBox\n"
    "close CodeGenerationForm\n";

class HeadlessDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kVeltraneProgram)) << "build the program first: " << kVeltraneProgram;
        dbtool::BuildDemo(dir_.Path());
        layout_ = dbtool::DemoLayoutOf(dir_.Path());
        projectFile_ = layout_.projectDir + "/" + data::kDatabaseFileName;
        subProjectFile_ = layout_.databasesDir + "/" + layout_.subProjects.front() + "/" + data::kDatabaseFileName;
    }
    HeadlessRun Run(const std::string& script, rlim_t fileSizeLimit = RLIM_INFINITY) {
        return RunHeadless(layout_.aliasesFile, dir_.Path("script.txt"), script, fileSizeLimit);
    }

    ScratchDir dir_;
    dbtool::DemoLayout layout_;
    std::string projectFile_;
    std::string subProjectFile_;
};

}  // namespace vt::test
