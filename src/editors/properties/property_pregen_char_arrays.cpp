// The accessor bodies of a character array member (CHAR, WCHAR or TCHAR with
// "[" in its name): the setter cuts the text to leave room for the terminator
// and writes both, the getter reads no further than the array. A wide array
// takes and gives wide characters, converted in the system's code page. A
// member declared without a size ("char name[]", a record's variable tail)
// keeps to the room its record leaves it, counted when the accessor runs; so
// does a last member written "[0]", the older way of writing one, where the
// compiled record agrees that it is last. A setter whose room is worked out
// when it runs refuses a text the room cannot hold.
#include <optional>
#include <string>
#include <string_view>

#include "editors/common/dynamic_block.h"
#include "editors/objects/last_member.h"
#include "editors/properties/member_path.h"
#include "editors/properties/property_pregen.h"
#include "text/text_helpers.h"

namespace vt::editors::properties {
namespace {

// The pieces every body is made of: P, R, the number of characters N the
// getter reads and the bytes its buffer holds besides the terminator.
struct CharacterArray {
    std::string p, r, n, bytes;
};

std::string WideSet(const CharacterArray& a) {
    return "max = MultiByteToWideChar( CP_ACP, 0, p" + a.p + ".c_str(), max, &" + a.r + "[0], max );\n";
}
std::string NarrowSet(const CharacterArray& a) { return "CopyMemory( &" + a.r + "[0], p" + a.p + ".c_str(), max );\n"; }

// The getter's buffer holds the array's text in 8 bits and a terminator.
std::string WideGet(const CharacterArray& a) {
    return "temp" + a.p + "[WideCharToMultiByte( CP_ACP, 0, &" + a.r + "[0], " + a.n + ", temp" + a.p + ", " + a.bytes +
           ", NULL, NULL )] = 0;\n";
}
std::string NarrowGet(const CharacterArray& a) {
    return "CopyMemory( temp" + a.p + ", &" + a.r + "[0], " + a.n + " );\ntemp" + a.p + "[" + a.n + "] = 0;\n";
}

// The text for a wide build and the one for an 8-bit build, chosen by _UNICODE.
std::string ByCharacterSet(const std::string& wide, const std::string& narrow) {
    return "\n#ifdef _UNICODE\n" + wide + "#else\n" + narrow + "#endif\n";
}

// The array's N characters into the getter's buffer, and the setter's text into the array.
std::string ReadText(const std::string& key, const CharacterArray& a) {
    return key == "CHAR" ? NarrowGet(a) : key == "WCHAR" ? WideGet(a) : ByCharacterSet(WideGet(a), NarrowGet(a));
}
std::string WriteText(const std::string& key, const CharacterArray& a) {
    return key == "CHAR" ? NarrowSet(a) : key == "WCHAR" ? WideSet(a) : ByCharacterSet(WideSet(a), NarrowSet(a));
}

// The setter's body once the array holds `room` characters.
std::string Setter(const std::string& key, const CharacterArray& a, const std::string& room) {
    return "int max = p" + a.p + ".Length();\nif (max>" + room + "-1) max = " + room + "-1;\n" + WriteText(key, a) +
           a.r + "[max] = 0;\n";
}

// The line that works out the array's room, in characters, as an int: a size
// below 1 stays below 1.
std::string RoomLine(const CharacterArray& a, const std::string& value) {
    return "int room" + a.p + " = " + value + ";\n";
}

// The setter's body for a room worked out when it runs by `roomLines`: a text
// is refused when the room holds not even the terminator.
std::string CheckedSetter(const std::string& key, const OwnerFacts& owner, const CharacterArray& a,
                          const std::string& roomLines) {
    const std::string room = "room" + a.p;
    return roomLines +
           ErrorCheck(room + "<1", owner.name, "FSet", a.p, "The record has no room for the text.", "    return;") +
           Setter(key, a, room);
}

// The lines that work out the room of a member whose text runs on into the
// block that holds its record: the block less the member's offset, in
// characters of its type. A DynamicWrapper's block is the one its Size setter
// allocated; any other record is the structure itself. A reference that
// reaches no member within the structure has no room.
//
// A "[0]" member read as the record's last (`lastByReading`) is asked of the
// compiled record too, since a definition's text may be misread: only where
// no more bytes follow the member than the record's alignment pads it with
// does it end the record; otherwise its room is 0. The record's alignment is
// the offset of the record after a char, which C++98 can tell; an array of
// one record, since GCC warns of a record with a "[0]" member as a member.
std::string RoomLines(const OwnerFacts& owner, const CharacterMember& m, const CharacterArray& a,
                      bool lastByReading) {
    const std::string& s = owner.structureName;
    const std::optional<std::string> path = MemberPathInStructure(m.reference, s);
    if (!path) return RoomLine(a, "0");
    const std::string offset = "offsetof(" + s + ", " + *path + ")";
    const std::string block = owner.type == "DynamicWrapper" ? DynamicBlockSize(s) : "sizeof(" + s + ")";
    const std::string room = "(" + block + "-" + offset + ")/sizeof(" + m.reference + "[0])";
    if (!lastByReading) return RoomLine(a, room);
    const std::string aligned = "aligned" + a.p;
    return "struct " + aligned + " { char c; " + s + " s[1]; };\n" +
           RoomLine(a, "(sizeof(" + s + ")-" + offset + "<offsetof(" + aligned + ", s)) ? " + room + " : 0");
}

// The getter reads up to the terminator within the room.
void WriteUnsized(const std::string& key, const OwnerFacts& owner, const CharacterMember& m, bool lastByReading,
                  MemberWork& work) {
    const std::string& p = m.propertyName;
    const std::string& r = m.reference;
    const std::string length = "length" + p;
    const CharacterArray a{p, r, length, length + "*sizeof(" + r + "[0])"};
    const std::string roomLines = RoomLines(owner, m, a, lastByReading);
    work.getterBody = roomLines + "int " + length + " = 0;\nwhile ((" + length + "<room" + p + ") && (" + r + "[" +
                      length + "]!=0)) " + length + "++;\nchar* temp" + p + " = new char[" + a.bytes + "+1];\n" +
                      ReadText(key, a) + "AnsiString text" + p + "(temp" + p + ");\ndelete[] temp" + p +
                      ";\nreturn text" + p + ";\n";
    work.setterBody = CheckedSetter(key, owner, a, roomLines);
}

// A size written as a number that is 0: "0", "0x0", "0u".
bool IsZeroNumber(const std::string& size) {
    std::string term = text::Trim(size);
    while (!term.empty() && std::string_view("uUlL").find(term.back()) != std::string_view::npos) term.pop_back();
    if (term.size() > 2 && term[0] == '0' && (term[1] == 'x' || term[1] == 'X')) term.erase(0, 2);
    return !term.empty() && term.find_first_not_of('0') == std::string::npos;
}

}  // namespace

void WriteCharacterArrayCode(const std::string& key, const OwnerFacts& owner, const CharacterMember& member,
                             MemberWork& work) {
    const std::string& size = work.arraySizeText;
    const bool zero = IsZeroNumber(size);
    if (size.empty()) return WriteUnsized(key, owner, member, false, work);
    if (zero && objects::IsLastStructureMember(owner.structureDefn, member.memberName)) {
        return WriteUnsized(key, owner, member, true, work);
    }
    const std::string& p = member.propertyName;
    const CharacterArray a{p, member.reference, size, "sizeof(" + member.reference + ")"};
    work.getterBody = "char temp" + p + "[" + (key == "CHAR" ? a.n : a.bytes) + "+1];\n" + ReadText(key, a) +
                      "return AnsiString(temp" + p + ");\n";
    // A "[0]" member followed by others has no room; an expression may come to
    // 0 or below on the target, which only the setter's run can tell.
    if (zero) work.setterBody = CheckedSetter(key, owner, a, RoomLine(a, "0"));
    else if (!IsPlainSize(size)) work.setterBody = CheckedSetter(key, owner, a, RoomLine(a, size));
    else work.setterBody = Setter(key, a, a.n);
}

}  // namespace vt::editors::properties
