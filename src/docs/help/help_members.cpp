// The generation window's help run and the thin members that hand the help
// writers what they read of the window: records, queries, selection, browse
// counters, knowledge bases, status list and progress label.
#include "app/forms.h"
#include "docs/help/help_linking.h"
#include "docs/help/help_writers.h"
#include "docs/help/html_to_rtf.h"
#include "generation/code_generation_form.h"
#include "generation/code_generation_form_util.h"
#include "platform/ui/application.h"

// The form's GlossaryQuery and both counters go in by reference, so every writer advances the
// form's own counters. The lambdas capture this, so a HelpRun must not outlive the form. The
// selected keys are read afresh on each call.
vt::docs::help::HelpRun TCodeGenerationForm::MakeHelpRun() {
    return {Records(),
            GlossaryQuery,
            HelpObjectOrdinal,
            HelpTopicCounter,
            [this]() -> const std::set<std::int64_t>& { return SelectedObjectKeys(); },
            [this](const std::string& text) { return LinkedDefinitionHLP(text); },
            [this](const std::string& text, const std::string& self) {
                return LinkedGlossaryDescriptionHLP(text, self);
            },
            [this] {
                // All four flags come from one knowledge base. An absent glossary therefore
                // reports all four lists missing together.
                const bool present = GlossaryKnowledgeBase.has_value();
                return std::array<bool, 4>{present, present, present, present};
            },
            [this](const std::string& line) { AddStatus(HelpStatusListBox, line); },
            [this](const std::string& text, vt::ui::Color color) { ShowProgress(text, color); },
            [](const std::string& text) { vt::ui::ShowMessage(text); },
            [this] { return HLPGlossaryCheckBox.Checked(); }};
}

// The knowledge bases exist only while the writers may read them, also when
// an error ends the run; the error then goes on to the default handler.
void TCodeGenerationForm::GenerateHelpButtonClick() {
    // The lock is held from here until FinishRun, so a second run cannot start while this one
    // writes.
    if (!RunMayStart()) return;
    RunLock lock(*this);
    HelpStatusListBox.Items.Clear();
    // The second lambda runs after the first one, also when the first ends in an error. That way
    // the descriptions set up here are always cleaned up.
    vt::generation::ThenAlways(
        [&] {
            // These are set up before any writer runs, so the linking lambdas in MakeHelpRun find
            // the knowledge bases in place.
            SetupGlossaryDescriptions();
            SetupObjectDescriptions();
            // The writers run in a fixed order: sub-project files, then the glossary, then the
            // object files. Each writer builds its own HelpRun, and all of them share the same
            // counters.
            if (HLPSubProjectCheckBox.Checked()) GenerateSubProjectHLP();
            if (HLPGlossaryCheckBox.Checked()) GenerateGlossaryHLP();
            if (HLPCheckBox.Checked()) {
                // The options read the check boxes each time the walk needs them. ProcessMessages
                // lets the window handle its pending messages once per object row.
                vt::docs::help::HelpRun run = MakeHelpRun();
                vt::docs::help::GenerateObjectFiles(
                    run, {[this] { return HLPSubProjectCheckBox.Checked(); },
                          [this] { return HLPGlossaryCheckBox.Checked(); }, [this] { return HLPCheckBox.Checked(); },
                          [this] { return SelectedObjectCount(); },
                          [] { vt::ui::Application::Instance().ProcessMessages(); }});
            }
        },
        [&] {
            // The cleanup undoes the two setups in the reverse order of the setup.
            ObjectsQuery.Close();
            CleanupObjectDescriptions();
            CleanupGlossaryDescriptions();
        });
    FinishRun(lock, HelpStatusListBox, HelpSheet);
}

void TCodeGenerationForm::GenerateSubProjectHLP() {
    vt::docs::help::HelpRun run = MakeHelpRun();
    vt::docs::help::GenerateSubProjectHLP(run);
}

void TCodeGenerationForm::GenerateGlossaryHLP() {
    vt::docs::help::HelpRun run = MakeHelpRun();
    vt::docs::help::GenerateGlossaryHLP(run);
}

void TCodeGenerationForm::GenerateObjectHLP() {
    vt::docs::help::HelpRun run = MakeHelpRun();
    vt::docs::help::GenerateObjectHLP(run);
}

// Names read earlier are used when present. Without them, the other overload reads every object
// through TempQuery on each call and closes it again.
std::string TCodeGenerationForm::LinkedDefinitionHLP(const std::string& text) {
    if (ObjectDefinitionNames) return vt::docs::help::LinkedDefinitionHLP(*ObjectDefinitionNames, text);
    return vt::docs::help::LinkedDefinitionHLP(TempQuery, text);
}

// A knowledge base that is not set goes in as null, and that linking step then returns the text
// unchanged.
std::string TCodeGenerationForm::LinkedGlossaryDescriptionHLP(const std::string& text, const std::string& self) {
    return vt::docs::help::LinkedGlossaryDescriptionHLP(GlossaryKnowledgeBase ? &*GlossaryKnowledgeBase : nullptr,
                                                        OpmecKnowledgeBase ? &*OpmecKnowledgeBase : nullptr, text,
                                                        self);
}

std::string TCodeGenerationForm::LinkedObjectDescriptionHLP(const std::string& text, const std::string& self) {
    return vt::docs::help::LinkedObjectDescriptionHLP(OpmecKnowledgeBase ? &*OpmecKnowledgeBase : nullptr, text,
                                                      self);
}

// Problems in the HTML are shown as message boxes, and the converted text is returned all the
// same.
std::string TCodeGenerationForm::HTMLToHLPDescription(const std::string& text) {
    return vt::docs::help::HTMLToHLPDescription(text, [](const std::string& message) { vt::ui::ShowMessage(message); });
}
