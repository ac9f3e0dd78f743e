// The member types' candidate wrapper objects, read by index and kept.
#include "editors/properties/wrapper_candidates.h"

#include <utility>

#include "editors/common/wrapper_lookup.h"

namespace vt::editors::properties {

namespace {

// The fields a candidate is matched and written by: the rows also hold the objects' long texts.
const std::vector<std::string> kReadFields = {"Object_Name", "Object_Type", "Structure_Name", "Interface_Type"};

// The names a member type can be built on: the type itself and the type
// without an "LP" or "LPC" prefix.
std::vector<std::string> MemberTypeBases(const std::string& memberType) {
    std::vector<std::string> names{memberType};
    for (const std::string prefix : {"LP", "LPC"}) {
        if (memberType.rfind(prefix, 0) == 0) names.push_back(memberType.substr(prefix.size()));
    }
    return names;
}

std::string Text(data::DataSet& row, const std::string& field) { return row.FieldByName(field).AsString(); }

}  // namespace

WrapperCandidates::WrapperCandidates(data::Query& query)
    : query_(query), byType_("Objects", kReadFields, std::numeric_limits<std::size_t>::max()) {}

const std::vector<WrapperCandidate>& WrapperCandidates::For(const std::string& memberType) {
    return byType_.Get(*query_.GetDatabase(), memberType, [&] { return Read(memberType); });
}

std::vector<WrapperCandidate> WrapperCandidates::Read(const std::string& memberType) {
    const WrapperLookup lookup(MemberTypeBases(memberType));
    query_.Close();
    query_.ClearSQL();
    std::string fields;
    for (const std::string& field : kReadFields) fields += (fields.empty() ? "" : ", ") + field;
    query_.AddSQL("select " + fields + " from Objects");
    query_.AddSQL(lookup.Condition("where"));
    query_.AddSQL(" order by Object_Name");
    lookup.Bind(query_);
    query_.Open();
    std::vector<WrapperCandidate> rows;
    for (query_.First(); !query_.Eof(); query_.Next()) {
        rows.push_back({Text(query_, "Object_Name"), Text(query_, "Object_Type"), Text(query_, "Structure_Name"),
                        Text(query_, "Interface_Type")});
    }
    query_.Close();
    return rows;
}

}  // namespace vt::editors::properties
