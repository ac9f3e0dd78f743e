// The readings the parameter editors, the link picker and the verifications
// make of one declaration whose parameter list follows its
// `listAfterParen`-th "(": 1 for a function, 2 for a closure type.
#pragma once

#include "editors/common/param_insertion.h"
#include "editors/common/param_links.h"
#include "editors/properties/select_link_modes.h"
#include "fuzz_input.h"
#include "text/text_helpers.h"

namespace vt::fuzz {

inline void ReadDeclaration(const std::string& declaration, int listAfterParen) {
    const std::vector<std::string> rows = editors::LinkRows(declaration, listAfterParen);
    Require(rows.size() >= 2 && rows.back() == ");", "the link rows end with \");\"");
    for (const std::string& row : rows) {
        editors::RowNames(row, editors::MarkedLink(row).name);
        editors::ClickedLink(row);
    }
    const std::string list = editors::DeclaredParamList(declaration, listAfterParen);
    if (const auto params = text::SplitText(list, ", ")) {
        for (const std::string& param : *params) editors::VerifiedParamName(param);
    }
    const editors::LinkEntries parameters = editors::DeclaredParameters(declaration, listAfterParen);
    Require(parameters.entries.size() == parameters.keys.size(), "every parameter entry has its key");
    for (const std::string& entry : parameters.entries) {
        editors::ChoiceOf(entry, true);
        editors::ChoiceOf(entry, false);
    }
}

}  // namespace vt::fuzz
