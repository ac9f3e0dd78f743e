// The names the component class of an object declares for its generated
// members: methods, properties with their accessors and variables, events and
// callbacks with their variables, and the other variables. Read in one
// selection per object and kept while the columns they come from stay, so
// that the methods of one pre-generation run ask without reading again.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "editors/common/kept_read.h"
#include "platform/data/dataset.h"

namespace vt::editors {

class ComponentMemberNames {
public:
    // The names are read through `query`, which is closed again afterwards.
    explicit ComponentMemberNames(data::Query& query);

    // Whether the component of the object whose key is `object` has a member named `name`.
    bool Has(std::int64_t object, const std::string& name);

private:
    std::set<std::string> Read(std::int64_t object);

    data::Query& query_;
    KeptRead<std::int64_t, std::set<std::string>> names_;
};

}  // namespace vt::editors
