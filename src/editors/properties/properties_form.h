// The property editor: the current object's properties in one of three mode
// views, create (which pre-generates the new property), delete with its flags
// and a rename carried into the property's texts.
// One instance, PropertiesForm, is created at start-up (app/forms.h).
#pragma once

#include <string>

#include "editors/common/owned_records.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

class TPropertiesForm : public vt::ui::Form {
public:
    TPropertiesForm();

    void FormShow();
    void FormHide();
    void FormPaint();
    void UpdatePropertiesList();
    void PropertiesTableBeforeOpen();
    void PropertiesTableNewRecord();
    void SelectListBoxClick();
    void PrevButtonClick();
    void NextButtonClick();
    void CreateButtonClick();
    void DeleteButtonClick();
    void NameEditEnter();
    void NameEditExit();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void DescriptionMemoDblClick();
    // The steps of property pre-generation that the cascade relies on.
    void PreGenerateButtonClick();

    vt::data::Table PropertiesTable;
    vt::data::Query TempQuery;
    // A property name that the next list refill selects; set by an opener.
    std::string SelectName;
    // The view: 0 all properties, 1 "Custom" only, 2 "Member" only; kept between openings.
    int ListFilter = 0;
    bool SeeAlsoValid = false;

    vt::ui::Label PropertyNumberLabel{this, "PropertyNumberLabel"};
    vt::ui::ListBox SelectListBox{this, "SelectListBox"};
    vt::ui::Button PrevButton{this, "PrevButton"};
    vt::ui::Button NextButton{this, "NextButton"};
    vt::ui::Button CreateButton{this, "CreateButton"};
    vt::ui::Button DeleteButton{this, "DeleteButton"};
    vt::ui::Button BitBtn4{this, "BitBtn4"};
    vt::ui::Button BitBtn5{this, "BitBtn5"};
    vt::ui::Button BitBtn6{this, "BitBtn6"};
    vt::ui::Label NameLabel{this, "NameLabel"};
    vt::ui::DBEdit NameEdit{this, "NameEdit"};
    vt::ui::Label Label3{this, "Label3"};
    vt::ui::DBEdit TypeEdit{this, "TypeEdit"};
    vt::ui::Label FlagsLabel{this, "FlagsLabel"};
    vt::ui::PageControl PageControl1{this, "PageControl1"};
    vt::ui::TabSheet DescriptionSheet{&PageControl1, "DescriptionSheet"};
    vt::ui::DBMemo DescriptionMemo{&DescriptionSheet, "DescriptionMemo"};
    vt::ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    vt::ui::Button PreGenerateButton{this, "PreGenerateButton"};
    vt::ui::Button CloseButton{this, "CloseButton"};

private:
    void ShowView(int view);
    std::string PropertyText();  // "Object::Property"

    vt::editors::OwnedRecords Records;
    // Property_Name when the name edit was entered.
    std::string OldName;
};
