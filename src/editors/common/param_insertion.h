// Inserting a member's parameter records from its declaration (methods,
// events and callbacks alike): a record for each declared parameter that has
// none, "The" stripped from legacy names, the parameter counter offered for repair.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editors/common/pregen_checks.h"
#include "platform/data/dataset.h"
#include "text/declaration_reader.h"

namespace vt::editors {

struct ParamInsertionShape {
    std::string paramTable;   // "MethodParameters"
    std::string memberKey;    // "Method_Index"
    std::string paramPrefix;  // "MethodParam": its _Name, _Type and _Desc fields
    // The parameter list follows this "(" (from 1): 1 for a function
    // declaration, 2 for a closure type "void __fastcall (__closure *T)(...)".
    int listAfterParen = 1;
    CountTexts count;
    bool askContinue = false;  // whether the counter check asks to go on
};

// Works through the parameters of `declaration` against the member's rows,
// read through `paramsQuery` (opened live on them and closed at the end).
// `member` is the member's table at its current record.
void InsertParams(const ParamInsertionShape& shape, data::Query& paramsQuery, data::DataSet& member,
                  std::int64_t objectIndex, const std::string& declaration);

// How a parameter row matched a declared parameter: not at all, by a legacy
// name "The" + name (or + short name), or by its link, its name or short name.
enum class ParamMatch { None, The, Plain };

// Leaves `rows` on the first row, from the top, that names the declared
// parameter; the tests are tried in that order on each row.
ParamMatch FindParamRow(data::DataSet& rows, const std::string& nameField, const std::string& name,
                        const std::string& shortName);

// The parameters of a declaration, read as C from the list in its
// `listAfterParen`-th parentheses, the unnamed ones named as the links page
// names them (NameUnnamedParams); "(void)" declares none.
std::vector<text::Declaration> DeclaredParams(const std::string& declaration, int listAfterParen);

// The rows' LinkedParam_Index values against the declared positions: each
// position taken once. Returns the report lines of what fails, "" when none.
std::string CheckLinkPositions(data::DataSet& rows, const std::string& nameField, std::size_t declaredCount);

}  // namespace vt::editors
