// The property and method code of a component source: each generated member
// under a comment block built from its descriptions (flags and documented
// parameters included), followed by the code that pre-generation stored.
#include "generation/comment_rules.h"
#include "generation/member_comments.h"
#include "generation/source_sections.h"

namespace vt::generation::source {
namespace {

const std::string kDescription = "// Description: ";
const std::string kContinued = "//" + std::string(14, ' ');  // as wide as the labels

// Each line of the stored code becomes a line of the file, the last one also
// when it is empty, so a trailing line break reads back as one more empty line.
void AddCodeAsStored(LineBuilder& out, const std::string& code) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = code.find('\n', start);
        std::string line = code.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        out.Add(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace

void PropertyCode(Context& c) {
    for (const Row& property : c.members.properties) {
        c.out.Add({ThinRule, "// Property:    " + property.Text("Property_Name")});
        c.out.Wrapped(property.Text("Property_Description"), kDescription, kContinued);
        PropertyFlagComments(c.members, c.out, property, "");
        for (const char* field : {"FGet_Code", "FSet_Code"}) {
            const std::string code = property.Text(field);
            if (code.empty()) continue;
            c.out.Add(ThinRule);
            c.out.AddText(code);
        }
    }
}

// The method editor imports a body from its head line to the next line that
// is exactly "}". A method without code (pre-generation has not written it)
// is named in the status list, since the source then lacks its body.
void MethodCode(Context& c) {
    for (const Row& method : c.members.methods) {
        const std::string name = method.Text("Method_Name");
        if (method.Text("CPP_Code").empty()) {
            c.run.AddStatus("Warning: " + c.object.name + "::" + name +
                            "() is left out of the source: it has no code; pre-generate it");
        }
        c.out.Add({ThinRule, "// Method:      " + name + "()"});
        c.out.Wrapped(method.Text("Method_Description"), kDescription, kContinued);
        ParameterComments(c.members, c.out, method, "");
        c.out.Add(ThinRule);
        AddCodeAsStored(c.out, method.Text("CPP_Code"));
        c.out.Blank();
    }
}

}  // namespace vt::generation::source
