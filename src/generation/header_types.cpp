// The types a component header declares before its class: an enumeration and
// a set type for every dword property with visible flags of its own, and the
// closure types of the object's callbacks.
#include "generation/comment_rules.h"
#include "generation/header_sections.h"

namespace vt::generation::header {
namespace {

std::string Enumerator(const Context& c, const Row& flag) {
    return EnumeratorName(c.run, flag.Text("PropertyFlag_Index"));
}

void FlagSetBlock(Context& c, const std::string& propertyName, const Rows& flags) {
    const std::string o = c.object.name;
    const std::string base = o + "_" + propertyName;
    c.out.Add({ThickRule, "// Set:         " + base + "_Set"});
    c.out.Wrapped("A set of mangled DirectX flag names that are used to set the " + o + "::" + propertyName +
                      " property using the BCB Object Inspector. For detailed descriptions of each flag, see the " +
                      propertyName + " property description below.",
                  "// Description: ", "//              ");
    c.out.Add({ThickRule, "enum " + base + "_Flags", Indent + "{"});
    for (std::size_t i = 0; i < flags.size(); ++i) {
        c.out.Add(Indent + Enumerator(c, flags[i]) + (i + 1 < flags.size() ? "," : ""));
    }
    const std::string blanks(13, ' ');
    c.out.Add({Indent + "};", "typedef Set< " + base + "_Flags, ",
               blanks + Enumerator(c, flags.front()) + ", ",
               blanks + Enumerator(c, flags.back()) + " >  " + base + "_Set;"});
}

}  // namespace

void FlagEnumerations(Context& c) {
    // Only properties with flags of their own; one that shares another's names that one's set.
    bool any = false;
    for (const FlagSetProperty& p : c.flagProperties) {
        if (p.record.Int("Num_Flags") <= 0 || !p.record.Text("Duplicate_Flags").empty()) continue;
        any = true;
        if (!p.visibleFlags.empty()) FlagSetBlock(c, p.name, p.visibleFlags);
    }
    if (any) c.out.Blank();
}

void CallbackTypes(Context& c) {
    if (c.members.callbacks.empty()) return;
    c.out.Add(ThinRule);
    for (const Row& callback : c.members.callbacks) {
        c.out.Add("// Definition for the " + callback.Text("Callback_Name") + " callback event.");
        c.out.Wrapped(callback.Text("Original_Function_Defn"), "");
        c.out.Blank();
    }
}

}  // namespace vt::generation::header
