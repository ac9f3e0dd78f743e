// The closing steps of every property pre-generation: the record is posted,
// then the object's property counter, a placeholder description and the
// see-also list are checked, each finding followed by the question whether
// to go on.
#include "app/forms.h"
#include "app/yes_no_form.h"
#include "editors/common/pregen_checks.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/properties_form.h"
#include "editors/properties/property_pregen.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"

namespace vt::editors::properties {

void RunClosingChecks(TPropertiesForm& form) {
    data::Table& property = form.PropertiesTable;
    property.Post();
    // Only the view of both modes lists every property of the object.
    if (form.ListFilter == 0) {
        CheckCount(ObjectsForm->ObjectsTable, "Num_Properties", form.PropertiesList(),
                   {"Number of properties is different to what the object reckons", "Object_Num_Properties == ",
                    "Actual Properties == ", "Fixup # of Properties for this Object?"});
    }
    const std::string description = Get(property, "Property_Description");
    if (CodeGenerationForm->PreGenDescription.Checked() && description.find("...") != std::string::npos) {
        ui::ShowMessage("The Description for the '" + form.PropertyText() + "' Property is possibly invalid...\nDescription:\n" +
                        description);
        if (AskYesNo("Modify This Description?")) form.DescriptionMemoDblClick();
        AskContinuePreGeneration();
    }
    if (CodeGenerationForm->PreGenSeeAlso.Checked()) {
        // The check runs again for as long as the user goes on; an abort
        // ticked before it starts lets it run once.
        do {
            form.PreGenSeeAlsoButtonClick();
            if (!form.SeeAlsoValid) {
                if (AskYesNo("See Also's are corrupted. Edit now?")) form.SeeAlsoMemoDblClick();
                AskContinuePreGeneration();
            }
        } while (!form.SeeAlsoValid && !CodeGenerationForm->PreGenAbort.Checked());
    }
}

}  // namespace vt::editors::properties
