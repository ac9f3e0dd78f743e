// Documenting flags and parameters in the member comment blocks.
#include "generation/member_comments.h"

namespace vt::generation {
namespace {

// Both constants are 16 columns wide, the width of "// Flags:       ", so continuation labels line
// up. Flag descriptions are indented to the same 16-column width.
const std::string kContinued = "//" + std::string(14, ' ');  // as wide as the labels
const std::string kFlagText = "//" + std::string(16, ' ');

// Returning on Num_Flags <= 0 skips the lookup, whose groups are built only when some parameter
// has flags. Flag names sit at column 20 and their descriptions at column 22.
void ParameterFlagComments(const ObjectMembers& members, LineBuilder& out, std::int64_t methodIndex,
                           const Row& param, const std::string& indent) {
    if (param.Int("Num_Flags") <= 0) return;
    const Rows& flags = members.parameterFlags.Of(methodIndex, param.Int("MethodParam_Index"));
    if (flags.empty()) return;
    out.Add(indent + kFlagText + "Flags:");
    for (const Row& flag : flags) {
        out.Add(indent + "//" + std::string(18, ' ') + flag.Text("MethodParamFlag_Name") + " -");
        out.Wrapped(flag.Text("MethodParamFlag_Desc"), indent + "//" + std::string(20, ' '));
    }
}

}  // namespace

// Only the first flag carries the "Flags:" label; later flags get blank padding of the same width.
// When the group is empty, no line is added.
void PropertyFlagComments(const ObjectMembers& members, LineBuilder& out, const Row& property,
                          const std::string& indent) {
    if (property.Int("Num_Flags") <= 0) return;
    const Rows& flags = members.propertyFlags.Of(property.Int("Property_Index"));
    for (std::size_t i = 0; i < flags.size(); ++i) {
        out.Add(indent + (i == 0 ? "// Flags:       " : kContinued) + flags[i].Text("PropertyFlag_Name") + " -");
        out.Wrapped(flags[i].Text("PropertyFlag_Description"), indent + kFlagText);
    }
}

// The name and " -" on the label line, the description on the lines below.
void ParameterComments(const ObjectMembers& members, LineBuilder& out, const Row& method, const std::string& indent) {
    // Parameter names get a "p" prefix, e.g. "Count" becomes "pCount -". Only the first
    // parameter's line carries the "Params:" label.
    const std::int64_t methodIndex = method.Int("Method_Index");
    const Rows& params = members.callerParameters.Of(methodIndex);
    for (std::size_t i = 0; i < params.size(); ++i) {
        out.Wrapped("p" + params[i].Text("MethodParam_Name") + " -\n" + params[i].Text("MethodParam_Desc"),
                    indent + (i == 0 ? "// Params:      " : kContinued), indent + kFlagText);
        ParameterFlagComments(members, out, methodIndex, params[i], indent);
    }
}

}  // namespace vt::generation
