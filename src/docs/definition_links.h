// The names every "Name*" of a declaration is linked by: every object of the
// sub-project, whatever its Do_Not_Generate, in name order. Read once per help
// or HTML run (the runs change no object), and arranged so that a declaration
// costs what its own words cost, however many objects there are.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "docs/term_trie.h"
#include "platform/data/dataset.h"
#include "text/text_helpers.h"

namespace vt::docs {

class DefinitionNames {
public:
    // Every object through `objectsQuery`, in Object_Name, Object_Index order;
    // leaves the query closed.
    static DefinitionNames Read(data::Query& objectsQuery);

    // Name by name, in name order, every "Name*" of the text as the names
    // before left it becomes markup(Name) + "*"; a name for which markup gives
    // nothing is left alone.
    std::string Link(std::string text,
                     const std::function<std::optional<std::string>(const std::string&)>& markup) const;

private:
    explicit DefinitionNames(text::StringList names);

    text::StringList names_;
    TermTrie starred_;  // every name with its "*", numbered by position
};

}  // namespace vt::docs
