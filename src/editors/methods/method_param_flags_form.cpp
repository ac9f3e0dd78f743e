// The method parameter flag editor: the shared flag editor over
// MethodParameterFlags, owned by the current method and parameter.
#include "editors/methods/method_param_flags_form.h"

#include "app/forms.h"
#include "editors/methods/method_params_form.h"
#include "editors/methods/methods_form.h"

TMethodParamFlagsForm::TMethodParamFlagsForm()
    : ParamFlagEditorForm({"MethodParamFlagsForm", "Method", "MethodParam", "MethodParameterFlags",
                           "NEW_METHOD_PARAM_FLAG", " )' Method Param Flag", " )' Parameter", "..", " )'?",
                           "Do Not Generate",
                           {"Number of method param flags is different to what the method param reckons",
                            "MethodParamNumFlags == ", "Actual Flags == ",
                            "Fixup # of Flags for this Method Parameter?"}}) {}

vt::data::Table& TMethodParamFlagsForm::MemberTable() const { return MethodsForm->MethodsTable; }

vt::editors::OwnedEditorForm& TMethodParamFlagsForm::ParamEditor() const { return *MethodParamsForm; }
