// Queries: SQL lines with ":Name" parameters bound by name, opened for rows or
// executed. A live query on one table selects the rowid too, so that posts
// and deletes can address its rows.
#include <algorithm>
#include <regex>

#include "platform/data/dataset.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

namespace {

// The table of "select * from <table>" followed by nothing or by a where or
// order clause; "" for every other statement, which stays read-only.
std::string SingleTableOf(const std::string& sql) {
    static const std::regex kSingleTable(R"(^\s*select\s+\*\s+from\s+([A-Za-z_][A-Za-z0-9_]*)(\s+(where|order)\b[\s\S]*|\s*)$)",
                                         std::regex::icase);
    std::smatch match;
    return std::regex_match(sql, match, kSingleTable) ? match[1].str() : "";
}

}  // namespace

Query::Query(Database* database) : DataSet(database) {}

std::string Query::Text() const {
    std::string text;
    for (const auto& line : SQL) {
        if (!text.empty()) text += "\n";
        text += line;
    }
    return text;
}

Param& Query::ParamByName(const std::string& name) {
    for (auto& param : params_) {
        if (EqualsNoCase(param.name, name)) return param;
    }
    return params_.emplace_back(Param{name, Value::Null()});
}

void Query::BindParams(Statement& statement) const {
    for (int i = 1; i <= statement.ParameterCount(); ++i) {
        const std::string name = statement.ParameterName(i);
        const auto param = std::find_if(params_.begin(), params_.end(),
                                        [&](const Param& p) { return EqualsNoCase(p.name, name); });
        if (param == params_.end()) throw DatabaseError("No value for parameter '" + name + "'");
        statement.Bind(i, param->value);
    }
}

DataSet::Result Query::Load() {
    sqlite3* db = Connection();
    const std::string text = Text();
    liveTable_ = RequestLive ? SingleTableOf(text) : "";
    static const std::regex kSelectStar(R"(^\s*select\s+\*)", std::regex::icase);
    const std::string sql = liveTable_.empty() ? text
                                               : std::regex_replace(text, kSelectStar, "select rowid as __rowid__, *",
                                                                    std::regex_constants::format_first_only);
    Statement statement(db, sql);
    BindParams(statement);
    return RunSelect(statement, !liveTable_.empty());
}

std::string Query::WriteTable() const { return liveTable_; }

void Query::ExecSQL() {
    rowsAffected_ = ExecuteAll(Connection(), Text(), [this](Statement& statement) { BindParams(statement); });
}

}  // namespace vt::data
