// Global search and replace: finds a text in the fields of the fifteen
// sub-project tables and, on request, replaces it in their text and memo
// fields, reporting every find in a memo.
// One instance, GlobalSearchReplaceForm, is created at start-up (app/forms.h).
#pragma once

#include <string>

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class TGlobalSearchReplaceForm : public vt::ui::Form {
public:
    TGlobalSearchReplaceForm();

    void FormShow();
    void FormResize();
    void ScanAllButtonClick();
    void ReplaceAllButtonClick();
    // Reports (and with `replace`, replaces) the search text in every record
    // of one table; `nameField` names the records in the report.
    void ScanTable(const std::string& tableName, const std::string& nameField, bool replace);

    vt::ui::Label ReplaceWhatLabel{this, "ReplaceWhatLabel"};
    vt::ui::Edit ReplaceWhatEdit{this, "ReplaceWhatEdit"};
    vt::ui::Label WithWhatLabel{this, "WithWhatLabel"};
    vt::ui::Edit WithWhatEdit{this, "WithWhatEdit"};
    vt::ui::Button ScanAllButton{this, "ScanAllButton"};
    vt::ui::Button ReplaceAllButton{this, "ReplaceAllButton"};
    vt::ui::Label StatusLabel{this, "StatusLabel"};
    vt::ui::Label SearchResultsLabel{this, "SearchResultsLabel"};
    vt::ui::Memo SearchResultsMemo{this, "SearchResultsMemo"};
    vt::data::Table Table1;

private:
    void LayOut();
    void ScanAllTables(bool replace);
    void ReportField(const vt::data::Field& field, const std::string& nameField, const std::string& tableName);
    void SetStatus(const std::string& text);
};
