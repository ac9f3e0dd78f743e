// The four kinds of member as the pages name them: anchors and headings. The
// object page lists them; the member page writers write one page per member
// from the same names.
#pragma once

#include <string>

#include "docs/html/html_pages.h"

namespace vt::docs::html {

struct MemberKindNames {
    MemberKind Kind;
    std::string Anchor;      // "Methods", the object page's section
    std::string Singular;    // "Method", the object page's comment line
    std::string ParamOrder;  // the parameters' order on the page
    bool HasBrackets;        // "Obj::Member()" rather than "Obj::Member"
};

inline const MemberKindNames MemberKinds[] = {
    {MemberKind::Property, "Properties", "Property", "", false},
    {MemberKind::Method, "Methods", "Method", "LinkedParam_Index", true},
    {MemberKind::Event, "Events", "Event", "EventParam_Index", true},
    {MemberKind::Callback, "Callbacks", "Callback", "CallbackParam_Index", true},
};

inline const MemberKindNames& NamesOf(MemberKind kind) { return MemberKinds[static_cast<int>(kind)]; }

}  // namespace vt::docs::html
