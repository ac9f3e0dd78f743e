// The shared parameter flag editor: owners, placement and texts.
#include "editors/common/param_flag_editor_form.h"

#include "app/forms.h"
#include "editors/common/editor_layout.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/layout.h"

namespace vt::editors {

// With word "method" and capitalWord "Method", the texts read "Number of method param flags is
// different to what the method param reckons", "MethodParamNumFlags == ", "Actual Flags == " and
// "Fixup # of Flags for this Method Parameter?".
CountTexts FlagCountTexts(const std::string& word, const std::string& capitalWord) {
    return {"Number of " + word + " param flags is different to what the " + word + " param reckons",
            capitalWord + "ParamNumFlags == ", "Actual Flags == ",
            "Fixup # of Flags for this " + capitalWord + " Parameter?"};
}

namespace {

// Flags have no child tables, Do_Not_Generate is the only field that pre-generation turns from
// null into false, and each flag is counted in its parameter's Num_Flags.
OwnedEditorShape ShapeOf(const ParamFlagEditorKind& kind) {
    const std::string flag = kind.param + "Flag";
    return OwnedEditorShape{
        kind.formName,
        kind.member + " Parameter Flags",
        kind.table + ".DB",
        {flag + "_Index", flag + "_Name", "Num_Flags", {}},
        flag + "_Desc",
        "FlagNumberLabel",
        "Flag #",
        "No Flags",
        "Editting " + kind.member + " Parameter Flags",
        "&Create a new Flag",
        "&Delete current Flag",
        kind.doNotGenerateCaption,
        kind.newName,
        " Flag is used to...",
        {"Do_Not_Generate"},
        kind.count,
        kFlagEditorWidth,
    };
}

}  // namespace

ParamFlagEditorForm::ParamFlagEditorForm(ParamFlagEditorKind kind)
    : OwnedEditorForm(ShapeOf(kind)), kind_(std::move(kind)) {}

// The parameter editor's table comes last, so the flags are filtered by object, member and
// parameter, and they are counted in that parameter's record.
OwnerKeys ParamFlagEditorForm::Owners() const {
    return {{"Object_Index", &ObjectsForm->ObjectsTable},
            {kind_.member + "_Index", &MemberTable()},
            {kind_.param + "_Index", &ParamEditor().Table}};
}

// Over the parameter editor from its description memo on.
void ParamFlagEditorForm::Place() {
    // The indent is where the description memo sits in the parameter editor, so the parameter
    // editor's list stays in sight to the left.
    PlaceOver(*this, ParamEditor(), ui::LeftInWindow(ParamEditor().DescriptionMemo));
}

// The parenthesis is left open for the callers to close: "Widget::Paint( hdc" with flag "Bold"
// gives a zoom caption of "Widget::Paint( hdc.Bold ) - Description".
std::string ParamFlagEditorForm::ParamText() const {
    return Text(ObjectsForm->ObjectsTable, "Object_Name") + "::" + Text(MemberTable(), kind_.member + "_Name") +
           "( " + Text(ParamEditor().Table, kind_.param + "_Name");
}

std::string ParamFlagEditorForm::RecordCaption() {
    return "Editting the '" + ParamText() + "." + Field(kind_.param + "Flag_Name") + kind_.captionEnd;
}

std::string ParamFlagEditorForm::CreatingCaption() {
    return "Creating a new Flag for the '" + ParamText() + kind_.creatingEnd;
}

std::string ParamFlagEditorForm::DeleteQuestion() {
    return "Really delete '" + ParamText() + kind_.deleteJoin + Field(kind_.param + "Flag_Name") + kind_.deleteEnd;
}

std::string ParamFlagEditorForm::ZoomCaption() {
    return ParamText() + "." + Field(kind_.param + "Flag_Name") + " ) - Description";
}

}  // namespace vt::editors
