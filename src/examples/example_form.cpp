// The editor of the sub-project's example programs.
#include "examples/example_form.h"

TExampleForm::TExampleForm() : vt::ui::Form("ExampleForm") {
    SetCaption("Examples Form");
}
