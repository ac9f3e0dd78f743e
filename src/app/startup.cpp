// Start-up: the windows are created in the tool's order, the main window
// first, and live until the application ends.
#include "app/startup.h"

#include <exception>

#include "app/big_memo_form.h"
#include "app/choose_location_form.h"
#include "app/db_form.h"
#include "app/forms.h"
#include "app/global_search_replace_form.h"
#include "app/glossary_form.h"
#include "app/goto_form.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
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
#include "editors/properties/select_link_form.h"
#include "examples/example_form.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"

// Each instance is null until CreateForms sets it and again after ForgetForms, so code that runs
// outside those bounds must not dereference one.
TProjectForm* ProjectForm = nullptr;
TYesNoForm* YesNoForm = nullptr;
TBigMemoForm* BigMemoForm = nullptr;
TCallbackParamFlagsForm* CallbackParamFlagsForm = nullptr;
TCallbackParamsForm* CallbackParamsForm = nullptr;
TCallbacksForm* CallbacksForm = nullptr;
TChooseLocationForm* ChooseLocationForm = nullptr;
TCodeGenerationForm* CodeGenerationForm = nullptr;
TEventParamFlagsForm* EventParamFlagsForm = nullptr;
TEventParamsForm* EventParamsForm = nullptr;
TEventsForm* EventsForm = nullptr;
TGlobalSearchReplaceForm* GlobalSearchReplaceForm = nullptr;
TGlossaryForm* GlossaryForm = nullptr;
TMethodParamFlagsForm* MethodParamFlagsForm = nullptr;
TMethodParamsForm* MethodParamsForm = nullptr;
TMethodsForm* MethodsForm = nullptr;
TObjectsForm* ObjectsForm = nullptr;
TPropertiesForm* PropertiesForm = nullptr;
TPropertyFlagsForm* PropertyFlagsForm = nullptr;
TSelectLinkForm* SelectLinkForm = nullptr;
TExampleForm* ExampleForm = nullptr;
TDBForm* DBForm = nullptr;
TGotoForm* GotoForm = nullptr;

namespace vt::app {

namespace {

// Creates one window (its create handler runs) and sets its instance, so
// that the windows created later find it.
template <class F>
void Create(ui::Application& app, F*& instance) {
    // The instance is set only after CreateForm returns, so a window's own create handler still
    // sees its instance as null. If CreateForm throws, the instance stays null.
    instance = &app.CreateForm<F>();
}

}  // namespace

// ProjectForm comes first: its constructor opens both connections and throws when one cannot be
// opened, which skips every later window. Each later window reads the current project and
// sub-project from ProjectForm's tables, so they must be created after it. When one creation
// throws, the windows created before it keep their instances and the rest stay null.
void CreateForms(ui::Application& app) {
    Create(app, ProjectForm);
    Create(app, YesNoForm);
    Create(app, BigMemoForm);
    Create(app, CallbackParamFlagsForm);
    Create(app, CallbackParamsForm);
    Create(app, CallbacksForm);
    Create(app, ChooseLocationForm);
    Create(app, CodeGenerationForm);
    Create(app, EventParamFlagsForm);
    Create(app, EventParamsForm);
    Create(app, EventsForm);
    Create(app, GlobalSearchReplaceForm);
    Create(app, GlossaryForm);
    Create(app, MethodParamFlagsForm);
    Create(app, MethodParamsForm);
    Create(app, MethodsForm);
    Create(app, ObjectsForm);
    Create(app, PropertiesForm);
    Create(app, PropertyFlagsForm);
    Create(app, SelectLinkForm);
    Create(app, ExampleForm);
    Create(app, DBForm);
    Create(app, GotoForm);
}

// An error while the windows are created ends the program before any is shown.
int RunTool(ui::Application& app) {
    // Any exception from creating the windows is caught here, so Run is never reached and no
    // window is shown.
    try {
        CreateForms(app);
    } catch (...) {
        // The application shows the error. The windows that were already created are not released
        // here.
        app.HandleException(std::current_exception());
        return 1;
    }
    // Run returns once the main window has closed, and the exit code is then 0 however the session
    // went.
    app.Run();
    return 0;
}

// Only the pointers are cleared here; the windows are not destroyed. Call it after the application
// has destroyed them so that no stale pointer is used. This list must name the same windows as the
// definitions above, so a window added to one must be added to the other.
void ForgetForms() {
    ProjectForm = nullptr;
    YesNoForm = nullptr;
    BigMemoForm = nullptr;
    CallbackParamFlagsForm = nullptr;
    CallbackParamsForm = nullptr;
    CallbacksForm = nullptr;
    ChooseLocationForm = nullptr;
    CodeGenerationForm = nullptr;
    EventParamFlagsForm = nullptr;
    EventParamsForm = nullptr;
    EventsForm = nullptr;
    GlobalSearchReplaceForm = nullptr;
    GlossaryForm = nullptr;
    MethodParamFlagsForm = nullptr;
    MethodParamsForm = nullptr;
    MethodsForm = nullptr;
    ObjectsForm = nullptr;
    PropertiesForm = nullptr;
    PropertyFlagsForm = nullptr;
    SelectLinkForm = nullptr;
    ExampleForm = nullptr;
    DBForm = nullptr;
    GotoForm = nullptr;
}

}  // namespace vt::app
