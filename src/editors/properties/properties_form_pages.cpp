// The property editor's pages: the refresh of the structure links and flags
// pages, the member link written by a double-click on a structure line, the
// pre-generation of the property's flags, and the memo zooms.
#include "editors/properties/properties_form.h"

#include "app/forms.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/param_links.h"
#include "editors/common/row_count.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/property_flags_form.h"
#include "editors/properties/property_pregen.h"
#include "text/declaration_reader.h"
#include "text/text_helpers.h"

using vt::editors::Text;

namespace vt::editors::properties {

// Fills the property editor's Structure and Flags pages when one becomes active, writes the member
// link picked on a structure line into the property record, and opens zoomed editors for the
// property's memos. The structure page lists the owning object's Structure_Defn lines and selects
// the one whose member name and type match the property's. A double-click on a line writes
// Member_Name, Member_Type and Member_Reference back and posts the record. The flags page queries
// PropertyFlags by the current object's and property's indexes. Both pages read the current rows
// of ObjectsForm's table and PropertiesTable, so they show whichever object and property are
// current when they are refreshed.
MemberLine SplitMemberLine(const std::string& line) {
    const text::Declaration member = text::ReadFirstMember(line);
    return {member.name + member.array, member.type};
}

bool IsWrapperKind(const std::string& objectType) {
    // Only these three object types take a structure link: ShowStructureLinks lists lines for them
    // alone, and the double-click chooses the member access by the same types.
    return objectType == "Wrapper" || objectType == "MultiWrapper" || objectType == "DynamicWrapper";
}

}  // namespace vt::editors::properties

namespace {

using namespace vt::editors::properties;
// The table is fetched from ObjectsForm at each call, so its current row is always the owning
// object at that moment.
vt::data::Table& Objects() { return ObjectsForm->ObjectsTable; }

}  // namespace

// Only the two pages whose contents are computed are refreshed here; a change to any other page
// does nothing.
void TPropertiesForm::PageControl1Change() {
    const vt::ui::TabSheet* page = PageControl1.ActivePage();
    if (page == &StructureSheet) ShowStructureLinks();
    if (page == &FlagsSheet) ShowFlags();
}

void TPropertiesForm::ShowStructureLinks() {
    StructureLinksListBox.Items.Clear();
    // Clearing the selection first keeps no stale index from the previous object's list.
    StructureLinksListBox.SetItemIndex(-1);
    // A link applies only to a Member property of a wrapper-kind object; in every other case the
    // list stays empty and the label says no link is needed.
    if (!Records.HasRecords() || !IsWrapperKind(Text(Objects(), "Object_Type")) ||
        Text(PropertiesTable, "Property_Mode") != "Member") {
        LinkedLabel.SetCaption("LINK NOT REQUIRED.");
        LinkedLabel.SetFontColor(vt::ui::colors::Navy);
        return;
    }
    const std::string memberName = Text(PropertiesTable, "Member_Name");
    const std::string memberType = Text(PropertiesTable, "Member_Type");
    // Stays -1 when no line matches, which leaves the list with nothing selected.
    int selected = -1;
    for (const std::string& line : vt::text::TextToLines(Text(Objects(), "Structure_Defn")).value_or(vt::text::StringList{})) {
        const MemberLine member = SplitMemberLine(line);
        // The count is read before Add, so it equals the position the line is about to take; when
        // several lines match, the last one wins.
        if (member.name == memberName && member.type == memberType) selected = StructureLinksListBox.Items.Count();
        StructureLinksListBox.Items.Add(line);
    }
    StructureLinksListBox.SetItemIndex(selected);
    const bool linked = selected >= 0;
    // The row-name test is evaluated only when linked, so Items is never indexed with -1.
    vt::editors::ShowLinkMark(
        LinkedLabel, linked,
        linked && vt::editors::RowNames(StructureLinksListBox.Items[selected], Text(PropertiesTable, "Property_Name")));
}

void TPropertiesForm::ShowFlags() {
    FlagsListBox.Items.Clear();
    if (!Records.HasRecords()) {
        vt::editors::ShowRowCount(FlagsExtraLabel, 0, "NO FLAGS", " FLAGS");
        return;
    }
    // The shared TempQuery is closed and its SQL replaced before use, and closed again once it has
    // been read.
    TempQuery.Close();
    TempQuery.ClearSQL();
    // The indexes are joined into the SQL as text, and ordering by flag name keeps the list
    // alphabetical.
    TempQuery.AddSQL("select * from PropertyFlags where Object_Index=" + Text(Objects(), "Object_Index") +
                     " and Property_Index=" + Text(PropertiesTable, "Property_Index") + " order by PropertyFlag_Name");
    TempQuery.Open();
    for (TempQuery.First(); !TempQuery.Eof(); TempQuery.Next()) {
        FlagsListBox.Items.Add(Text(TempQuery, "PropertyFlag_Name"));
    }
    TempQuery.Close();
    vt::editors::ShowRowCount(FlagsExtraLabel, FlagsListBox.Items.Count(), "NO FLAGS", " FLAGS");
}

// A pointer member is recorded with its star on the type; the reference
// leaves out an array size.
void TPropertiesForm::StructureLinksListBoxDblClick() {
    const int index = StructureLinksListBox.ItemIndex();
    // With no line chosen or no current record there is nothing to link.
    if (index < 0 || !Records.HasRecords()) return;
    // A pending edit is posted first, so Edit starts from the stored row.
    PropertiesTable.PostIfEditing();
    PropertiesTable.Edit();
    const MemberLine member = SplitMemberLine(StructureLinksListBox.Items[index]);
    PropertiesTable.FieldByName("Member_Name").SetAsString(member.name);
    PropertiesTable.FieldByName("Member_Type").SetAsString(member.type);
    // The brackets and size are cut off the reference: "szName[32]" gives "szName".
    const std::string reference = member.name.substr(0, member.name.find('['));
    const std::string objectType = Text(Objects(), "Object_Type");
    const std::string structure = "f" + Text(Objects(), "Structure_Name");
    // Wrapper gives ".", MultiWrapper "[pArrayIndex].", and any other type "->"; for example,
    // Structure_Name "Info" in a DynamicWrapper gives the reference "fInfo->szName".
    const std::string access = objectType == "Wrapper" ? "." : objectType == "MultiWrapper" ? "[pArrayIndex]." : "->";
    PropertiesTable.FieldByName("Member_Reference").SetAsString(structure + access + reference);
    // A line whose type could not be read takes the property's own type, so Member_Type is not
    // left empty.
    if (member.type.empty()) {
        PropertiesTable.FieldByName("Member_Type").SetAsString(Text(PropertiesTable, "Property_Type"));
    }
    PropertiesTable.Post();
}

// Visits the flags that Num_Flags counts; stops when pre-generation is to end.
void TPropertiesForm::PreGenFlagsClick() {
    // Nothing to visit when there is no record or the property counts no flags.
    if (!Records.HasRecords() || PropertiesTable.FieldByName("Num_Flags").AsInteger() <= 0) return;
    vt::editors::PreGenerateEach(*PropertyFlagsForm, [] { PropertyFlagsForm->PreGenerateButtonClick(); });
}

void TPropertiesForm::FlagsListBoxDblClick() {
    const int index = FlagsListBox.ItemIndex();
    if (index < 0) return;
    // SelectName tells the flags form which flag to show when it opens.
    PropertyFlagsForm->SelectName = FlagsListBox.Items[index];
    PropertyFlagsForm->ShowModal();
    // FormShow runs again after the modal editor closes, so this form is refreshed after any
    // changes made to the flags.
    FormShow();
}

void TPropertiesForm::Zoom(const vt::ui::DBMemo& memo, const std::string& suffix) {
    // Nothing opens without a record. The caption is the property text followed by the memo's
    // suffix, for example "TFoo::Count - Description".
    if (Records.HasRecords()) vt::editors::ZoomMemo(PropertiesTable, memo, PropertyText() + suffix);
}

void TPropertiesForm::DescriptionMemoDblClick() { Zoom(DescriptionMemo, " - Description"); }
void TPropertiesForm::SeeAlsoMemoDblClick() { Zoom(SeeAlsoMemo, " - See-Also's"); }
void TPropertiesForm::__propertyDefinitionMemoDblClick() { Zoom(__propertyDefinitionMemo, " - Definition"); }
void TPropertiesForm::ExampleMemoDblClick() { Zoom(ExampleMemo, " - Linked Examples"); }
void TPropertiesForm::HIncludesMemoDblClick() { Zoom(HIncludesMemo, " - .H #includes"); }
void TPropertiesForm::CPPIncludesMemoDblClick() { Zoom(CPPIncludesMemo, " - .CPP #includes"); }
void TPropertiesForm::FGetDefnMemoDblClick() { Zoom(FGetDefnMemo, " - FGet() Defn"); }
void TPropertiesForm::FGetCodeMemoDblClick() { Zoom(FGetCodeMemo, " - FGet() Code"); }
void TPropertiesForm::FSetDefnMemoDblClick() { Zoom(FSetDefnMemo, " - FSet() Defn"); }
void TPropertiesForm::FSetCodeMemoDblClick() { Zoom(FSetCodeMemo, " - FSet() Code"); }
void TPropertiesForm::ConstructorMemoDblClick() { Zoom(ConstructorMemo, " - Constructor Code"); }
void TPropertiesForm::DestructorMemoDblClick() { Zoom(DestructorMemo, " - Destructor Code"); }
