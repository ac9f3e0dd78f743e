// Gathering the include lines of an object and its members.
#include "generation/member_includes.h"

#include "generation/comment_rules.h"
#include "generation/header_rows.h"

namespace vt::generation {

void CollectIncludes(CodeRun& run, const IncludeSources& sources, LineBuilder& block) {
    const std::string& o = sources.objectName;
    const std::int64_t n = sources.objectIndex;
    UniqueLineGroup(block, {ThinRule, "// external classes used by the " + o + " component."})
        .AddText(sources.objectIncludes);

    UniqueLineGroup properties(block, {ThinRule, "// external classes used by " + o + " properties."});
    for (const Row& property : Select(run.PropertiesQuery, ObjectSelection("Properties", n, {" and Do_Not_Generate=0"},
                                                                          "Property_Name, Property_Index"))) {
        properties.AddText(property.Text(sources.memberField));
    }

    // One heading covers every method's parameters.
    UniqueLineGroup methods(block, {ThinRule, "// external classes used by " + o + " methods."});
    for (const Row& method :
         Select(run.MethodsQuery, ObjectSelection("Methods", n, {" and Do_Not_Generate=0"}, "Method_Index"))) {
        const Rows params = Select(run.ParamsQuery,
                                   ObjectSelection("MethodParameters", n,
                                                   {" and Method_Index=" + method.Text("Method_Index"),
                                                    " and Do_Not_Generate=0", " and Must_Be_Value=''"},
                                                   "LinkedParam_Index, MethodParam_Index"));
        for (const Row& param : params) methods.AddText(param.Text(sources.memberField));
    }
}

}  // namespace vt::generation
