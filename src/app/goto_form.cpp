// The goto dialog. Its object query reads the current sub-project and is
// opened only when the dialog is used, so start-up needs no Objects table.
#include "app/goto_form.h"

#include <array>

#include "app/forms.h"
#include "app/project_form.h"
#include "platform/ui/application.h"

namespace {

// One kind of record: the label shown in the radio group and the path template it puts into the
// combo box.
struct GotoKind {
    const char* kind;
    const char* path;
};

// Order matters, because a radio item's index is its index here; the items are added in this
// order.
constexpr std::array<GotoKind, 12> kKinds = {{
    {"Object", "TObjectName"},
    {"Property", "TObjectName::PropertyName"},
    {"Property Flag", "TObjectName::PropertyName..FLAGNAME"},
    {"Method", "TObjectName::MethodName()"},
    {"Method Parameter", "TObjectName::MethodName().ParamName"},
    {"Method Parameter Flag", "TObjectName::MethodName().ParamName..FLAGNAME"},
    {"Event", "TObjectName::EventName()"},
    {"Event Parameter", "TObjectName::EventName().ParamName"},
    {"Event Parameter Flag", "TObjectName::EventName().ParamName..FLAGNAME"},
    {"Callback", "TObjectName::CallbackName()"},
    {"Callback Parameter", "TObjectName::CallbackName().ParamName"},
    {"Callback Parameter Flag", "TObjectName::CallbackName().ParamName..FLAGNAME"},
}};

}  // namespace

// The query uses the sub-project database but is not opened here.
TGotoForm::TGotoForm() : vt::ui::Form("GotoForm"), ObjectsQuery(&ProjectForm->SubProjectDatabase) {
    SetCaption("Goto Where?");
    SetPosition(vt::ui::Position::ScreenCenter);
    Label1.SetCaption("Type the location or select a previous location:");
    Label2.SetCaption("Help me Figure it out:");
    RadioGroup1.SetColumns(4);
    // Each of the twelve kinds becomes one radio item, laid out in four columns.
    for (const GotoKind& kind : kKinds) RadioGroup1.Items.Add(kind.kind);
    Label3.SetCaption("Browse && Build:");
    ObjectSheet.SetCaption("Object");
    ObjectNameLabel.SetCaption("Object Name:");
    PropertySheet.SetCaption("Property");
    MethodSheet.SetCaption("Method");
    EventSheet.SetCaption("Event");
    CallbackSheet.SetCaption("Callback");
    // Each browse page's object edit starts with the placeholder used in the path templates.
    for (vt::ui::Edit* edit : {&ObjectNameEdit, &PropertyObjectEdit, &MethodObjectEdit, &EventObjectEdit,
                               &CallbackObjectEdit}) {
        edit->SetText("TObjectName");
    }
    BitBtn1.SetCaption("GO");
    LayOut();

    RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
}

// A dialog of one size: the path on top, the kinds of record under it, the
// object browser's pages below and "GO" at the bottom right.
void TGotoForm::LayOut() {
    SetBounds(0, 0, 720, 480);
    Label1.SetBounds(8, 8, 400, 16);
    ComboBox1.SetBounds(8, 28, 704, 24);
    Label2.SetBounds(8, 60, 300, 16);
    RadioGroup1.SetBounds(8, 80, 704, 92);
    Label3.SetBounds(8, 180, 300, 16);
    PageControl1.SetBounds(8, 200, 704, 232);
    // These bounds are relative to ObjectSheet, not to the form.
    ListBox1.SetBounds(8, 8, 300, 188);
    ObjectNameLabel.SetBounds(316, 12, 100, 16);
    ObjectNameEdit.SetBounds(316, 32, 300, 24);
    for (vt::ui::Edit* edit : {&PropertyObjectEdit, &MethodObjectEdit, &EventObjectEdit, &CallbackObjectEdit}) {
        edit->SetBounds(8, 8, 300, 24);
    }
    BitBtn1.SetBounds(592, 440, 120, 32);
}

void TGotoForm::RadioGroup1Click() {
    const int index = RadioGroup1.ItemIndex();
    // ItemIndex is -1 when nothing is chosen, so the range check keeps the lookup inside the
    // array.
    if (index >= 0 && index < static_cast<int>(kKinds.size())) ComboBox1.SetText(kKinds[index].path);
}

void TGotoForm::OpenObjectsQuery() {
    // The SQL is rebuilt and the query reopened on every use, so it reads whichever sub-project
    // database is current.
    ObjectsQuery.Close();
    ObjectsQuery.ClearSQL();
    ObjectsQuery.AddSQL("select * from Objects");
    ObjectsQuery.AddSQL(" order by Object_Index");
    ObjectsQuery.Open();
}

void TGotoForm::BitBtn1Click() {
    const std::string& path = ComboBox1.Text();
    // The object name is the text before the first "::". "TFoo::Bar().x" gives "TFoo"; a path with
    // no "::" gives find() npos, and substr keeps the whole text.
    const std::string name = path.substr(0, path.find("::"));
    OpenObjectsQuery();
    bool found = false;
    // The scan stops after the first match. Next still runs once after it, but the query is closed
    // right away.
    for (ObjectsQuery.First(); !ObjectsQuery.Eof() && !found; ObjectsQuery.Next()) {
        found = ObjectsQuery.FieldByName("Object_Name").AsString() == name;
    }
    ObjectsQuery.Close();
    if (!found) vt::ui::ShowMessage("Object Not Found");
}

void TGotoForm::PageControl1Change() {
    // Acts only when the enabled control has moved to the Object page.
    if (!PageControl1.Enabled() || !PageControl1.ActivePage() || PageControl1.ActivePage()->Caption() != "Object") {
        return;
    }
    OpenObjectsQuery();
    // An empty result leaves the previous list in place.
    if (!ObjectsQuery.IsEmpty()) {
        ListBox1.Items.Clear();
        for (ObjectsQuery.First(); !ObjectsQuery.Eof(); ObjectsQuery.Next()) {
            ListBox1.Items.Add(ObjectsQuery.FieldByName("Object_Name").AsString());
        }
    }
    ObjectsQuery.Close();
}
