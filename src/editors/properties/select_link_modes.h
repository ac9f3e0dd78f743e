// The modes of the link picker: the texts each one shows and the readings of
// structure definitions and declarations that fill its lists.
#pragma once

#include <string>

#include "text/text_helpers.h"

namespace vt::editors {

enum class LinkKind { Property, Object, Member, MethodParameters, EventParameters, CallbackParameters };

// The captions a mode writes and the values the "Selected" row shows while
// nothing is chosen on the left (noMajor) or on the right (noMinor).
struct LinkModeTexts {
    LinkKind kind;
    const char* modeLabel;
    const char* majorHeading;
    const char* minorHeading;  // unused by the "Object" mode, which hides the right list
    const char* selectedCaption;
    const char* nameCaption;
    const char* typeCaption;
    const char* noMajor;
    const char* noMinor;
};

// The mode named by `linkMode`; nullptr for an empty or unknown one.
const LinkModeTexts* FindLinkMode(const std::string& linkMode);

// List entries with the keys (decimal texts) of what they stand for.
struct LinkEntries {
    text::StringList entries;
    text::StringList keys;
};

// The member lines of a structure definition, keyed by line number: lines
// with "{" or "};" left out, then "{", "}" and ";" removed, trimmed, and a
// remaining "union" left out.
LinkEntries StructureDefnMembers(const std::string& structureDefn);

// The member lines of a variable's structure text, keyed by line number:
// lines with "struct", "union", "{" or "};" left out, ";" removed, trimmed.
LinkEntries StructureTextMembers(const std::string& structureText);

// The function name of a method declaration: the second word before its
// first "(", control characters removed and blanks collapsed.
std::string FunctionLinkName(const std::string& declaration);

// The type name of a closure declaration: what follows "__closure*" (or
// "__closure *") up to the first ")", trimmed.
std::string ClosureLinkName(const std::string& declaration);

// The parameters in the list of the `listAfterParen`-th parentheses, keyed by
// position, each trimmed and collapsed with its FAR pointer written as "* ".
LinkEntries DeclaredParameters(const std::string& declaration, int listAfterParen);

// The type and name right-list entry `index` shows, the entry read as a C
// declaration: a function's parameter in the parameter modes (an array one is
// a pointer, an unnamed one named as the links page names it), as written in
// the others.
struct LinkChoice {
    std::string type;
    std::string name;
};
LinkChoice ChoiceOf(const std::vector<std::string>& entries, std::size_t index, LinkKind kind);

}  // namespace vt::editors
