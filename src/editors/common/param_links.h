// The reading of a declaration on a parameter editor's "Param Links" page:
// the declaration as rows (head, one row per parameter, ");") and the type
// and name of a row, which the link mark and a double-click both read.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace vt::editors {

struct ParamLink {
    std::string type;
    std::string name;
};

// The rows of `declaration` whose parameter list follows its
// `listAfterParen`-th "(" (1 for a function, 2 for a closure type); the head
// row is the text before that "(" with the earlier "(" removed, then "(".
std::vector<std::string> LinkRows(const std::string& declaration, int listAfterParen);

// The type and name of a row's parameter: what the link mark compares with
// the stored link fields and what a double-click on the row stores.
ParamLink RowLink(const std::string& row);

// The links page's mark: "NOT LINKED!" in red without a linked row, "LINKED."
// in green when the linked row names the record, else "POSSIBLY LINKED." in yellow.
void ShowLinkMark(ui::Label& label, bool linked, bool rowNamesRecord);

// Whether `row` contains `name`, letter case aside.
bool RowNames(const std::string& row, const std::string& name);

}  // namespace vt::editors
