// Gathering the include lines of an object and its members.
#include "generation/member_includes.h"

#include "generation/comment_rules.h"

namespace vt::generation {

void CollectIncludes(const ObjectMembers& members, const IncludeSources& sources, LineBuilder& block) {
    const std::string& o = sources.objectName;
    UniqueLineGroup(block, {ThinRule, "// external classes used by the " + o + " component."})
        .AddText(sources.objectIncludes);

    UniqueLineGroup properties(block, {ThinRule, "// external classes used by " + o + " properties."});
    for (const Row& property : members.properties) properties.AddText(property.Text(sources.memberField));

    // One heading covers every method's parameters, the methods taken in key order.
    UniqueLineGroup methods(block, {ThinRule, "// external classes used by " + o + " methods."});
    for (const Row& method : members.MethodsInKeyOrder()) {
        for (const Row& param : members.callerParameters.Of(method.Int("Method_Index"))) {
            methods.AddText(param.Text(sources.memberField));
        }
    }
}

}  // namespace vt::generation
