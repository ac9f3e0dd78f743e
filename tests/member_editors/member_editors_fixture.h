// The tool started headless over the demo with the object editor on TZStream
// and the member, parameter and flag editors at hand: showing them on a
// named record as the cascades do, and reading back what the database holds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/events/callback_param_flags_form.h"
#include "editors/events/callback_params_form.h"
#include "editors/events/callbacks_form.h"
#include "editors/events/event_param_flags_form.h"
#include "editors/events/event_params_form.h"
#include "editors/events/events_form.h"
#include "editors/methods/method_param_flags_form.h"
#include "editors/methods/method_params_form.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/properties_form.h"
#include "editors/properties/property_flags_form.h"
#include "generation/code_generation_form.h"
#include "support/app_fixture.h"
#include "support/query_column.h"

namespace vt::test {

class MemberEditorsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ObjectsForm->SelectName = "TZStream";
        ObjectsForm->Show();
        ASSERT_EQ(Field(ObjectsForm->ObjectsTable, "Object_Name"), "TZStream");
    }

    // Shows an editor without a modal loop on the record named `name`, as the
    // cascades and openers that hand over a name do.
    template <class Form>
    static void ShowOn(Form& form, const std::string& name) {
        if (form.Showing()) form.Hide();
        form.SelectName = name;
        form.Show();
        ASSERT_EQ(form.NameEdit.Text(), name) << form.Name();
    }

    static std::string Field(data::DataSet& set, const std::string& field) { return set.FieldByName(field).AsString(); }
    static std::int64_t Number(data::DataSet& set, const std::string& field) {
        return set.FieldByName(field).AsInteger();
    }
    static std::int64_t ObjectCounter(const std::string& field) { return Number(ObjectsForm->ObjectsTable, field); }

    // One column of a query's rows, as texts; values bound to :p0, :p1 ... in order.
    std::vector<std::string> Column(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return QueryColumn(ProjectForm->SubProjectDatabase, sql, params);
    }
    int Count(const std::string& table, const std::string& where) {
        return std::stoi(Column("select count(*) from " + table + " where " + where).front());
    }
    void Exec(const std::string& sql) { ProjectForm->SubProjectDatabase.ExecSQL(sql); }

    std::string ObjectKey() { return Field(ObjectsForm->ObjectsTable, "Object_Index"); }
    bool Aborted() const { return CodeGenerationForm->PreGenAbort.Checked(); }
};

}  // namespace vt::test
