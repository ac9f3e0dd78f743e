// The example project run and the frame every version writer shares: the
// form class list from Linked_Files, the two files in the version's folder,
// one status sentence per save; and the generation window's members that
// hand the run and the writers the window's query, lists and debug option.
#include "examples/example_project.h"

#include <new>
#include <optional>

#include "examples/example_project_files.h"
#include "generation/code_generation_form.h"
#include "text/clock.h"
#include "text/file_helpers.h"

namespace vt::examples {
namespace {

constexpr int kVersions[] = {1, 3, 4, 5};

// The lines of Linked_Files; nullopt when the list cannot be made.
std::optional<text::StringList> SplitFormClasses(const std::string& linkedFiles) {
    try {
        return text::TextToLines(linkedFiles);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

Example ReadExample(const ExampleRun& run, int version, text::StringList forms) {
    Example example;
    example.version = version;
    example.debugFlags = run.debugFlags;
    example.name = run.examples.FieldByName("Example_Name").AsString();
    example.directory = run.examples.FieldByName("Example_Directory").AsString();
    example.subProjectName = run.run.SubProjectsTable.FieldByName("SubProject_Name").AsString();
    example.subProjectVersion = run.run.SubProjectsTable.FieldByName("SubProject_Version").AsString();
    example.year = text::CurrentYearText();
    example.forms = std::move(forms);
    return example;
}

// Saves one file and reports it. The example's name comes from its record: a
// name that is no plain file name is refused like a failed save.
void Save(const ExampleRun& run, const Example& example, void (*content)(LineBuilder&, const Example&),
          const std::string& extension) {
    LineBuilder out;
    content(out, example);
    run.run.AddStatus(out.SaveTo(example.Folder(), example.name + extension));
}

}  // namespace

void GenerateExampleProjects(const ExampleRun& run) {
    run.run.Announce("Generating Example Projects");
    data::Requery(run.examples, {" select * from Examples", " where Do_Not_Generate=0", " order by Example_Name"});
    for (run.examples.First(); !run.examples.Eof(); run.examples.Next()) {
        for (const int version : kVersions) GenerateExampleProject(run, version);
    }
    run.examples.Close();
}

void GenerateExampleProject(const ExampleRun& run, int version) {
    const std::string tag = "BCB" + std::to_string(version);
    const std::string name = run.examples.FieldByName("Example_Name").AsString();
    const std::string linkedFiles = run.examples.FieldByName("Linked_Files").AsString();
    if (text::StripControlChars(linkedFiles).empty()) {
        run.run.ShowMessage(tag + " Example '" + name + "' does not have any associated form files");
        return;
    }
    std::optional<text::StringList> forms = SplitFormClasses(linkedFiles);
    if (!forms) {
        run.run.ShowMessage("Error: Could not allocate memory for " + tag + " '" + name +
                            "'. Retry again after releasing memory.");
        return;
    }
    generation::RunWriter(run.run, tag + " '" + name + "'", [&] {
        const Example example = ReadExample(run, version, std::move(*forms));
        if (version == 1) {
            Save(run, example, AddBcb1MakeFile, ".MAK");
        } else {
            Save(run, example, version == 5 ? AddBcb5ProjectFile : AddBcb3And4ProjectFile, ".BPR");
        }
        Save(run, example, AddProgramSource, ".CPP");
    });
}

}  // namespace vt::examples

void TCodeGenerationForm::GenerateExampleProjects() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::examples::GenerateExampleProjects({run, ExampleQuery, DebugCheckBox.Checked()});
}

void TCodeGenerationForm::GenerateExampleProjectsBCB1() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::examples::GenerateExampleProject({run, ExampleQuery, DebugCheckBox.Checked()}, 1);
}

void TCodeGenerationForm::GenerateExampleProjectsBCB3() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::examples::GenerateExampleProject({run, ExampleQuery, DebugCheckBox.Checked()}, 3);
}

void TCodeGenerationForm::GenerateExampleProjectsBCB4() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::examples::GenerateExampleProject({run, ExampleQuery, DebugCheckBox.Checked()}, 4);
}

void TCodeGenerationForm::GenerateExampleProjectsBCB5() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::examples::GenerateExampleProject({run, ExampleQuery, DebugCheckBox.Checked()}, 5);
}
