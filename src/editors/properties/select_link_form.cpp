// The link picker that chooses another property of the object.
#include "editors/properties/select_link_form.h"

TSelectLinkForm::TSelectLinkForm() : vt::ui::Form("SelectLinkForm") {
    SetCaption("Select a Link");
}
