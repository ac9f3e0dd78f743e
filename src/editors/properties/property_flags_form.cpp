// The property flag editor: the shared owned-record editor over
// PropertyFlags, owned by the current object and property, with the
// description check of the flag check.
#include "editors/properties/property_flags_form.h"

#include "app/forms.h"
#include "app/yes_no_form.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"
#include "editors/common/editor_layout.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/properties_form.h"

using vt::editors::Text;

// Sets up the shared owned-record editor for the PropertyFlags table, whose rows belong to the
// current object and property through Object_Index and Property_Index, which are read from
// ObjectsForm's and PropertiesForm's tables. The constructor passes the base the table, its index,
// name, counter and description fields, the captions and the texts of the flag-count mismatch
// check. It then adds the Object Inspector check box bound to No_IDE_Access. The overrides supply
// the owner keys, the placement and the texts built from the current object, property and flag
// names. FinishCheck adds the description check during pre-generation, and after it the user is
// asked whether to continue.
TPropertyFlagsForm::TPropertyFlagsForm()
    : OwnedEditorForm({"PropertyFlagsForm",
                       "Property Flags",
                       "PropertyFlags.db",
                       {"PropertyFlag_Index", "PropertyFlag_Name", "Num_Flags", {}},
                       "PropertyFlag_Description",
                       "FlagNumberLabel",
                       "Flag #",
                       "No Flags",
                       "Editting Property Flags",
                       "&Create a new Flag",
                       "&Delete current Flag",
                       "Do not generate",
                       "PROPERTY_FLAG",
                       " property is used to...",
                       {"No_IDE_Access", "Do_Not_Generate"},
                       {"Number of flags is different to what the property reckons", "PropertyNumFlags == ",
                        "Actual Flags == ", "Fixup # of Flags for this Property?"},
                       vt::editors::kParamEditorWidth}) {
    // The box sits near the bottom of the content area and is anchored bottom-left, so it keeps
    // that place when the form is resized.
    NoIDEAccessCheckBox.SetBounds(vt::editors::kEditorContentLeft + 168, vt::editors::kEditorHeight - 34, 220, 20);
    NoIDEAccessCheckBox.SetAnchors(vt::ui::anchors::BottomLeft);
    NoIDEAccessCheckBox.SetCaption("Do not add to Object Inspector");
    NoIDEAccessCheckBox.Bind(&Table, "No_IDE_Access");
    // FalseWhenNull runs on Do_Not_Generate before every post of this table, so the flag is never
    // written with that field empty.
    Table.BeforePost = [this](vt::data::DataSet&) { vt::editors::FalseWhenNull(Table, {"Do_Not_Generate"}); };
}

vt::editors::OwnerKeys TPropertyFlagsForm::Owners() const {
    // Each owner key pairs a field of the flag with the table whose current row supplies its
    // value.
    return {{"Object_Index", &ObjectsForm->ObjectsTable}, {"Property_Index", &PropertiesForm->PropertiesTable}};
}

// Over the property editor right of its property list.
void TPropertyFlagsForm::Place() {
    // The left edge of the property editor's NameLabel is the offset given for the placement.
    vt::editors::PlaceOver(*this, *PropertiesForm, PropertiesForm->NameLabel.Left());
}

std::string TPropertyFlagsForm::PropertyText() {
    return Text(ObjectsForm->ObjectsTable, "Object_Name") + "::" + Text(PropertiesForm->PropertiesTable, "Property_Name");
}

std::string TPropertyFlagsForm::RecordCaption() {
    // For example, object "TFoo", property "Count" and flag "Big" give "Editting the
    // 'TFoo::Count.Big' Property Flag".
    return "Editting the '" + PropertyText() + "." + Field("PropertyFlag_Name") + "' Property Flag";
}

// Names the flag that is current before the new one is added.
std::string TPropertyFlagsForm::CreatingCaption() {
    // Uses "->" and ".." as separators, unlike RecordCaption's "::" and ".".
    return "Creating the '" + Text(ObjectsForm->ObjectsTable, "Object_Name") + "->" +
           Text(PropertiesForm->PropertiesTable, "Property_Name") + ".." + Field("PropertyFlag_Name") +
           "' Property Flag";
}

std::string TPropertyFlagsForm::DeleteQuestion() {
    return "Really delete '" + PropertyText() + ".." + Field("PropertyFlag_Name") + "'?";
}

std::string TPropertyFlagsForm::ZoomCaption() {
    return PropertyText() + "." + Field("PropertyFlag_Name") + " - Description";
}

// A description that still holds the placeholder "..." is offered for editing.
void TPropertyFlagsForm::FinishCheck() {
    const std::string description = Field("PropertyFlag_Description");
    // The check runs only when the code generation form's PreGenDescription option is checked and
    // the description contains "...", as the "property is used to..." default text does.
    if (!CodeGenerationForm->PreGenDescription.Checked() || description.find("...") == std::string::npos) return;
    vt::ui::ShowMessage("The Description for the '" + PropertyText() + "." + Field("PropertyFlag_Name") +
                        "' Property Flag is possibly invalid...\nDescription:\n" + description);
    // Declining skips the zoom; the question about continuing pre-generation is asked either way.
    if (AskYesNo("Modify This Description?")) DescriptionMemoDblClick();
    vt::editors::AskContinuePreGeneration();
}
