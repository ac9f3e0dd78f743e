// The raw schema editor. Table names in its statements come from the table
// list of the folder shown, and a field name is used only when it is a plain
// identifier, so nothing typed reaches the statement text unchecked.
#include "app/db_form.h"

#include <cctype>

#include "app/forms.h"
#include "app/project_form.h"
#include "model/schema.h"
#include "platform/data/sql_text.h"
#include "platform/ui/application.h"

namespace {

using vt::data::FieldKind;

// The kinds of field Add offers, in the order of RadioGroup1's items.
constexpr FieldKind kAddKinds[] = {FieldKind::Text, FieldKind::Memo, FieldKind::Logical, FieldKind::Integer};

// The text ListBox2 shows beside a field; any kind the switch does not name falls through to
// "Unknown".
std::string TypeName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Key: return "Auto Inc";
        case FieldKind::Integer: return "Integer";
        case FieldKind::Text: return "String";
        case FieldKind::Memo: return "Memo";
        case FieldKind::Logical: return "Boolean";
    }
    return "Unknown";
}

// Letters, digits and underscores, not starting with a digit.
bool IsPlainIdentifier(const std::string& name) {
    // The empty name fails the first test; the cast keeps bytes above 127 from reaching isdigit
    // and isalnum as negative values. Example: "Field_1" passes, "2nd" and "my field" fail.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    for (unsigned char ch : name) {
        if (!std::isalnum(ch) && ch != '_') return false;
    }
    return true;
}

}  // namespace

TDBForm::TDBForm()
    : vt::ui::Form("DBForm"),
      TableDatabase("DBFormDatabase", vt::model::kSubProjectAlias),
      Table1(&TableDatabase),
      Query1(&TableDatabase) {
    SetCaption("Here you can modify the RAW database...");
    Label3.SetCaption("Select the database directory:");
    Label1.SetCaption("Select a database file:");
    FileListBox1.SetMultiSelect(true);
    BitBtn1.SetCaption("all");
    Label2.SetCaption("Fields:");
    Button2.SetCaption("&Delete");
    Label5.SetCaption("Fields:");
    ListBox2.SetEnabled(false);
    Label4.SetCaption("Contents:");
    DBGrid1.Bind(&Table1);
    Label6.SetCaption("Name:");
    RadioGroup1.SetCaption("Type");
    RadioGroup1.SetColumns(4);
    // The item order must match kAddKinds, because Button1Click uses the item index directly as an
    // index into that array: choosing "Value" adds an Integer field.
    RadioGroup1.Items.Assign({"AnsiString", "Memo", "Boolean", "Value"});
    Button1.SetCaption("&Add");
    Label7.SetCaption("Status:");
    StatusLabel.SetCaption("Ready...");
    StatusLabel.SetFontColor(vt::ui::colors::Green);

    LayOut();

    OnShow = [this] { FormShow(); };
    // Choosing another folder relists its tables.
    DirectoryListBox1.OnChange = [this] { ListTables(); };
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ComboBox1.OnExit = [this] { ComboBox1Exit(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

// The folder and its tables on the left; right of them the fields with their
// types and, beside those, the name, type and commands of a field change; the
// open table's contents below, the status list at the bottom. The table list,
// the contents and the status list grow with the window.
void TDBForm::LayOut() {
    using namespace vt::ui::anchors;
    SetBounds(0, 0, 1016, 741);
    Label3.SetBounds(8, 8, 240, 16);
    DirectoryListBox1.SetBounds(8, 28, 240, 160);
    Label1.SetBounds(8, 196, 180, 16);
    BitBtn1.SetBounds(196, 192, 52, 22);
    FileListBox1.SetBounds(8, 220, 240, 473);
    FileListBox1.SetAnchors(Down);
    Label2.SetBounds(256, 8, 200, 16);
    ListBox1.SetBounds(256, 28, 240, 200);
    Label5.SetBounds(504, 8, 160, 16);
    ListBox2.SetBounds(504, 28, 160, 200);
    Label6.SetBounds(672, 8, 100, 16);
    ComboBox1.SetBounds(672, 28, 336, 24);
    RadioGroup1.SetBounds(672, 60, 336, 56);
    Button1.SetBounds(672, 124, 160, 28);
    Button2.SetBounds(848, 124, 160, 28);
    Label4.SetBounds(256, 236, 200, 16);
    DBGrid1.SetBounds(256, 256, 752, 300);
    DBGrid1.SetAnchors(All);
    Label7.SetBounds(256, 564, 60, 16);
    StatusLabel.SetBounds(320, 564, 688, 16);
    for (vt::ui::Label* label : {&Label7, &StatusLabel}) label->SetAnchors(BottomLeft);
    StatusListBox.SetBounds(256, 584, 752, 109);
    StatusListBox.SetAnchors(BottomAcross);
    MakeSizeable();
}

void TDBForm::FormShow() {
    // The database directory, a backslash and the sub-project name, taken from the current rows of
    // ProjectForm's tables, so the form opens on the sub-project selected there.
    const std::string folder = ProjectForm->ProjectsTable.FieldByName("Database_Directory").AsString() + "\\" +
                               ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString();
    DirectoryListBox1.SetDirectory(folder);
    ListTables();
    SetBounds(ProjectForm->Left(), ProjectForm->Top(), ProjectForm->Width(), ProjectForm->Height());
}

void TDBForm::ListTables() {
    const std::string& folder = DirectoryListBox1.Directory();
    // When the connection already points at this folder, nothing is reopened, and the table list
    // keeps its items and selection; a FormShow after an alter relies on this.
    if (TableDatabase.Connected() && TableDatabase.Path() == folder) return;
    // The open table is closed before the connection it runs on is closed and pointed elsewhere.
    Table1.Close();
    TableDatabase.Close();
    TableDatabase.SetDirectory(folder);
    TableDatabase.Open();
    FileListBox1.Items.Clear();
    for (const std::string& table : TableDatabase.TableNames()) FileListBox1.Items.Add(table + ".DB");
}

std::string TDBForm::PathOf(const std::string& file) const { return DirectoryListBox1.Directory() + "\\" + file; }

void TDBForm::FileListBox1Click() {
    // When no entry is current, for example after a click beside the entries, the first entry is
    // made current and selected; an empty list leaves everything as it is.
    if (FileListBox1.ItemIndex() < 0) {
        if (FileListBox1.Items.Empty()) return;
        FileListBox1.SetItemIndex(0);
        FileListBox1.SetSelected(0, true);
    }
    Table1.Close();
    // Opens only the current entry, even when several entries are selected.
    Table1.SetTableName(FileListBox1.Items[FileListBox1.ItemIndex()]);
    Table1.Open();
    ListBox1.Items.Clear();
    ListBox2.Items.Clear();
    // Both lists are filled in step, so entry i of ListBox1 and entry i of ListBox2 describe the
    // same field; ListBox1Click relies on this.
    for (int i = 0; i < Table1.FieldCount(); ++i) {
        ListBox1.Items.Add(Table1.FieldAt(i).FieldName());
        ListBox2.Items.Add(TypeName(Table1.FieldAt(i).Kind()));
    }
}

void TDBForm::ListBox1Click() {
    const int index = ListBox1.ItemIndex();
    if (index < 0) return;  // a click on an empty list, or beside its entries
    ListBox2.SetItemIndex(index);
    ComboBox1.SetText(ListBox1.Items[index]);
    // The clicked field name also joins the combo box's own list.
    ComboBox1Exit();
}

void TDBForm::ComboBox1Exit() {
    // The text is added only when IndexOf finds no equal item, so the list holds no duplicates.
    if (ComboBox1.Items.IndexOf(ComboBox1.Text()) < 0) ComboBox1.Items.Add(ComboBox1.Text());
}

void TDBForm::BitBtn1Click() { FileListBox1.SelectAll(); }

bool TDBForm::CheckName() {
    // Names that are not plain identifiers, such as an empty name or "a b", are refused before any
    // statement text is built.
    if (IsPlainIdentifier(ComboBox1.Text())) return true;
    vt::ui::ShowMessage("Error: No Name");
    return false;
}

void TDBForm::Button1Click() {
    if (!CheckName()) return;
    // The index into kAddKinds; it is -1 when no type has been chosen.
    const int kind = RadioGroup1.ItemIndex();
    if (kind < 0) {
        vt::ui::ShowMessage("Error: No Type");
        return;
    }
    const std::string& name = ComboBox1.Text();
    Table1.Close();
    // Only selected tables are altered. Each table name comes from the listed file, is resolved by
    // the connection and is then quoted.
    for (int i = 0; i < FileListBox1.Items.Count(); ++i) {
        if (!FileListBox1.Selected(i)) continue;
        const std::string& file = FileListBox1.Items[i];
        const std::string path = PathOf(file);
        StatusLabel.SetCaption("Updating: " + path);
        // Repainted so the path shows while the loop is still running.
        StatusLabel.Repaint();
        // A database error on one table is recorded in the status list, and the loop goes on to
        // the next table.
        try {
            Query1.ClearSQL();
            Query1.AddSQL("alter table " + vt::data::QuoteIdentifier(TableDatabase.ResolveTableName(file)));
            Query1.AddSQL(" add " + vt::data::QuoteIdentifier(name) + " " + vt::data::ColumnDeclaration(kAddKinds[kind]));
            Query1.ExecSQL();
            StatusListBox.Items.Add("Added \"" + name + "\" to \"" + path + "\"");
        } catch (const vt::data::DatabaseError&) {
            StatusListBox.Items.Add("Error: Could not add \"" + name + "\" to \"" + path + "\"");
        }
        Query1.Close();
    }
    // Because the connection still matches the folder, FormShow keeps the table list, and
    // FileListBox1Click reopens the current table so that a new field shows up in the field lists.
    FormShow();
    FileListBox1Click();
    StatusLabel.SetCaption("Ready...");
}

void TDBForm::Button2Click() {
    if (!CheckName()) return;
    Table1.Close();
    Query1.Close();
    Query1.ClearSQL();
    // The field is dropped from the table Table1 last had open, whatever else is selected in the
    // file list.
    Query1.AddSQL("alter table " + vt::data::QuoteIdentifier(TableDatabase.ResolveTableName(Table1.TableName())));
    Query1.AddSQL(" drop " + vt::data::QuoteIdentifier(ComboBox1.Text()));
    Query1.ExecSQL();
    Query1.Close();
    // The field lists are refreshed in the same way as after an Add.
    FormShow();
    FileListBox1Click();
}
