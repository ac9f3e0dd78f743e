// VELTRANE_BENCH_TAIL_MEMBERS: the demo's DynamicWrappers given a long stored
// definition that ends in a "[0]" member, with a property bound to that
// member, so that pre-generation reads the whole definition to tell whether
// the member ends its record.
#pragma once

#include <string>

namespace vt::bench {

// Gives each DynamicWrapper of the sub-project database in `directory` a
// definition of `members` members, each with a comment, then "char
// szTag[0];", and a CHAR property Tag bound to that last member.
void GiveDynamicWrappersLongTails(const std::string& directory, int members);

}  // namespace vt::bench
