// The flag access methods of a component source: for every dword property
// with visible flags, the getter of its flag set, the setter (not for
// MultiWrapper components) and the getter of the names of the flags set.
#include "generation/comment_rules.h"
#include "generation/source_sections.h"

namespace vt::generation::source {
namespace {

const std::string kContinued = "//" + std::string(14, ' ');
const std::string kNote = "// Note:        ";

struct FlagSet {
    std::string o, p, r, t;
    bool multi;  // MultiWrapper accessors take the structure's index
    std::vector<std::pair<std::string, std::string>> flags;  // name and enumerator
    std::string record;  // a DynamicWrapper's record pointer when the bits are in it, else ""
};

std::string IndexParam(const FlagSet& f) { return f.multi ? "( dword pArrayIndex )" : "()"; }

// Before the bits are touched: a MultiWrapper's index is refused outside the
// array, and a DynamicWrapper's freed record is left alone; both return `returned`.
void BitsChecks(LineBuilder& out, const FlagSet& f, const std::string& function, const std::string& returned) {
    if (f.multi) {
        EmptyArrayCheck(out, f.o, function, returned);
        ArrayIndexCheck(out, f.o, function, returned);
    }
    if (!f.record.empty()) out.Add("if (" + f.record + "==NULL) return" + returned + ";");
}

void SetGetter(LineBuilder& out, const FlagSet& f) {
    const std::string temp = "Temp" + f.p + "_";
    out.Add({ThinRule, "// Method:      FGet" + f.p + "_"});
    out.Wrapped("This method returns a " + f.o + "_" + f.p + "_Set<> of the flags in the current " + f.r + ".",
                "// Description: ", kContinued);
    out.Wrapped(f.multi ? "Multi-Wrapper components do not yet have the capability to allow modification of flags "
                          "via the BCB Object Inspector."
                        : "Wrapper components use the following method to modify flags via the BCB Object Inspector.",
                kNote, kContinued);
    out.Add({ThinRule, f.t + " __fastcall " + f.o + "::FGet" + f.p + "_" + IndexParam(f), "{", f.t + " " + temp + ";",
             temp + ".Clear();"});
    BitsChecks(out, f, "FGet" + f.p + "_", " " + temp);
    for (const auto& [name, enumerator] : f.flags) {
        out.Add("if (" + f.r + " & " + name + ") " + temp + " = " + temp + " << " + enumerator + ";");
    }
    out.Add({"return " + temp + ";", "}", ThinRule});
}

void SetSetter(LineBuilder& out, const FlagSet& f) {
    const std::string param = "p" + f.p + "_";
    out.Add({"void __fastcall " + f.o + "::FSet" + f.p + "_( " + f.t + " " + param + " )", "{"});
    BitsChecks(out, f, "FSet" + f.p + "_", "");
    out.Add(f.r + " = 0;");
    for (const auto& [name, enumerator] : f.flags) {
        out.Add("if (" + param + ".Contains(" + enumerator + ")) " + f.r + " |= " + name + ";");
    }
    out.Add({"}", ThinRule});
}

void StringsGetter(LineBuilder& out, const FlagSet& f) {
    const std::string strings = "f" + f.p + "_Strings";
    out.Add("// Method:      FGet" + f.p + "_Strings()");
    out.Wrapped("This method creates and then returns a TStringList containing the current set of '" + f.p +
                    "' flags.",
                kContinued);
    out.Wrapped("You must manually delete the retrieved TStringList after use to avoid memory corruption.", kNote,
                kContinued);
    out.Add({ThinRule, "TStringList* __fastcall " + f.o + "::FGet" + f.p + "_Strings" + IndexParam(f), "{",
             "// if the strings have not been allocated", "if (" + strings + "==NULL)", Indent + "{",
             Indent + "// attempt to allocate the strings", Indent + strings + " = new TStringList();",
             Indent + "// if the allocation failed", Indent + "if (" + strings + "==NULL)", Indent + Indent + "{",
             Indent + Indent + "fErrorValue = ULQ_ERROR;",
             Indent + Indent + "if (FOnError) FOnError(this, \"" + f.o + "::FGet" + f.p +
                 "_Strings()\", \"ULQ_ERROR\", \"Could not allocate memory used to retrieve various " + f.p +
                 "_Strings\" );",
             Indent + Indent + "return NULL;", Indent + Indent + "}", Indent + "}", strings + "->Clear();"});
    BitsChecks(out, f, "FGet" + f.p + "_Strings", " " + strings);
    for (const auto& [name, enumerator] : f.flags) {
        out.Add("if (" + f.r + " & " + name + ") " + strings + "->Add(\"" + name + "\");");
    }
    out.Add({"return " + strings + ";", "}"});
}

// Where the property's bits live: the structure member it refers to, or else
// its own variable.
bool BitsInStructure(const FlagSetProperty& set) { return !set.record.Text("Member_Reference").empty(); }
std::string BitsOf(const FlagSetProperty& set) {
    if (BitsInStructure(set)) return set.record.Text("Member_Reference");
    const std::string variable = set.record.Text("Generated_Variable_Name");
    return variable.empty() || variable == "n/a" ? "f" + set.name : variable;
}

}  // namespace

void FlagAccessMethods(Context& c) {
    for (const FlagSetProperty& set : c.flagSets) {
        const bool inRecord = c.object.type == "DynamicWrapper" && BitsInStructure(set);
        FlagSet f{c.object.name, set.name, BitsOf(set), set.setType, c.object.type == "MultiWrapper", {},
                  inRecord ? "f" + c.object.structureName : ""};
        for (const Row& flag : set.visibleFlags) {
            f.flags.emplace_back(flag.Text("PropertyFlag_Name"), EnumeratorName(c.run, flag.Text("PropertyFlag_Index")));
        }
        SetGetter(c.out, f);
        if (!f.multi) SetSetter(c.out, f);
        StringsGetter(c.out, f);
    }
}

}  // namespace vt::generation::source
