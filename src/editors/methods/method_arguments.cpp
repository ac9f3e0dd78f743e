// The argument rules of generated methods, tried in order for each parameter:
// fixed values, unchanged and mapped types, the converted BOOL, RECT and
// string types, components found by name in any sub-project, and a cast.
#include "editors/methods/method_arguments.h"

#include <array>
#include <utility>

#include "app/forms.h"
#include "editors/common/owned_records.h"
#include "editors/common/pregen_checks.h"
#include "editors/methods/method_param_types.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/objects/objects_form.h"
#include "text/text_helpers.h"

namespace vt::editors {

namespace {

// One parameter as the translation rules read it. excludesNull is true only when the row's
// cannot-be value is exactly "NULL"; otherwise pointer rules wrap their lines in NULL tests.
struct Param {
    std::string name, type, mode, linked;
    bool mustBe, internalsAdjusted, excludesNull;
    std::string mustBeValue;
    // A mapped pointer ("->") at less memory than its C type: it is passed
    // through a temporary of the C type, never as a cast, and since the
    // function's writes went straight to the caller's value they are always
    // copied back.
    bool mappedToNarrower;
};

// A plain substring test, used for the "->" and "[Callback]" markers in the mode.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

Param ReadParam(const MethodParamRow& row) {
    // mappedToNarrower needs both a mode containing "->" and PointsAtLess of the linked and
    // declared types.
    return {row.name,   row.type,   row.mode, row.linkedType, row.mustBe, row.internalsAdjusted,
            row.cannotBe && row.cannotBeValue == "NULL", row.mustBeValue,
            Contains(row.mode, "->") && PointsAtLess(row.linkedType, row.type)};
}

// The match is exact and case-sensitive.
bool OneOf(const std::string& text, std::initializer_list<const char*> values) {
    for (const char* v : values) {
        if (text == v) return true;
    }
    return false;
}

// Lines for a pointer parameter that may be NULL: the lines as they are when
// it cannot be, else inside a NULL test whose other branch is `nullBranch`.
std::string Guarded(const Param& p, const std::string& lines, const std::string& test, const std::string& nullBranch,
                    const std::string& elseWord) {
    // A parameter that cannot be NULL gets its lines unguarded and unindented.
    if (p.excludesNull) return lines;
    std::string indented;
    // Each line, newline included, is indented four spaces to sit inside the braces.
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = lines.find('\n', start);
        indented += "    " + lines.substr(start, end - start + 1);
        start = end + 1;
    }
    // With no null branch, the lines run only under the test, as the copy-back under "if
    // (pX!=NULL)".
    if (nullBranch.empty()) return test + "    {\n" + indented + "    }\n";
    // With a null branch, the test's block is the null branch and the lines go after `elseWord`,
    // for example "if (pX==NULL) { TempX_Ptr = NULL; } else { ... }".
    return test + "    {\n" + nullBranch + "    }\n" + elseWord + "    {\n" + indented + "    }\n";
}

// The left names are the C RECT fields and the right names are the caller's value fields, paired
// in the order top, left, right, bottom.
constexpr std::array<std::pair<const char*, const char*>, 4> kRectFields{
    {{"top", "Top"}, {"left", "Left"}, {"right", "Right"}, {"bottom", "Bottom"}}};

std::string RectCopy(const Param& p, const std::string& access) {
    std::string lines;
    for (const auto& [lower, upper] : kRectFields) {
        lines += "Temp" + p.name + "." + lower + " = p" + p.name + access + upper + ";\n";
    }
    return lines;
}

// The reverse copy, always through the pointer, for example "pR->Top = TempR.top;".
std::string RectCopyBack(const Param& p) {
    std::string lines;
    for (const auto& [lower, upper] : kRectFields) {
        lines += "p" + p.name + "->" + upper + " = Temp" + p.name + "." + lower + ";\n";
    }
    return lines;
}

// Table A ("BOOL*", "LPBOOL") and table B ("RECT*", "LPRECT").
void PointerToTemp(const Param& p, CallArguments& out, const std::string& tempType, const std::string& fill,
                   const std::string& copyBack, const std::string& elseWord, bool copiesBack) {
    const std::string t = "Temp" + p.name;
    // The call gets the pointer to the temporary rather than the caller's pointer.
    out.list += t + "_Ptr";
    // A temporary of the C type, and a pointer of the linked type that is aimed at it.
    out.preCall += tempType + " " + t + ";\n" + p.linked + " " + t + "_Ptr;\n";
    // The temporary is filled from the caller's value and the pointer is aimed at it; when the
    // parameter may be NULL, the pointer is set to NULL instead.
    out.preCall += Guarded(p, fill + t + "_Ptr = &" + t + ";\n", "if (p" + p.name + "==NULL)\n",
                           "    " + t + "_Ptr = NULL;\n", elseWord);
    // Values are copied back only when asked, and only when the caller's pointer was not NULL.
    if (copiesBack) out.copyBack += Guarded(p, copyBack, "if (p" + p.name + "!=NULL)\n", "", "");
}

// The member of a component that the parameter points to, by the kind the
// parameter translation found.
struct Kind {
    const char* mode;
    bool structure;   // base is the structure name, else the interface type
    bool noVersion;   // the interface type without digits
    const char* suffix;
};
// Kinds whose member is reached through a pointer take the "_Ptr" suffix; a mode that is not
// listed here matches none of them.
constexpr std::array<Kind, 7> kKinds{{
    {"Copy of Structure", true, false, ""},
    {"Pointer to Structure", true, false, "_Ptr"},
    {"Pointer to Array of Structures", true, false, "_Ptr"},
    {"Pointer to Interface", false, false, ""},
    {"Pointer to No-Version Interface", false, true, ""},
    {"Address of Pointer to Interface", false, false, "_Ptr"},
    {"Address of Pointer to No-Version Interface", false, true, "_Ptr"},
}};

bool FindComponent(const Param& p, CallArguments& out, const SubProjectSearch& search) {
    // The component is looked up by the parameter type with every '*' removed, so "TFoo*" is
    // searched as "TFoo".
    return SearchSubProjects(
        search, [] { return std::vector<std::string>{" where Object_Name = :Name"}; },
        [&](data::Query& q) { q.ParamByName("Name").SetAsString(text::RemoveChars(p.type, "*")); },
        [&](data::Query& row) {
            // The parameter's mode must equal one kind's mode exactly; if none matches, this row
            // gives false.
            for (const Kind& kind : kKinds) {
                if (p.mode != kind.mode) continue;
                // The base is the structure name, the interface type, or the interface type with
                // its digits removed, so "IFoo2" becomes "IFoo".
                const std::string base = kind.structure ? Text(row, "Structure_Name")
                                         : kind.noVersion
                                             ? text::RemoveChars(Text(row, "Interface_Type"), "0123456789")
                                             : Text(row, "Interface_Type");
                // For parameter X and base IFoo, the member is "pX->Internal_IFoo".
                const std::string member = "p" + p.name + "->Internal_" + base;
                // A parameter that may be NULL passes NULL in place of its member, through a
                // conditional expression.
                out.list += p.excludesNull ? member + kind.suffix
                                           : "(p" + p.name + "==NULL) ? NULL : " + member + kind.suffix;
                // Adjusted internals get an _Update() call after the call, guarded by a NULL test
                // when needed.
                if (p.internalsAdjusted) {
                    out.copyBack += (p.excludesNull ? "" : "if (p" + p.name + "!=NULL) ") + member + "_Update();\n";
                }
                return true;
            }
            return false;
        });
}

// The message lists the current object, method and parameter, and the argument chosen in place of
// a translation.
std::string Report(const Param& p, data::DataSet& method, const std::string& argument) {
    data::DataSet& object = ObjectsForm->ObjectsTable;
    return "METHOD PRE-GEN\n--------------\nDid not know how to translate method parameter:\n\nObject: " +
           Text(object, "Object_Name") + "\nObject_Type: " + Text(object, "Object_Type") +
           "\n\nMethod: " + Text(method, "Method_Name") + "\nMethod_Return_Type: " +
           Text(method, "Method_Return_Type") + "\nMethod_Mode: " + Text(method, "Method_Mode") +
           "\n\nParameter: " + p.name + "\nParameter_Type: " + p.type + "\nParameter_Linked_Type: " + p.linked +
           "\nParameter_Mode: " + p.mode + "\n\n\nSetting translation to: \n" + argument +
           "\nas a reasonable attempt.";
}

// Appends the parameter's translation; false when the user stopped pre-generation.
bool Translate(const Param& p, data::DataSet& method, const SubProjectSearch& search, CallArguments& out) {
    const std::string t = "Temp" + p.name;
    // The rules are tried in order and the first that fits wins. A callback is checked before
    // must-be because it also uses mustBeValue and marks the arguments as containing a callback.
    if (Contains(p.mode, "[Callback]")) {
        out.list += p.mustBeValue;
        out.callback = true;
    } else if (p.mode == "Ignored Parameter") {
        out.list += "NULL";
    } else if (p.mustBe) {
        out.list += p.mustBeValue;
    } else if (p.type == p.linked) {
        out.list += "p" + p.name;
    } else if (Contains(p.mode, "->") && !p.mappedToNarrower) {
        out.list += "(" + p.linked + ") p" + p.name;
    } else if (p.linked == "BOOL") {
        out.list += t;
        out.preCall += "BOOL " + t + " = (p" + p.name + ") ? TRUE : FALSE;\n";
    } else if (OneOf(p.linked, {"BOOL*", "LPBOOL"})) {
        // Values are copied back when the internals are adjusted, and always for a narrower
        // mapping, whose writes must reach the caller's value.
        PointerToTemp(p, out, "BOOL", "(*p" + p.name + ") ? " + t + "=TRUE : " + t + "=FALSE;\n",
                      "*p" + p.name + " = (*" + t + "_Ptr == TRUE);\n", "else\n",
                      p.internalsAdjusted || p.mappedToNarrower);
    } else if (p.linked == "RECT") {
        // A RECT by value is copied into the temporary and never copied back.
        out.list += t;
        out.preCall += "RECT " + t + ";\n" + RectCopy(p, ".");
    } else if (OneOf(p.linked, {"RECT*", "LPRECT"})) {
        // A RECT pointer is copied back only when the internals are adjusted.
        PointerToTemp(p, out, "RECT", RectCopy(p, "->"), RectCopyBack(p), " else\n", p.internalsAdjusted);
    } else if (OneOf(p.linked, {"STR*", "LPSTR", "CSTR*", "LPCSTR", "WSTR*", "LPWSTR", "CWSTR*", "LPCWSTR", "TSTR*",
                                "LPTSTR", "CTSTR*", "LPCTSTR"})) {
        // The AnsiString temporary holds the text for the whole call, so the c_str() pointer stays
        // valid while it is in use.
        out.list += "(" + p.linked + ") " + t + ".c_str()";
        out.preCall += "AnsiString " + t + " = p" + p.name + ";\n";
    } else if (!FindComponent(p, out, search)) {
        const std::string argument = "(" + p.linked + ") p" + p.name;
        out.list += argument;
        // The cast is appended before the report, so the argument list stays complete even when
        // the user stops.
        return ReportUntranslated(Report(p, method, argument));
    }
    return true;
}

}  // namespace

CallArguments TranslateArguments(const std::vector<MethodParamRow>& params, data::DataSet& method,
                                 const SubProjectSearch& search) {
    // `out` gathers the argument list, the lines before and after the call, and the callback mark.
    CallArguments out;
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Translation stops at the first parameter whose report the user stops, leaving the list
        // at that argument.
        if (!Translate(ReadParam(params[i]), method, search, out)) break;
        // Arguments are separated by ", " with none after the last, so three parameters give "a,
        // b, c".
        if (i + 1 < params.size()) out.list += ", ";
    }
    return out;
}

}  // namespace vt::editors
