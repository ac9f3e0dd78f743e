// The property editor: controls and bindings, the list and views over the
// current object's properties, create and delete with Num_Properties, rename
// and the record rewrites and count check of property pre-generation.
#include "editors/properties/properties_form.h"

#include <algorithm>
#include <cctype>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/pregen_checks.h"
#include "editors/common/rename.h"
#include "editors/objects/objects_form.h"

using vt::editors::Text;

namespace {

vt::data::Table& Objects() { return ObjectsForm->ObjectsTable; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

TPropertiesForm::TPropertiesForm()
    : vt::ui::Form("PropertiesForm"),
      PropertiesTable(&ProjectForm->SubProjectDatabase, "Properties.db"),
      TempQuery(&ProjectForm->SubProjectDatabase),
      Records(*this, PropertiesTable, SelectListBox, TempQuery,
              {"Property_Index", "Property_Name", "Num_Properties", {"PropertyFlags"}},
              [] { return vt::editors::OwnerKeys{{"Object_Index", &Objects()}}; }) {
    SetCaption("Properties");
    PrevButton.SetCaption("<< Pre&v");
    NextButton.SetCaption("&Next >>");
    CreateButton.SetCaption("&Create a new Property");
    DeleteButton.SetCaption("&Delete current Property");
    BitBtn4.SetCaption("Show Custom Only");
    BitBtn5.SetCaption("Show Auto Only");
    BitBtn6.SetCaption("Show Both");
    NameLabel.SetCaption("Name:");
    Label3.SetCaption("Type:");
    DescriptionSheet.SetCaption("Description");
    DoNotGenerateCheckBox.SetCaption("Do not generate");
    PreGenerateButton.SetCaption("Pre-&Generate");
    CloseButton.SetCaption("E&xit");
    CloseButton.SetModalResult(vt::ui::ModalResult::OK);

    using namespace vt::editors;
    LayOutEditor(*this, {PropertyNumberLabel, SelectListBox, PrevButton, NextButton, CreateButton, DeleteButton},
                 {DoNotGenerateCheckBox, PreGenerateButton, CloseButton});
    NameLabel.SetBounds(kEditorContentLeft, 10, 56, 16);
    NameEdit.SetBounds(kEditorContentLeft + 56, 6, 300, 24);
    Label3.SetBounds(kEditorContentLeft, 42, 56, 16);
    TypeEdit.SetBounds(kEditorContentLeft + 56, 38, 300, 24);
    FlagsLabel.SetBounds(kEditorContentLeft + 372, 42, 160, 16);
    PlaceViewButtons({&BitBtn4, &BitBtn5, &BitBtn6});
    PageControl1.SetBounds(kEditorContentLeft, 104, kEditorWidth - kEditorContentLeft - 16, kEditorHeight - 160);
    DescriptionMemo.SetAlign(vt::ui::Align::Client);
    DescriptionMemo.SetScrollBars(vt::ui::ScrollBars::Vertical);

    NameEdit.Bind(&PropertiesTable, "Property_Name");
    TypeEdit.Bind(&PropertiesTable, "Property_Type");
    DescriptionMemo.Bind(&PropertiesTable, "Property_Description");
    DoNotGenerateCheckBox.Bind(&PropertiesTable, "Do_Not_Generate");

    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    OnPaint = [this] { FormPaint(); };
    PropertiesTable.BeforeOpen = [this](vt::data::DataSet&) { PropertiesTableBeforeOpen(); };
    PropertiesTable.OnNewRecord = [this](vt::data::DataSet&) { PropertiesTableNewRecord(); };
    SelectListBox.OnClick = [this] { SelectListBoxClick(); };
    PrevButton.OnClick = [this] { PrevButtonClick(); };
    NextButton.OnClick = [this] { NextButtonClick(); };
    CreateButton.OnClick = [this] { CreateButtonClick(); };
    DeleteButton.OnClick = [this] { DeleteButtonClick(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    BitBtn6.OnClick = [this] { BitBtn6Click(); };
    NameEdit.OnEnter = [this] { NameEditEnter(); };
    NameEdit.OnExit = [this] { NameEditExit(); };
    DescriptionMemo.OnDblClick = [this] { DescriptionMemoDblClick(); };
    PreGenerateButton.OnClick = [this] { PreGenerateButtonClick(); };
}

std::string TPropertiesForm::PropertyText() {
    return Text(Objects(), "Object_Name") + "::" + Text(PropertiesTable, "Property_Name");
}

void TPropertiesForm::FormShow() {
    vt::editors::PlaceOver(*this, *ProjectForm);
    CloseButton.SetFocus();
    Records.Open(SelectName);
}

void TPropertiesForm::FormHide() { Records.Close(); }

void TPropertiesForm::FormPaint() {
    const bool hasRecords = Records.HasRecords();
    if (hasRecords) {
        SetCaption("Editting the '" + PropertyText() + "' Property");
        PropertyNumberLabel.SetCaption(Records.NumberText("Property #"));
        FlagsLabel.SetCaption(vt::editors::CounterText(PropertiesTable.FieldByName("Num_Flags").AsInteger(),
                                                       "1 Property Flag", " Flags"));
    } else {
        SetCaption("Editting Properties");
        PropertyNumberLabel.SetCaption("No Properties");
        FlagsLabel.SetCaption("No Flags");
    }
    vt::editors::SetEnabled({&DeleteButton, &PrevButton, &NextButton, &SelectListBox, &NameLabel, &NameEdit,
                             &DescriptionMemo, &DoNotGenerateCheckBox},
                            hasRecords);
}

void TPropertiesForm::UpdatePropertiesList() { Records.List.Refill(SelectName); }

void TPropertiesForm::PropertiesTableBeforeOpen() {
    Records.SetFilter(vt::editors::ModeView("Property_Mode", ListFilter, "Custom", "Member"));
}

void TPropertiesForm::PropertiesTableNewRecord() {
    Records.FillOwnerKeys();
    PropertiesTable.FieldByName("Property_Name").SetAsString("NewProperty");
    PropertiesTable.FieldByName("Property_Type").SetAsString("dword");
    PropertiesTable.FieldByName("Property_Mode").SetAsString("Custom");
}

void TPropertiesForm::SelectListBoxClick() {
    if (Records.List.MoveToSelection()) Repaint();
}

void TPropertiesForm::PrevButtonClick() { Records.List.SelectPrevious(); }

void TPropertiesForm::NextButtonClick() { Records.List.SelectNext(); }

// The new property is pre-generated at once. Its count check counts the
// list, so the list holds the new property first; under a mode view there is
// no count check, and a view that does not show the property drops it after.
void TPropertiesForm::CreateButtonClick() {
    PropertiesTable.PostIfEditing();
    SetCaption("Creating a new Property for the '" + Text(Objects(), "Object_Name") + "' Object");
    vt::editors::AppendRecord(PropertiesTable, Records.Counter());
    if (ListFilter == 0) Records.List.Refill();
    PreGenerateButtonClick();
    PropertiesTable.Refresh();
    UpdatePropertiesList();
    Repaint();
    if (Records.HasRecords()) PropertiesTable.Edit();
    NameEdit.SetFocus();
}

void TPropertiesForm::DeleteButtonClick() {
    Records.Delete("Really delete '" + PropertyText() + "' Property?");
}

void TPropertiesForm::NameEditEnter() { OldName = Text(PropertiesTable, "Property_Name"); }

void TPropertiesForm::NameEditExit() {
    if (Records.HasRecords() && Text(PropertiesTable, "Property_Name").empty()) {
        PropertiesTable.Edit();
        PropertiesTable.FieldByName("Property_Name").SetAsString("NewProperty");
    }
    if (vt::editors::CarryRename(PropertiesTable, "Property_Name", OldName,
                                 {"Property_Description", "FGet_Defn", "FGet_Code", "FSet_Defn", "FSet_Code",
                                  "Generated_Variable_Name"})) {
        UpdatePropertiesList();
        PreGenerateButtonClick();
        Repaint();
    }
}

void TPropertiesForm::BitBtn4Click() { ShowView(1); }

void TPropertiesForm::BitBtn5Click() { ShowView(2); }

void TPropertiesForm::BitBtn6Click() { ShowView(0); }

void TPropertiesForm::ShowView(int view) {
    ListFilter = view;
    Records.Reopen();
}

void TPropertiesForm::DescriptionMemoDblClick() {
    if (Records.HasRecords()) vt::editors::ZoomMemo(PropertiesTable, DescriptionMemo, PropertyText() + " - Description");
}

void TPropertiesForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    vt::editors::RewriteRecord(PropertiesTable, [this] {
        vt::data::Field& mode = PropertiesTable.FieldByName("Property_Mode");
        if (mode.AsString() == "Normal") mode.SetAsString("Custom");
        vt::data::Field& defaultValue = PropertiesTable.FieldByName("Property_Default_Value");
        if (Lower(defaultValue.AsString()) == "default=null") defaultValue.SetAsString("default=NULL");
        vt::editors::FalseWhenNull(PropertiesTable, {"Insert_New_Delete", "Do_Not_Generate", "Linked_Object_Array"});
    });
    // Only the view of both modes lists every property of the object.
    if (ListFilter != 0) return;
    vt::editors::CheckCount(Objects(), "Num_Properties", SelectListBox.Items.Count(),
                            {"Number of properties is different to what the object reckons",
                             "Object_Num_Properties == ", "Actual Properties == ",
                             "Fixup # of Properties for this Object?"});
}
