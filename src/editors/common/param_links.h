// The reading of a declaration on a parameter editor's "Param Links" page:
// the declaration as rows (head, one row per parameter, ");") and the type
// and name of each row, which the link mark and a double-click both read.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "text/declaration_reader.h"

namespace vt::editors {

struct ParamLink {
    std::string type;
    std::string name;
};

// The rows of `declaration` whose parameter list follows its
// `listAfterParen`-th "(" (1 for a function, 2 for a closure type); the head
// row is the text before that "(" with the earlier "(" removed, then "(".
std::vector<std::string> LinkRows(const std::string& declaration, int listAfterParen);

// The type and name of each row's parameter: what the link mark compares
// with the stored link fields and what a double-click on a row stores.
std::vector<ParamLink> RowLinks(const std::vector<std::string>& rows);

// Gives each parameter that its declaration leaves unnamed ("int, char*")
// the name "Param" + its position from 1, with "_" added while another
// parameter has that name; "void" and "..." stay unnamed. The editors
// store, verify and show the parameter by that name.
void NameUnnamedParams(std::vector<text::Declaration>& params);

// The links page's mark: "NOT LINKED!" in red without a linked row, "LINKED."
// in green when the linked row names the record, else "POSSIBLY LINKED." in yellow.
void ShowLinkMark(ui::Label& label, bool linked, bool rowNamesRecord);

// Whether `row` contains `name`, letter case aside.
bool RowNames(const std::string& row, const std::string& name);

}  // namespace vt::editors
