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

// The parameter list of a declaration as the insertion reads it: the text
// after the given "(" up to the next ")", blanks collapsed, trimmed.
std::string DeclaredParamList(const std::string& declaration, int listAfterParen);

}  // namespace vt::editors
