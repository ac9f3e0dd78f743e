// The window shared by the event and callback editors: members that are
// closure-typed properties, with a class-section location, see-also, property
// declaration and example pages, the parameter page, and the pre-generation,
// verification and see-also steps that both run alike.
#pragma once

#include <string>

#include "editors/common/member_editor_form.h"
#include "editors/common/owned_editor_form.h"

namespace vt::editors {

// What tells the event editor from the callback editor beyond MemberEditorKind.
struct ClosureMemberKind {
    std::string defaultName;           // pre-generation's name for an unnamed member: "NewEvent"
    std::string paramPrefix;           // "EventParam": its _Name and _Type fields
    std::string paramsButtonName;      // "EventParamsButton"
    std::string preGenParamsCaption;   // "pre-gen Params for this event"
    std::string seeAlsoLabel;          // "(1 per line):"
    std::string seeAlsoButtonCaption;  // "P&re-Gen See-Also's"
    std::string declarationLabel;      // "Edit the event __Property declaration:"
    // The prefix of the standard closure declarations' parameter names after Sender.
    std::string templateNamePrefix;
    // Whether Verify also finds a row by its LinkedParam_Name and by the full
    // declared name (events), or by the short name alone (callbacks).
    bool verifyByLink = false;
    // Whether the own-object line put in front of the see-also list keeps its
    // line break when the list was empty (events).
    bool objectLineWithBreak = false;
    // Whether a double-click on the list opens the parameter editor also for a
    // member without parameters (events), or only for one with some (callbacks).
    bool listOpensParamsAlways = false;
};

class ClosureMemberForm : public MemberEditorForm {
public:
    void LocationButtonClick(const ui::Button& button);
    void PublishedButtonClick() { LocationButtonClick(PublishedButton); }
    void PublicButtonClick() { LocationButtonClick(PublicButton); }
    void ProtectedButtonClick() { LocationButtonClick(ProtectedButton); }
    void PrivateButtonClick() { LocationButtonClick(PrivateButton); }
    void SeeAlsoMemoDblClick();
    void HDefinitionMemoDblClick();
    void ExampleMemoDblClick();
    void SelectListBoxDblClick();
    void PageControl1Change();
    void ParamsListBoxClick();
    void ParamsExtraListBoxClick();
    void ParamsListBoxDblClick();
    // Posts a pending edit and shows the parameter editor modally, then repaints.
    void ParamsButtonClick();
    // Pre-generates every parameter of the current member, each before its flags.
    void PreGenParamsClick();
    // Checks the declared parameters against the member's parameter rows; sets ParamsValid.
    void VerifyButtonClick();
    // Puts the own object into the see-also list, checks and repairs it; sets SeeAlsoValid.
    void PreGenSeeAlsoButtonClick();
    // Member pre-generation: defaults, the property declaration, the standard
    // closure declaration, then the counter, description, parameter and see-also checks.
    void PreGenerateButtonClick();

    ui::Label LocationLabel{this, "LocationLabel"};
    ui::Button PublishedButton{this, "PublishedButton"};
    ui::Button PublicButton{this, "PublicButton"};
    ui::Button ProtectedButton{this, "ProtectedButton"};
    ui::Button PrivateButton{this, "PrivateButton"};
    ui::TabSheet SeeAlsoSheet{&PageControl1, "SeeAlsoSheet"};
    ui::Label SeeAlsoLabel{&SeeAlsoSheet, "SeeAlsoLabel"};
    ui::DBMemo SeeAlsoMemo{&SeeAlsoSheet, "SeeAlsoMemo"};
    ui::Button PreGenSeeAlsoButton{&SeeAlsoSheet, "PreGenSeeAlsoButton"};
    ui::Label ParamsExtraLabel{&ParamsSheet, "ParamsExtraLabel"};
    ui::ListBox ParamsListBox{&ParamsSheet, "ParamsListBox"};
    ui::ListBox ParamsExtraListBox{&ParamsSheet, "ParamsExtraListBox"};
    ui::Button ParamsButton;
    ui::Button PreGenParams{&ParamsSheet, "PreGenParams"};
    ui::Button VerifyButton{&ParamsSheet, "VerifyButton"};
    ui::TabSheet DeclarationSheet{&PageControl1, "DeclarationSheet"};
    ui::Label DeclarationLabel{&DeclarationSheet, "DeclarationLabel"};
    ui::DBMemo HDefinitionMemo{&DeclarationSheet, "HDefinitionMemo"};
    ui::TabSheet ExamplesSheet{&PageControl1, "ExamplesSheet"};
    ui::Label ExamplesLabel{&ExamplesSheet, "ExamplesLabel"};
    ui::DBMemo ExampleMemo{&ExamplesSheet, "ExampleMemo"};

protected:
    ClosureMemberForm(MemberEditorKind kind, ClosureMemberKind closure);

    // The parameter and flag editors and their pre-generation routines.
    virtual OwnedEditorForm& ParamEditor() const = 0;
    virtual OwnedEditorForm& FlagEditor() const = 0;
    virtual void PreGenerateParam() = 0;
    virtual void PreGenerateFlag() = 0;
    // Before the record's defaults; false ends this pre-generation there.
    virtual bool BeginPreGeneration() { return true; }
    // Pre-generation's default of a mode field, after the name (record in edit).
    virtual void FillModeDefault() {}
    // Cross references added with the own object to the see-also list (record in edit).
    virtual void AddCrossReferences() {}

    // Pre-generation's defaults, property declaration and closure declaration (record in edit).
    void RewriteRecord() override;
    void PaintOwnControls(bool hasRecords) override;

    std::string Member() const { return Kind().member; }
    std::string ObjectName() const;

private:
    // Fills the parameter page's two lists with the current member's rows; their count.
    int FillParamLists();
    void CheckParams();
    void CheckSeeAlsoLoop();
    // The see-also text with the own object in front when it does not name it.
    std::string WithOwnObject(const std::string& seeAlso) const;

    ClosureMemberKind closure_;
};

}  // namespace vt::editors
