// The link picker's mode texts and the readings that fill its lists.
#include "editors/properties/select_link_modes.h"

#include <algorithm>
#include <iterator>

#include "editors/common/param_links.h"
#include "text/declaration_reader.h"

namespace vt::editors {

namespace {

using text::TextPart;

// This text serves as both noMajor and noMinor in every parameter mode.
constexpr const char* kNoParameter = "(NO PARAMETER LINK SELECTED)";

// In the order of LinkKind.
constexpr LinkModeTexts kModes[] = {
    {LinkKind::Property, "Object Property", "Choose the Object to use...", "... and select the Property",
     "Selected Object:", "Selected Property:", "Property Type:", "(NO OBJECT LINK SELECTED)",
     "(NO PROPERTY LINK SELECTED)"},
    {LinkKind::Object, "Object", "Choose the Object to use:", "", "Selected Object:", "", "",
     "(NO OBJECT LINK SELECTED)", "(NO OBJECT LINK SELECTED)"},
    {LinkKind::Member, "Structure Member", "Choose the Structure to use...", "... and select the Member",
     "Selected Structure:", "Selected Member:", "Member Type:", "(NO STRUCTURE LINK SELECTED)",
     "(NO STRUCTURE MEMBER LINK SELECTED)"},
    {LinkKind::MethodParameters, "Method Parameters", "the Function is ...", "... select the Parameter",
     "Selected Function:", "Selected Parameter:", "Member Type:", kNoParameter, kNoParameter},
    {LinkKind::EventParameters, "Event Parameters", "the Event is ...", "... select the Parameter",
     "Selected Event:", "Selected Parameter:", "Member Type:", kNoParameter, kNoParameter},
    {LinkKind::CallbackParameters, "Callback Parameters", "the Callback is ...", "... select the Parameter",
     "Selected Callback:", "Selected Parameter:", "Member Type:", kNoParameter, kNoParameter},
};

// The names a caller may set; both "Manual" and "Auto" name one mode.
struct NamedMode {
    const char* name;
    LinkKind kind;
};
// Two names map to each parameter kind, and FindLinkMode compares names exactly, so a differently
// cased name finds nothing.
constexpr NamedMode kNames[] = {
    {"Property", LinkKind::Property},
    {"Object", LinkKind::Object},
    {"Member", LinkKind::Member},
    {"MethodParametersManual", LinkKind::MethodParameters},
    {"MethodParametersAuto", LinkKind::MethodParameters},
    {"EventParametersManual", LinkKind::EventParameters},
    {"EventParametersAuto", LinkKind::EventParameters},
    {"CallbackParametersManual", LinkKind::CallbackParameters},
    {"CallbackParametersAuto", LinkKind::CallbackParameters},
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// " FAR * ", " FAR *" and " FAR*" each become "* " between the text before
// and after it: "Bytef FAR *buf" reads "Bytef* buf". Blanks are collapsed
// again, so that "char FAR* name" keeps one blank before its name.
std::string WithoutFar(std::string parameter) {
    // Each pattern is tested on the text as the earlier patterns left it.
    for (const char* far : {" FAR * ", " FAR *", " FAR*"}) {
        if (Contains(parameter, far)) parameter = TextPart(parameter, far, 0) + "* " + TextPart(parameter, far, 1);
    }
    return text::CollapseSpaces(parameter);
}

}  // namespace

const LinkModeTexts* FindLinkMode(const std::string& linkMode) {
    // The kind's enum value indexes kModes, which is why kModes must stay in LinkKind order:
    // "EventParametersAuto" gives EventParameters, value 4, the fifth entry.
    for (const auto& [name, kind] : kNames) {
        if (linkMode == name) return &kModes[static_cast<std::size_t>(kind)];
    }
    return nullptr;
}

LinkEntries StructureDefnMembers(const std::string& structureDefn) {
    LinkEntries members;
    // Text that cannot be read gives no lines and so no entries.
    const text::StringList lines = text::TextToLines(structureDefn).value_or(text::StringList{});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Keys are the line numbers, counting the lines that are left out: "struct S {", "int a;",
        // "};" gives the single entry "int a" keyed "1".
        if (Contains(lines[i], "{") || Contains(lines[i], "};")) continue;
        std::string member = text::Trim(text::RemoveChars(lines[i], "{};"));
        // A "union" line whose brace is on the next line is left out once its ";" is removed.
        if (member == "union") continue;
        members.entries.push_back(std::move(member));
        members.keys.push_back(std::to_string(i));
    }
    return members;
}

LinkEntries StructureTextMembers(const std::string& structureText) {
    LinkEntries members;
    const text::StringList lines = text::TextToLines(structureText).value_or(text::StringList{});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Any line mentioning struct or union is dropped, including a member such as "struct tm
        // *t;".
        const bool skipped =
            Contains(line, "struct") || Contains(line, "union") || Contains(line, "{") || Contains(line, "};");
        if (skipped) continue;
        members.entries.push_back(text::Trim(text::RemoveChars(line, ";")));
        members.keys.push_back(std::to_string(i));
    }
    return members;
}

std::string FunctionLinkName(const std::string& declaration) {
    const std::string clean = text::CollapseSpaces(text::StripControlChars(declaration));
    // "int Foo(int a)" gives "int Foo" before the parenthesis and then "Foo" as its second part.
    return TextPart(TextPart(clean, "(", 0), " ", 1);
}

std::string ClosureLinkName(const std::string& declaration) {
    const std::string clean =
        text::ReplaceAll(text::CollapseSpaces(text::StripControlChars(declaration)), "__closure *", "__closure*");
    return text::Trim(TextPart(TextPart(clean, ")", 0), "__closure*", 1));
}

LinkEntries DeclaredParameters(const std::string& declaration, int listAfterParen) {
    // The rows are the head, the parameters and the closing ");".
    const std::vector<std::string> rows = LinkRows(declaration, listAfterParen);
    LinkEntries parameters;
    // The first and last rows are skipped, so fewer than three rows gives no entries; keys count
    // from "0" for the first parameter.
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        parameters.entries.push_back(WithoutFar(rows[i]));
        parameters.keys.push_back(std::to_string(i - 1));
    }
    return parameters;
}

LinkChoice ChoiceOf(const std::vector<std::string>& entries, std::size_t index, LinkKind kind) {
    const bool parameter = kind == LinkKind::MethodParameters || kind == LinkKind::EventParameters ||
                           kind == LinkKind::CallbackParameters;
    if (!parameter) {
        // Only the chosen entry is read; its index comes from the list's selection, so it lies
        // within entries.
        const text::Declaration declaration = text::ReadFirstMember(entries[index]);
        return {declaration.type, declaration.name};
    }
    std::vector<text::Declaration> params;
    // Every entry is read because NameUnnamedParams names the unnamed parameters across the whole
    // list.
    for (const std::string& entry : entries) params.push_back(text::ReadParameter(entry));
    NameUnnamedParams(params);
    return {params[index].type, params[index].name};
}

}  // namespace vt::editors
