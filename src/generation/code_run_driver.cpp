// The code generation run of the generation window: the project-level writers
// its options select, the flag-name lists, then the header and source of every
// selected object; and the thin window members that hand a writer its CodeRun.
#include "generation/code_run_driver.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/forms.h"
#include "app/project_form.h"
#include "generation/code_generation_form.h"
#include "generation/code_generation_form_util.h"
#include "generation/flag_sets.h"
#include "generation/header_writer.h"
#include "generation/install_unit.h"
#include "generation/project_files.h"
#include "generation/source_writer.h"
#include "platform/ui/application.h"

namespace vt::generation {

// Maps each byte on its own, read as unsigned so bytes above 0x7F compare as large values. ASCII
// capitals move up 32 (0x51 'Q' becomes 0x71 'q'). The range 0xC0 to 0xDE, except 0xD7, also moves
// up 32. The bytes 0x8A, 0x8C and 0x8E move up 16, 0x9F becomes 0xFF, and every other byte stays.
std::string AnsiLowerCase(std::string text) {
    for (char& ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) {
            ch = static_cast<char>(code + 32);
        } else if (code == 0x8A || code == 0x8C || code == 0x8E) {
            ch = static_cast<char>(code + 16);
        } else if (code == 0x9F) {
            ch = static_cast<char>(0xFF);
        }
    }
    return text;
}

// A name already taken gets "_" appended until it is new. The
// names taken so far are kept in a set, and for each lower-cased name the
// count of "_" its last taker needed: the shorter forms are all taken still.
void BuildFlagNameLists(data::Query& query, text::StringList& mangledFlagNames, text::StringList& flagIndexTexts) {
    // Both lists are emptied first, so a flag table without rows leaves them empty; the query is
    // closed at the end.
    mangledFlagNames.clear();
    flagIndexTexts.clear();
    std::unordered_set<std::string> taken;
    std::unordered_map<std::string, std::size_t> underscoresTried;
    data::Requery(query, {"select * from PropertyFlags", " order by PropertyFlag_Name, PropertyFlag_Index"});
    for (query.First(); !query.Eof(); query.Next()) {
        // An empty name is a name like any other: the first one stays empty.
        const std::string lower = AnsiLowerCase(query.FieldByName("PropertyFlag_Name").AsString());
        std::size_t& underscores = underscoresTried[lower];
        std::string name = lower + std::string(underscores, '_');
        // Example: Bold, bold and BOLD all lower to bold. The first takes bold and stores 0. The
        // second starts at bold, finds it taken and stores 1 for bold_. The third starts at bold_
        // and gets bold__ with 2, without retesting bold. A flag whose own name is bold_ still
        // checks the set and moves past names already taken.
        for (; taken.count(name) != 0; ++underscores) name += "_";
        taken.insert(name);
        mangledFlagNames.push_back(name);
        // Each index text sits at the same position as its name, which EnumeratorNameIndex and
        // EnumeratorName rely on.
        flagIndexTexts.push_back(std::to_string(query.FieldByName("PropertyFlag_Index").AsInteger()));
    }
    query.Close();
}

}  // namespace vt::generation

void TCodeGenerationForm::GenerateCodeButtonClick() {
    // RunMayStart can refuse a run; the RunLock lives until the end of the method and is handed to
    // FinishRun.
    if (!RunMayStart()) return;
    RunLock lock(*this);
    CodeStatusListBox.Items.Clear();
    // The project-level writers run in table order, each only if its box is ticked. They run
    // before this run builds the flag lists, so their CodeRun sees the lists as they stand
    // beforehand, which a finished run leaves cleared.
    const std::pair<const vt::ui::CheckBox*, void (TCodeGenerationForm::*)()> writers[] = {
        {&ProjectCheckBox, &TCodeGenerationForm::GenerateProject},
        {&SubProjectCheckBox, &TCodeGenerationForm::GenerateSubProject},
        {&InstallCheckBox, &TCodeGenerationForm::GenerateInstallFiles},
        {&BCB1CheckBox, &TCodeGenerationForm::GenerateBCB1Projects},
        {&BCB3CheckBox, &TCodeGenerationForm::GenerateBCB3Projects},
        {&BCB4CheckBox, &TCodeGenerationForm::GenerateBCB4Projects},
        {&BCB5CheckBox, &TCodeGenerationForm::GenerateBCB5Projects},
        {&ExampleCheckBox, &TCodeGenerationForm::GenerateExampleProjects},
    };
    for (const auto& [option, writer] : writers) {
        if (option->Checked()) (this->*writer)();
    }
    // The lists exist only while the object writers may read them.
    vt::generation::ThenAlways(
        [&] {
            // TempQuery is re-queried for the flags, which leaves ObjectsQuery free for the object
            // walk.
            vt::generation::BuildFlagNameLists(TempQuery, MangledFlagNames, FlagIndexTexts);
            EnumeratorNames = vt::generation::EnumeratorNameIndex(MangledFlagNames, FlagIndexTexts);
            if (CodeCheckBox.Checked()) GenerateSelectedObjects();
        },
        [&] {
            // These are cleared even when the object walk throws; the error then passes on without
            // reaching FinishRun.
            FlagIndexTexts.clear();
            MangledFlagNames.clear();
            EnumeratorNames.clear();
        });
    FinishRun(lock, CodeStatusListBox, CodeSheet);
}

// Objects are matched to the selection by key, in Object_Name order; the walk
// ends once as many objects were taken as entries are selected. Window messages
// are processed once per object so that the window repaints.
void TCodeGenerationForm::GenerateSelectedObjects() {
    using vt::ui::colors::Green;
    const std::set<std::int64_t> selected = SelectedObjectKeys();
    // The count bounds the walk: with three entries selected, the loop stops right after the third
    // matching row instead of reading the rest.
    const int selectedCount = SelectObjectsListBox.SelCount();
    vt::data::Requery(ObjectsQuery, {"select * from Objects", " order by Object_Name, Object_Index"});
    if (!ObjectsQuery.IsEmpty()) {
        AddStatus(CodeStatusListBox, "Generating Code...");
        ShowProgress("Generating Code...", Green);
        int objects = 0;
        for (ObjectsQuery.First(); !ObjectsQuery.Eof() && objects < selectedCount; ObjectsQuery.Next()) {
            const std::string name = ObjectsQuery.FieldByName("Object_Name").AsString();
            if (selected.count(ObjectsQuery.FieldByName("Object_Index").AsInteger()) != 0) {
                ++objects;
                const std::string counted =
                    name + " (#" + std::to_string(objects) + " of " + std::to_string(selectedCount) + ")";
                // Do_Not_Generate objects still count: they take a #n of m number and are included
                // in the summary's total.
                if (ObjectsQuery.FieldByName("Do_Not_Generate").AsBoolean()) {
                    AddStatus(CodeStatusListBox, "Not Generating " + counted);
                    ShowProgress("Not Generating " + counted, Green);
                } else {
                    ShowProgress("Generating " + counted, Green);
                    if (CodeCheckBox.Checked()) {
                        // Each object gets its own CodeRun. Its members are read once and passed
                        // to both the header writer and the source writer, header first.
                        vt::generation::CodeRun run = MakeCodeRun();
                        const vt::generation::ObjectMembers members = vt::generation::ReadObjectMembers(
                            run, ObjectsQuery.FieldByName("Object_Index").AsInteger());
                        GenerateObjectH(members);
                        if (CodeCheckBox.Checked()) GenerateObjectCPP(members);
                    }
                }
            }
            // This runs for every row walked, whether it was selected or not.
            vt::ui::Application::Instance().ProcessMessages();
        }
        const std::string summary = "... Finished Generating files for " + std::to_string(objects) + " Object(s) ...";
        ShowProgress(summary, vt::ui::colors::Blue);
        AddStatus(CodeStatusListBox, summary);
    }
    // An empty Objects table gives no status line; the query is closed in both cases.
    ObjectsQuery.Close();
}

vt::generation::RunRecords TCodeGenerationForm::Records() {
    // The initialization is positional, so this order must match the member order of RunRecords.
    return {ProjectForm->ProjectsTable,
            ProjectForm->SubProjectsTable,
            ObjectsQuery,
            PropertiesQuery,
            FlagsQuery,
            MethodsQuery,
            ParamsQuery,
            EventsQuery,
            CallbacksQuery};
}

vt::generation::CodeRun TCodeGenerationForm::MakeCodeRun() {
    // The initialization is positional, after the RunRecords base. The two lists are held by
    // reference, so a run sees them being cleared. An empty EnumeratorNames gives nullptr, which
    // sends EnumeratorName to its search of the lists.
    return {Records(),
            VariablesQuery,
            MangledFlagNames,
            FlagIndexTexts,
            [this](const std::string& line) { AddStatus(CodeStatusListBox, line); },
            [](const std::string& text) { vt::ui::ShowMessage(text); },
            [this](const std::string& step) { ShowProgress(step, vt::ui::colors::Green); },
            EnumeratorNames.empty() ? nullptr : &EnumeratorNames};
}

void TCodeGenerationForm::GenerateProject() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::generation::GenerateProject(run);
}

void TCodeGenerationForm::GenerateSubProject() {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::generation::GenerateSubProject(run);
}

void TCodeGenerationForm::GenerateInstallFiles() {
    vt::generation::CodeRun run = MakeCodeRun();
    // The install writer also gets the selected object keys, read at the moment it is called.
    vt::generation::GenerateInstallFiles(run, SelectedObjectKeys());
}

void TCodeGenerationForm::GenerateObjectH(const vt::generation::ObjectMembers& members) {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::generation::GenerateObjectH(run, members);
}

void TCodeGenerationForm::GenerateObjectCPP(const vt::generation::ObjectMembers& members) {
    vt::generation::CodeRun run = MakeCodeRun();
    vt::generation::GenerateObjectCPP(run, members);
}
