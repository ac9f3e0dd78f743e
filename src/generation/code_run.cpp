// Shared query handling of the component writers.
#include "generation/code_run.h"

namespace vt::generation {

void Requery(data::Query& query, const text::StringList& lines,
             const std::vector<std::pair<std::string, data::Value>>& params) {
    query.Close();
    query.ClearSQL();
    for (const auto& line : lines) query.AddSQL(line);
    for (const auto& [name, value] : params) query.ParamByName(name).value = value;
    query.Open();
}

}  // namespace vt::generation
