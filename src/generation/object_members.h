// One object's generated members as both component writers read them: each
// member table is selected once for the object, and the header's and the
// source's sections take what they list from these rows, in the selections'
// order, instead of selecting again for every section, member and parameter.
#pragma once

#include <cstdint>

#include "generation/code_run.h"
#include "generation/header_rows.h"

namespace vt::generation {

struct ObjectMembers {
    Rows properties;      // generated properties, by name
    Rows flagSetRecords;  // of them, the dword ones with flags or Duplicate_Flags
    Rows methods;         // generated methods, by name
    Rows events;          // generated events, by name
    Rows callbacks;       // generated callbacks, by name
    Rows variables;       // generated variables, by name
    // Generated property flags by Property_Index, by name.
    RowGroups propertyFlags;
    // By Method_Index, the generated parameters that a caller passes
    // (Must_Be_Value empty), in the wrapped function's order.
    RowGroups callerParameters;
    // Generated parameter flags by Method_Index and MethodParam_Index, by name.
    RowGroups parameterFlags;

    // The generated methods in key order.
    Rows MethodsInKeyOrder() const;
};

// Reads the members of the object whose key is `objectIndex` through the run's queries.
ObjectMembers ReadObjectMembers(CodeRun& run, std::int64_t objectIndex);

}  // namespace vt::generation
