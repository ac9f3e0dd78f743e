// Translating a generated method's parameters into the call of the wrapped
// function: each parameter's argument, the code that prepares it before the
// call and the code that copies results back after it.
#pragma once

#include <string>
#include <vector>

#include "editors/methods/method_param_rows.h"
#include "editors/methods/subproject_search.h"
#include "platform/data/dataset.h"

namespace vt::editors {

struct CallArguments {
    std::string list;      // the arguments, separated by ", "
    std::string preCall;   // lines, each ending in a line feed
    std::string copyBack;  // lines, each ending in a line feed
    bool callback = false; // a callback parameter is passed: the owner lines go around the call
};

// Translates `params` (in LinkedParam_Index order) of the method at
// `method`'s current record. An untranslated parameter is reported; when the
// user stops there, the arguments gathered so far are returned.
CallArguments TranslateArguments(const std::vector<MethodParamRow>& params, data::DataSet& method,
                                 const SubProjectSearch& search);

}  // namespace vt::editors
