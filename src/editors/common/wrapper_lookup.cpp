// The index-backed selection of candidate wrapper objects.
#include "editors/common/wrapper_lookup.h"

#include <algorithm>
#include <utility>

namespace vt::editors {

namespace {

// Parameter names run Wraps0, Wraps1, and so on; Condition and Bind both use this function, so
// their names agree.
std::string ParamName(std::size_t i) { return "Wraps" + std::to_string(i); }

}  // namespace

// narrows_ is computed once here and is false as soon as any name is empty.
WrapperLookup::WrapperLookup(std::vector<std::string> names)
    : names_(std::move(names)),
      narrows_(std::none_of(names_.begin(), names_.end(), [](const std::string& name) { return name.empty(); })) {}

std::string WrapperLookup::Condition(const std::string& joiner) const {
    if (!narrows_) return "";
    std::string list;
    // For two names, list is ":Wraps0, :Wraps1"; it is repeated in all three in-lists.
    for (std::size_t i = 0; i < names_.size(); ++i) list += (i ? ", :" : ":") + ParamName(i);
    // The expressions are those of the Objects table's look-up indexes.
    return " " + joiner + " (Structure_Name in (" + list + ") or Interface_Type in (" + list +
           ") or substr(Interface_Type, 1, length(Interface_Type) - 1) in (" + list + "))";
}

void WrapperLookup::Bind(data::Query& query) const {
    if (!narrows_) return;
    // Names are bound by the same index i used in Condition. The Wraps parameters exist only once
    // the condition is part of the query's SQL.
    for (std::size_t i = 0; i < names_.size(); ++i) query.ParamByName(ParamName(i)).SetAsString(names_[i]);
}

}  // namespace vt::editors
