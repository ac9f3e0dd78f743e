// The property editor's links to another property, chosen in the link
// picker: the shared flag set ("Set Link", "Clear Link") and the linked
// object array ("Set", "Reset"). Each posts and pre-generates the property.
#include "app/forms.h"
#include "editors/properties/properties_form.h"
#include "editors/properties/select_link_form.h"

void TPropertiesForm::SetLink(const std::string& memberMode, const std::string& nameField,
                              const std::string& indexField) {
    if (!HasRecords()) return;
    PropertiesTable.PostIfEditing();
    SelectLinkForm->LinkMode = "Property";
    if (SelectLinkForm->ShowModal() == vt::ui::ModalResult::Abort) return;
    // An accepted picker without a property chosen gives nothing to link to.
    const int chosen = SelectLinkForm->MinorListBox.ItemIndex();
    if (chosen < 0 || chosen >= static_cast<int>(SelectLinkForm->MinorIndexes.size())) return;
    PropertiesTable.Edit();
    PropertiesTable.FieldByName("Member_Mode").SetAsString(memberMode);
    PropertiesTable.FieldByName(nameField).SetAsString(SelectLinkForm->NameLabel.Caption());
    PropertiesTable.FieldByName(indexField).SetAsInteger(std::stoll(SelectLinkForm->MinorIndexes[static_cast<std::size_t>(chosen)]));
    PropertiesTable.Post();
    PreGenerateButtonClick();
    Repaint();
}

void TPropertiesForm::ClearLink(const std::string& nameField, const std::string& indexField) {
    if (!HasRecords()) return;
    PropertiesTable.PostIfEditing();
    PropertiesTable.Edit();
    PropertiesTable.FieldByName("Member_Mode").SetAsString("Normal");
    PropertiesTable.FieldByName(nameField).SetAsString("");
    PropertiesTable.FieldByName(indexField).SetAsInteger(0);
    PropertiesTable.Post();
    PreGenerateButtonClick();
    Repaint();
}

void TPropertiesForm::DuplicateFlagsButtonClick() {
    SetLink("Duplicate Property Flags", "Duplicate_Flags", "Duplicate_Flags_Index");
}

void TPropertiesForm::BitBtn1Click() { ClearLink("Duplicate_Flags", "Duplicate_Flags_Index"); }

void TPropertiesForm::BitBtn2Click() { SetLink("Linked Object Array", "Linked_Array_Name", "Linked_Array_Index"); }

void TPropertiesForm::BitBtn3Click() { ClearLink("Linked_Array_Name", "Linked_Array_Index"); }
