// The method editor: the methods of the object editor's current object, in
// one of three mode views (all, "Custom", "Generated"), with their parameter
// page, verification, pre-generation, see-also builder and code import.
// One instance, MethodsForm, is created at start-up (app/forms.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editors/common/kept_read.h"
#include "editors/common/member_editor_form.h"
#include "editors/methods/component_member_names.h"
#include "editors/methods/method_param_rows.h"
#include "editors/methods/subproject_search.h"
#include "platform/data/database.h"
#include "text/declaration_reader.h"

class TMethodsForm : public vt::editors::MemberEditorForm {
public:
    TMethodsForm();
    void UpdateMethodsList() { UpdateList(); }

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void ReturnTypeComboExit();
    void CustomMethodButtonClick();
    void AutoMethodButtonClick();
    void PublicButtonClick();
    void ProtectedButtonClick();
    void PrivateButtonClick();
    void PageControl1Change();
    void ParamsListBoxClick();
    void ParamsExtraListBoxClick();
    void ParamsListBoxDblClick();
    void MethodParamsButtonClick();
    void SelectListBoxDblClick();
    void PreGenParamsClick();
    void SeeAlsoMemoDblClick();
    void HDefinitionMemoDblClick();
    void CPPCodeMemoDblClick();
    void SuccessValuesMemoDblClick();
    void LinkedErrorsMemoDblClick();
    void LinkedEventMemoDblClick();
    void ExampleMemoDblClick();
    // Compares the parameter rows with the original definition; sets ParamsValid.
    void VerifyButtonClick();
    // Method pre-generation of the current record.
    void PreGenerateButtonClick();
    // Builds and verifies the method's see-also list; sets SeeAlsoValid.
    void PreGenSeeAlsoButtonClick();
    // Reads the method's code back from the generated component source.
    void ImportButtonClick();

    vt::data::Table& MethodsTable = Table;
    vt::data::Query TempQuery1;
    vt::data::Query SubProjectsQuery;
    vt::editors::SubProjectConnections SubProjectDBs;
    // The view: 0 all methods, 1 "Custom" only, 2 "Generated" only; kept between openings.
    int ListFilter = 0;

    vt::ui::Button BitBtn1{this, "BitBtn1"};
    vt::ui::Button BitBtn2{this, "BitBtn2"};
    vt::ui::Button BitBtn3{this, "BitBtn3"};
    vt::ui::DBText DBText1{this, "DBText1"};
    vt::ui::Label ReturnTypeLabel{this, "ReturnTypeLabel"};
    vt::ui::DBComboBox ReturnTypeCombo{this, "ReturnTypeCombo"};
    vt::ui::Label ModeLabel{this, "ModeLabel"};
    vt::ui::Button AutoMethodButton{this, "AutoMethodButton"};
    vt::ui::Button CustomMethodButton{this, "CustomMethodButton"};
    vt::ui::Label LocationLabel{this, "LocationLabel"};
    vt::ui::Button PublicButton{this, "PublicButton"};
    vt::ui::Button ProtectedButton{this, "ProtectedButton"};
    vt::ui::Button PrivateButton{this, "PrivateButton"};

    vt::ui::TabSheet SeeAlsoSheet{&PageControl1, "SeeAlsoSheet"};
    vt::ui::Label SeeAlsoLabel{&SeeAlsoSheet, "SeeAlsoLabel"};
    vt::ui::DBMemo SeeAlsoMemo{&SeeAlsoSheet, "SeeAlsoMemo"};
    vt::ui::Button PreGenSeeAlsoButton{&SeeAlsoSheet, "PreGenSeeAlsoButton"};

    vt::ui::Label HDefinitionLabel{&DefinitionSheet, "HDefinitionLabel"};
    vt::ui::DBMemo HDefinitionMemo{&DefinitionSheet, "HDefinitionMemo"};
    vt::ui::DBCheckBox DBCheckBox1{&DefinitionSheet, "DBCheckBox1"};

    vt::ui::ListBox ParamsListBox{&ParamsSheet, "ParamsListBox"};
    vt::ui::ListBox ParamsExtraListBox{&ParamsSheet, "ParamsExtraListBox"};
    vt::ui::Label ParamsExtraLabel{&ParamsSheet, "ParamsExtraLabel"};
    vt::ui::Button MethodParamsButton{&ParamsSheet, "MethodParamsButton"};
    vt::ui::Button PreGenParams{&ParamsSheet, "PreGenParams"};
    vt::ui::Button VerifyButton{&ParamsSheet, "VerifyButton"};

    vt::ui::TabSheet CodeSheet{&PageControl1, "CodeSheet"};
    vt::ui::Label CPPCodeLabel{&CodeSheet, "CPPCodeLabel"};
    vt::ui::DBMemo CPPCodeMemo{&CodeSheet, "CPPCodeMemo"};
    vt::ui::Button ImportButton{&CodeSheet, "ImportButton"};

    vt::ui::TabSheet OptionsSheet{&PageControl1, "OptionsSheet"};
    vt::ui::Label CallbackLinkLabel{&OptionsSheet, "CallbackLinkLabel"};
    vt::ui::DBEdit CallbackLinkEdit{&OptionsSheet, "CallbackLinkEdit"};
    vt::ui::DBCheckBox DBCheckBox3{&OptionsSheet, "DBCheckBox3"};
    vt::ui::Label SuccessValuesLabel{&OptionsSheet, "SuccessValuesLabel"};
    vt::ui::DBMemo SuccessValuesMemo{&OptionsSheet, "SuccessValuesMemo"};
    vt::ui::Label LinkedErrorsLabel{&OptionsSheet, "LinkedErrorsLabel"};
    vt::ui::DBMemo LinkedErrorsMemo{&OptionsSheet, "LinkedErrorsMemo"};
    vt::ui::Label LinkedEventLabel{&OptionsSheet, "LinkedEventLabel"};
    vt::ui::DBMemo LinkedEventMemo{&OptionsSheet, "LinkedEventMemo"};

    vt::ui::TabSheet ExamplesSheet{&PageControl1, "ExamplesSheet"};
    vt::ui::Label ExampleLabel{&ExamplesSheet, "ExampleLabel"};
    vt::ui::DBMemo ExampleMemo{&ExamplesSheet, "ExampleMemo"};

protected:
    std::string ViewTerm() const override;
    void ShowEveryMember() override { ShowView(0); }
    void FillNewRecord() override;
    std::string InsertionSource() override;
    void RewriteRecord() override;
    void PaintOwnControls(bool hasRecords) override;

private:
    void ShowView(int view);
    void SetMode(const std::string& mode);
    void SetLocation(const std::string& location);
    void ZoomField(const vt::ui::DBMemo& memo, const std::string& suffix);
    void FillParamsPage();
    // Pre-generation steps (method_pregen*.cpp).
    // What one run of pre-generation reads from the original definition and
    // hands from the declaration to the generated body.
    struct Prototype {
        std::string returnType;   // as the original definition writes it
        std::string conventionWords;
        std::string originalName;  // the wrapped function's name, called by the body
        std::string declaration;   // becomes H_Definition
        std::string head;          // begins CPP_Code
    };
    // Steps up to the declaration; false when the run ends there.
    bool PrepareRecord(Prototype& proto);
    void WriteDeclaration(Prototype& proto);
    void WriteCustomCode(const Prototype& proto);
    void WriteGeneratedBody(const Prototype& proto);
    void RunClosingChecks();
    // Asks to repair parameters after a failed verification; `autoQuestion` is the first question.
    void OfferParamRepair(const std::string& autoQuestion);
    // The verifying half of the see-also builder.
    void VerifySeeAlso();
    // The current method's parameter rows (method_verify.cpp), by link position or by key.
    const std::vector<vt::editors::MethodParamRow>& ParamRowsByLink();
    const std::vector<vt::editors::MethodParamRow>& ParamRowsByKey();
    void HoldVerifiedRows();
    // The parameters of the original definition, parsed again only when its text changed.
    const std::vector<vt::text::Declaration>& OriginalParams();

    vt::editors::MethodParamRows ParamRows;
    // Whether the object last asked about has its Created property.
    vt::editors::KeptRead<std::int64_t, bool> CreatedProperty{
        "Properties", {"Property_Index", "Object_Index", "Property_Name", "Do_Not_Generate"}};
    // The names the component of the object last asked about declares for its members.
    vt::editors::ComponentMemberNames MemberNames{TempQuery1};
    vt::editors::HeldRows VerifiedRows;
    std::optional<std::string> ParsedDefinition;
    std::vector<vt::text::Declaration> ParsedParams;
};
