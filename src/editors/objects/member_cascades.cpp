// The member pre-generation cascades of the object editor: every property,
// method, event or callback of the current object is pre-generated after its
// parameters and flags, through the editors that own them.
#include "editors/objects/member_cascades.h"

#include <algorithm>
#include <string>

#include "app/forms.h"
#include "editors/common/record_editor_form.h"
#include "editors/common/record_list.h"
#include "editors/events/callback_param_flags_form.h"
#include "editors/events/callback_params_form.h"
#include "editors/events/callbacks_form.h"
#include "editors/events/event_param_flags_form.h"
#include "editors/events/event_params_form.h"
#include "editors/events/events_form.h"
#include "editors/methods/method_param_flags_form.h"
#include "editors/methods/method_params_form.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/properties_form.h"
#include "editors/properties/property_flags_form.h"
#include "generation/code_generation_form.h"

namespace vt::editors {
namespace {

// Walks the level's entries but those whose texts `done` holds (each text
// skipped as often as it occurs there); returns the texts of the entries walked.
std::vector<std::string> Walk(const std::vector<CascadeLevel>& levels, std::size_t depth,
                              const std::function<bool()>& aborted, std::vector<std::string> done = {}) {
    // depth must index an existing level; RunCascade only starts when levels is non-empty, and
    // recursion stays below levels.size().
    const CascadeLevel& level = levels[depth];
    const bool hasLevelBelow = depth + 1 < levels.size();
    std::vector<std::string> walked;
    WhileShown(level.editor, level.table, [&] {
        const ListWalk walking(level.list);
        // Count() is read again on every turn because pre-generation can add entries to the list
        // while it is walked.
        for (int i = 0; i < level.list.Items.Count(); ++i) {
            const std::string entry = level.list.Items[i];
            // Each match removes one occurrence from done. For example, done {"a","a"} skips the
            // first two "a" entries, and a third "a" is walked.
            if (const auto it = std::find(done.begin(), done.end(), entry); it != done.end()) {
                done.erase(it);
                continue;
            }
            walked.push_back(entry);
            // Selecting the entry and firing the click handler make it the current record, which
            // children() and preGenerate then read.
            level.list.SetItemIndex(i);
            level.list.Click();
            // The counter is taken before pre-generation so that any growth can be seen
            // afterwards. At the last level it is never read.
            const std::int64_t childrenBefore = hasLevelBelow ? level.children() : 0;
            std::vector<std::string> childrenWalked;
            // Children are walked before their parent is pre-generated, and their texts are kept
            // for a second pass.
            if (childrenBefore > 0) childrenWalked = Walk(levels, depth + 1, aborted);
            level.preGenerate();
            // An entry whose own pre-generation added children (a member that
            // inserted its missing parameters) gets them pre-generated and is
            // pre-generated once more.
            if (hasLevelBelow && !aborted() && level.children() > childrenBefore) {
                Walk(levels, depth + 1, aborted, std::move(childrenWalked));
                if (!aborted()) level.preGenerate();
            }
            // Abort is checked after each entry; the entries not yet reached are left alone, and
            // the texts walked so far are still returned.
            if (aborted()) break;
        }
    });
    return walked;
}

// The abort option is the PreGenAbort check box on the code generation form, read afresh on each
// call.
bool PreGenAborted() { return CodeGenerationForm->PreGenAbort.Checked(); }

// Reads an integer counter field of the table's current record.
std::int64_t Counter(data::DataSet& table, const char* field) { return table.FieldByName(field).AsInteger(); }

}  // namespace

void RunCascade(std::int64_t memberCount, const std::vector<CascadeLevel>& levels,
                const std::function<bool()>& aborted) {
    // Neither a memberless object nor an empty level list shows any editor.
    if (memberCount <= 0 || levels.empty()) return;
    Walk(levels, 0, aborted);
}

}  // namespace vt::editors

using vt::editors::Counter;
using vt::editors::PreGenAborted;
using vt::editors::RunCascade;

// Two levels: properties, whose Num_Flags counter decides whether their flags are walked, then the
// flags themselves as the last level.
void TObjectsForm::PreGenPropertiesClick() {
    RunCascade(Counter(ObjectsTable, "Num_Properties"),
               {
                   {*PropertiesForm, PropertiesForm->PropertiesTable, PropertiesForm->SelectListBox, [] { PropertiesForm->PreGenerateButtonClick(); },
                    [] { return Counter(PropertiesForm->PropertiesTable, "Num_Flags"); }},
                   {*PropertyFlagsForm, PropertyFlagsForm->Table, PropertyFlagsForm->SelectListBox,
                    [] { PropertyFlagsForm->PreGenerateButtonClick(); }},
               },
               PreGenAborted);
}

// Three levels: methods by Num_Parameters, parameters by Num_Flags, then parameter flags.
void TObjectsForm::PreGenMethodsClick() {
    RunCascade(Counter(ObjectsTable, "Num_Methods"),
               {
                   {*MethodsForm, MethodsForm->MethodsTable, MethodsForm->SelectListBox, [] { MethodsForm->PreGenerateButtonClick(); },
                    [] { return Counter(MethodsForm->MethodsTable, "Num_Parameters"); }},
                   {*MethodParamsForm, MethodParamsForm->MethodParamsTable, MethodParamsForm->SelectListBox,
                    [] { MethodParamsForm->PreGenerateButtonClick(); },
                    [] { return Counter(MethodParamsForm->MethodParamsTable, "Num_Flags"); }},
                   {*MethodParamFlagsForm, MethodParamFlagsForm->Table, MethodParamFlagsForm->SelectListBox,
                    [] { MethodParamFlagsForm->PreGenerateButtonClick(); }},
               },
               PreGenAborted);
}

// This has the same three-level shape as methods, but for events, their parameters and the
// parameter flags.
void TObjectsForm::PreGenEventsClick() {
    RunCascade(Counter(ObjectsTable, "Num_Events"),
               {
                   {*EventsForm, EventsForm->EventsTable, EventsForm->SelectListBox, [] { EventsForm->PreGenerateButtonClick(); },
                    [] { return Counter(EventsForm->EventsTable, "Num_Parameters"); }},
                   {*EventParamsForm, EventParamsForm->EventParamsTable, EventParamsForm->SelectListBox, [] { EventParamsForm->PreGenerateButtonClick(); },
                    [] { return Counter(EventParamsForm->EventParamsTable, "Num_Flags"); }},
                   // The flag editor also moves itself one entry on after each flag.
                   {*EventParamFlagsForm, EventParamFlagsForm->Table, EventParamFlagsForm->SelectListBox,
                    [] {
                        EventParamFlagsForm->PreGenerateButtonClick();
                        EventParamFlagsForm->NextButtonClick();
                    }},
               },
               PreGenAborted);
}

// Callbacks follow the method shape: callbacks, their parameters by Num_Parameters, then the
// parameters' flags by Num_Flags.
void TObjectsForm::PreGenCallbacksClick() {
    RunCascade(Counter(ObjectsTable, "Num_Callbacks"),
               {
                   {*CallbacksForm, CallbacksForm->CallbacksTable, CallbacksForm->SelectListBox, [] { CallbacksForm->PreGenerateButtonClick(); },
                    [] { return Counter(CallbacksForm->CallbacksTable, "Num_Parameters"); }},
                   {*CallbackParamsForm, CallbackParamsForm->CallbackParamsTable, CallbackParamsForm->SelectListBox,
                    [] { CallbackParamsForm->PreGenerateButtonClick(); },
                    [] { return Counter(CallbackParamsForm->CallbackParamsTable, "Num_Flags"); }},
                   {*CallbackParamFlagsForm, CallbackParamFlagsForm->Table, CallbackParamFlagsForm->SelectListBox,
                    [] { CallbackParamFlagsForm->PreGenerateButtonClick(); }},
               },
               PreGenAborted);
}
