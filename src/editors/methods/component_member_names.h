// The names the component class of an object declares for its generated
// members: methods, properties with their accessors and variables, events and
// callbacks with their variables, and the other variables. Read in one
// selection per object and kept while the columns they come from stay, so
// that the methods of one pre-generation run ask without reading again.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "editors/common/kept_read.h"
#include "platform/data/dataset.h"

namespace vt::editors {

// What a name is in the component: no member, a member function (a method or
// a property's accessor), or another member (a property, an event, a callback
// or a variable).
enum class MemberKind { None, Function, Other };

class ComponentMemberNames {
public:
    // The names are read through `query`, which is closed again afterwards.
    explicit ComponentMemberNames(data::Query& query);

    // What `name` is in the component of the object whose key is `object`;
    // a member function where a function and another member share it.
    MemberKind KindOf(std::int64_t object, const std::string& name);

private:
    std::map<std::string, MemberKind> Read(std::int64_t object);

    data::Query& query_;
    KeptRead<std::int64_t, std::map<std::string, MemberKind>> names_;
};

}  // namespace vt::editors
