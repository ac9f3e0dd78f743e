// The accessor bodies of a character array member (CHAR, WCHAR or TCHAR with
// "[" in its name): the setter cuts the text to leave room for the terminator
// and writes both, the getter reads no further than the array. A wide array
// takes and gives wide characters, converted in the system's code page.
#include "editors/properties/property_pregen.h"

namespace vt::editors::properties {
namespace {

// The pieces every body is made of: P, R and the array's size N.
struct CharacterArray {
    std::string p, r, n;
};

std::string WideSet(const CharacterArray& a) {
    return "max = MultiByteToWideChar( CP_ACP, 0, p" + a.p + ".c_str(), max, &" + a.r + "[0], max );\n";
}
std::string NarrowSet(const CharacterArray& a) { return "CopyMemory( &" + a.r + "[0], p" + a.p + ".c_str(), max );\n"; }

// The getter's buffer holds the array's text in 8 bits and a terminator.
std::string WideGet(const CharacterArray& a) {
    return "temp" + a.p + "[WideCharToMultiByte( CP_ACP, 0, &" + a.r + "[0], " + a.n + ", temp" + a.p + ", sizeof(" +
           a.r + "), NULL, NULL )] = 0;\n";
}
std::string NarrowGet(const CharacterArray& a) {
    return "CopyMemory( temp" + a.p + ", &" + a.r + "[0], " + a.n + " );\ntemp" + a.p + "[" + a.n + "] = 0;\n";
}

// The text for a wide build and the one for an 8-bit build, chosen by _UNICODE.
std::string ByCharacterSet(const std::string& wide, const std::string& narrow) {
    return "\n#ifdef _UNICODE\n" + wide + "#else\n" + narrow + "#endif\n";
}

// A member declared without a size ("char name[]", a record's variable tail)
// has no size to keep to: the room is what the record was given, so the text
// is set whole with its terminator and read up to the terminator.
std::string UnsizedGetter(const CharacterArray& a) {
    return "AnsiString temp" + a.p + " = " + a.r + ";\nreturn temp" + a.p + ";\n";
}

}  // namespace

void WriteCharacterArrayCode(const std::string& key, const std::string& propertyName, const std::string& reference,
                             MemberWork& work) {
    const CharacterArray a{propertyName, reference, work.arraySizeText};
    if (a.n.empty()) {
        work.getterBody = UnsizedGetter(a);
    } else {
        const std::string buffer = "char temp" + a.p + "[" + (key == "CHAR" ? a.n : "sizeof(" + a.r + ")") + "+1];\n";
        const std::string get = key == "CHAR"    ? NarrowGet(a)
                                : key == "WCHAR" ? WideGet(a)
                                                 : ByCharacterSet(WideGet(a), NarrowGet(a));
        work.getterBody = buffer + get + "return AnsiString(temp" + a.p + ");\n";
    }
    const std::string clamp = a.n.empty() ? "" : "if (max>" + a.n + "-1) max = " + a.n + "-1;\n";
    const std::string set = key == "CHAR" ? NarrowSet(a) : key == "WCHAR" ? WideSet(a)
                                                                             : ByCharacterSet(WideSet(a), NarrowSet(a));
    work.setterBody = "int max = p" + a.p + ".Length();\n" + clamp + set + a.r + "[max] = 0;\n";
}

}  // namespace vt::editors::properties
