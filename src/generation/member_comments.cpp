// Documenting flags and parameters in the member comment blocks.
#include "generation/member_comments.h"

#include "generation/flag_sets.h"

namespace vt::generation {
namespace {

const std::string kContinued = "//" + std::string(14, ' ');  // as wide as the labels
const std::string kFlagText = "//" + std::string(16, ' ');

void ParameterFlagComments(CodeRun& run, LineBuilder& out, std::int64_t objectIndex, const Row& method,
                           const Row& param, const std::string& indent) {
    if (param.Int("Num_Flags") <= 0) return;
    const Rows flags = Select(run.FlagsQuery,
                              ObjectSelection("MethodParameterFlags", objectIndex,
                                              {" and Method_Index=" + method.Text("Method_Index"),
                                               " and MethodParam_Index=" + param.Text("MethodParam_Index"),
                                               " and Do_Not_Generate=0"},
                                              "MethodParamFlag_Name, MethodParamFlag_Index"));
    if (flags.empty()) return;
    out.Add(indent + kFlagText + "Flags:");
    for (const Row& flag : flags) {
        out.Add(indent + "//" + std::string(18, ' ') + flag.Text("MethodParamFlag_Name") + " -");
        out.Wrapped(flag.Text("MethodParamFlag_Desc"), indent + "//" + std::string(20, ' '));
    }
}

}  // namespace

Rows CallerParameters(CodeRun& run, std::int64_t objectIndex, const Row& method) {
    return Select(run.ParamsQuery,
                  ObjectSelection("MethodParameters", objectIndex,
                                  {" and Method_Index=" + method.Text("Method_Index"), " and Do_Not_Generate=0",
                                   " and Must_Be_Value=''"},
                                  "LinkedParam_Index, MethodParam_Index"));
}

void PropertyFlagComments(CodeRun& run, LineBuilder& out, std::int64_t objectIndex, const Row& property,
                          const std::string& indent) {
    if (property.Int("Num_Flags") <= 0) return;
    const Rows flags = PropertyFlagRows(run, objectIndex, property.Int("Property_Index"));
    for (std::size_t i = 0; i < flags.size(); ++i) {
        out.Add(indent + (i == 0 ? "// Flags:       " : kContinued) + flags[i].Text("PropertyFlag_Name") + " -");
        out.Wrapped(flags[i].Text("PropertyFlag_Description"), indent + kFlagText);
    }
}

// The name and " -" on the label line, the description on the lines below.
void ParameterComments(CodeRun& run, LineBuilder& out, std::int64_t objectIndex, const Row& method,
                       const std::string& indent) {
    const Rows params = CallerParameters(run, objectIndex, method);
    for (std::size_t i = 0; i < params.size(); ++i) {
        out.Wrapped("p" + params[i].Text("MethodParam_Name") + " -\n" + params[i].Text("MethodParam_Desc"),
                    indent + (i == 0 ? "// Params:      " : kContinued), indent + kFlagText);
        ParameterFlagComments(run, out, objectIndex, method, params[i], indent);
    }
}

}  // namespace vt::generation
