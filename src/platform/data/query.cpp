// Queries: SQL lines with ":Name" parameters bound by name, opened for rows or
// executed. A live query on one table selects the rowid too, so that posts
// and deletes can address its rows. Selections are opened with their compared
// integers lifted out, so that their prepared statements are reused.
#include <algorithm>
#include <string_view>

#include "platform/data/dataset.h"
#include "platform/data/lifted_literals.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

namespace {

bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads a statement's text from the front, letter case aside.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::size_t Position() const { return at_; }
    bool AtEnd() const { return at_ == text_.size(); }
    // Skips blanks; true when there was at least one.
    bool Blanks() {
        const std::size_t start = at_;
        while (!AtEnd() && std::string_view(" \t\n\r\f\v").find(text_[at_]) != std::string_view::npos) ++at_;
        return at_ > start;
    }
    // Takes `word` when it stands next.
    bool Take(std::string_view word) {
        if (!StartsWithNoCase(text_.substr(at_), word)) return false;
        at_ += word.size();
        return true;
    }
    // Takes `word` when it stands next as a whole word.
    bool Keyword(std::string_view word) {
        const std::size_t start = at_;
        if (Take(word) && (AtEnd() || !IsWordChar(text_[at_]))) return true;
        at_ = start;
        return false;
    }
    // Takes a name ([A-Za-z_][A-Za-z0-9_]*); "" when none stands next.
    std::string Name() {
        if (AtEnd() || !IsWordChar(text_[at_]) || (text_[at_] >= '0' && text_[at_] <= '9')) return "";
        const std::size_t start = at_;
        while (!AtEnd() && IsWordChar(text_[at_])) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Where a live query's text has its parts.
struct LiveShape {
    std::string table;        // "" when the text is not of the live shape
    std::size_t starEnd = 0;  // just after the "*"
};

// "select * from <table>" followed by nothing or by a where or order clause;
// every other statement stays read-only. Read by hand: the editors open live
// queries for every record they pre-generate, and a regular expression over
// the whole text cost more than running the query.
LiveShape LiveShapeOf(std::string_view sql) {
    Reader read(sql);
    read.Blanks();
    if (!read.Take("select") || !read.Blanks() || !read.Take("*")) return {};
    const std::size_t starEnd = read.Position();
    if (!read.Blanks() || !read.Take("from") || !read.Blanks()) return {};
    const std::string table = read.Name();
    if (table.empty()) return {};
    const bool blank = read.Blanks();
    if (read.AtEnd() || (blank && (read.Keyword("where") || read.Keyword("order")))) return {table, starEnd};
    return {};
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

void Query::BindParams(Statement& statement, const LiftedText& lifted) const {
    statement.BindByName([&](const std::string& name) -> const Value* {
        if (const Value* value = lifted.Find(name)) return value;
        const auto param = std::find_if(params_.begin(), params_.end(),
                                        [&](const Param& p) { return EqualsNoCase(p.name, name); });
        return param == params_.end() ? nullptr : &param->value;
    });
}

DataSet::Result Query::Load() {
    sqlite3* db = Connection();
    const std::string text = Text();
    const LiveShape live = RequestLive ? LiveShapeOf(text) : LiveShape{};
    liveTable_ = live.table;
    const std::string sql = liveTable_.empty() ? text : "select rowid as __rowid__, *" + text.substr(live.starEnd);
    const LiftedText& lifted = Statements()->Lifted(sql);
    Statement statement(db, lifted.sql, Statements());
    BindParams(statement, lifted);
    return RunSelect(statement, !liveTable_.empty());
}

std::string Query::WriteTable() const { return liveTable_; }

// Asked only for a message: the text is read again then.
std::string Query::ReadTable() const {
    const std::string table = LiveShapeOf(Text()).table;
    return table.empty() ? "" : GetDatabase()->ResolveTableName(table);
}

void Query::ExecSQL() {
    rowsAffected_ = ExecuteAll(
        Connection(), Text(), [this](Statement& statement) { BindParams(statement, LiftedText{}); }, Statements());
}

void Requery(Query& query, const std::vector<std::string>& lines,
             const std::vector<std::pair<std::string, Value>>& params) {
    query.Close();
    query.ClearSQL();
    for (const std::string& line : lines) query.AddSQL(line);
    for (const auto& [name, value] : params) query.ParamByName(name).value = value;
    query.Open();
}

}  // namespace vt::data
