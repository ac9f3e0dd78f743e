// The generation window's build-kit writers: each hands the kit writer its
// CodeRun, its version and, for versions 1, 3 and 4, the debug option.
#include "buildkits/build_kit.h"
#include "generation/code_generation_form.h"

void TCodeGenerationForm::GenerateBCB1Projects() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::buildkits::GenerateBuildKit(run, 1, DebugCheckBox.Checked());
}

void TCodeGenerationForm::GenerateBCB3Projects() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::buildkits::GenerateBuildKit(run, 3, DebugCheckBox.Checked());
}

void TCodeGenerationForm::GenerateBCB4Projects() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::buildkits::GenerateBuildKit(run, 4, DebugCheckBox.Checked());
}

// Version 5 always carries the release settings.
void TCodeGenerationForm::GenerateBCB5Projects() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::buildkits::GenerateBuildKit(run, 5, false);
}
