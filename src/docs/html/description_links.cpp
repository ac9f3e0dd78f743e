// The link operations of the documentation pages. Each name links at most
// once per text, at its first occurrence, and only when that occurrence is
// delimited; the search runs over the text as earlier links left it.
#include "docs/html/description_links.h"

#include <optional>

#include "docs/html/page_frame.h"
#include "generation/code_run.h"
#include "generation/code_run_driver.h"

namespace vt::docs::html {

namespace {

bool IsOneOf(char ch, const std::string& set) { return set.find(ch) != std::string::npos; }

std::string Link(const std::string& target, const std::string& shown) {
    return "<A HREF=\"" + target + ".htm\">" + shown + "</A>";
}

// Wraps the characters at [at, at + length) in a link to `target`.
void InsertLink(std::string& text, std::size_t at, std::size_t length, const std::string& target) {
    text.replace(at, length, Link(target, text.substr(at, length)));
}

// Links `name` where the delimiter test holds; true when it did.
bool LinkDelimited(std::string& text, const std::string& name, const std::string& target, bool colonAfter = false) {
    const auto at = DelimitedOccurrence(text, name, colonAfter);
    if (!at) return false;
    InsertLink(text, *at, name.size(), target);
    return true;
}

// All-capitals keywords holding "ULQ_" or "ERR_" are error and query codes:
// they link at their first occurrence wherever it stands.
bool IsCodeKeyword(const std::string& keyword) {
    return AnsiUpperCase(keyword) == keyword && (keyword.find("ULQ_") != std::string::npos || keyword.find("ERR_") != std::string::npos);
}

bool LinkKeyword(std::string& text, const std::string& keyword, const std::string& target) {
    if (LinkDelimited(text, keyword, target, true)) return true;
    if (!IsCodeKeyword(keyword)) return false;
    const std::size_t at = generation::AnsiLowerCase(text).find(generation::AnsiLowerCase(keyword));
    if (at == std::string::npos) return false;
    InsertLink(text, at, keyword.size(), target);
    return true;
}

// A method, event or callback: the bracketed form when it occurs, else the bare one.
void LinkFunctionMember(std::string& text, const std::string& folder, const std::string& object,
                        const std::string& member, const std::string& selfReference) {
    const std::string target = folder + object + "_" + member;
    const std::string bracketed = object + "::" + member + "()";
    if (bracketed == selfReference) return;
    if (generation::AnsiLowerCase(text).find(generation::AnsiLowerCase(bracketed)) != std::string::npos) {
        LinkDelimited(text, bracketed, target);
        return;
    }
    const std::string bare = object + "::" + member;
    if (bare != selfReference) LinkDelimited(text, bare, target);
}

}  // namespace

std::optional<std::size_t> DelimitedOccurrence(const std::string& text, const std::string& name, bool colonAfter) {
    if (name.empty()) return std::nullopt;
    const std::size_t at = generation::AnsiLowerCase(text).find(generation::AnsiLowerCase(name));
    if (at == std::string::npos || at == 0) return std::nullopt;
    const std::size_t end = at + name.size();
    if (end >= text.size()) return std::nullopt;
    if (!IsOneOf(text[at - 1], " '\"\n")) return std::nullopt;
    if (!IsOneOf(text[end], colonAfter ? " '\"\n,.:" : " '\"\n,.")) return std::nullopt;
    return at;
}

std::string LinkedGlossaryDescriptionHTML(const GlossaryKnowledgeBase* glossary, const OpmecKnowledgeBase* objects,
                                          std::string text, const std::string& selfReference,
                                          const std::string& objectFolder) {
    if (glossary == nullptr) return text;
    const auto& references = glossary->GlossaryReferences;
    for (std::size_t r = 0; r < references.size(); ++r) {
        if (!selfReference.empty() && references[r] == selfReference) continue;
        const std::string target = "Glossary/Glossary_" + text::ReplaceAll(references[r], " ", "_");
        const long long index = std::stoll(glossary->GlossaryReferenceIndexes[r]);
        for (std::size_t k = 0; k < glossary->GlossaryKeywords.size(); ++k) {
            if (std::stoll(glossary->GlossaryKeywordIndexes[k]) != index) continue;
            if (LinkKeyword(text, glossary->GlossaryKeywords[k], target)) break;
        }
    }
    text = text::ReplaceAll(text, "\n", "<BR>\n");
    return LinkedObjectDescriptionHTML(objects, text, selfReference, objectFolder);
}

std::string LinkedObjectDescriptionHTML(const OpmecKnowledgeBase* objects, std::string text,
                                        const std::string& selfReference, const std::string& objectFolder) {
    if (objects == nullptr) return text;
    for (std::size_t o = 0; o < objects->ObjectNames.size(); ++o) {
        const std::string& object = objects->ObjectNames[o];
        const std::string& index = objects->ObjectIndexes[o];
        if (object == selfReference) continue;
        LinkDelimited(text, object, objectFolder + object);
        for (std::size_t p = 0; p < objects->PropertyNames.size(); ++p) {
            if (objects->PropertyObjectIndexes[p] != index) continue;
            const std::string reference = object + "::" + objects->PropertyNames[p];
            if (reference != selfReference) LinkDelimited(text, reference, objectFolder + object + "_" + objects->PropertyNames[p]);
        }
        const std::pair<const text::StringList*, const text::StringList*> functionMembers[] = {
            {&objects->MethodNames, &objects->MethodObjectIndexes},
            {&objects->EventNames, &objects->EventObjectIndexes},
            {&objects->CallbackNames, &objects->CallbackObjectIndexes}};
        for (const auto& [names, owners] : functionMembers) {
            for (std::size_t m = 0; m < names->size(); ++m) {
                if ((*owners)[m] == index) LinkFunctionMember(text, objectFolder, object, (*names)[m], selfReference);
            }
        }
    }
    return text;
}

std::string LinkedDefinitionHTML(data::Query& query, std::string text) {
    data::Requery(query, {"select * from Objects", " order by Object_Name"});
    for (query.First(); !query.Eof(); query.Next()) {
        const std::string name = query.FieldByName("Object_Name").AsString();
        text = text::ReplaceAll(text, name + "*", Link(name, name) + "*");
    }
    query.Close();
    return text;
}

}  // namespace vt::docs::html
