// The single instance of every window, created once at start-up in the
// tool's order (app/startup.cpp) and owned by the application. Windows reach
// each other through these; include the window's own header to use one.
#pragma once

class TProjectForm;
class TYesNoForm;
class TBigMemoForm;
class TCallbackParamFlagsForm;
class TCallbackParamsForm;
class TCallbacksForm;
class TChooseLocationForm;
class TCodeGenerationForm;
class TEventParamFlagsForm;
class TEventParamsForm;
class TEventsForm;
class TGlobalSearchReplaceForm;
class TGlossaryForm;
class TMethodParamFlagsForm;
class TMethodParamsForm;
class TMethodsForm;
class TObjectsForm;
class TPropertiesForm;
class TPropertyFlagsForm;
class TSelectLinkForm;
class TExampleForm;
class TDBForm;
class TGotoForm;

extern TProjectForm* ProjectForm;
extern TYesNoForm* YesNoForm;
extern TBigMemoForm* BigMemoForm;
extern TCallbackParamFlagsForm* CallbackParamFlagsForm;
extern TCallbackParamsForm* CallbackParamsForm;
extern TCallbacksForm* CallbacksForm;
extern TChooseLocationForm* ChooseLocationForm;
extern TCodeGenerationForm* CodeGenerationForm;
extern TEventParamFlagsForm* EventParamFlagsForm;
extern TEventParamsForm* EventParamsForm;
extern TEventsForm* EventsForm;
extern TGlobalSearchReplaceForm* GlobalSearchReplaceForm;
extern TGlossaryForm* GlossaryForm;
extern TMethodParamFlagsForm* MethodParamFlagsForm;
extern TMethodParamsForm* MethodParamsForm;
extern TMethodsForm* MethodsForm;
extern TObjectsForm* ObjectsForm;
extern TPropertiesForm* PropertiesForm;
extern TPropertyFlagsForm* PropertyFlagsForm;
extern TSelectLinkForm* SelectLinkForm;
extern TExampleForm* ExampleForm;
extern TDBForm* DBForm;
extern TGotoForm* GotoForm;
