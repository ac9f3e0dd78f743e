// The tool started headless over the demo with the ZLib sub-project chosen and
// the generation window shown, plus what its tests look at: the selection by
// name, the progress label's texts and colours as they change, and output files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/project_form.h"
#include "benchmark/careful_author.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"
#include "support/app_fixture.h"
#include "support/query_column.h"

namespace vt::test {

// Every (caption, colour) the progress label shows, in order.
class ProgressTrail : public ui::FormObserver {
public:
    explicit ProgressTrail(TCodeGenerationForm& form) : form_(form) { form_.SetObserver(this); }
    ~ProgressTrail() override { form_.SetObserver(nullptr); }
    void ControlChanged(ui::Control& control, ui::Change) override {
        if (&control != &form_.ProgressLabel) return;
        std::pair<std::string, ui::Color> state{control.Caption(), control.GetFont().color};
        if (states.empty() || states.back() != state) states.push_back(state);
    }
    std::vector<std::pair<std::string, ui::Color>> states;

private:
    TCodeGenerationForm& form_;
};

// Every record of every table as "table|field=value|...", in key order.
inline std::vector<std::string> RecordsOf(data::Database& db) {
    std::vector<std::string> records;
    const std::vector<std::string> tables = QueryColumn(
        db, "select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name");
    for (const std::string& table : tables) {
        data::Query query(&db);
        query.AddSQL("select * from " + table + " order by rowid");
        query.Open();
        for (query.First(); !query.Eof(); query.Next()) {
            std::string record = table;
            for (int i = 0; i < query.FieldCount(); ++i) {
                record += "|" + query.FieldAt(i).FieldName() + "=" + query.FieldAt(i).AsString();
            }
            records.push_back(std::move(record));
        }
    }
    return records;
}

class GenerationWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ProjectForm->SelectListBox.SetItemIndex(0);  // the ZLib sub-project
        ProjectForm->SelectListBoxClick();
        form().Show();
    }

    TCodeGenerationForm& form() { return *CodeGenerationForm; }

    // Answers as a careful author (Yes to every question). A run still asking
    // after kQuestionLimit questions is in a loop: it gets No, which stops it.
    void AnswerAsCarefulAuthor() {
        front.FallbackModal = [this](ui::Form& modal) {
            const bool yes = modal.Name() == "YesNoForm" && ++questionsAsked < kQuestionLimit;
            bench::CloseAsCarefulAuthor(modal, yes);
        };
        front.FallbackQuestion = [](const std::string&) { return true; };
    }
    static constexpr int kQuestionLimit = 2000;
    int questionsAsked = 0;

    void Select(std::initializer_list<std::string> names) {
        ui::ListBox& list = form().SelectObjectsListBox;
        list.ClearSelection();
        for (const std::string& name : names) {
            const int entry = list.Items.IndexOf(name);
            ASSERT_GE(entry, 0) << name;
            list.SetSelected(entry, true);
        }
    }

    void Exec(const std::string& sql, const std::vector<data::Value>& params = {}) {
        ProjectForm->SubProjectDatabase.ExecSQL(sql, params);
    }

    // Gives an object ("TZ" + name), a property with flags, a parameter, a flag
    // and a glossary entry of the demo names holding `name`.
    void RenameOneRecordOfEachKind(const std::string& name) {
        Exec("update Objects set Object_Name=:N where Object_Name='TZLibInfo'", {"TZ" + name});
        Exec("update Properties set Property_Name=:N where Property_Name='DataType'", {name});
        Exec("update PropertyFlags set PropertyFlag_Name=:N where PropertyFlag_Name='Z_BINARY'", {name});
        Exec("update MethodParameters set MethodParam_Name=:N where MethodParam_Name='Flush'", {name});
        Exec("update Glossary set Glossary_Reference=:N where Glossary_Reference='Deflate'", {name});
    }

    // The Linux path of a file under the demo's Source_Directory.
    std::string SourcePath(const std::string& relative) const { return layout.outputDir + "/source/" + relative; }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static std::vector<std::string> Items(const ui::ListBox& list) { return list.Items.Items(); }
};

}  // namespace vt::test
