// The reading of a declaration on a parameter editor's "Param Links" page:
// the declaration as rows (head, one row per parameter, ");"), the type and
// name the link mark reads from a row, and those a double-click stores.
#pragma once

#include <string>
#include <vector>

namespace vt::editors {

struct ParamLink {
    std::string type;
    std::string name;
};

// The rows of `declaration` whose parameter list follows its
// `listAfterParen`-th "(" (1 for a function, 2 for a closure type); the head
// row is the text before that "(" with the earlier "(" removed, then "(".
std::vector<std::string> LinkRows(const std::string& declaration, int listAfterParen);

// The type and name the link mark compares with the stored link fields.
ParamLink MarkedLink(std::string row);

// The type and name a double-click on `row` stores.
ParamLink ClickedLink(const std::string& row);

}  // namespace vt::editors
