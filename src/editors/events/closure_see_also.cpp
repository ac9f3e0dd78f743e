// The see-also step of the event and callback editors: the own object put
// in front of the member's list when the list does not name it, then every
// line checked and repaired, the verdict left in SeeAlsoValid.
#include "editors/events/closure_member_form.h"

#include "app/forms.h"
#include "editors/objects/objects_form.h"
#include "editors/objects/see_also_verifier.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

namespace vt::editors {

std::string ClosureMemberForm::WithOwnObject(const std::string& seeAlso) const {
    const std::string object = ObjectName();
    if (seeAlso.find(object) != std::string::npos) return seeAlso;
    if (seeAlso.empty() && !closure_.objectLineWithBreak) return object;
    return object + "\n" + seeAlso;
}

void ClosureMemberForm::PreGenSeeAlsoButtonClick() {
    if (!Records.HasRecords() || ObjectsForm->ObjectsTable.FieldByName(Kind().counterField).AsInteger() == 0) return;
    Table.PostIfEditing();
    const std::string seeAlso = WithOwnObject(Field("See_Also"));
    if (seeAlso != Field("See_Also")) {
        Table.Edit();
        Table.FieldByName("See_Also").SetAsString(seeAlso);
        AddCrossReferences();
        Table.PostIfEditing();
    }

    SeeAlsoValid = false;
    const std::string head = MemberText() + "()";
    const auto lines = text::TextToLines(Field("See_Also"));
    if (!lines) {
        ui::ShowMessage("ERROR: Verify(), Could not allocate memory for see-also strings.");
        return;
    }
    if (lines->empty()) {
        ui::ShowMessage("NOTE: There are ZERO See-Also's for " + head);
        return;
    }
    SeeAlsoValid = objects::VerifySeeAlso(TempQuery, *lines, head + " See-Also's:\n\n", Table);
}

}  // namespace vt::editors
