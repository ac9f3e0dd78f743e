// The error checks that generated functions make before they touch the
// wrapped structure: the block that reports ULQ_ERROR and returns.
#include "generation/comment_rules.h"
#include "generation/source_sections.h"

namespace vt::generation::source {

// The escaped quotes close and reopen the generated OnError message, so the component builds this
// text at run time from IntToStr(pArrayIndex) and IntToStr(fArraySize-1).
const std::string kIndexOutOfBounds =
    "Supplied index [\"+IntToStr(pArrayIndex)+\"] is out of bounds [0..\"+IntToStr(fArraySize-1)+\"]";

void ErrorCheck(LineBuilder& out, const std::string& objectName, const std::string& condition,
                const std::string& function, const std::string& message, const std::string& returned) {
    // `returned` is appended straight after "return", so it must start with a space or be empty;
    // the braces are indented as deep as the body.
    out.Add({"if (" + condition + ")", Indent + "{", Indent + "fErrorValue = ULQ_ERROR;",
             Indent + "if (FOnError) FOnError(this, \"" + objectName + "::" + function + "()\", \"ULQ_ERROR\", \"" +
                 message + "\" );",
             Indent + "return" + returned + ";", Indent + "}"});
}

void EmptyArrayCheck(LineBuilder& out, const std::string& objectName, const std::string& function,
                     const std::string& returned) {
    // BitsChecks emits this check before ArrayIndexCheck, whose message prints fArraySize-1.
    ErrorCheck(out, objectName, "fArraySize==0", function, "Internal Array size is 0.", returned);
}

void ArrayIndexCheck(LineBuilder& out, const std::string& objectName, const std::string& function,
                     const std::string& returned) {
    ErrorCheck(out, objectName, "pArrayIndex>=fArraySize", function, kIndexOutOfBounds, returned);
}

}  // namespace vt::generation::source
