// Parameter insertion from a declaration, shared by the method, event and
// callback editors.
#include "editors/common/param_insertion.h"

#include <algorithm>

#include "app/yes_no_form.h"
#include "editors/common/param_links.h"
#include "editors/common/record_commands.h"
#include "text/text_helpers.h"

namespace vt::editors {

namespace {

using text::ReplaceAll;

// Replaces `search` by `replacement` in the member's H_Definition when it occurs there.
void ReplaceInDefinition(data::DataSet& member, const std::string& search, const std::string& replacement) {
    data::Field& definition = member.FieldByName("H_Definition");
    // Without a match the member is never put into edit, so a definition that would not change is
    // not posted.
    if (definition.AsString().find(search) == std::string::npos) return;
    member.Edit();
    definition.SetAsString(ReplaceAll(definition.AsString(), search, replacement));
    member.Post();
}

}  // namespace

// Each row is tested for the legacy names first. A row named "The" + name therefore returns The
// even when its LinkedParam_Name also equals the name. With no match the cursor is left at Eof.
ParamMatch FindParamRow(data::DataSet& rows, const std::string& nameField, const std::string& name,
                        const std::string& shortName) {
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string rowName = rows.FieldByName(nameField).AsString();
        if (rowName == "The" + name || rowName == "The" + shortName) return ParamMatch::The;
        if (rows.FieldByName("LinkedParam_Name").AsString() == name || rowName == name || rowName == shortName) {
            return ParamMatch::Plain;
        }
    }
    // Reached only after the loop has run to Eof, so a found row is always the current one when
    // the caller edits it.
    return ParamMatch::None;
}

std::vector<text::Declaration> DeclaredParams(const std::string& declaration, int listAfterParen) {
    std::vector<text::Declaration> params =
        text::ReadParameterList(text::FindParameterList(declaration, listAfterParen).list);
    // The unnamed parameters get the same "ParamN" names that the links page shows, so the rows
    // stored here compare equal with what that page reads.
    NameUnnamedParams(params);
    return params;
}

std::string CheckLinkPositions(data::DataSet& rows, const std::string& nameField, std::size_t declaredCount) {
    // There is one slot per declared position. For example, with 3 declared and rows indexed 0, 2,
    // 2, the second 2 stops the walk as a duplicate; slot 1 is still false, so the not-all line is
    // appended too.
    std::vector<bool> taken(declaredCount, false);
    std::string report;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::int64_t i = rows.FieldByName("LinkedParam_Index").AsInteger();
        const std::string rowName = rows.FieldByName(nameField).AsString();
        // The first failing row ends the walk, and its line starts the report.
        if (i < 0 || i >= static_cast<std::int64_t>(declaredCount)) {
            report = "ERROR: Parameter index for '" + rowName + "' is out of bounds.\n";
            break;
        }
        if (taken[static_cast<std::size_t>(i)]) {
            report = "ERROR: The parameter index for '" + rowName + "' is the same as a previous index.\n";
            break;
        }
        taken[static_cast<std::size_t>(i)] = true;
    }
    // This runs even after a break, so a report can hold two lines. With no declared positions and
    // no rows, it stays "".
    if (std::find(taken.begin(), taken.end(), false) != taken.end()) {
        report += "ERROR: Not all parameters have been linked correctly.\n";
    }
    return report;
}

void InsertParams(const ParamInsertionShape& shape, data::Query& paramsQuery, data::DataSet& member,
                  std::int64_t objectIndex, const std::string& declaration) {
    const std::vector<text::Declaration> params = DeclaredParams(declaration, shape.listAfterParen);
    // Returns before the query is touched, so no counter check runs for a declaration without
    // parameters.
    if (params.empty()) return;

    const std::int64_t memberIndex = member.FieldByName(shape.memberKey).AsInteger();
    const std::string nameField = shape.paramPrefix + "_Name";
    const std::string descField = shape.paramPrefix + "_Desc";
    // Each appended row raises the member's Num_Parameters inside the same transaction as its
    // post.
    const ParentCounter counter{&member, "Num_Parameters"};
    paramsQuery.Close();
    paramsQuery.ClearSQL();
    // The query reads only this object's and member's rows, in parameter order. RequestLive lets
    // Append, Edit and Post write through it.
    paramsQuery.AddSQL("select * from " + shape.paramTable);
    paramsQuery.AddSQL(" where Object_Index=" + std::to_string(objectIndex));
    paramsQuery.AddSQL(" and " + shape.memberKey + "=" + std::to_string(memberIndex));
    paramsQuery.AddSQL(" order by " + shape.paramPrefix + "_Index");
    paramsQuery.RequestLive = true;
    paramsQuery.Open();

    // i is the declared position from 0, which is stored as LinkedParam_Index.
    for (int i = 0; i < static_cast<int>(params.size()); ++i) {
        const std::string& type = params[static_cast<std::size_t>(i)].type;
        const std::string& name = params[static_cast<std::size_t>(i)].name;
        const std::string shortName = text::StripLowerPrefix(name);
        switch (FindParamRow(paramsQuery, nameField, name, shortName)) {
            case ParamMatch::None:
                // Any answer but Yes leaves this parameter without a row.
                if (!AskYesNo("'" + shortName + "' parameter not found. Add to DB?")) break;
                paramsQuery.Append();
                paramsQuery.FieldByName("Object_Index").SetAsInteger(objectIndex);
                paramsQuery.FieldByName(shape.memberKey).SetAsInteger(memberIndex);
                paramsQuery.FieldByName(nameField).SetAsString(shortName);
                paramsQuery.FieldByName(shape.paramPrefix + "_Type").SetAsString(type);
                paramsQuery.FieldByName("LinkedParam_Index").SetAsInteger(i);
                paramsQuery.FieldByName("LinkedParam_Name").SetAsString(name);
                paramsQuery.FieldByName("LinkedParam_Type").SetAsString(type);
                paramsQuery.FieldByName(descField).SetAsString("The " + shortName + " parameter ...");
                paramsQuery.FieldByName("Do_Not_Generate").SetAsBoolean(false);
                // If the post or the counter change throws, the query and member are read again
                // and the error leaves InsertParams before the count check.
                AllOrNothing(paramsQuery, counter, [&] {
                    paramsQuery.Post();
                    AdjustCounter(counter, +1);
                });
                break;
            case ParamMatch::The: {
                if (!AskYesNo("Strip 'THE' from DB parameter '" + shortName + "'?")) break;
                // FindParamRow left the cursor on the legacy row, so this edit renames that row.
                paramsQuery.Edit();
                paramsQuery.FieldByName(nameField).SetAsString(shortName);
                data::Field& desc = paramsQuery.FieldByName(descField);
                // The short-name form is replaced first; then any "The" + full name still in the
                // description becomes the short name too.
                desc.SetAsString(ReplaceAll(ReplaceAll(desc.AsString(), "The" + shortName, shortName), "The" + name,
                                            shortName));
                paramsQuery.Post();
                // The member's definition is rewritten with its own edit and post, separately from
                // the parameter row.
                ReplaceInDefinition(member, "The" + name, shortName);
                ReplaceInDefinition(member, "The" + shortName, shortName);
                break;
            }
            case ParamMatch::Plain:
                break;
        }
    }
    // Listed is the count after the inserts. The recount refreshes the query, so it counts the
    // rows as stored rather than as first read.
    CheckCount(
        member, "Num_Parameters", paramsQuery.RecordCount(),
        [&paramsQuery] {
            paramsQuery.Refresh();
            return paramsQuery.RecordCount();
        },
        shape.count, shape.askContinue);
    paramsQuery.Close();
}

}  // namespace vt::editors
