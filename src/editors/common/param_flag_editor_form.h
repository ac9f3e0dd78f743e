// The flag editors of method, event and callback parameters: the same window
// over MethodParameterFlags, EventParameterFlags or CallbackParameterFlags,
// owned by the current object, member and parameter, with their own texts.
#pragma once

#include <string>

#include "editors/common/owned_editor_form.h"

namespace vt::editors {

// The names and text pieces that tell the three flag editors apart.
struct ParamFlagEditorKind {
    std::string formName;     // "MethodParamFlagsForm"
    std::string member;       // "Method": Method_Name, Method_Index
    std::string param;        // "MethodParam": MethodParam_Name, MethodParam_Index
    std::string table;        // "MethodParameterFlags"
    std::string newName;      // "NEW_METHOD_PARAM_FLAG"
    std::string captionEnd;   // after the flag name in the caption: " )' Method Param Flag"
    std::string creatingEnd;  // after the parameter name while creating: " )' Parameter"
    std::string deleteJoin;   // between parameter and flag in the delete question: ".."
    std::string deleteEnd;    // " )'?"
    std::string doNotGenerateCaption;
    CountTexts count;
};

// The counter check's texts of a flag editor: `word` as the count message
// writes it ("method"), `capitalWord` as the labels and question do ("Method").
CountTexts FlagCountTexts(const std::string& word, const std::string& capitalWord);

class ParamFlagEditorForm : public OwnedEditorForm {
protected:
    explicit ParamFlagEditorForm(ParamFlagEditorKind kind);

    virtual data::Table& MemberTable() const = 0;
    // The parameter editor, whose current record owns the flags.
    virtual OwnedEditorForm& ParamEditor() const = 0;

    OwnerKeys Owners() const override;
    void Place() override;
    std::string RecordCaption() override;
    std::string CreatingCaption() override;
    std::string DeleteQuestion() override;
    std::string ZoomCaption() override;

private:
    // "Object::Member( Param" of the current parameter.
    std::string ParamText() const;
    ParamFlagEditorKind kind_;
};

}  // namespace vt::editors
