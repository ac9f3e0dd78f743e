// The tool started headless over the demo with the object editor at hand:
// opening it on an object, reading the sub-project's rows and what the
// window showed, asked and stored.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/objects/objects_form.h"
#include "support/app_fixture.h"
#include "support/query_column.h"

namespace vt::test {

// The demo's ZLib objects in key order, with their kinds.
inline const std::vector<std::string> kDemoObjects = {"TZStream",     "TGzHeaderList", "TZDictionary",
                                                      "TZCompressor", "TGzFile",       "TZLibInfo"};

class ObjectsEditorTest : public AppFixture {
protected:
    // The person chooses the demo's first sub-project, ZLib, in the main window.
    void SetUp() override {
        AppFixture::SetUp();
        ProjectForm->SelectListBox.UserClickItem(0);
        ASSERT_EQ(ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString(), "ZLib");
        front.ClearLog();
    }

    static TObjectsForm& form() { return *ObjectsForm; }
    static data::Database& SubProjectDatabase() { return ProjectForm->SubProjectDatabase; }

    // Shows the editor (not modally) on the named object, as an opener that names it does.
    void Open(const std::string& name = "") {
        form().SelectName = name;
        form().Show();
        if (!name.empty()) {
            ASSERT_EQ(Current("Object_Name"), name);
        }
    }
    std::string Current(const std::string& field) { return form().ObjectsTable.FieldByName(field).AsString(); }
    std::int64_t CurrentKey() { return form().ObjectsTable.FieldByName("Object_Index").AsInteger(); }
    std::vector<std::string> Listed() { return form().SelectListBox.Items.Items(); }

    void Exec(const std::string& sql, const std::vector<data::Value>& params = {}) {
        SubProjectDatabase().ExecSQL(sql, params);
    }
    // One column of a query's rows, as texts; values bound to :p0, :p1 ... in order.
    std::vector<std::string> Column(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return QueryColumn(SubProjectDatabase(), sql, params);
    }
    std::string Stored(const std::string& field, const std::string& object) {
        const std::vector<std::string> values =
            Column("select " + field + " from Objects where Object_Name=:p0", {object});
        return values.empty() ? "<none>" : values.front();
    }
};

}  // namespace vt::test
