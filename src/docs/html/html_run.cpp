// The HTML run of the generation window ("&Generate HTML"): the knowledge
// bases, the information and glossary pages its options select, then the
// page of every selected object in name order with its member pages.
#include <utility>

#include "app/forms.h"
#include "docs/html/html_pages.h"
#include "generation/code_generation_form.h"
#include "generation/code_generation_form_util.h"
#include "generation/code_run.h"
#include "platform/ui/application.h"

namespace {

using vt::docs::html::HtmlRun;
using vt::docs::html::MemberKind;

HtmlRun MakeHtmlRun(TCodeGenerationForm& form) {
    return {form.Records(),
            form.GlossaryQuery,
            form.TempQuery,
            form.GlossaryKnowledgeBase ? &*form.GlossaryKnowledgeBase : nullptr,
            form.OpmecKnowledgeBase ? &*form.OpmecKnowledgeBase : nullptr,
            form.ObjectDefinitionNames ? &*form.ObjectDefinitionNames : nullptr,
            [&form](const std::string& line) { TCodeGenerationForm::AddStatus(form.HTMLStatusListBox, line); },
            [&form](const std::string& step) { form.ShowProgress(step, vt::ui::colors::Green); },
            [](const std::string& text) { vt::ui::ShowMessage(text); },
            [&form](MemberKind kind) {
                const vt::ui::CheckBox* boxes[] = {&form.CheckBox1, &form.CheckBox2, &form.CheckBox3,
                                                   &form.CheckBox4};
                return boxes[static_cast<int>(kind)]->Checked();
            }};
}

}  // namespace

void TCodeGenerationForm::GenerateHTMLButtonClick() {
    if (!RunMayStart()) return;
    RunLock lock(*this);
    HTMLStatusListBox.Items.Clear();
    // The knowledge bases go however the run ends; the next run builds them afresh.
    vt::generation::ThenAlways(
        [&] {
            SetupGlossaryDescriptions();
            SetupObjectDescriptions();
            const HtmlRun run = MakeHtmlRun(*this);
            if (HTMLProjectCheckBox.Checked()) vt::docs::html::GenerateProjectHTML(run);
            if (HTMLSubProjectCheckBox.Checked()) vt::docs::html::GenerateSubProjectHTML(run);
            if (HTMLGlossaryCheckBox.Checked()) vt::docs::html::GenerateGlossaryHTML(run);
            if (HTMLCheckBox.Checked()) GenerateSelectedObjectPages(run);
        },
        [&] {
            CleanupObjectDescriptions();
            CleanupGlossaryDescriptions();
        });
    FinishRun(lock, HTMLStatusListBox, HTMLSheet);
}

// Walks all objects in name order and writes the pages of the selected ones.
// An object counts as selected when its entry is selected in the list; the
// selection and the options are read afresh at every step, since the
// window's controls stay live while messages are processed.
void TCodeGenerationForm::GenerateSelectedObjectPages(const HtmlRun& run) {
    vt::data::Requery(ObjectsQuery, {std::string("select ") + vt::docs::kObjectPageFields, " from Objects",
                                     " order by Object_Name"});
    if (ObjectsQuery.RecordCount() > 0) {
        ObjectsQuery.First();
        int visited = 0;
        AddStatus(HTMLStatusListBox, "Generating HTML...");
        ShowProgress("Generating HTML...", vt::ui::colors::Green);
        while (!ObjectsQuery.Eof() && visited < static_cast<int>(SelectedObjectKeys().size())) {
            const std::string name = ObjectsQuery.FieldByName("Object_Name").AsString();
            const std::set<std::int64_t>& selected = SelectedObjectKeys();
            if (selected.count(ObjectsQuery.FieldByName("Object_Index").AsInteger()) != 0) {
                const std::string count =
                    " (#" + std::to_string(visited + 1) + " of " + std::to_string(selected.size()) + ")";
                if (ObjectsQuery.FieldByName("Do_Not_Generate").AsBoolean()) {
                    AddStatus(HTMLStatusListBox, "Not Generating " + name + count);
                    ShowProgress("Not Generating " + name + count, vt::ui::colors::Green);
                } else {
                    ShowProgress("Generating " + name + count, vt::ui::colors::Green);
                    if (HTMLCheckBox.Checked()) vt::docs::html::GenerateObjectHTML(run);
                }
                ++visited;
            }
            ObjectsQuery.Next();
            vt::ui::Application::Instance().ProcessMessages();
        }
        const std::string summary =
            "... Finished Generating files for " + std::to_string(visited) + " Object(s) ...";
        ShowProgress(summary, vt::ui::colors::Blue);
        AddStatus(HTMLStatusListBox, summary);
    }
    ObjectsQuery.Close();
}
