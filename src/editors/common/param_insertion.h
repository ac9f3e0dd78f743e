// Inserting a member's parameter records from its declaration (methods,
// events and callbacks alike): a record for each declared parameter that has
// none, "The" stripped from legacy names, the parameter counter offered for repair.
#pragma once

#include <cstdint>
#include <string>

#include "editors/common/pregen_checks.h"
#include "platform/data/dataset.h"

namespace vt::editors {

struct ParamInsertionShape {
    std::string paramTable;   // "MethodParameters"
    std::string memberKey;    // "Method_Index"
    std::string paramPrefix;  // "MethodParam": its _Name, _Type and _Desc fields
    // The parameter list follows this "(" (from 1): 1 for a function
    // declaration, 2 for a closure type "void __fastcall (__closure *T)(...)".
    int listAfterParen = 1;
    // Whether " FAR *" pointer notations are rewritten to a trailing "*".
    bool rewriteFar = false;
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

// The parameter list of a declaration as the insertion reads it: the text
// after the given "(" up to the next ")", blanks collapsed, trimmed.
std::string DeclaredParamList(const std::string& declaration, int listAfterParen);

// The name of a declared parameter as the verifications read it: the second
// of two words, the third after "const", the part after a FAR pointer, else "".
std::string VerifiedParamName(const std::string& param);

}  // namespace vt::editors
