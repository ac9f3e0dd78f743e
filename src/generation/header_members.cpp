// The member comment blocks of a component header (a comment with the
// member's description and its flags or parameters, then its declaration)
// and the published and public sections built from them, with the flag-set
// and flag-strings properties of dword flag properties.
#include "generation/comment_rules.h"
#include "generation/header_sections.h"
#include "generation/member_comments.h"

namespace vt::generation::header {
namespace {

const std::string kDescription = "// Description: ";
const std::string kContinued = "//              ";  // as wide as the labels

// Chooses what follows a member's description: the flag comments of a property, the parameter
// comments of a method, or nothing.
enum class Extra { None, Flags, Parameters };

// What differs between the four kinds of member block.
struct MemberKind {
    // A pointer to member picks which ObjectMembers list MembersAt walks, so one loop serves all
    // four kinds.
    Rows ObjectMembers::*rows;  // the object's generated members of the kind
    std::string prefix;         // "Property": Property_Name, Property_Location, Property_Description
    std::string title;          // label before the name
    std::string suffix;         // after the name
    // Names the field whose text becomes the declaration: Property_Definition for properties,
    // H_Definition for the other kinds.
    std::string declaration;
    Extra extra;
};

MemberKind PropertyKind() {
    return {&ObjectMembers::properties, "Property", "// Property:    ", "", "Property_Definition", Extra::Flags};
}
// The title comes from the caller because sections label methods differently. The public section
// passes "// Method:      ", protected and private pass a shorter label, and published passes ""
// but skips methods anyway.
MemberKind MethodKind(const std::string& title) {
    return {&ObjectMembers::methods, "Method", title, "()", "H_Definition", Extra::Parameters};
}
MemberKind EventKind() {
    return {&ObjectMembers::events, "Event", "// Event:       ", "()", "H_Definition", Extra::None};
}
MemberKind CallbackKind() {
    return {&ObjectMembers::callbacks, "Callback", "// Callback:    ", "()", "H_Definition", Extra::None};
}

// Layout of a block, for example a method Init in the public section: a rule, "// Method:
// Init()", the wrapped description, its parameter comments, a rule, the declaration, then a blank
// line.
void MemberBlock(Context& c, const MemberKind& kind, const Row& member) {
    c.out.Add({IndentedThinRule, Indent + kind.title + member.Text(kind.prefix + "_Name") + kind.suffix});
    c.out.Wrapped(member.Text(kind.prefix + "_Description"), Indent + kDescription, Indent + kContinued);
    if (kind.extra == Extra::Flags) PropertyFlagComments(c.members, c.out, member, Indent);
    if (kind.extra == Extra::Parameters) ParameterComments(c.members, c.out, member, Indent);
    c.out.Add(IndentedThinRule);
    Declaration(c.out, member.Text(kind.declaration));
    c.out.Blank();
}

void MembersAt(Context& c, const MemberKind& kind, const std::string& location) {
    const std::string field = kind.prefix + "_Location";
    for (const Row& member : c.members.*kind.rows) {
        // Holds needs a text value equal to the location, so a member whose location is null or
        // any other text lands in no section.
        if (member.Holds(field, location)) MemberBlock(c, kind, member);
    }
}

// The accessor names end in "_" to match the FGet<name>_ and FSet<name>_ declarations of the
// protected section. Any other Property_Access value gives an empty accessor list.
std::string FlagSetAccessors(const FlagSetProperty& p) {
    const std::string access = p.record.Text("Property_Access");
    const std::string read = "read=FGet" + p.name + "_";
    const std::string write = "write=FSet" + p.name + "_";
    if (access == "readonly") return read;
    if (access == "writeonly") return write;
    if (access == "read/write") return read + ", " + write;
    return "";
}

// The set-typed property through which the Object Inspector edits the flags;
// indexed by the array position for MultiWrapper objects.
void FlagSetProperties(Context& c, bool indexed) {
    for (const FlagSetProperty& p : c.flagProperties) {
        // A property with no visible flags gets no set property. The accessor declarations,
        // Strings getters and variables skip it the same way, so the pieces stay paired.
        if (p.visibleFlags.empty()) continue;
        c.out.Add({IndentedThinRule, Indent + "// Property:    " + p.name + "_"});
        c.out.Wrapped(p.record.Text("Property_Description"), Indent + kDescription, Indent + kContinued);
        c.out.Wrapped("This property is used to set the various DirectX Flags for the '" + p.name +
                          "' property via the BCB Object Inspector.  For detailed descriptions of each flag, see the " +
                          p.name + " property description below.",
                      Indent + "// Note:        ", Indent + kContinued);
        c.out.Add(IndentedThinRule);
        const std::string head = "__property " + p.setType + " " + p.name + "_";
        const std::string defaultPart = p.record.Text("Property_Default_Value").empty() ? "" : ", nodefault";
        // For a property Flags with set type T_Flags_Set and read/write access, the indexed form
        // is "__property T_Flags_Set Flags_[dword pArrayIndex] = { read=FGetFlags_,
        // write=FSetFlags_ };". The ", nodefault" part appears only in the unindexed form.
        Declaration(c.out, indexed ? head + "[dword pArrayIndex] = { " + FlagSetAccessors(p) + " };"
                                   : head + " = { " + FlagSetAccessors(p) + defaultPart + " };");
        c.out.Blank();
    }
}

void FlagStringsProperties(Context& c) {
    for (const FlagSetProperty& p : c.flagProperties) {
        if (p.visibleFlags.empty()) continue;
        c.out.Add({IndentedThinRule, Indent + "// Property:    " + p.name + "_Strings()"});
        c.out.Wrapped("This property returns a TStringList containing current flag values for the " + p.name +
                          " property. Note: Any memory associated with these strings is released on destruction.",
                      Indent + kDescription, Indent + kContinued);
        // The Strings property is read-only, and its getter FGet<name>_Strings is declared by
        // FlagStringsGetterDeclarations.
        c.out.Add({IndentedThinRule,
                   Indent + "__property TStringList* " + p.name + "_Strings" +
                       (c.object.IsMultiWrapper() ? "[dword pArrayIndex]" : "") + " = { read=FGet" + p.name +
                       "_Strings };",
                   ""});
    }
}

}  // namespace

void MemberBlocks(Context& c, const std::string& location, const std::string& methodTitle) {
    MembersAt(c, PropertyKind(), location);
    // Methods never appear in the published section. There, and elsewhere, members go in the order
    // properties, methods, events, callbacks.
    if (location != "__published:") MembersAt(c, MethodKind(methodTitle), location);
    MembersAt(c, EventKind(), location);
    MembersAt(c, CallbackKind(), location);
}

void PublishedSection(Context& c) {
    Banner(c.out, "__published:");
    // Flag set properties go here only for objects that are not MultiWrappers. MultiWrappers get
    // the indexed form at the end of the public section instead.
    if (!c.object.IsMultiWrapper()) FlagSetProperties(c, false);
    MemberBlocks(c, "__published:", "");
}

void PublicSection(Context& c) {
    Banner(c.out, "public:");
    MemberBlocks(c, "public:", "// Method:      ");
    FlagStringsProperties(c);
    if (c.object.IsMultiWrapper()) FlagSetProperties(c, true);
}

}  // namespace vt::generation::header
