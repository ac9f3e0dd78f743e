// The example editor of the current sub-project: a list aligned with the
// Examples table, create, delete, a rename carried into the description, the
// memo zoom and the directory chooser for the example's output folder.
// One instance, ExampleForm, is created at start-up (app/forms.h).
#pragma once

#include <string>

#include "editors/common/record_list.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

class TExampleForm : public vt::ui::Form {
public:
    TExampleForm();

    void FormShow();
    void FormHide();
    void FormPaint();
    void UpdateExampleList();
    void SelectListBoxClick();
    void PrevButtonClick();
    void NextButtonClick();
    void CreateButtonClick();
    void DeleteButtonClick();
    void NameEditEnter();
    void NameEditExit();
    void ExampleTableNewRecord();
    void DescriptionMemoDblClick();
    void FilesMemoDblClick();
    void DirEditDblClick();

    // Every example of the sub-project, in table order; the data-aware
    // controls are bound to it directly.
    vt::data::Table ExampleTable;
    // Reads the names for the list.
    vt::data::Query TempQuery;
    // The example's name when the name edit was entered.
    std::string OldName;

    vt::ui::Label ExampleNumberLabel{this, "ExampleNumberLabel"};
    vt::ui::ListBox SelectListBox{this, "SelectListBox"};
    vt::ui::Button PrevButton{this, "PrevButton"};
    vt::ui::Button NextButton{this, "NextButton"};
    vt::ui::Button CreateButton{this, "CreateButton"};
    vt::ui::Button DeleteButton{this, "DeleteButton"};
    vt::ui::Label NameLabel{this, "NameLabel"};
    vt::ui::DBEdit NameEdit{this, "NameEdit"};
    vt::ui::Label DirLabel{this, "DirLabel"};
    vt::ui::DBEdit DirEdit{this, "DirEdit"};
    vt::ui::Label DescriptionLabel{this, "DescriptionLabel"};
    vt::ui::DBMemo DescriptionMemo{this, "DescriptionMemo"};
    vt::ui::Label FilesLabel{this, "FilesLabel"};
    vt::ui::DBMemo FilesMemo{this, "FilesMemo"};
    vt::ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    vt::ui::Button CloseButton{this, "CloseButton"};

private:
    // Captions, places, field bindings and handlers (example_form_layout.cpp).
    void BuildLayout();

    vt::editors::RecordList list_{ExampleTable, SelectListBox, TempQuery, "Example_Index", "Example_Name"};
};
