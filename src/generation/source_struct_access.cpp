// The internal structure access of Wrapper, MultiWrapper and DynamicWrapper
// components: the getter and setter of the wrapped structure and the updater
// that pushes its structure-in-structure members out to their sub-components.
#include "editors/common/dynamic_block.h"
#include "generation/comment_rules.h"
#include "generation/source_sections.h"

namespace vt::generation::source {
namespace {

// What the lines of one section are made of: O, S and the member rows.
struct Structure {
    std::string o, s;
    Rows members;  // structure-in-structure properties, by name
};

// Brings a member in from its sub-component ("in") or pushes it out.
std::string CopyLine(const Row& member, bool in) {
    const std::string p = member.Text("Property_Name");
    const std::string r = member.Text("Member_Reference");
    const std::string t = member.Text("Member_Type");
    const std::string sub = "f" + p + "->Internal_" + t + "_Ptr";
    return "if (f" + p + "!=NULL) CopyMemory( " + (in ? "&" + r + ", " + sub : sub + ", &" + r) + ", sizeof(" + t +
           ") );";
}

void CopyLines(LineBuilder& out, const Structure& st, bool in, const std::string& indent = "") {
    for (const Row& member : st.members) out.Add(indent + CopyLine(member, in));
}

void ErrorCheck(LineBuilder& out, const Structure& st, const std::string& condition, const std::string& function,
                const std::string& message, const std::string& returned) {
    source::ErrorCheck(out, st.o, condition, function, message, returned);
}

void NullArgumentCheck(LineBuilder& out, const Structure& st) {
    ErrorCheck(out, st, "p" + st.s + "==NULL", "FSetInternal_" + st.s, "The supplied " + st.s + "* was NULL", "");
}

void EmptyArrayCheck(LineBuilder& out, const Structure& st, const std::string& function, const std::string& returned) {
    out.Add("// check for errors");
    source::EmptyArrayCheck(out, st.o, function, returned);
}

void Heading(LineBuilder& out, const std::string& text) { out.Framed(ThinRule, {text}); }

std::string GetterHead(const Structure& st) {
    return st.s + "* __fastcall " + st.o + "::FGetInternal_" + st.s + "_Ptr()";
}
std::string SetterHead(const Structure& st, const std::string& indexParam) {
    return "void __fastcall " + st.o + "::FSetInternal_" + st.s + "( " + indexParam + st.s + "* p" + st.s + " )";
}
std::string UpdaterHead(const Structure& st) { return "void __fastcall " + st.o + "::Internal_" + st.s + "_Update()"; }
std::string UpdateCall(const Structure& st) { return "Internal_" + st.s + "_Update();"; }

void WrapperSection(LineBuilder& out, const Structure& st) {
    Heading(out, "// Internal Structure Access");
    out.Add({GetterHead(st), "{"});
    CopyLines(out, st, true);
    out.Add({"return &f" + st.s + ";", "}", ThinRule, SetterHead(st, ""), "{"});
    NullArgumentCheck(out, st);
    out.Add({"", "CopyMemory( &f" + st.s + ", p" + st.s + ", sizeof(" + st.s + ") );", UpdateCall(st), "}", ThinRule,
             UpdaterHead(st), "{"});
    CopyLines(out, st, false);
    out.Add({"}", ""});
}

// The member references index the array with pArrayIndex. The getter brings
// every sub-component's structure into each structure of the array; the
// updater, which has no index, pushes the first structure's members out.
void MultiWrapperSection(LineBuilder& out, const Structure& st) {
    const std::string getter = "FGetInternal_" + st.s + "_Ptr";
    Heading(out, "// Internal Structure Access ");
    out.Add({GetterHead(st), "{"});
    EmptyArrayCheck(out, st, getter, " NULL");
    if (!st.members.empty()) {
        out.Add({"for (dword pArrayIndex=0; pArrayIndex<fArraySize; pArrayIndex++)", Indent + "{"});
        CopyLines(out, st, true, Indent);
        out.Add(Indent + "}");
    }
    out.Add({"return f" + st.s + ";", "}", ThinRule, SetterHead(st, "dword pArrayIndex, "), "{"});
    EmptyArrayCheck(out, st, "FSetInternal_" + st.s, "");
    ArrayIndexCheck(out, st.o, "FSetInternal_" + st.s, "");
    NullArgumentCheck(out, st);
    out.Add({"CopyMemory( &f" + st.s + "[pArrayIndex], p" + st.s + ", sizeof(" + st.s + ") );", UpdateCall(st), "}",
             ThinRule, UpdaterHead(st), "{"});
    if (!st.members.empty()) {
        out.Add({"if (fArraySize==0) return;", "dword pArrayIndex = 0;"});
        CopyLines(out, st, false);
    }
    out.Add({"}", ""});
}

// The structure is one block that the component allocates through its Size
// property and whose length it keeps. The getter refuses a missing block; the
// setter resizes the component's block to the supplied record's dwSize and
// copies the record, no more than the block holds; its own record is only
// resized, since the resize frees it. The updater leaves a missing block alone.
void DynamicWrapperSection(LineBuilder& out, const Structure& st) {
    const std::string getter = "FGetInternal_" + st.s + "_Ptr";
    Heading(out, "// Internal Structure Access ");
    out.Add({GetterHead(st), "{", "// check for errors"});
    ErrorCheck(out, st, "f" + st.s + "==NULL", getter, "Internal " + st.s + " is not allocated.", " NULL");
    CopyLines(out, st, true);
    out.Add({"return f" + st.s + ";", "}", ThinRule, SetterHead(st, ""), "{"});
    NullArgumentCheck(out, st);
    out.Add({"", "bool own = (p" + st.s + "==f" + st.s + ");", "Size = p" + st.s + "->dwSize;"});
    ErrorCheck(out, st, "f" + st.s + "==NULL", "FSetInternal_" + st.s,
               "Could not allocate memory for the " + st.s, "");
    const std::string size = "p" + st.s + "->dwSize";
    const std::string held = editors::DynamicBlockSize(st.s);
    out.Add({"if (!own) CopyMemory( f" + st.s + ", p" + st.s + ", (" + size + "<" + held + ") ? " + size + " : " +
                 held + " );",
             UpdateCall(st), "}", ThinRule, UpdaterHead(st), "{"});
    if (st.members.empty()) out.Add("// nothing to update.");
    else out.Add("if (f" + st.s + "==NULL) return;");  // a freed record has nothing to push out
    CopyLines(out, st, false);
    out.Add({"}", ""});
}

}  // namespace

void StructureAccess(Context& c) {
    const ObjectFields& o = c.object;
    if (o.structureDefn.empty()) return;
    void (*section)(LineBuilder&, const Structure&) = nullptr;
    if (o.type == "Wrapper") section = WrapperSection;
    else if (o.type == "MultiWrapper") section = MultiWrapperSection;
    else if (o.type == "DynamicWrapper") section = DynamicWrapperSection;
    if (section == nullptr) return;
    section(c.out, {o.name, o.structureName, StructureMembers(c)});
}

}  // namespace vt::generation::source
