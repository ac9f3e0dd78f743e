// The window shared by the parameter and flag editors: a list of owned
// records with Prev/Next, Create, Delete, a rename carried into the
// description, the description memo and "Do not generate". A concrete editor
// names its table and owners and gives its texts.
#pragma once

#include <string>
#include <vector>

#include "editors/common/pregen_checks.h"
#include "editors/common/record_editor_form.h"

namespace vt::editors {

// What an owned-record editor is: its table and fields and its fixed texts.
struct OwnedEditorShape {
    std::string formName;          // "MethodParamsForm"
    std::string designCaption;     // "Method Parameters"
    std::string tableName;         // "MethodParameters.DB"
    OwnedShape records;            // key, name, owner's counter, child tables
    std::string descriptionField;  // "MethodParam_Desc"
    std::string numberLabelName;   // "ParameterNumberLabel"
    std::string numberPrefix;      // "Param #"
    std::string noRecordsNumber;   // "No Parameters"
    std::string noRecordsCaption;  // "Editting Method Parameters"
    std::string createCaption;     // "&Create a new Parameter"
    std::string deleteCaption;     // "&Delete current Parameter"
    std::string doNotGenerateCaption;
    // First values of a new record after its owner keys: the name, the
    // description "The " + name + newDescriptionEnd, then Do_Not_Generate false.
    std::string newName;
    std::string newDescriptionEnd;
    // Logical fields that pre-generation turns from null into false.
    std::vector<std::string> logicalFields;
    CountTexts count;  // the owner's counter against the list
    int width;         // the width the window opens at
};

class OwnedEditorForm : public RecordEditorForm {
public:
    void FormShow();
    void FormHide();
    void FormPaint();
    void TableBeforeOpen();
    void TableNewRecord();
    void CreateButtonClick();
    void DeleteButtonClick();
    void NameEditEnter();
    void NameEditExit();
    void DescriptionMemoDblClick();
    // The check of the current record: null logical fields become false, and
    // the owner's counter is compared with the list after asking.
    void PreGenerateButtonClick();
    // Whether the window shows the records of its owners' current records,
    // those it was opened for.
    bool OnCurrentOwners() const { return Records.OnCurrentOwners(); }

    ui::Label DescriptionLabel{this, "DescriptionLabel"};
    ui::DBMemo DescriptionMemo{this, "DescriptionMemo"};
    ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    ui::Button PreGenerateButton{this, "PreGenerateButton"};
    ui::Button CloseButton{this, "CloseButton"};

protected:
    explicit OwnedEditorForm(OwnedEditorShape shape);

    // The owners' tables, outermost first; the last one counts the records.
    virtual OwnerKeys Owners() const = 0;
    // Sets the window's bounds when it is shown.
    virtual void Place() = 0;
    virtual std::string RecordCaption() = 0;    // with a current record
    virtual std::string CreatingCaption() = 0;  // while a record is created
    virtual std::string DeleteQuestion() = 0;
    virtual std::string ZoomCaption() = 0;      // the large memo editor's
    // Fields of a new record besides the shared ones.
    virtual void FillNewRecord() {}
    // Texts and states of the editor's own controls at each repaint.
    virtual void PaintOwnControls(bool /*hasRecords*/) {}
    // On leaving the name edit, before the rename is carried.
    virtual void BeforeRename() {}
    // The editor's own checks at the end of the record check.
    virtual void FinishCheck() {}

    const OwnedEditorShape& Shape() const { return shape_; }

private:
    OwnedEditorShape shape_;
};

}  // namespace vt::editors
