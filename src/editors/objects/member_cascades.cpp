// The member pre-generation cascades of the object editor: every property,
// method, event or callback of the current object is pre-generated after its
// parameters and flags, through the editors that own them.
#include "editors/objects/member_cascades.h"

#include "app/forms.h"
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

void Walk(const std::vector<CascadeLevel>& levels, std::size_t depth, const std::function<bool()>& aborted) {
    const CascadeLevel& level = levels[depth];
    const bool hasLevelBelow = depth + 1 < levels.size();
    level.editor.Show();
    for (int i = 0; i < level.list.Items.Count(); ++i) {
        level.list.SetItemIndex(i);
        level.list.Click();
        if (hasLevelBelow && level.children() > 0) Walk(levels, depth + 1, aborted);
        level.preGenerate();
        if (aborted()) break;
    }
    level.editor.Hide();
}

bool PreGenAborted() { return CodeGenerationForm->PreGenAbort.Checked(); }

std::int64_t Counter(data::DataSet& table, const char* field) { return table.FieldByName(field).AsInteger(); }

}  // namespace

void RunCascade(std::int64_t memberCount, const std::vector<CascadeLevel>& levels,
                const std::function<bool()>& aborted) {
    if (memberCount <= 0 || levels.empty()) return;
    Walk(levels, 0, aborted);
}

}  // namespace vt::editors

using vt::editors::Counter;
using vt::editors::PreGenAborted;
using vt::editors::RunCascade;

void TObjectsForm::PreGenPropertiesClick() {
    RunCascade(Counter(ObjectsTable, "Num_Properties"),
               {
                   {*PropertiesForm, PropertiesForm->SelectListBox, [] { PropertiesForm->PreGenerateButtonClick(); },
                    [] { return Counter(PropertiesForm->PropertiesTable, "Num_Flags"); }},
                   {*PropertyFlagsForm, PropertyFlagsForm->SelectListBox,
                    [] { PropertyFlagsForm->PreGenerateButtonClick(); }},
               },
               PreGenAborted);
}

void TObjectsForm::PreGenMethodsClick() {
    RunCascade(Counter(ObjectsTable, "Num_Methods"),
               {
                   {*MethodsForm, MethodsForm->SelectListBox, [] { MethodsForm->PreGenerateButtonClick(); },
                    [] { return Counter(MethodsForm->MethodsTable, "Num_Parameters"); }},
                   {*MethodParamsForm, MethodParamsForm->SelectListBox,
                    [] { MethodParamsForm->PreGenerateButtonClick(); },
                    [] { return Counter(MethodParamsForm->MethodParamsTable, "Num_Flags"); }},
                   {*MethodParamFlagsForm, MethodParamFlagsForm->SelectListBox,
                    [] { MethodParamFlagsForm->PreGenerateButtonClick(); }},
               },
               PreGenAborted);
}

void TObjectsForm::PreGenEventsClick() {
    RunCascade(Counter(ObjectsTable, "Num_Events"),
               {
                   {*EventsForm, EventsForm->SelectListBox, [] { EventsForm->PreGenerateButtonClick(); },
                    [] { return Counter(EventsForm->EventsTable, "Num_Parameters"); }},
                   {*EventParamsForm, EventParamsForm->SelectListBox, [] { EventParamsForm->PreGenerateButtonClick(); },
                    [] { return Counter(EventParamsForm->EventParamsTable, "Num_Flags"); }},
                   // The flag editor also moves itself one entry on after each flag.
                   {*EventParamFlagsForm, EventParamFlagsForm->SelectListBox,
                    [] {
                        EventParamFlagsForm->PreGenerateButtonClick();
                        EventParamFlagsForm->NextButtonClick();
                    }},
               },
               PreGenAborted);
}

void TObjectsForm::PreGenCallbacksClick() {
    RunCascade(Counter(ObjectsTable, "Num_Callbacks"),
               {
                   {*CallbacksForm, CallbacksForm->SelectListBox, [] { CallbacksForm->PreGenerateButtonClick(); },
                    [] { return Counter(CallbacksForm->CallbacksTable, "Num_Parameters"); }},
                   {*CallbackParamsForm, CallbackParamsForm->SelectListBox,
                    [] { CallbackParamsForm->PreGenerateButtonClick(); },
                    [] { return Counter(CallbackParamsForm->CallbackParamsTable, "Num_Flags"); }},
                   {*CallbackParamFlagsForm, CallbackParamFlagsForm->SelectListBox,
                    [] { CallbackParamFlagsForm->PreGenerateButtonClick(); }},
               },
               PreGenAborted);
}
