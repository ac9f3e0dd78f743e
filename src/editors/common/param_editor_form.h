// The parameter editors of methods, events and callbacks: the same window
// over MethodParameters, EventParameters or CallbackParameters, owned by the
// object editor's current object and the member editor's current member.
#pragma once

#include <string>
#include <vector>

#include "editors/common/owned_editor_form.h"
#include "platform/ui/page_control.h"

namespace vt::editors {

// The names that tell the three parameter editors apart.
struct ParamEditorKind {
    std::string formName;     // "MethodParamsForm"
    std::string member;       // "Method": Method_Name, Method_Index and the captions' kind word
    std::string param;        // "MethodParam": MethodParam_Index, _Name, _Type, _Desc
    std::string table;        // "MethodParameters"
    std::string flagTable;    // "MethodParameterFlags"
    std::string newName;      // "NewParameter"
    std::string newDescriptionEnd;
    std::string noFlags;      // the flag label with no parameter
    std::string doNotGenerateCaption;
    std::vector<std::string> logicalFields;
    CountTexts count;
};

class ParamEditorForm : public OwnedEditorForm {
public:
    ui::Label TypeLabel{this, "TypeLabel"};
    ui::DBEdit TypeEdit{this, "TypeEdit"};
    ui::Label FlagsLabel{this, "FlagsLabel"};

protected:
    explicit ParamEditorForm(ParamEditorKind kind);
    // Places the pages right of the list, down to the bottom row, and puts
    // the description memo on the first page, which names it.
    void LayOutPages(ui::PageControl& pages, ui::TabSheet& descriptionPage);

    // The member editor's table, whose current record owns the parameters.
    virtual data::Table& MemberTable() const = 0;

    OwnerKeys Owners() const override;
    void Place() override;
    std::string RecordCaption() override;
    std::string CreatingCaption() override;
    std::string DeleteQuestion() override;
    std::string ZoomCaption() override;
    void FillNewRecord() override;
    void PaintOwnControls(bool hasRecords) override;

    // The large memo editor on `memo`, captioned "Object::Member( Param ) - <what>".
    void ZoomParamMemo(const ui::DBMemo& memo, const std::string& what);
    // The current parameter's flags by name in `list`, their number or "NO FLAGS" in `label`.
    void FillFlagList(ui::ListBox& list, ui::Label& label);
    // Links the current parameter to the selected row of `rows`, the rows of
    // the member's declaration; a double-click that hit no row links nothing.
    void LinkToSelectedRow(const ui::ListBox& rows);

private:
    // "Object::Member" of the current member.
    std::string MemberText() const;
    // "Object::Member( Param ) - <what>" of the current parameter.
    std::string ParamCaption(const std::string& what);
    ParamEditorKind kind_;
};

}  // namespace vt::editors
