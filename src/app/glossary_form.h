// The glossary editor of the current sub-project: the plainest record editor,
// a list aligned with the Glossary table, create, delete, rename carried into
// the texts, memo zoom and previous/next.
// One instance, GlossaryForm, is created at start-up (app/forms.h).
#pragma once

#include <string>

#include "editors/common/record_list.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

class TGlossaryForm : public vt::ui::Form {
public:
    TGlossaryForm();

    void FormShow();
    void FormHide();
    void FormPaint();
    void UpdateGlossaryList();
    void SelectListBoxClick();
    void PrevButtonClick();
    void NextButtonClick();
    void CreateButtonClick();
    void DeleteButtonClick();
    void ReferenceEditEnter();
    void ReferenceEditExit();
    void GlossaryTableNewRecord();
    void DescriptionMemoDblClick();
    void KeywordsMemoDblClick();
    void CloseButtonClick();

    vt::data::Table GlossaryTable;
    vt::data::Query TempQuery;
    // The reference of the current record when the reference edit was entered.
    std::string OldReference;

    vt::ui::Label GlossaryNumberLabel{this, "GlossaryNumberLabel"};
    vt::ui::ListBox SelectListBox{this, "SelectListBox"};
    vt::ui::Button PrevButton{this, "PrevButton"};
    vt::ui::Button NextButton{this, "NextButton"};
    vt::ui::Button CreateButton{this, "CreateButton"};
    vt::ui::Button DeleteButton{this, "DeleteButton"};
    vt::ui::Label ReferenceLabel{this, "ReferenceLabel"};
    vt::ui::DBEdit ReferenceEdit{this, "ReferenceEdit"};
    vt::ui::Label DescriptionLabel{this, "DescriptionLabel"};
    vt::ui::DBMemo DescriptionMemo{this, "DescriptionMemo"};
    vt::ui::Label KeywordsLabel{this, "KeywordsLabel"};
    vt::ui::DBMemo KeywordsMemo{this, "KeywordsMemo"};
    vt::ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    vt::ui::Button CloseButton{this, "CloseButton"};

private:
    void LayOut();
    vt::editors::RecordList list_{GlossaryTable, SelectListBox, TempQuery, "Glossary_Index", "Glossary_Reference"};
};
