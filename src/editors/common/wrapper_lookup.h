// The selection of the objects that may wrap a type: pre-generation looks for
// the object whose structure or interface a member's or parameter's type is
// built on. The database narrows the objects by index to those whose
// structure name, interface type or interface type less its version digit is
// one of the names the type can be built on; the caller's match still decides.
#pragma once

#include <string>
#include <vector>

#include "platform/data/dataset.h"

namespace vt::editors {

class WrapperLookup {
public:
    explicit WrapperLookup(std::vector<std::string> names);

    // " <joiner> (...)" to append to a selection of Objects, or "" when a
    // name is empty: an empty name also matches objects without a structure
    // or interface, which no index finds, so every object is offered then.
    std::string Condition(const std::string& joiner) const;
    // Sets the condition's parameters.
    void Bind(data::Query& query) const;

private:
    std::vector<std::string> names_;
    bool narrows_;
};

}  // namespace vt::editors
