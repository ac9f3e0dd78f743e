// The link picker: fills its lists for the mode, follows the selections in
// its result rows and ends accepted or, with "&Cancel", as Abort.
#include "editors/properties/select_link_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/owned_records.h"

namespace {

void FillFrom(vt::data::Query& query, const std::string& where, const std::string& table,
              vt::ui::ListBox& list, vt::text::StringList& keys, const std::function<std::string()>& entry,
              const std::string& keyField) {
    query.Close();
    query.ClearSQL();
    query.AddSQL("select * from " + table);
    if (!where.empty()) query.AddSQL(where);
    query.Open();
    for (query.First(); !query.Eof(); query.Next()) {
        list.Items.Add(entry());
        keys.push_back(query.FieldByName(keyField).AsString());
    }
    query.Close();
}

}  // namespace

TSelectLinkForm::TSelectLinkForm()
    : vt::ui::Form("SelectLinkForm"),
      Query1(&ProjectForm->SubProjectDatabase),
      Query2(&ProjectForm->SubProjectDatabase) {
    SetCaption("Select a Link");
    SetBounds(0, 0, 800, 560);
    Label1.SetBounds(8, 8, 300, 16);
    Label1.SetCaption("Choose the Object / Structure:");
    MajorCountLabel.SetBounds(320, 8, 60, 16);
    MajorListBox.SetBounds(8, 28, 380, 360);
    Label2.SetBounds(400, 8, 300, 16);
    Label2.SetCaption("Choose the Member:");
    MinorCountLabel.SetBounds(720, 8, 60, 16);
    MinorListBox.SetBounds(400, 28, 380, 360);
    const std::pair<vt::ui::Label*, vt::ui::Label*> rows[] = {
        {&Label5, &ModeLabel}, {&Label3, &SelectedLabel}, {&Label4, &NameLabel}, {&Label6, &TypeLabel}};
    int top = 400;
    for (auto [caption, value] : rows) {
        caption->SetBounds(8, top, 200, 16);
        value->SetBounds(212, top, 560, 16);
        value->SetCaption("(NO LINK SELECTED)");
        top += 22;
    }
    Label5.SetCaption("Current Mode:");
    Label3.SetCaption("Selected Object/Structure: ");
    Label4.SetCaption("Selected Property/Member: ");
    Label6.SetCaption("Selected Type: ");
    MajorCountLabel.SetCaption("0");
    MinorCountLabel.SetCaption("0");
    UseCurrentButton.SetBounds(8, 500, 380, 32);
    UseCurrentButton.SetCaption("E&xit && Use the currently selected Link");
    UseCurrentButton.SetDefault(true);
    UseCurrentButton.SetModalResult(vt::ui::ModalResult::OK);
    AbortButton.SetBounds(400, 500, 160, 32);
    AbortButton.SetCaption("&Cancel");
    AbortButton.SetModalResult(vt::ui::ModalResult::Abort);

    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    MajorListBox.OnClick = [this] { MajorListBoxClick(); };
    MajorListBox.OnDblClick = [this] { MajorListBoxDblClick(); };
    MinorListBox.OnClick = [this] { MinorListBoxClick(); };
    MinorListBox.OnDblClick = [this] { MinorListBoxDblClick(); };
    UseCurrentButton.OnClick = [this] { MinorListBoxDblClick(); };
}

void TSelectLinkForm::FormShow() {
    vt::editors::PlaceOver(*this, *ProjectForm);
    if (PropertyMode()) {
        ModeLabel.SetCaption("Object Property");
        Label1.SetCaption("Choose the Object to use...");
        Label2.SetCaption("... and select the Property");
        Label3.SetCaption("Selected Object:");
        Label4.SetCaption("Selected Property:");
        Label6.SetCaption("Property Type:");
        Label2.SetVisible(true);
        MinorListBox.SetVisible(true);
        FillObjects();
        if (!MajorIndexes.empty()) {
            MajorListBox.SetItemIndex(0);
            FillProperties();
        }
        ShowSelection();
    } else if (ObjectMode()) {
        ModeLabel.SetCaption("Object");
        Label1.SetCaption("Choose the Object to use:");
        Label2.SetVisible(false);
        MinorListBox.SetVisible(false);
        Label3.SetCaption("Selected Object:");
        Label4.SetCaption("");
        Label6.SetCaption("");
        FillObjects();
        ShowSelection();
    } else {
        return;
    }
    ShowCounts();
}

void TSelectLinkForm::FillObjects() {
    MajorListBox.Items.Clear();
    MajorIndexes.clear();
    MinorListBox.Items.Clear();
    MinorIndexes.clear();
    FillFrom(Query1, "", "Objects", MajorListBox, MajorIndexes, [this] { return Query1.FieldByName("Object_Name").AsString(); },
             "Object_Index");
}

// The properties of the object selected on the left, the first one selected.
void TSelectLinkForm::FillProperties() {
    MinorListBox.Items.Clear();
    MinorIndexes.clear();
    const int major = MajorListBox.ItemIndex();
    if (major < 0) return;
    FillFrom(Query2, " where Object_Index=" + MajorIndexes[static_cast<std::size_t>(major)], "Properties", MinorListBox,
             MinorIndexes,
             [this] {
                 return Query2.FieldByName("Property_Type").AsString() + " " +
                        Query2.FieldByName("Property_Name").AsString();
             },
             "Property_Index");
    if (!MinorIndexes.empty()) MinorListBox.SetItemIndex(0);
}

void TSelectLinkForm::ShowSelection() {
    const int major = MajorListBox.ItemIndex();
    const int minor = MinorListBox.ItemIndex();
    if (major < 0) {
        SelectedLabel.SetCaption("(NO OBJECT LINK SELECTED)");
        NameLabel.SetCaption("");
        TypeLabel.SetCaption("");
    } else if (ObjectMode()) {
        SelectedLabel.SetCaption(MajorListBox.Items[major]);
        NameLabel.SetCaption("");
        TypeLabel.SetCaption("");
    } else if (minor < 0) {
        SelectedLabel.SetCaption("(NO PROPERTY LINK SELECTED)");
        NameLabel.SetCaption("");
        TypeLabel.SetCaption("");
    } else {
        SelectedLabel.SetCaption(MajorListBox.Items[major]);
        NameLabel.SetCaption(vt::text::TextPart(MinorListBox.Items[minor], " ", 1));
        TypeLabel.SetCaption(vt::text::TextPart(MinorListBox.Items[minor], " ", 0));
    }
}

void TSelectLinkForm::ShowCounts() {
    MajorCountLabel.SetCaption(std::to_string(MajorListBox.Items.Count()));
    MinorCountLabel.SetCaption(std::to_string(MinorListBox.Items.Count()));
}

void TSelectLinkForm::MajorListBoxClick() {
    if (!PropertyMode() || MajorListBox.Items.Empty()) return;
    FillProperties();
    ShowSelection();
    ShowCounts();
}

void TSelectLinkForm::MajorListBoxDblClick() {
    if (!ObjectMode() || MajorListBox.ItemIndex() < 0) return;
    ShowSelection();
    SetModalResult(vt::ui::ModalResult::OK);
}

void TSelectLinkForm::MinorListBoxClick() {
    if (!PropertyMode() || MajorListBox.Items.Empty() || MinorListBox.Items.Empty()) return;
    ShowSelection();
}

void TSelectLinkForm::MinorListBoxDblClick() {
    if (!PropertyMode() || MajorListBox.Items.Empty() || MinorListBox.Items.Empty()) return;
    ShowSelection();
    SetModalResult(vt::ui::ModalResult::OK);
}

void TSelectLinkForm::FormClose() {
    if (PropertyMode() || ObjectMode()) ShowSelection();
}
