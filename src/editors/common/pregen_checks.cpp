// The shared steps of member, parameter and flag pre-generation.
#include "editors/common/pregen_checks.h"

#include "app/forms.h"
#include "app/yes_no_form.h"
#include "editors/common/counts.h"
#include "generation/code_generation_form.h"
#include "platform/data/work_unit.h"
#include "platform/ui/application.h"

namespace vt::editors {

void RewriteRecord(data::DataSet& table, const std::function<void()>& rewrite) {
    table.PostIfEditing();
    table.Edit();
    rewrite();
    table.Post();
}

void FalseWhenNull(data::DataSet& table, const std::vector<std::string>& fields) {
    for (const std::string& name : fields) {
        data::Field& field = table.FieldByName(name);
        if (field.IsNull()) field.SetAsBoolean(false);
    }
}

void DefaultWhenEmpty(data::DataSet& table, std::string_view field, const std::string& value) {
    data::Field& f = table.FieldByName(field);
    if (f.AsString().empty()) f.SetAsString(value);
}

void CheckCount(data::DataSet& owner, const std::string& counterField, int listed,
                const std::function<int()>& recount, const CountTexts& texts, bool askContinue) {
    const data::Field& stored = owner.FieldByName(counterField);
    int actual = listed;
    {
        // The counter and the records it is compared with are read at one
        // moment: another program may have moved either since the list was
        // read, and a fix-up posts over the counter as read.
        const data::WorkUnit together(*owner.GetDatabase(), data::WorkAccess::Reads);
        owner.RefreshField(counterField);
        if (StoredCount(stored) == listed) return;
        actual = recount();
    }
    if (StoredCount(stored) == actual) return;
    ui::ShowMessage(texts.first + "\n" + texts.storedLabel + CountShown(stored) + "\n" + texts.actualLabel +
                    std::to_string(actual));
    if (AskYesNo(texts.fixupQuestion)) {
        // The message and the question commit, so another program may have
        // written since: the fix-up stores the rows it counts as it stores.
        const data::WorkUnit fixup(*owner.GetDatabase());
        owner.RefreshField(counterField);
        const int rows = recount();
        owner.Edit();
        owner.FieldByName(counterField).SetAsInteger(rows);
        owner.Post();
    }
    if (askContinue) AskContinuePreGeneration();
}

void CheckCount(data::DataSet& owner, const std::string& counterField, RecordList& list, const CountTexts& texts,
                bool askContinue) {
    CheckCount(owner, counterField, list.Count(), [&list] { return list.Recount(); }, texts, askContinue);
}

bool AskContinuePreGeneration() {
    const bool goOn = AskYesNo("Continue Pre-Generation?");
    if (!goOn) CodeGenerationForm->PreGenAbort.SetChecked(true);
    return goOn;
}

bool ReportUntranslated(const std::string& report) {
    if (CodeGenerationForm->PreGenShowMessage.Checked()) ui::ShowMessage(report);
    // Every line of the report becomes an entry after the existing ones.
    ui::Strings& items = CodeGenerationForm->PreGenStatusListBox.Items;
    for (const std::string& line : ui::SplitLines(report)) items.Add(line);
    return AskContinuePreGeneration();
}

}  // namespace vt::editors
