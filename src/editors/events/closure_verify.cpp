// Verify of the event and callback editors: the declared parameters read
// from the closure declaration, matched against the rows, counted and checked
// for their link positions, all findings reported at once.
#include "editors/events/closure_verify.h"

#include <vector>

#include "editors/common/param_insertion.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

namespace vt::editors {

namespace {

// Events find a row as the parameter insertion does; callbacks by the
// "The" forms and the short name only.
ParamMatch FindRow(const ClosureVerifyShape& shape, data::Query& rows, const std::string& name) {
    const std::string shortName = text::StripLowerPrefix(name);
    const std::string nameField = shape.paramPrefix + "_Name";
    if (shape.findByLink) return FindParamRow(rows, nameField, name, shortName);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string rowName = rows.FieldByName(nameField).AsString();
        if (rowName == "The" + name || rowName == "The" + shortName) return ParamMatch::The;
        if (rowName == shortName) return ParamMatch::Plain;
    }
    return ParamMatch::None;
}

}  // namespace

bool VerifyClosureParams(const ClosureVerifyShape& shape, data::Query& paramsQuery, std::int64_t objectIndex,
                         std::int64_t memberIndex, const std::string& declaration) {
    const std::vector<text::Declaration> params = DeclaredParams(declaration, 2);
    if (params.empty()) {
        paramsQuery.Close();
        return true;
    }
    paramsQuery.Close();
    paramsQuery.ClearSQL();
    // The fields the row search and the link check read; the rows also hold long descriptions.
    paramsQuery.AddSQL("select " + shape.paramPrefix + "_Name, LinkedParam_Name, LinkedParam_Index from " +
                       shape.paramTable);
    paramsQuery.AddSQL(" where Object_Index=" + std::to_string(objectIndex));
    paramsQuery.AddSQL(" and " + shape.memberKey + "=" + std::to_string(memberIndex));
    paramsQuery.Open();

    const int n = static_cast<int>(params.size());
    const int r = paramsQuery.RecordCount();
    std::string report;
    if (n < r) {
        report = "ERROR: There are too many parameters in the DB.\n";
    } else if (r < n) {
        report = "ERROR: There are not enough parameters in the DB.\n";
    }
    for (const text::Declaration& param : params) {
        const std::string& name = param.name;
        switch (FindRow(shape, paramsQuery, name)) {
            case ParamMatch::None: report += "'" + name + "' did not have a matching DB entry\n"; break;
            case ParamMatch::The: report += "'" + name + "' contains THE\n"; break;
            case ParamMatch::Plain: break;
        }
    }
    report += CheckLinkPositions(paramsQuery, shape.paramPrefix + "_Name", params.size());
    const bool valid = report.empty();
    if (!valid) {
        ui::ShowMessage(report + "\nNum Original Params == " + std::to_string(n) + "\nNum DB Entries == " +
                        std::to_string(r) + "\n");
    }
    paramsQuery.Close();
    return valid;
}

}  // namespace vt::editors
