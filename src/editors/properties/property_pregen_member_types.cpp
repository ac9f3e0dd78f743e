// Property pre-generation of Member properties, first half: the reset of the
// generated fields and the member type table that gives a member's type its
// property type, class section, default and, for a few types, special code.
#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "editors/properties/property_pregen.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

namespace vt::editors::properties {

namespace {

// ResetMember writes this into Member_Mode and Property_Type, and ReportUntranslated compares
// Property_Type against the same literal text, so the two must stay alike for an unmatched member
// to be reported.
constexpr const char* kNotTranslated = "<<NOT TRANSLATED>>";

// What a row of the table writes; a row without a label writes nothing.
struct TypeRow {
    std::string label;  // Member_Mode
    std::string type;   // Property_Type
    // Either "__published:" or "public:", as chosen by Row, and written to Property_Location.
    std::string location;
    std::string defaultValue;
};

// `published` picks the class section: true gives "__published:", false gives "public:".
TypeRow Row(std::string label, std::string type, bool published, std::string defaultValue) {
    return {std::move(label), std::move(type), published ? "__published:" : "public:", std::move(defaultValue)};
}

// The property record's Property_Name, Member_Name, Member_Type and Member_Reference, as read by
// TranslateByTable; memberType keeps its written case, while matching uses the upper-cased copy in
// MemberWork.
struct MemberFacts {
    std::string propertyName;
    std::string memberName;
    std::string memberType;
    std::string reference;
};

// The rows keyed on the upper-cased member type; nullopt when no key matches.
std::optional<TypeRow> FindRow(const MemberWork& work, const MemberFacts& member, const OwnerFacts& owner) {
    // The key is upper-cased, so a member typed "Dword" matches "DWORD"; the row's label and type
    // keep the table's own spelling.
    const std::string& key = work.upperMemberType;
    const bool array = work.isArrayMember;
    if (key == "CONST GUID*") return Row("[CONST GUID*]", "const GUID*", false, "default=NULL");
    for (const char* plain : {"D3DVALUE", "D3DVECTOR", "D3DLIGHTTYPE", "D3DCOLOR", "HANDLE"}) {
        if (key == plain) return Row(std::string("[") + plain + "]", plain, false, "nodefault");
    }
    if (key == "LPWAVEFORMATEX") return Row("LPWAVEFORMATEX -> WAVEFORMATEX*", "WAVEFORMATEX*", false, "nodefault");
    if (key == "BOOL") return Row("BOOL -> bool", "bool", true, "default=false");
    // A non-array BYTE gets an empty row, as do non-array CHAR and TCHAR: TranslateByTable counts
    // it as handled but writes nothing, so Property_Type keeps the reset "<<NOT TRANSLATED>>".
    if (key == "BYTE") return array ? Row("BYTE[] -> byte[]", "byte", false, "default=0") : TypeRow{};
    if (key == "WORD") return array ? Row("WORD[] -> word[]", "word", false, "default=0")
                                    : Row("WORD -> word", "word", true, "default=0");
    if (key == "DWORD") {
        // Only a DWORD named exactly "dwSize" is treated as the record's size; every other DWORD
        // defaults to 1.
        if (member.memberName != "dwSize") return Row("DWORD -> dword", "dword", true, "default=1");
        const bool sized = owner.type == "Wrapper" || owner.type == "MultiWrapper";
        // For a Wrapper or MultiWrapper whose structure is S, the default is "default=sizeof(S)";
        // any other owner gets 0, and TranslateByTable then marks the property Custom.
        return Row("Size", "dword", true, sized ? "default=sizeof(" + owner.structureName + ")" : "default=0");
    }
    if (key == "LONG") return Row("LONG -> long", "long", true, "default=0");
    if (key == "FLOAT") return Row("FLOAT -> float", "float", true, "default=0");
    if (key == "LPDWORD") return Row("LPDWORD -> dword*", "dword*", false, "default=NULL");
    if (key == "LPLONG") return Row("LPLONG -> long*", "long*", false, "default=NULL");
    if (key == "LPVOID") return Row("LPVOID -> void*", "void*", false, "default=NULL");
    if (key == "LARGE_INTEGER") return Row("LARGE_INTEGER -> large_int", "large_int", false, "nodefault");
    if (key == "GUID") return Row("[GUID]", "GUID", false, "nodefault");
    if (key == "CHAR") return array ? Row("char[] -> AnsiString", "AnsiString", true, "nodefault") : TypeRow{};
    if (key == "WCHAR") return array ? Row("WCHAR[] -> AnsiString", "AnsiString", true, "nodefault")
                                     : Row("WCHAR -> wchar", "wchar", false, "default=0");
    if (key == "TCHAR") return array ? Row("tchar[] -> AnsiString", "AnsiString", true, "nodefault") : TypeRow{};
    if (key == "LPSTR") return Row("LPSTR -> AnsiString", "AnsiString", true, "nodefault");
    if (key == "LPWSTR") return Row("LPWSTR -> AnsiString", "AnsiString", true, "nodefault");
    if (key == "RECT") return Row("RECT -> TRect", "TRect", false, "nodefault");
    // No key matched, so TranslateByTable returns false and writes none of the row fields.
    return std::nullopt;
}

// A text pointer member points at a text the component keeps. A MultiWrapper
// keeps one per structure, by its index in a map, whose texts stay where they
// are while others are set and the array is resized; its getter reads the
// structure's pointer and leaves every kept text alone.
void WriteTextPointerCode(data::DataSet& property, const MemberFacts& m, const OwnerFacts& owner, MemberWork& work) {
    const std::string& p = m.propertyName;
    const std::string& r = m.reference;
    const bool perStructure = owner.type == "MultiWrapper";
    const std::string variable = "f" + p;
    // For a MultiWrapper with property "Name", the kept text is "fName[pArrayIndex]", one map
    // entry per structure index.
    const std::string text = perStructure ? variable + "[pArrayIndex]" : variable;
    Set(property, "Generated_Variable_Name", variable);
    Set(property, "Generated_Variable_Type", perStructure ? "std::map<dword, AnsiString>" : "AnsiString");
    // This replaces the empty H_Includes that ResetMember wrote; the see-also builder ignores an
    // include in angle brackets when it looks for a linked object.
    if (perStructure) Set(property, "H_Includes", "#include <map>");
    work.getterBody = perStructure ? "return " + r + ";\n" : variable + " = " + r + ";\nreturn " + variable + ";\n";
    // The member is pointed at the kept text's characters and cast to the member's type as
    // written, so the structure reads what the component holds for as long as that text is not set
    // again.
    work.setterBody = text + " = p" + p + ";\n" + r + " = (" + m.memberType + ") " + text + ".c_str();\n";
}

// The special code of the rows that have some.
void WriteSpecialCode(data::DataSet& property, const MemberFacts& m, const OwnerFacts& owner, MemberWork& work) {
    const std::string& key = work.upperMemberType;
    const std::string& p = m.propertyName;
    const std::string& r = m.reference;
    // A GUID member is held in its own variable "f<Property>", which the constructor zeroes.
    if (key == "GUID") {
        Set(property, "Generated_Variable_Name", "f" + p);
        Set(property, "Generated_Variable_Type", "GUID");
        work.constructorText = "ZeroMemory(&f" + p + ",sizeof(_GUID));";
    } else if ((key == "CHAR" || key == "WCHAR" || key == "TCHAR") && work.isArrayMember) {
        // The member's name is passed without its "[" and size, trimmed, so "szName [32]" becomes
        // "szName"; that is the name compared with the structure definition's last member.
        WriteCharacterArrayCode(key, owner, {p, text::Trim(text::TextPart(m.memberName, "[", 0)), r}, work);
    } else if (key == "LPSTR" || key == "LPWSTR") {
        WriteTextPointerCode(property, m, owner, work);
    } else if (key == "RECT") {
        const std::string t = "Temp" + p;
        // The structure's lower-case top, left, right and bottom map one to one onto TRect's
        // capitalised fields, in both directions.
        work.getterBody = "TRect " + t + ";\n" + t + ".Top = " + r + ".top;\n" + t + ".Left = " + r + ".left;\n" + t +
                          ".Right = " + r + ".right;\n" + t + ".Bottom = " + r + ".bottom;\nreturn " + t + ";\n";
        work.setterBody = r + ".top = p" + p + ".Top;\n" + r + ".left = p" + p + ".Left;\n" + r + ".right = p" + p +
                          ".Right;\n" + r + ".bottom = p" + p + ".Bottom;\n";
        // The constructor starts the member's rectangle at all zeros.
        work.constructorText = r + ".top=0;\n" + r + ".left=0;\n" + r + ".right=0;\n" + r + ".bottom=0;";
    }
}

// The text between the name's first "[" and the "]" that closes it; the rest
// of the name when none does.
std::string ArraySizeOf(const std::string& memberName) {
    // Only the first dimension is read: "x[3][4]" gives "3", and "a[b[2]]" gives "b[2]" because
    // the inner brackets raise and lower `depth`.
    const std::size_t open = memberName.find('[');
    if (open == std::string::npos) return "";
    int depth = 0;
    for (std::size_t at = open + 1; at < memberName.size(); ++at) {
        if (memberName[at] == '[') ++depth;
        if (memberName[at] != ']') continue;
        if (depth == 0) return memberName.substr(open + 1, at - open - 1);
        --depth;
    }
    // An unclosed "buf[16" gives "16"; "name[]" gives the empty text that marks a member declared
    // without a size.
    return memberName.substr(open + 1);
}

// The cast keeps a negative char out of isalnum, where its behaviour would be undefined.
bool IsWordCharacter(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

}  // namespace

// Letters are allowed, so "0x20" and "16u" count as plain, while "N+1" or "sizeof(X)" do not; a
// character array with a non-plain size gets a setter that checks its room at run time.
bool IsPlainSize(const std::string& size) {
    const std::string term = text::Trim(size);
    // A number ("32", "0x20", "16u") or a name: letters, digits and "_" only.
    return !term.empty() && std::all_of(term.begin(), term.end(), IsWordCharacter);
}

// A whitespace-only size also counts as no size; a plain size is returned untrimmed.
std::string SizeOperand(const std::string& size) {
    if (text::Trim(size).empty()) return "";  // declared without a size
    // The parentheses keep precedence when the size is spliced into the generated code: "N<<1"
    // would make "[N<<1+1]", which is N<<2, while "(N<<1)+1" stays correct.
    return IsPlainSize(size) ? size : "(" + size + ")";
}

// Every generated field starts at its placeholder, so a member that no later step matches keeps
// these values; any "[" in Member_Name makes the member an array.
MemberWork ResetMember(data::DataSet& property) {
    Set(property, "Member_Mode", kNotTranslated);
    Set(property, "Property_Type", kNotTranslated);
    Set(property, "Generated_Variable_Name", "n/a");
    Set(property, "Generated_Variable_Type", "n/a");
    Set(property, "Property_Default_Value", "nodefault");
    Set(property, "Property_Access", "read/write");
    Set(property, "Property_Location", "__published:");
    for (const char* field : {"H_Includes", "CPP_Includes", "Property_Definition", "FGet_Defn", "FGet_Code",
                              "FSet_Defn", "FSet_Code", "Constructor_Code", "Destructor_Code"}) {
        Set(property, field, "");
    }
    const std::string memberName = Get(property, "Member_Name");
    MemberWork work;
    work.isArrayMember = memberName.find('[') != std::string::npos;
    work.upperMemberType = text::UpperCase(Get(property, "Member_Type"));
    work.arraySizeText = SizeOperand(ArraySizeOf(memberName));
    return work;
}

// Returns false only when no row's key matches; an empty member type is reported and an empty row
// is accepted, and both return true while leaving the reset values in place.
bool TranslateByTable(data::DataSet& property, const OwnerFacts& owner, MemberWork& work) {
    const MemberFacts member{Get(property, "Property_Name"), Get(property, "Member_Name"), Get(property, "Member_Type"),
                             Get(property, "Member_Reference")};
    if (work.upperMemberType.empty()) {
        ui::ShowMessage("ERROR: No member type found...\n\nObject: " + owner.name + " [" + owner.type +
                        "]\nProperty: " + member.propertyName);
        // The member is counted as handled after the message, so no later translation is tried for
        // it here.
        return true;
    }
    const std::optional<TypeRow> row = FindRow(work, member, owner);
    if (!row) return false;
    if (row->label.empty()) return true;
    Set(property, "Member_Mode", row->label);
    Set(property, "Property_Type", row->type);
    Set(property, "Property_Location", row->location);
    Set(property, "Property_Default_Value", row->defaultValue);
    // This matches the default=0 that FindRow gives a dwSize outside a Wrapper or MultiWrapper.
    if (work.upperMemberType == "DWORD" && member.memberName == "dwSize" && owner.type != "Wrapper" &&
        owner.type != "MultiWrapper") {
        Set(property, "Property_Mode", "Custom");
    }
    WriteSpecialCode(property, member, owner, work);
    return true;
}

}  // namespace vt::editors::properties
