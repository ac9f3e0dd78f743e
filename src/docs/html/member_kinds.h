// The four kinds of member as the pages name them: tables, fields, anchors
// and headings. The object page lists them; the member page writers write
// one page per member from the same names.
#pragma once

#include <string>

#include "docs/html/html_pages.h"

namespace vt::docs::html {

struct MemberKindNames {
    MemberKind Kind;
    std::string Table;        // "Methods"
    std::string Prefix;       // "Method": Method_Name, Method_Location, Method_Index, Method_Description
    std::string Anchor;       // "Methods", the object page's section
    std::string Singular;     // "Method", the object page's comment line
    std::string ParamPrefix;  // "MethodParam": MethodParameters, MethodParam_Index, MethodParam_Name ...
    std::string ParamOrder;   // the parameters' order on the page
    bool HasBrackets;         // "Obj::Member()" rather than "Obj::Member"
};

inline const MemberKindNames MemberKinds[] = {
    {MemberKind::Property, "Properties", "Property", "Properties", "Property", "", "", false},
    {MemberKind::Method, "Methods", "Method", "Methods", "Method", "MethodParam", "LinkedParam_Index", true},
    {MemberKind::Event, "Events", "Event", "Events", "Event", "EventParam", "EventParam_Index", true},
    {MemberKind::Callback, "Callbacks", "Callback", "Callbacks", "Callback", "CallbackParam", "CallbackParam_Index",
     true},
};

inline const MemberKindNames& NamesOf(MemberKind kind) { return MemberKinds[static_cast<int>(kind)]; }

inline data::Query& MemberQuery(const HtmlRun& run, MemberKind kind) {
    switch (kind) {
        case MemberKind::Property: return run.PropertiesQuery;
        case MemberKind::Method: return run.MethodsQuery;
        case MemberKind::Event: return run.EventsQuery;
        case MemberKind::Callback: break;
    }
    return run.CallbacksQuery;
}

}  // namespace vt::docs::html
