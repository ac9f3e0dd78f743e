// The window shared by the method, event and callback editors: the current
// object's members (within a mode view where the editor has one), create and
// delete counted in the object, rename carried into the member's texts, its
// memos and the insertion of parameters from its declaration.
#pragma once

#include <string>
#include <vector>

#include "editors/common/param_insertion.h"
#include "editors/common/pregen_checks.h"
#include "editors/common/record_editor_form.h"
#include "platform/ui/page_control.h"

namespace vt::editors {

// The names and texts that tell the three member editors apart.
struct MemberEditorKind {
    std::string formName;        // "MethodsForm"
    std::string member;          // "Method": Method_Index, Method_Name, Method_Description, captions
    std::string table;           // "Methods"
    std::string counterField;    // the object's count of them: "Num_Methods"
    std::vector<std::string> childTables;  // deleted with a member
    std::string createCaption;   // "&Create a new method"
    std::string deleteCaption;   // "&Delete selected method"
    std::string definitionPage;  // caption of the page of Original_Function_Defn
    std::string definitionLabel;
    std::string definitionZoom;  // the large memo editor's caption end: "() - Original Function Defn"
    std::string addParamsCaption;
    // Texts that a rename of the member is carried into, in order; and
    // whether the list is refilled and the window repainted after it.
    std::vector<std::string> renameFields;
    bool refillAfterRename = false;
    CountTexts count;                  // Num_<members> of the object against the list
    ParamInsertionShape insertion;     // the parameter insertion's table and texts
};

class MemberEditorForm : public RecordEditorForm {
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
    void OriginalFunctionMemoDblClick();
    // Inserts parameter records for the declaration's parameters.
    void AddParamsButtonClick();
    // The steps of member pre-generation that the cascades rely on: the
    // editor's own rewrites of the record, then the object's member count.
    void PreGenerateButtonClick();

    data::Query ParamsQuery;
    bool ParamsValid = false;
    bool SeeAlsoValid = false;

    ui::Label ParametersLabel{this, "ParametersLabel"};
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet DescriptionSheet{&PageControl1, "DescriptionSheet"};
    ui::DBMemo DescriptionMemo{&DescriptionSheet, "DescriptionMemo"};
    ui::TabSheet DefinitionSheet{&PageControl1, "DefinitionSheet"};
    ui::Label OriginalFunctionLabel{&DefinitionSheet, "OriginalFunctionLabel"};
    ui::DBMemo OriginalFunctionMemo{&DefinitionSheet, "OriginalFunctionMemo"};
    ui::TabSheet ParamsSheet{&PageControl1, "ParamsSheet"};
    ui::Button AddParamsButton{&ParamsSheet, "AddParamsButton"};
    ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    ui::Button PreGenerateButton{this, "PreGenerateButton"};
    ui::Button CloseButton{this, "CloseButton"};

protected:
    explicit MemberEditorForm(MemberEditorKind kind);

    // The view term of the table filter; "" shows every member.
    virtual std::string ViewTerm() const { return ""; }
    // Changes a mode view to the one that shows every member ("Show Both").
    virtual void ShowEveryMember() {}
    // First values of a new member after its Object_Index.
    virtual void FillNewRecord() = 0;
    // The declaration to insert parameters from, "" for none.
    virtual std::string InsertionSource() { return Field("Original_Function_Defn"); }
    // Pre-generation's rewrites of the member record (in edit).
    virtual void RewriteRecord() = 0;
    // Texts and states of the editor's own controls at each repaint.
    virtual void PaintOwnControls(bool /*hasRecords*/) {}

    std::string MemberText();  // "Object::Member"
    const MemberEditorKind& Kind() const { return kind_; }

private:
    MemberEditorKind kind_;
};

}  // namespace vt::editors
