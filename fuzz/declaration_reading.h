// The readings the parameter editors, the link picker and the verifications
// make of one declaration whose parameter list follows its
// `listAfterParen`-th "(": 1 for a function, 2 for a closure type.
#pragma once

#include "editors/common/param_insertion.h"
#include "editors/common/param_links.h"
#include "editors/properties/select_link_modes.h"
#include "fuzz_input.h"

namespace vt::fuzz {

inline void ReadDeclaration(const std::string& declaration, int listAfterParen) {
    const std::vector<std::string> rows = editors::LinkRows(declaration, listAfterParen);
    Require(rows.size() >= 2 && rows.back() == ");", "the link rows end with \");\"");
    for (const std::string& row : rows) editors::RowNames(row, editors::RowLink(row).name);
    editors::DeclaredParams(declaration, listAfterParen);
    const editors::LinkEntries parameters = editors::DeclaredParameters(declaration, listAfterParen);
    Require(parameters.entries.size() == parameters.keys.size(), "every parameter entry has its key");
    for (const std::string& entry : parameters.entries) editors::ChoiceOf(entry, editors::LinkKind::MethodParameters);
}

}  // namespace vt::fuzz
