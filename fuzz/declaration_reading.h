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
    const std::vector<editors::ParamLink> links = editors::RowLinks(rows);
    Require(links.size() == rows.size(), "every row has its link");
    for (std::size_t i = 0; i < rows.size(); ++i) editors::RowNames(rows[i], links[i].name);
    editors::DeclaredParams(declaration, listAfterParen);
    const editors::LinkEntries parameters = editors::DeclaredParameters(declaration, listAfterParen);
    Require(parameters.entries.size() == parameters.keys.size(), "every parameter entry has its key");
    for (std::size_t i = 0; i < parameters.entries.size(); ++i) {
        editors::ChoiceOf(parameters.entries, i, editors::LinkKind::MethodParameters);
    }
}

}  // namespace vt::fuzz
