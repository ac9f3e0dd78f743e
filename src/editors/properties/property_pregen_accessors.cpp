// Property pre-generation of translated Member properties: the class section,
// the __property declaration and the accessors by the object's kind, with
// the default bodies, the MultiWrapper guards and the constructor and
// destructor lines.
#include <string>

#include "editors/properties/property_pregen.h"
#include "text/text_helpers.h"

namespace vt::editors::properties {

namespace {

// The values every piece below reads.
struct Facts {
    // Writes the code texts of a translated Member property. BuildMemberCode sets the class
    // section and reads the property into a Facts value. It then writes the __property definition,
    // fills any getter, setter or constructor text the translation left empty, writes the
    // accessors the access allows, and finally stores the constructor and destructor code. The
    // owning object's type selects the shape: a Wrapper or DynamicWrapper indexes an array member
    // by pIndex, and a MultiWrapper adds pArrayIndex and puts the array size and range checks in
    // front of each body. A DynamicWrapper body first returns when its structure pointer is NULL.
    // MemberWork carries the bodies between these steps and is changed in place.
    std::string p;          // Property_Name
    std::string type;       // Property_Type
    std::string access;
    std::string defaultValue;
    std::string memberMode;
    std::string memberType;
    std::string reference;  // Member_Reference
    bool indexed = false;   // an array member that is not a text
    // Set when Member_Mode is "Pointer to Structure"; a MultiWrapper then leaves pIndex out of the
    // accessor parameters.
    bool pointerToStructure = false;
};

std::string AccessClause(const Facts& f) {
    if (f.access == "readonly") return "read=FGet" + f.p;
    if (f.access == "writeonly") return "write=FSet" + f.p;
    if (f.access == "read/write") return "read=FGet" + f.p + ", write=FSet" + f.p;
    return "";
}

void ApplyLocationRules(data::DataSet& property, const OwnerFacts& owner) {
    // A property with counted flags or a shared flag set is moved to public:.
    if (property.FieldByName("Num_Flags").AsInteger() > 0 || !Get(property, "Duplicate_Flags").empty()) {
        Set(property, "Property_Location", "public:");
    }
    // Both rules only move a property to public:; otherwise the location stays as ApplyDefaults or
    // the user left it.
    if (owner.type == "MultiWrapper" && Get(property, "Property_Type") != "Custom") {
        Set(property, "Property_Location", "public:");
    }
}

void WriteDefinition(data::DataSet& property, const OwnerFacts& owner, const Facts& f) {
    const std::string head = "__property " + f.type + " " + f.p;
    const std::string clause = " = { " + AccessClause(f) + " };";
    if (owner.type == "Wrapper" || owner.type == "DynamicWrapper") {
        // An indexed definition leaves out the default, while a plain one keeps it, for example
        // "__property int Count = { read=FGetCount, default=0 };".
        if (f.indexed) {
            Set(property, "Property_Definition", head + "[dword pIndex]" + clause);
        } else {
            const std::string def = f.defaultValue.empty() ? "" : ", " + f.defaultValue;
            Set(property, "Property_Definition", head + " = { " + AccessClause(f) + def + " };");
        }
    } else if (owner.type == "MultiWrapper") {
        // MultiWrapper definitions never carry the default; an owner of any other type leaves
        // Property_Definition unchanged.
        Set(property, "Property_Definition", head + (f.indexed ? "[dword pArrayIndex][dword pIndex]" : "[dword pArrayIndex]") + clause);
    }
}

// The pIndex range check in front of an array member's default body.
std::string IndexCheck(const std::string& arraySize, const std::string& ownerName, const std::string& accessor,
                       const std::string& p, const std::string& returnLine) {
    // With the operand N this gives "if (pIndex>=N)"; the size arrives already as an operand, so
    // an expression size keeps its brackets.
    return ErrorCheck("pIndex>=" + arraySize, ownerName, accessor, p, "'pIndex' parameter is out of bounds.",
                      returnLine);
}

// The getter's return when the structure is not allocated: an empty text,
// the default value, or without one a zeroed value of the property's type.
std::string NullStructureGuard(const std::string& test, const Facts& f) {
    // AnsiString is tested first, so it returns "" even when a default is set.
    if (f.type == "AnsiString") return test + " return \"\";\n";
    // With "default=5" and structure Info this gives "if (fInfo==NULL) return 5;".
    if (f.defaultValue != "nodefault") return test + " return " + text::RemoveText(f.defaultValue, "default=") + ";\n";
    const std::string temp = "temp" + f.p;
    // Without a default, a local variable of the property's type is zeroed and returned; Count of
    // type int gives "int tempCount;", then ZeroMemory on it, then "return tempCount;".
    return test + "\n    {\n    " + f.type + " " + temp + ";\n    ZeroMemory(&" + temp + ",sizeof(" + temp +
           "));\n    return " + temp + ";\n    }\n";
}

// The default bodies of what the translation gave none for. A DynamicWrapper's
// bodies, whichever made them, first return when its record is freed.
void FillDefaultBodies(const OwnerFacts& owner, const Facts& f, MemberWork& work) {
    // An array getter returns the member type cast from NULL when pIndex is out of range, and
    // otherwise returns reference[pIndex].
    if (work.getterBody.empty()) {
        work.getterBody = work.isArrayMember
                              ? IndexCheck(work.arraySizeText, owner.name, "FGet", f.p,
                                           "    return (" + f.memberType + ") NULL;") +
                                    "return " + f.reference + "[pIndex];\n"
                              : "return " + f.reference + ";\n";
    }
    if (work.setterBody.empty()) {
        work.setterBody = work.isArrayMember
                              ? IndexCheck(work.arraySizeText, owner.name, "FSet", f.p, "    return;") + f.reference +
                                    "[pIndex] = p" + f.p + ";\n"
                              : f.reference + " = p" + f.p + ";\n";
    }
    // Applied after both sources of bodies, so translated bodies get the NULL test too; structure
    // Info gives "if (fInfo==NULL)".
    if (owner.type == "DynamicWrapper") {
        const std::string test = "if (f" + owner.structureName + "==NULL)";
        work.getterBody = NullStructureGuard(test, f) + work.getterBody;
        work.setterBody = test + " return;\n" + work.setterBody;
    }
}

// The constructor text of a member with a default, when the translation gave none.
void FillDefaultConstructor(const OwnerFacts& owner, const Facts& f, MemberWork& work) {
    // Only wrapper kinds get a default constructor line, and only when the translation gave none.
    if (!work.constructorText.empty() || !IsWrapperKind(owner.type)) return;
    // An empty default or "nodefault" gives no line.
    if (f.defaultValue.empty() || f.defaultValue == "nodefault") return;
    const std::string value = text::RemoveText(f.defaultValue, "default=");
    if (!work.isArrayMember) {
        work.constructorText = f.reference + " = " + value + ";";
        return;
    }
    const std::string i = f.p + "_index";
    // Property Count, size N, reference fInfo->aCount and "default=0" give "for (int
    // Count_index=0;Count_index<N;Count_index++) fInfo->aCount[Count_index] = 0;".
    work.constructorText = "for (int " + i + "=0;" + i + "<" + work.arraySizeText + ";" + i + "++) " + f.reference + "[" +
                           i + "] = " + value + ";";
}

// The two MultiWrapper checks of the structure index in front of a body.
std::string MultiWrapperGuards(const std::string& ownerName, const std::string& accessor, const Facts& f,
                               const std::string& returnLine) {
    // The shared opening of both FOnError calls, which names the accessor as "Owner::FGetName()".
    const std::string call = "    if (FOnError) FOnError( this, \"" + ownerName + "::" + accessor + f.p + "()\", \"ULQ_ERROR\", ";
    // The first check fires when fArraySize is 0 and the second when pArrayIndex is past the end.
    // Each sets fErrorValue, reports through FOnError and then runs returnLine.
    return "// array is allocated?\nif (fArraySize==0)\n    {\n    fErrorValue = ULQ_ERROR;\n" + call +
           "\"Internal Array size is 0.\");\n" + returnLine + "\n    }\n// range check supplied index\n"
           "if (pArrayIndex>=fArraySize)\n    {\n    fErrorValue = ULQ_ERROR;\n" + call +
           "\"Supplied index [\"+IntToStr(pArrayIndex)+\"] is out of bounds [0..\"+IntToStr(fArraySize-1)+\"]\");\n" +
           returnLine + "\n    }\n\n";
}

// The accessor parameters before the value: "( dword pArrayIndex, dword pIndex" and the like.
std::string IndexParameters(const OwnerFacts& owner, const Facts& f) {
    if (owner.type == "MultiWrapper") {
        // A MultiWrapper gives "( dword pArrayIndex, dword pIndex" only for an indexed member that
        // is not a pointer to a structure, and "( dword pArrayIndex" otherwise. Other owners give
        // "( dword pIndex" when indexed and "" when not. The list is left open for the caller to
        // close.
        return !f.pointerToStructure && f.indexed ? "( dword pArrayIndex, dword pIndex" : "( dword pArrayIndex";
    }
    return f.indexed ? "( dword pIndex" : "";
}

void WriteGetter(data::DataSet& property, const OwnerFacts& owner, const Facts& f, std::string body) {
    const std::string indexes = IndexParameters(owner, f);
    // An indexed Wrapper gets "( dword pIndex )"; a plain one gets "()".
    const std::string list = indexes.empty() ? "()" : indexes + " )";
    Set(property, "FGet_Defn", f.type + " __fastcall FGet" + f.p + list + ";");
    if (owner.type == "MultiWrapper") {
        // A GUID getter returns f plus the property name on an error instead of NULL cast to the
        // member type.
        const std::string r = f.memberType == "GUID" ? "    return f" + f.p + ";" : "    return (" + f.memberType + ") NULL;";
        body = MultiWrapperGuards(owner.name, "FGet", f, r) + body;
    }
    Set(property, "FGet_Code", f.type + " __fastcall " + owner.name + "::FGet" + f.p + list + "\n{\n" + body + "}\n");
}

void WriteSetter(data::DataSet& property, const OwnerFacts& owner, const Facts& f, std::string body) {
    const std::string indexes = IndexParameters(owner, f);
    // The value parameter is appended: "( int pCount )" for a plain property, or "( dword pIndex,
    // int pCount )" for an indexed one.
    const std::string list = (indexes.empty() ? "( " : indexes + ", ") + f.type + " p" + f.p + " )";
    Set(property, "FSet_Defn", "void __fastcall FSet" + f.p + list + ";");
    if (owner.type == "MultiWrapper") body = MultiWrapperGuards(owner.name, "FSet", f, "    return;") + body;
    Set(property, "FSet_Code", "void __fastcall " + owner.name + "::FSet" + f.p + list + "\n{\n" + body + "}\n");
}

}  // namespace

std::string ErrorCheck(const std::string& condition, const std::string& ownerName, const std::string& accessor,
                       const std::string& p, const std::string& message, const std::string& returnLine) {
    // The condition is placed in the generated code as written, and the message goes inside double
    // quotes, so a message containing a double quote would end the C++ string early.
    return "if (" + condition + ")\n    {\n    fErrorValue = ULQ_ERROR;\n    if (FOnError) FOnError(this, \"" +
           ownerName + "::" + accessor + p + "()\", \"ULQ_ERROR\", \"" + message + "\" );\n" + returnLine +
           "\n    }\n";
}

void BuildMemberCode(data::DataSet& property, const OwnerFacts& owner, MemberWork& work) {
    // The location is set first; it is not part of Facts, so the order does not affect what is
    // read next.
    ApplyLocationRules(property, owner);
    Facts f;
    f.p = Get(property, "Property_Name");
    f.type = Get(property, "Property_Type");
    f.access = Get(property, "Property_Access");
    f.defaultValue = Get(property, "Property_Default_Value");
    f.memberMode = Get(property, "Member_Mode");
    f.memberType = Get(property, "Member_Type");
    f.reference = Get(property, "Member_Reference");
    // An array member exposed as AnsiString is one text, not an indexed property.
    f.indexed = work.isArrayMember && f.type != "AnsiString";
    f.pointerToStructure = f.memberMode == "Pointer to Structure";

    // The definition needs only Facts; the bodies are filled before the accessors are written, and
    // the constructor fill reads isArrayMember and arraySizeText as set by the reset.
    WriteDefinition(property, owner, f);
    FillDefaultBodies(owner, f, work);
    FillDefaultConstructor(owner, f, work);
    // A readonly property writes only the getter here, and a writeonly property only the setter.
    if (f.access == "readonly" || f.access == "read/write") WriteGetter(property, owner, f, work.getterBody);
    if (f.access == "writeonly" || f.access == "read/write") WriteSetter(property, owner, f, work.setterBody);
    // Written on every run, so an empty work text clears the field.
    Set(property, "Constructor_Code", work.constructorText);
    Set(property, "Destructor_Code", work.destructorText);
}

}  // namespace vt::editors::properties
