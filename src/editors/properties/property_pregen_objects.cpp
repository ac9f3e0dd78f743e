// Property pre-generation of Member properties whose type no table row knows:
// the search for an object whose structure or interface is the member's type,
// which makes the property hold a component of that object's class, and the
// report of a member that stays untranslated.
#include <vector>

#include "app/forms.h"
#include "editors/common/pregen_checks.h"
#include "editors/properties/property_pregen.h"
#include "platform/ui/application.h"

namespace vt::editors::properties {

namespace {

// Structure means the member's type is the object's structure; Pointer means it is "LP" or "LPC"
// followed by that structure's name; Interface means it is the object's interface type.
enum class Match { None, Structure, Pointer, Interface };

// One scanned object and the property it is matched for.
struct Candidate {
    // The object's name, which also serves as the held component's class name and as its header's
    // name.
    std::string objectName;
    std::string structureName;
    std::string interfaceType;
    // Filled in by MatchOf only for an Interface match, and left empty otherwise.
    std::string castType;  // the interface type as the member names it
};

// Every line, the last included, ends in "\n".
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The getter of a property that holds another component: at design time it
// forgets a component that the owner no longer holds.
std::string ComponentGetter(const std::string& p) {
    // Only at design time, and only when the field and Owner are both non-NULL, does the getter
    // scan Owner's components; a component missing from that list clears the field, so the
    // property stops naming it.
    return Lines({"if (ComponentState.Contains(csDesigning) &&", "    (f" + p + "!=NULL) &&", "    (Owner!=NULL))",
                  "    {", "    bool component_exists = false;", "    for (int i=0;i<Owner->ComponentCount;i++)",
                  "        if (Owner->Components[i]==f" + p + ")", "            {",
                  "            component_exists = true;", "            break;", "            }",
                  "    if (!component_exists) f" + p + "=NULL;", "    }", "return f" + p + ";"});
}

// The property only keeps the component's pointer: the setter leaves the structure member alone,
// and the empty destructor text means the property does not delete what it holds.
void WriteWrapperTexts(const std::string& p, MemberWork& work) {
    work.getterBody = ComponentGetter(p);
    work.setterBody = Lines({"f" + p + " = p" + p + ";"});
    work.constructorText = "f" + p + " = NULL;";
    work.destructorText = "";
}

// The setter also copies the component's Internal_<interface> into the member, cast to the form
// the member names; a NULL component leaves the member as it was.
void WriteInterfaceTexts(const std::string& p, const std::string& reference, const Candidate& found,
                         MemberWork& work) {
    work.getterBody = ComponentGetter(p);
    work.setterBody = Lines({"f" + p + " = p" + p + ";", "if (f" + p + "!=NULL)", "    {",
                             "    " + reference + " = (" + found.castType + ") f" + p + "->Internal_" +
                                 found.interfaceType + ";",
                             "    }"});
    work.constructorText = "f" + p + " = NULL;";
    work.destructorText = "";
}

// A MultiWrapper member pointing at another object's structure: the property
// owns a component of that class, created on demand.
void WriteMultiWrapperTexts(const std::string& p, const std::string& reference, const std::string& ownerName,
                            const Candidate& found, MemberWork& work) {
    // The property creates, copies into and deletes a component of the matched object's class, so
    // the destructor text deletes the field.
    const std::string& o = found.objectName;
    const std::string& s = found.structureName;
    // For owner "TA" and property "B" this names "TA::FGetB()" or "TA::FSetB()" in the error
    // event.
    const auto error = [&](const std::string& accessor) {
        return "FOnError( this, \"" + ownerName + "::" + accessor + p +
               "()\", \"ULQ_ERROR\", \"Cannot allocate memory for internal " + o + " storage.\");";
    };
    // When the structure pointer is set, sizeof(S) bytes are copied into the component's own
    // structure before its update call, so every read refreshes the component; a NULL pointer
    // returns the field unchanged.
    work.getterBody = Lines({"if (" + reference + "!=NULL)", "    {",
                             "    if (f" + p + "==NULL) f" + p + " = new " + o + "(this);", "    if (f" + p + "==NULL)",
                             "        {", "        fErrorValue = ULQ_ERROR;", "        if (FOnError) " + error("FGet"),
                             "        return NULL;", "        }",
                             "    CopyMemory( f" + p + "->Internal_" + s + "_Ptr, " + reference + ", sizeof(" + s + ") );",
                             "    f" + p + "->Internal_" + s + "_Update();", "    }", "return f" + p + ";"});
    work.setterBody = Lines({"if (p" + p + "==NULL) f" + p + " = new " + o + "(this);", "if (p" + p + "==NULL)",
                             "    {", "    f" + p + " = NULL;", "    fErrorValue = ULQ_ERROR;",
                             "    if (FOnError) " + error("FSet"), "    return;", "    }", "", "f" + p + " = p" + p + ";",
                             reference + " = p" + p + "->Internal_" + s + "_Ptr;"});
    work.constructorText = "f" + p + "=NULL;";
    work.destructorText = "if (f" + p + "!=NULL) delete f" + p + ";";
}

// The structure forms are tested before the interface, and the interface only for an object of
// type "Interface".
Match MatchOf(const std::string& memberType, const std::string& objectType, Candidate& candidate) {
    if (memberType == candidate.structureName) return Match::Structure;
    if (memberType == "LP" + candidate.structureName || memberType == "LPC" + candidate.structureName) {
        return Match::Pointer;
    }
    if (objectType != "Interface") return Match::None;
    const std::string& full = candidate.interfaceType;
    // The short form is the interface type less its last character: for "XY" it is "X"; castType
    // keeps whichever form the member uses.
    const std::string shortForm = full.empty() ? "" : full.substr(0, full.size() - 1);
    if (memberType != full && memberType != shortForm) return Match::None;
    candidate.castType = memberType == shortForm ? shortForm : full;
    return Match::Interface;
}

// These fields are written before the owner's kind decides whether texts follow, so if no
// candidate's texts are written, the last match's fields remain.
void WriteMatchFields(data::DataSet& property, Match match, const std::string& objectName) {
    const char* label = match == Match::Structure ? "Structure In Structure"
                        : match == Match::Pointer ? "Pointer to Structure"
                                                  : "Pointer to Interface";
    Set(property, "Member_Mode", label);
    Set(property, "Property_Type", objectName + "*");
    if (match == Match::Interface) Set(property, "Property_Access", "read/write");
    Set(property, "Property_Location", "__published:");
    Set(property, "Generated_Variable_Type", objectName + "*");
    Set(property, "Generated_Variable_Name", "f" + Get(property, "Property_Name"));
    Set(property, "Property_Default_Value", "default=NULL");
    // The header "#include \"TX.H\"" is what the see-also builder turns back into "TX" to
    // cross-link the two objects.
    Set(property, "H_Includes", "#include \"" + objectName + ".H\"");
    Set(property, "CPP_Includes", "");
}

// Writes the accessor texts the owner's kind allows; returns whether it did.
bool WriteMatchTexts(data::DataSet& property, Match match, const OwnerFacts& owner, const Candidate& found,
                     MemberWork& work) {
    const std::string p = Get(property, "Property_Name");
    const std::string reference = Get(property, "Member_Reference");
    // A Wrapper takes every match; a MultiWrapper takes only a pointer; a DynamicWrapper takes
    // none and only shows what it found; any other kind returns false without a message.
    if (owner.type == "Wrapper") {
        if (match == Match::Interface) {
            WriteInterfaceTexts(p, reference, found, work);
        } else {
            WriteWrapperTexts(p, work);
        }
        return true;
    }
    if (owner.type == "MultiWrapper") {
        if (match == Match::Pointer) {
            WriteMultiWrapperTexts(p, reference, owner.name, found, work);
            return true;
        }
        if (match == Match::Structure) ui::ShowMessage("Found: Structure in Structure within MultiWrapper");
        return false;
    }
    if (owner.type == "DynamicWrapper") {
        if (match == Match::Structure) ui::ShowMessage("Found: Structure in Structure within DynamicWrapper");
        if (match == Match::Pointer) ui::ShowMessage("Found: Pointer to Structure within DynamicWrapper");
    }
    return false;
}

}  // namespace

void TranslateByObjects(WrapperCandidates& candidates, data::DataSet& property, const OwnerFacts& owner,
                        MemberWork& work) {
    const std::string memberType = Get(property, "Member_Type");
    // Candidates are tried in the order For returns them, and the loop stops at the first whose
    // texts are written.
    for (const WrapperCandidate& object : candidates.For(memberType)) {
        Candidate candidate{object.objectName, object.structureName, object.interfaceType, ""};
        const Match match = MatchOf(memberType, object.objectType, candidate);
        if (match == Match::None) continue;
        WriteMatchFields(property, match, candidate.objectName);
        if (WriteMatchTexts(property, match, owner, candidate, work)) break;
    }
}

bool ReportUntranslated(data::DataSet& property, const OwnerFacts& owner) {
    // A translated type returns false; after one report, Property_Type holds the member type, so a
    // repeat call also returns false.
    if (Get(property, "Property_Type") != "<<NOT TRANSLATED>>") return false;
    const std::string memberType = Get(property, "Member_Type");
    // The report is built before the fields are changed, so it shows the untranslated values.
    const std::string report =
        "PROPERTY PRE-GEN\n--------------\nDid not know how to handle property:\n\nObject: " + owner.name +
        "\nObject_Type: " + owner.type + "\n\nProperty: " + Get(property, "Property_Name") +
        "\nProperty_Type: " + Get(property, "Property_Type") + "\nProperty_Mode: " + Get(property, "Property_Mode") +
        "\n\nMember: " + Get(property, "Member_Name") + "\nMember_Type: " + memberType +
        "\nMember_Mode: " + Get(property, "Member_Mode") + "\n\n\nSetting Property_Type to Member_Type (" +
        memberType + ")";
    Set(property, "Property_Type", memberType);
    Set(property, "Member_Mode", "NOT TRANSLATED");
    // Qualified because, inside this namespace, the unqualified name finds this two-argument
    // function and hides the editors one.
    vt::editors::ReportUntranslated(report);
    return true;
}

}  // namespace vt::editors::properties
