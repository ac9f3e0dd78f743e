// The tool started headless over the demo, pointed at its first sub-project
// ("ZLib"), with small helpers to read and change that sub-project's rows.
#pragma once

#include <string>
#include <vector>

#include "app/project_form.h"
#include "platform/data/dataset.h"
#include "support/app_fixture.h"
#include "support/query_column.h"

namespace vt::test {

class PeripheryFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ProjectForm->SubProjectsTable.First();
        SubProjectDatabase().SetDirectory(SubProjectDir(layout.subProjects.front()));
    }

    data::Database& SubProjectDatabase() { return ProjectForm->SubProjectDatabase; }

    void Exec(const std::string& sql, const std::vector<data::Value>& params = {}) {
        SubProjectDatabase().ExecSQL(sql, params);
    }

    // One column of a query's rows, as texts.
    std::vector<std::string> Column(const std::string& sql, const std::string& field) {
        return QueryColumn(SubProjectDatabase(), sql, {}, field);
    }
    std::string Value(const std::string& sql, const std::string& field) {
        const std::vector<std::string> values = Column(sql, field);
        return values.empty() ? "<none>" : values.front();
    }
};

}  // namespace vt::test
