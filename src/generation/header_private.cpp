// The end of a component header: constructor and destructor, the access to the
// wrapped structure or interface, the protected section with the accessor
// declarations, the private section with every member variable, and the class
// end with the guard.
#include <functional>

#include "editors/common/dynamic_block.h"
#include "generation/comment_rules.h"
#include "generation/header_sections.h"

namespace vt::generation::header {
namespace {

// Used as the method label of the protected and private member blocks.
const std::string kMethodTitle = "// Method:   ";  // shorter than the public label

// The public access to an interface of type `i` (the type or its base name).
void InterfaceAccessProperties(LineBuilder& out, const std::string& i) {
    // For i = IFoo this declares the read/write property Internal_IFoo, the read-only
    // Internal_IFoo_Ptr and the method Internal_IFoo_Update(). Their getters and setter come from
    // InterfaceAccessFunctions.
    Declaration(out, "__property " + i + " Internal_" + i + " = { read=FGetInternal_" + i + ", write=FSetInternal_" +
                         i + ", nodefault };");
    Declaration(out, "__property " + i + "* Internal_" + i + "_Ptr = { read=FGetInternal_" + i + "_Ptr, nodefault };");
    Declaration(out, "void __fastcall Internal_" + i + "_Update();");
}

void InterfaceAccessFunctions(LineBuilder& out, const std::string& i) {
    Declaration(out, i + " __fastcall FGetInternal_" + i + "();");
    Declaration(out, "void __fastcall FSetInternal_" + i + "( " + i + " p" + i + " );");
    Declaration(out, i + "* __fastcall FGetInternal_" + i + "_Ptr();");
}

// Declarations for the interface type and, when it ends in a digit, its base name.
void ForEachInterfaceName(const ObjectFields& o, const std::function<void(const std::string&)>& declare) {
    // Both names go through the same callback, the interface type first, so each declaration group
    // is written once per name in that order.
    declare(o.interfaceType);
    if (const auto base = o.BaseInterface()) declare(*base);
}

void FlagSetAccessorDeclarations(Context& c) {
    // The heading depends only on the list being non-empty, not on any property having visible
    // flags.
    if (c.flagProperties.empty()) return;
    Heading(c.out, "// Object Inspector 'Flag' Access Methods");
    for (const FlagSetProperty& p : c.flagProperties) {
        if (p.visibleFlags.empty()) continue;
        const std::string& t = p.setType;
        // For MultiWrappers the getter and setter take pArrayIndex first, to match the indexed
        // property written by FlagSetProperties(c, true).
        if (c.object.IsMultiWrapper()) {
            Declaration(c.out, t + " __fastcall FGet" + p.name + "_( dword pArrayIndex );");
            Declaration(c.out, "void __fastcall FSet" + p.name + "_( dword pArrayIndex, " + t + " p" + p.name + "_ );");
        } else {
            Declaration(c.out, t + " __fastcall FGet" + p.name + "_();");
            Declaration(c.out, "void __fastcall FSet" + p.name + "_( " + t + " p" + p.name + "_ );");
        }
    }
    c.out.Blank();
}

void PropertyAccessorDeclarations(Context& c) {
    if (c.members.properties.empty()) return;
    Heading(c.out, "// Property Access Methods");
    // Each property adds its stored FGet_Defn and FSet_Defn texts, whatever its access, with
    // Declaration doing the formatting.
    for (const Row& property : c.members.properties) {
        Declaration(c.out, property.Text("FGet_Defn"));
        Declaration(c.out, property.Text("FSet_Defn"));
    }
    c.out.Blank();
}

void FlagStringsGetterDeclarations(Context& c) {
    for (const FlagSetProperty& p : c.flagProperties) {
        if (p.visibleFlags.empty()) continue;
        // The heading sits inside the loop, so it is repeated before each property with visible
        // flags.
        Heading(c.out, "// Flag_Strings Access Methods");
        c.out.Add({Indent + "TStringList* __fastcall FGet" + p.name + "_Strings(" +
                       (c.object.IsMultiWrapper() ? " dword pArrayIndex " : "") + ");",
                   ""});
    }
}

void InternalAccessFunctions(Context& c) {
    const ObjectFields& o = c.object;
    // A structure-backed object wins over an interface-backed one. Its setter takes pArrayIndex
    // first only for MultiWrappers.
    if (o.StructureBacked()) {
        const std::string& s = o.structureName;
        Heading(c.out, "// Internal Structure Access ");
        Declaration(c.out, s + "* __fastcall FGetInternal_" + s + "_Ptr();");
        Declaration(c.out, "void __fastcall FSetInternal_" + s + "( " + (o.IsMultiWrapper() ? "dword pArrayIndex, " : "") +
                               s + "* p" + s + " );");
        c.out.Blank();
    } else if (o.InterfaceBacked()) {
        Heading(c.out, "// Internal Interface Access");
        ForEachInterfaceName(o, [&](const std::string& i) { InterfaceAccessFunctions(c.out, i); });
        c.out.Blank();
    }
}

// Both an empty field and the literal "n/a" mean that no variable is generated.
bool IsSet(const std::string& field) { return !field.empty() && field != "n/a"; }

void PropertyVariables(Context& c) {
    if (c.members.properties.empty()) return;
    Heading(c.out, "// Property Variables ");
    for (const Row& property : c.members.properties) {
        const std::string name = property.Text("Generated_Variable_Name");
        const std::string type = property.Text("Generated_Variable_Type");
        if (IsSet(name) && IsSet(type)) Declaration(c.out, type + " " + name + ";");
    }
    c.out.Blank();
}

void FlagStringsVariables(Context& c) {
    if (c.flagProperties.empty()) return;
    Heading(c.out, "// Flags_Strings Variables");
    for (const FlagSetProperty& p : c.flagProperties) {
        // One TStringList pointer, f<name>_Strings, per visible flag set, read through
        // FGet<name>_Strings.
        if (!p.visibleFlags.empty()) c.out.Add(Indent + "TStringList* f" + p.name + "_Strings;");
    }
    c.out.Blank();
}

void WrappedDataVariables(Context& c) {
    const ObjectFields& o = c.object;
    if (o.StructureBacked()) {
        const std::string& s = o.structureName;
        Heading(c.out, "// Structure Variables ");
        // A "Wrapper" holds the structure by value and other structure-backed types hold a
        // pointer. A structure S gives "S fS;" or "S* fS;".
        Declaration(c.out, s + (o.type == "Wrapper" ? " f" : "* f") + s + ";");
        // A DynamicWrapper also gets a dword whose name comes from editors::DynamicBlockSize for
        // the structure.
        if (o.type == "DynamicWrapper") Declaration(c.out, "dword " + editors::DynamicBlockSize(s) + ";");
        c.out.Blank();
    } else if (o.InterfaceBacked()) {
        Heading(c.out, "// Interface Variables ");
        ForEachInterfaceName(o, [&](const std::string& i) { Declaration(c.out, i + " f" + i + ";"); });
        c.out.Blank();
    }
}

// The variables behind events or callbacks of every location: "<Type> F<Name>;".
void ClosureVariables(Context& c, const Rows& rows, const std::string& prefix, const std::string& heading) {
    // The rows are the object's members of every location, so a variable is declared even for
    // members placed in the published or public section.
    if (rows.empty()) return;
    Heading(c.out, heading);
    for (const Row& row : rows) c.out.Add(Indent + row.Text(prefix + "_Type") + " F" + row.Text(prefix + "_Name") + ";");
    c.out.Blank();
}

void OtherVariables(Context& c) {
    if (c.members.variables.empty()) return;
    Heading(c.out, "// Other Variables ");
    for (const Row& row : c.members.variables) {
        Declaration(c.out, row.Text("Variable_Type") + " " + row.Text("Variable_Name") + ";");
    }
    c.out.Blank();
}

// The global instance of a form class, as form units declare it: TAboutForm
// gives AboutForm; a name without the leading "T" gets "Instance" appended
// so that it differs from the class name.
std::string FormInstanceLine(const std::string& className) {
    // Only the first character is checked, with a length above one. TAboutForm gives AboutForm,
    // Main gives MainInstance, and a lone "T" gives TInstance.
    const bool leadingT = className.size() > 1 && className[0] == 'T';
    const std::string instance = leadingT ? className.substr(1) : className + "Instance";
    return "extern " + className + " *" + instance + ";";
}

}  // namespace

void ConstructorAndDestructor(Context& c) {
    Heading(c.out, "// Constructor() and Destructor()");
    // The constructor and destructor lines are the object's stored definitions, written as they
    // are.
    Declaration(c.out, c.object.constructorDefn);
    Declaration(c.out, c.object.destructorDefn);
    c.out.Blank();
}

void PublicInternalAccess(Context& c) {
    const ObjectFields& o = c.object;
    // A structure-backed object gets a pointer property and an Update method. An interface-backed
    // one gets a note block and then the properties of each interface name.
    if (o.StructureBacked()) {
        const std::string& s = o.structureName;
        Heading(c.out, "// Internal Structure Access ");
        Declaration(c.out, "__property " + s + "* Internal_" + s + "_Ptr = { read=FGetInternal_" + s + "_Ptr, nodefault };");
        c.out.Blank();
        Declaration(c.out, "void __fastcall Internal_" + s + "_Update();");
        c.out.Blank();
    } else if (o.InterfaceBacked()) {
        c.out.Add(IndentedThinRule);
        c.out.Wrapped("The following properties and methods are used internally by " + c.subProjectName +
                          " and should not be used.",
                      Indent + "// ");
        c.out.Add(IndentedThinRule);
        ForEachInterfaceName(o, [&](const std::string& i) { InterfaceAccessProperties(c.out, i); });
        c.out.Blank();
    }
}

void ProtectedSection(Context& c) {
    Banner(c.out, "protected:");
    // Order: member blocks, flag set accessors, property accessors, then the Strings getters.
    MemberBlocks(c, "protected:", kMethodTitle);
    FlagSetAccessorDeclarations(c);
    PropertyAccessorDeclarations(c);
    FlagStringsGetterDeclarations(c);
}

void PrivateSection(Context& c) {
    Banner(c.out, "private:");
    // Member blocks and internal access functions come first, then every kind of variable.
    MemberBlocks(c, "private:", kMethodTitle);
    InternalAccessFunctions(c);
    PropertyVariables(c);
    FlagStringsVariables(c);
    WrappedDataVariables(c);
    ClosureVariables(c, c.members.events, "Event", "// Event Variables");
    ClosureVariables(c, c.members.callbacks, "Callback", "// Callback Variables");
    OtherVariables(c);
}

void ClassEnd(Context& c) {
    c.out.Add("};");
    // Only a direct TForm ancestor adds the extern line for the form's global instance after the
    // class.
    if (c.object.ancestor == "TForm") c.out.Add({ThinRule, FormInstanceLine(c.object.name)});
    // Closes the guard opened in GuardAndHead.
    c.out.Add({ThinRule, "#endif", ThinRule});
}

}  // namespace vt::generation::header
