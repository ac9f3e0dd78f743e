// The object editor's text handling: the normalisation of the structure
// definition when its memo loses the focus, and the zoom of each of the
// seventeen memos into the large memo editor.
#include <string>

#include "editors/common/memo_zoom.h"
#include "editors/objects/objects_form.h"
#include "text/text_helpers.h"

namespace {

// One declaration per line: trimmed, single blanks, comment cut, nothing after
// the first ";". Blanks before a cut comment stay.
std::string NormaliseStructureLine(const std::string& line) {
    // Bytes up to 32, control characters and blanks, are trimmed from both ends before the inner
    // runs of blanks are collapsed.
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && static_cast<unsigned char>(line[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(line[last - 1]) <= 32) --last;
    std::string result = vt::text::CollapseSpaces(line.substr(first, last - first));
    result = vt::text::TextPart(result, "//", 0);
    // Everything after the first semicolon is dropped: "int a; int b;" keeps only "int a;".
    if (const std::size_t semicolon = result.find(';'); semicolon != std::string::npos) {
        result.erase(semicolon + 1);
    }
    return result;
}

}  // namespace

// Runs when the focus leaves the memo. It rewrites the stored definition one normalised line at a
// time and derives Structure_Name from it.
void TObjectsForm::StructureDefnMemoExit() {
    if (!HasObjects()) return;  // the focus can leave the memo after the table has closed
    const std::string defn = ObjectsTable.FieldByName("Structure_Defn").AsString();
    ObjectsTable.Edit();
    // An empty definition only clears Structure_Name; no normalisation runs.
    if (defn.empty()) {
        ObjectsTable.FieldByName("Structure_Name").SetAsString("");
        ObjectsTable.Post();
        return;
    }
    // If the text cannot be split, the list is empty and Structure_Name becomes "".
    vt::text::StringList lines = vt::text::TextToLines(defn).value_or(vt::text::StringList{});
    for (std::string& line : lines) line = NormaliseStructureLine(line);
    ObjectsTable.FieldByName("Structure_Defn").SetAsString(vt::text::LinesToText(lines));
    // The name is the second blank-separated word of the first normalised line: "struct POINT"
    // gives "POINT".
    ObjectsTable.FieldByName("Structure_Name")
        .SetAsString(lines.empty() ? "" : vt::text::TextPart(lines.front(), " ", 1));
    ObjectsTable.Post();
}

// Every memo zoom shares this helper. The caption is the object's name followed by the memo's
// suffix, e.g. "TFoo - Description".
void TObjectsForm::ZoomObjectMemo(const vt::ui::DBMemo& memo, const std::string& suffix) {
    vt::editors::ZoomMemo(ObjectsTable, memo, ObjectsTable.FieldByName("Object_Name").AsString() + suffix);
}

void TObjectsForm::DescriptionMemoDblClick() { ZoomObjectMemo(DescriptionMemo, " - Description"); }
void TObjectsForm::SeeAlsoMemoDblClick() { ZoomObjectMemo(SeeAlsoMemo, " - See Also's"); }
void TObjectsForm::StructureDefnMemoDblClick() { ZoomObjectMemo(StructureDefnMemo, " - Structure Defn"); }
void TObjectsForm::ConstructorParamsMemoDblClick() {
    ZoomObjectMemo(ConstructorParamsMemo, " - Constructor Params");
}
void TObjectsForm::AncestorParamsMemoDblClick() { ZoomObjectMemo(AncestorParamsMemo, " - Ancestor Params"); }
void TObjectsForm::HIncludesMemoDblClick() { ZoomObjectMemo(HIncludesMemo, " - .H Includes"); }
void TObjectsForm::CPPIncludesMemoDblClick() { ZoomObjectMemo(CPPIncludesMemo, " - .CPP Includes"); }
void TObjectsForm::ConstructorDefnMemoDblClick() { ZoomObjectMemo(ConstructorDefnMemo, " - Constructor Defn"); }
void TObjectsForm::ConstructorCodeMemoDblClick() { ZoomObjectMemo(ConstructorCodeMemo, " - Constructor Code"); }
void TObjectsForm::DestructorDefnMemoDblClick() { ZoomObjectMemo(DestructorDefnMemo, " - Destructor Defn"); }
void TObjectsForm::DestructorCodeMemoDblClick() { ZoomObjectMemo(DestructorCodeMemo, " - Destructor Code"); }
void TObjectsForm::CreateDefnMemoDblClick() { ZoomObjectMemo(CreateDefnMemo, " - Create() Defn"); }
void TObjectsForm::CreateCodeMemoDblClick() { ZoomObjectMemo(CreateCodeMemo, " - Create() Code"); }
void TObjectsForm::DestroyDefnMemoDblClick() { ZoomObjectMemo(DestroyDefnMemo, " - Destroy() Defn"); }
void TObjectsForm::DestroyCodeMemoDblClick() { ZoomObjectMemo(DestroyCodeMemo, " - Destroy() Code"); }
void TObjectsForm::ExtraCPPVariablesMemoDblClick() {
    ZoomObjectMemo(ExtraCPPVariablesMemo, " - Extra .CPP Variables");
}
void TObjectsForm::ExtraCPPCodeMemoDblClick() { ZoomObjectMemo(ExtraCPPCodeMemo, " - Extra .CPP Code"); }
