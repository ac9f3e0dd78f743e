// Global search and replace over the sub-project tables. Only text and memo
// fields are ever rewritten: keys, parent keys, counters and logical fields
// are reported when they match but never changed, so no record is re-parented.
#include "app/global_search_replace_form.h"

#include <array>
#include <utility>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "text/text_helpers.h"

namespace {

// The tables in the order every run visits them, each with its name field.
constexpr std::array<std::pair<const char*, const char*>, 15> kTables = {{
    {"Objects.DB", "Object_Name"},
    {"Properties.DB", "Property_Name"},
    {"PropertyFlags.DB", "PropertyFlag_Name"},
    {"Methods.DB", "Method_Name"},
    {"MethodParameters.DB", "MethodParam_Name"},
    {"MethodParameterFlags.DB", "MethodParamFlag_Name"},
    {"Events.DB", "Event_Name"},
    {"EventParameters.DB", "EventParam_Name"},
    {"EventParameterFlags.DB", "EventParamFlag_Name"},
    {"Callbacks.DB", "Callback_Name"},
    {"CallbackParameters.DB", "CallbackParam_Name"},
    {"CallbackParameterFlags.DB", "CallbackParamFlag_Name"},
    {"Variables.DB", "Variable_Name"},
    {"Glossary.DB", "Glossary_Reference"},
    {"Examples.DB", "Example_Name"},
}};

const char* const kRule = "-------------------------------------------------";

bool Replaceable(const vt::data::Field& field) {
    return field.Kind() == vt::data::FieldKind::Text || field.Kind() == vt::data::FieldKind::Memo;
}

}  // namespace

TGlobalSearchReplaceForm::TGlobalSearchReplaceForm()
    : vt::ui::Form("GlobalSearchReplaceForm"), Table1(&ProjectForm->SubProjectDatabase) {
    SetCaption("Global Search and Replace ");
    ReplaceWhatLabel.SetCaption("Search For:");
    WithWhatLabel.SetCaption("Replace With:");
    ScanAllButton.SetCaption("&Scan Entire Database");
    ReplaceAllButton.SetCaption("&Replace Entire Database");
    StatusLabel.SetCaption("Status...");
    StatusLabel.SetFontColor(vt::ui::colors::Green);
    SearchResultsLabel.SetCaption("Search Results:");
    SearchResultsMemo.SetScrollBars(vt::ui::ScrollBars::Both);
    SearchResultsMemo.SetWordWrap(false);
    LayOut();

    OnShow = [this] { FormShow(); };
    OnResize = [this] { FormResize(); };
    ScanAllButton.OnClick = [this] { ScanAllButtonClick(); };
    ReplaceAllButton.OnClick = [this] { ReplaceAllButtonClick(); };
}

// The two texts at the top, the report below them down to a strip at the
// bottom with the status on the left and the two runs on the right. The
// report follows the window's size (FormResize), the strip its bottom edge.
void TGlobalSearchReplaceForm::LayOut() {
    SetBounds(0, 0, 1016, 741);
    ReplaceWhatLabel.SetBounds(10, 12, 80, 16);
    ReplaceWhatEdit.SetBounds(96, 8, 400, 24);
    WithWhatLabel.SetBounds(512, 12, 88, 16);
    WithWhatEdit.SetBounds(604, 8, 400, 24);
    SearchResultsLabel.SetBounds(10, 44, 200, 16);
    SearchResultsMemo.SetBounds(10, 64, 0, 0);
    FormResize();
    StatusLabel.SetBounds(10, Height() - 28, 560, 13);
    StatusLabel.SetAnchors(vt::ui::anchors::BottomLeft);
    ScanAllButton.SetBounds(Width() - 396, Height() - 36, 190, 30);
    ReplaceAllButton.SetBounds(Width() - 200, Height() - 36, 190, 30);
    for (vt::ui::Button* button : {&ScanAllButton, &ReplaceAllButton}) button->SetAnchors(vt::ui::anchors::BottomRight);
    MakeSizeable();
}

void TGlobalSearchReplaceForm::FormShow() {
    SetBounds(ProjectForm->Left(), ProjectForm->Top(), ProjectForm->Width(), ProjectForm->Height());
    FormResize();
}

void TGlobalSearchReplaceForm::FormResize() {
    SearchResultsMemo.SetBounds(SearchResultsMemo.Left(), SearchResultsMemo.Top(), Width() - 20,
                                Height() - SearchResultsMemo.Top() - 40);
}

void TGlobalSearchReplaceForm::ScanAllButtonClick() {
    WithWhatEdit.SetText("");
    if (!AskYesNo("Are the Search params correct?")) {
        SetStatus("Scanning aborted...");
        return;
    }
    SearchResultsMemo.Clear();
    ScanAllTables(false);
    SetStatus("Finished Scanning...");
}

void TGlobalSearchReplaceForm::ReplaceAllButtonClick() {
    SearchResultsMemo.Clear();
    if (!AskYesNo("Are the Search && Replace params correct??")) {
        SetStatus("Replacing aborted...");
        return;
    }
    ScanAllTables(true);
    SetStatus("Finished Replacing...");
}

void TGlobalSearchReplaceForm::ScanAllTables(bool replace) {
    for (const auto& [table, nameField] : kTables) ScanTable(table, nameField, replace);
}

void TGlobalSearchReplaceForm::ScanTable(const std::string& tableName, const std::string& nameField, bool replace) {
    Table1.Close();
    Table1.SetTableName(tableName);
    try {
        Table1.Open();
    } catch (const vt::data::DatabaseError& error) {
        // A sub-project may lack a table (the tool creates none): report it and go on.
        SearchResultsMemo.AddLine(kRule);
        SearchResultsMemo.AddLine("Table:    [" + tableName + "] could not be opened: " + error.what());
        return;
    }
    const std::string& search = ReplaceWhatEdit.Text();
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        SetStatus("Scanning: " + Table1.FieldByName(nameField).AsString());
        for (int i = 0; i < Table1.FieldCount(); ++i) {
            vt::data::Field& field = Table1.FieldAt(i);
            const std::string value = field.AsString();
            if (search.empty() || value.find(search) == std::string::npos) continue;
            ReportField(field, nameField, tableName);
            if (replace && Replaceable(field)) {
                Table1.Edit();
                field.SetAsString(vt::text::ReplaceAll(value, search, WithWhatEdit.Text()));
                Table1.Post();
                SearchResultsMemo.AddLine("Replaced with: '" + field.AsString() + "'");
            }
        }
    }
    Table1.Close();
}

void TGlobalSearchReplaceForm::ReportField(const vt::data::Field& field, const std::string& nameField,
                                           const std::string& tableName) {
    SearchResultsMemo.AddLine(kRule);
    SearchResultsMemo.AddLine("Object:   " + Table1.FieldByName(nameField).AsString());
    SearchResultsMemo.AddLine("Table:    [" + tableName + "]");
    SearchResultsMemo.AddLine("Field:    [" + field.FieldName() + "]");
    SearchResultsMemo.AddLine("Detail:   '" + field.AsString() + "'");
}

// The status is drawn at once: the scan runs without processing window messages.
void TGlobalSearchReplaceForm::SetStatus(const std::string& text) {
    StatusLabel.SetCaption(text);
    StatusLabel.Repaint();
}
