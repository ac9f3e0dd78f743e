// The generation window: the object selection, the database status page and
// one page each for the pre-generation, code, help and HTML runs, with the
// pre-generation settings that every pre-generation routine of the tool reads.
// One instance, CodeGenerationForm, is created at start-up (app/forms.h).
#pragma once

#include <optional>
#include <set>
#include <string>

#include "docs/definition_links.h"
#include "docs/knowledge_bases.h"
#include "generation/code_run.h"
#include "platform/data/change_record.h"
#include "platform/data/dataset.h"
#include "platform/data/exclusive_run.h"
#include "platform/data/work_unit.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"
#include "text/file_helpers.h"
#include "text/text_helpers.h"

namespace vt::generation {
class PreGenObjectEditor;
struct ObjectMembers;
}
namespace vt::docs::html {
struct HtmlRun;
}
namespace vt::docs::help {
struct HelpRun;
}

class TCodeGenerationForm : public vt::ui::Form {
public:
    TCodeGenerationForm();

    // Window and selection (code_generation_form.cpp).
    void FormShow();
    void FormPaint();
    void SelectAllObjectsButtonClick();
    void CloseButtonClick();
    // The Object_Index keys of the selected entries of SelectObjectsListBox,
    // each kept beside its entry's text. The runs match objects to the
    // selection by key, so an entry stands for its own record: never for a
    // namesake, nor for another object after the list has gone stale. The
    // runs ask at every step, since the list stays live while messages are
    // processed; the set is read again only when the list has changed since
    // the last call, which also replaces what an earlier result refers to.
    const std::set<std::int64_t>& SelectedObjectKeys() const;
    // How many entries are selected (SelCount), read alike.
    int SelectedObjectCount() const;

    // Database status page (status_page.cpp).
    void PageControl1Change();
    void ObjectsListBoxClick();
    void ObjectsExtraListBoxClick();
    void ObjectsListBoxDblClick();
    void EditButtonClick();
    void SelectObjectsListBoxDblClick();

    // Pre-generation run (pregeneration_run.cpp). The button drives ObjectsForm;
    // RunPreGeneration takes any editor that offers the same routines.
    void PreGenerateButtonClick();
    void RunPreGeneration(vt::generation::PreGenObjectEditor& editor);

    // Code generation run and its writers (code_run_driver.cpp).
    void GenerateCodeButtonClick();
    void GenerateProject();
    void GenerateSubProject();
    void GenerateInstallFiles();
    // The current object's header and source share one reading of its members.
    void GenerateObjectH(const vt::generation::ObjectMembers& members);
    void GenerateObjectCPP(const vt::generation::ObjectMembers& members);
    // The build-kit writers (build_kit_writers.cpp).
    void GenerateBCB1Projects();
    void GenerateBCB3Projects();
    void GenerateBCB4Projects();
    void GenerateBCB5Projects();
    // The example project run and its version writers (examples/example_project_run.cpp).
    void GenerateExampleProjects();
    void GenerateExampleProjectsBCB1();
    void GenerateExampleProjectsBCB3();
    void GenerateExampleProjectsBCB4();
    void GenerateExampleProjectsBCB5();
    // The help run and its writers (docs/help/help_members.cpp).
    void GenerateHelpButtonClick();
    void GenerateSubProjectHLP();
    void GenerateGlossaryHLP();
    void GenerateObjectHLP();
    std::string LinkedDefinitionHLP(const std::string& text);
    std::string LinkedGlossaryDescriptionHLP(const std::string& text, const std::string& self);
    std::string LinkedObjectDescriptionHLP(const std::string& text, const std::string& self);
    std::string HTMLToHLPDescription(const std::string& text);
    // Browse numbers of the help run: the object's walk position and the next member topic.
    int HelpObjectOrdinal = 0;
    int HelpTopicCounter = 0;
    // The HTML run (docs/html/html_run.cpp).
    void GenerateHTMLButtonClick();

    // The documentation knowledge bases (docs/knowledge_base_members.cpp). A
    // help or HTML run sets both up before its first page and cleans both up
    // after its last, glossary first and last; outside a run both are absent.
    void SetupGlossaryDescriptions();
    void SetupObjectDescriptions();
    void CleanupObjectDescriptions();
    void CleanupGlossaryDescriptions();
    std::optional<vt::docs::GlossaryKnowledgeBase> GlossaryKnowledgeBase;
    std::optional<vt::docs::OpmecKnowledgeBase> OpmecKnowledgeBase;
    // Set up and cleaned up with the object knowledge base.
    std::optional<vt::docs::DefinitionNames> ObjectDefinitionNames;

    // Commands and option presets (generation_commands.cpp).
    void BitBtn16Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void CodeGenAllButtonClick();
    void BitBtn10Click();
    void PreGenAllButtonClick();
    void BitBtn12Click();
    void HelpGenAllButtonClick();
    void BitBtn8Click();
    void HTMLGenAllButtonClick();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn14Click();
    void BitBtn15Click();

    // Puts a writer's step into the progress label: the text, then its colour.
    void ShowProgress(const std::string& text, vt::ui::Color color);
    // Appends a line to a status list and selects it, which scrolls it into view.
    static void AddStatus(vt::ui::ListBox& list, const std::string& line);
    // True while a run works; the commands that start runs or close the window are disabled.
    bool Running() const { return runDepth_ > 0; }
    // Whether a run may start now: when none is under way, or as a stage of
    // the run under way ("Generate Everything" runs the others). Never from an
    // action handled while a run waits (processing messages, asking), which
    // would run inside it: each run's command returns at once then.
    bool RunMayStart() const;

    // Queries on the sub-project database (SubProjectsQuery: on the project
    // database); each writer sets their SQL before use.
    vt::data::Query ObjectsQuery, TempQuery, TempQuery1, GlossaryQuery, ExampleQuery, SubProjectsQuery;
    vt::data::Query FlagsQuery, PropertiesQuery, MethodsQuery, EventsQuery, CallbacksQuery, VariablesQuery,
        ParamsQuery;

    // The flag-name lists, parallel by position, filled only while a code run works.
    vt::text::StringList MangledFlagNames;
    vt::text::StringList FlagIndexTexts;
    std::unordered_map<std::string, std::string> EnumeratorNames;  // built from the two lists

    // False only while the pre-generation run performs an object's second pass.
    bool PreGenFirstPass = true;

    // Outside the pages.
    vt::ui::Label ProgressLabel{this, "ProgressLabel"};
    vt::ui::Label SelectObjectsLabel{this, "SelectObjectsLabel"};
    vt::ui::ListBox SelectObjectsListBox{this, "SelectObjectsListBox"};
    vt::ui::Button SelectAllObjectsButton{this, "SelectAllObjectsButton"};
    vt::ui::PageControl PageControl1{this, "PageControl1"};

    vt::ui::TabSheet StatusSheet{&PageControl1, "StatusSheet"};
    vt::ui::Label ObjectsExtraLabel{&StatusSheet, "ObjectsExtraLabel"};
    vt::ui::ListBox ObjectsListBox{&StatusSheet, "ObjectsListBox"};
    vt::ui::ListBox ObjectsExtraListBox{&StatusSheet, "ObjectsExtraListBox"};
    vt::ui::Button EditButton{&StatusSheet, "EditButton"};

    // The pre-generation settings, read by every pre-generation routine at the
    // moment it reaches its test. Nothing stores them between program runs.
    vt::ui::TabSheet PreGenSheet{&PageControl1, "PreGenSheet"};
    vt::ui::Label Label3{&PreGenSheet, "Label3"};
    vt::ui::CheckBox PreGenObjects{&PreGenSheet, "PreGenObjects"};
    vt::ui::CheckBox PreGenProperties{&PreGenSheet, "PreGenProperties"};
    vt::ui::CheckBox PreGenMethods{&PreGenSheet, "PreGenMethods"};
    vt::ui::CheckBox PreGenEvents{&PreGenSheet, "PreGenEvents"};
    vt::ui::CheckBox PreGenCallbacks{&PreGenSheet, "PreGenCallbacks"};
    vt::ui::CheckBox PreGenSeeAlso{&PreGenSheet, "PreGenSeeAlso"};
    vt::ui::CheckBox PreGenDescription{&PreGenSheet, "PreGenDescription"};
    vt::ui::Label Label6{&PreGenSheet, "Label6"};
    vt::ui::CheckBox PreGenVerify{&PreGenSheet, "PreGenVerify"};
    vt::ui::CheckBox PreGenShowMessage{&PreGenSheet, "PreGenShowMessage"};
    vt::ui::CheckBox VerifyCustomCode{&PreGenSheet, "VerifyCustomCode"};
    vt::ui::Button BitBtn10{&PreGenSheet, "BitBtn10"};
    vt::ui::Button PreGenAllButton{&PreGenSheet, "PreGenAllButton"};
    // The stop signal: routines only tick it; runs and cascades test it.
    vt::ui::CheckBox PreGenAbort{&PreGenSheet, "PreGenAbort"};
    vt::ui::Label Label5{&PreGenSheet, "Label5"};
    // Lines written by the pre-generation run and the member pre-generation.
    vt::ui::ListBox PreGenStatusListBox{&PreGenSheet, "PreGenStatusListBox"};
    vt::ui::Button BitBtn5{&PreGenSheet, "BitBtn5"};
    vt::ui::Button PreGenerateButton{&PreGenSheet, "PreGenerateButton"};

    vt::ui::TabSheet CodeSheet{&PageControl1, "CodeSheet"};
    vt::ui::Label Label2{&CodeSheet, "Label2"};
    vt::ui::CheckBox CodeCheckBox{&CodeSheet, "CodeCheckBox"};
    vt::ui::CheckBox ProjectCheckBox{&CodeSheet, "ProjectCheckBox"};
    vt::ui::CheckBox SubProjectCheckBox{&CodeSheet, "SubProjectCheckBox"};
    vt::ui::CheckBox InstallCheckBox{&CodeSheet, "InstallCheckBox"};
    vt::ui::CheckBox BCB1CheckBox{&CodeSheet, "BCB1CheckBox"};
    vt::ui::CheckBox BCB3CheckBox{&CodeSheet, "BCB3CheckBox"};
    vt::ui::CheckBox BCB4CheckBox{&CodeSheet, "BCB4CheckBox"};
    vt::ui::CheckBox BCB5CheckBox{&CodeSheet, "BCB5CheckBox"};
    vt::ui::CheckBox ExampleCheckBox{&CodeSheet, "ExampleCheckBox"};
    vt::ui::CheckBox DebugCheckBox{&CodeSheet, "DebugCheckBox"};
    vt::ui::Button BitBtn1{&CodeSheet, "BitBtn1"};
    vt::ui::Button CodeGenAllButton{&CodeSheet, "CodeGenAllButton"};
    vt::ui::Button BitBtn2{&CodeSheet, "BitBtn2"};
    vt::ui::Button BitBtn3{&CodeSheet, "BitBtn3"};
    vt::ui::Label Label7{&CodeSheet, "Label7"};
    vt::ui::ListBox CodeStatusListBox{&CodeSheet, "CodeStatusListBox"};
    vt::ui::Button BitBtn6{&CodeSheet, "BitBtn6"};
    vt::ui::Button GenerateCodeButton{&CodeSheet, "GenerateCodeButton"};

    vt::ui::TabSheet HelpSheet{&PageControl1, "HelpSheet"};
    vt::ui::Label Label4{&HelpSheet, "Label4"};
    vt::ui::CheckBox HLPCheckBox{&HelpSheet, "HLPCheckBox"};
    vt::ui::CheckBox HLPSubProjectCheckBox{&HelpSheet, "HLPSubProjectCheckBox"};
    vt::ui::CheckBox HLPGlossaryCheckBox{&HelpSheet, "HLPGlossaryCheckBox"};
    vt::ui::Button BitBtn12{&HelpSheet, "BitBtn12"};
    vt::ui::Button HelpGenAllButton{&HelpSheet, "HelpGenAllButton"};
    vt::ui::Label Label8{&HelpSheet, "Label8"};
    vt::ui::ListBox HelpStatusListBox{&HelpSheet, "HelpStatusListBox"};
    vt::ui::Button BitBtn14{&HelpSheet, "BitBtn14"};
    vt::ui::Button GenerateHelpButton{&HelpSheet, "GenerateHelpButton"};

    vt::ui::TabSheet HTMLSheet{&PageControl1, "HTMLSheet"};
    vt::ui::Label Label1{&HTMLSheet, "Label1"};
    vt::ui::CheckBox HTMLCheckBox{&HTMLSheet, "HTMLCheckBox"};
    vt::ui::CheckBox HTMLProjectCheckBox{&HTMLSheet, "HTMLProjectCheckBox"};
    vt::ui::CheckBox HTMLSubProjectCheckBox{&HTMLSheet, "HTMLSubProjectCheckBox"};
    vt::ui::CheckBox HTMLGlossaryCheckBox{&HTMLSheet, "HTMLGlossaryCheckBox"};
    vt::ui::CheckBox CheckBox1{&HTMLSheet, "CheckBox1"};
    vt::ui::CheckBox CheckBox2{&HTMLSheet, "CheckBox2"};
    vt::ui::CheckBox CheckBox3{&HTMLSheet, "CheckBox3"};
    vt::ui::CheckBox CheckBox4{&HTMLSheet, "CheckBox4"};
    vt::ui::Button BitBtn8{&HTMLSheet, "BitBtn8"};
    vt::ui::Button HTMLGenAllButton{&HTMLSheet, "HTMLGenAllButton"};
    vt::ui::Label Label9{&HTMLSheet, "Label9"};
    vt::ui::ListBox HTMLStatusListBox{&HTMLSheet, "HTMLStatusListBox"};
    vt::ui::Button BitBtn15{&HTMLSheet, "BitBtn15"};
    vt::ui::Button GenerateHTMLButton{&HTMLSheet, "GenerateHTMLButton"};

    vt::ui::Button BitBtn4{this, "BitBtn4"};
    vt::ui::Button BitBtn16{this, "BitBtn16"};
    vt::ui::Button CloseButton{this, "CloseButton"};

    // The records every run reads (the code, help and HTML runs add their own).
    vt::generation::RunRecords Records();

private:
    // Disables the commands that start runs or close the window while a run
    // works, and enables them again however the run ends. Runs nest only as
    // stages (RunMayStart); only the outermost lock changes the buttons.
    // The outermost lock also keeps other programs' runs off the sub-project
    // database (waiting a moment for one to end, else refusing with a
    // DatabaseError) and holds the run's unit of work on it, committed after
    // each object and before anything is shown; `access` tells whether the
    // run writes to it (pre-generation) or only reads.
    // Each lock counts the files its run saves.
    class RunLock {
    public:
        explicit RunLock(TCodeGenerationForm& form, vt::data::WorkAccess access = vt::data::WorkAccess::Reads);
        ~RunLock();
        RunLock(const RunLock&) = delete;
        RunLock& operator=(const RunLock&) = delete;

        bool Outermost() const { return outermost_; }
        const vt::text::SaveTally& Saves() const { return saves_; }

    private:
        TCodeGenerationForm& form_;
        vt::data::ExclusiveRun exclusive_;
        vt::data::WorkUnit work_;
        vt::text::SaveTally saves_;
        bool outermost_;
    };

    // Ends a run on its page: "Finished..." when every file of the run was
    // saved, otherwise the count of those that were not, in red.
    void FinishRun(const RunLock& lock, vt::ui::ListBox& status, vt::ui::TabSheet& page);
    // The outermost run shows the count of files not saved in an error box,
    // once for all the runs inside it.
    void ReportFailedSaves(const RunLock& lock);

    // code_generation_form_layout.cpp
    void BuildLayout();
    void WireHandlers();

    // Refills SelectObjectsListBox from the database, selecting the objects in `keep`.
    void FillObjectSelection(const std::set<std::int64_t>& keep);
    // Opens the object editor modally on `name`, then refills the selection.
    void EditObject(const std::string& name);
    void EnableRunCommands(bool enabled);

    // The code run's pieces.
    vt::generation::CodeRun MakeCodeRun();
    void GenerateSelectedObjects();
    // `object` records what the object being worked on changes.
    void PreGenerateSelected(vt::generation::PreGenObjectEditor& editor, vt::data::ChangeRecord& object);
    void PreGenerateObject(vt::generation::PreGenObjectEditor& editor);
    // Puts back the object being worked on and ends the run saying why it stopped.
    void StopPreGeneration(vt::data::ChangeRecord& object, std::string reason);
    // Ends the run with its closing status line.
    void EndPreGeneration(const std::string& closingLine);

    void PlayNotificationSound();

    // The object walk of the HTML run (docs/html/html_run.cpp).
    void GenerateSelectedObjectPages(const vt::docs::html::HtmlRun& run);

    // What the help writers read of the window (docs/help/help_members.cpp).
    vt::docs::help::HelpRun MakeHelpRun();

    int runDepth_ = 0;
    int runWaitDepth_ = 0;  // the application's wait depth where the outermost run started
    // Reads the selection unless the list is at the revision it was read at.
    void ReadObjectSelection() const;
    // SelectedObjectKeys' set, SelectedObjectCount and the list revision they were read at.
    mutable std::set<std::int64_t> selectedKeys_;
    mutable int selectedCount_ = 0;
    mutable std::optional<std::uint64_t> selectedKeysRevision_;
};
