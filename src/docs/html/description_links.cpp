// The link operations of the documentation pages. Each name links at most
// once per text, at its first occurrence, and only when that occurrence is
// delimited; the search runs over the text as earlier links left it.
#include "docs/html/description_links.h"

#include <optional>

#include "docs/html/page_frame.h"
#include "docs/linkable_text.h"
#include "docs/object_link_index.h"
#include "generation/code_run.h"

namespace vt::docs::html {

namespace {

bool IsOneOf(char ch, const std::string& set) { return set.find(ch) != std::string::npos; }

// The link markup put around a name the text holds; the text stays as written.
std::string Opening(const std::string& target) { return "<A HREF=\"" + FileUrl(target + ".htm") + "\">"; }
const std::string kClosing = "</A>";

// Whether the occurrence of a `length` long name at `at` stands between delimiters.
bool Delimited(const std::string& text, std::size_t at, std::size_t length, bool colonAfter) {
    const std::size_t end = at + length;
    return at != 0 && end < text.size() && IsOneOf(text[at - 1], " '\"\n") &&
           IsOneOf(text[end], colonAfter ? " '\"\n,.:" : " '\"\n,.");
}

// Links `name` where the delimiter test holds; true when it did.
bool LinkDelimited(LinkableText& text, const std::string& name, const std::string& target, bool colonAfter = false) {
    if (name.empty()) return false;
    const std::size_t at = text.Find(name);
    if (at == std::string::npos || !Delimited(text.Text(), at, name.size(), colonAfter)) return false;
    text.Wrap(at, name.size(), Opening(target), kClosing);
    return true;
}

// All-capitals keywords holding "ULQ_" or "ERR_" are error and query codes:
// they link at their first occurrence wherever it stands.
bool IsCodeKeyword(const std::string& keyword) {
    return AnsiUpperCase(keyword) == keyword && (keyword.find("ULQ_") != std::string::npos || keyword.find("ERR_") != std::string::npos);
}

bool LinkKeyword(LinkableText& text, const std::string& keyword, const std::string& target) {
    if (LinkDelimited(text, keyword, target, true)) return true;
    if (!IsCodeKeyword(keyword)) return false;
    const std::size_t at = text.Find(keyword);
    if (at == std::string::npos) return false;
    text.Wrap(at, keyword.size(), Opening(target), kClosing);
    return true;
}

// A method, event or callback: the bracketed form when it occurs, else the bare one.
void LinkFunctionMember(LinkableText& text, const std::string& folder, const std::string& object,
                        const std::string& member, const std::string& selfReference) {
    const std::string target = folder + object + "_" + member;
    const std::string bracketed = object + "::" + member + "()";
    if (bracketed == selfReference) return;
    if (text.Find(bracketed) != std::string::npos) {
        LinkDelimited(text, bracketed, target);
        return;
    }
    const std::string bare = object + "::" + member;
    if (bare != selfReference) LinkDelimited(text, bare, target);
}

}  // namespace

std::string LinkedGlossaryDescriptionHTML(const GlossaryKnowledgeBase* glossary, const OpmecKnowledgeBase* objects,
                                          std::string text, const std::string& selfReference,
                                          const std::string& objectFolder) {
    if (glossary == nullptr) return text;
    LinkableText linkable(std::move(text));
    glossary->LinkIndex().ForEachOccurringKeyword(linkable, [&](std::size_t r, std::size_t k) {
        const std::string& reference = glossary->GlossaryReferences[r];
        if (!selfReference.empty() && reference == selfReference) return false;
        const std::string target = "Glossary/Glossary_" + text::ReplaceAll(reference, " ", "_");
        return LinkKeyword(linkable, glossary->GlossaryKeywords[k], target);
    });
    text = text::ReplaceAll(std::move(linkable).Release(), "\n", "<BR>\n");
    return LinkedObjectDescriptionHTML(objects, text, selfReference, objectFolder);
}

std::string LinkedObjectDescriptionHTML(const OpmecKnowledgeBase* objects, std::string text,
                                        const std::string& selfReference, const std::string& objectFolder) {
    if (objects == nullptr) return text;
    const ObjectLinkIndex& index = objects->LinkIndex();
    LinkableText linkable(std::move(text));
    index.ForEachNamedObject(linkable, [&](std::size_t o) {
        const std::string& object = objects->ObjectNames[o];
        if (object == selfReference) return;
        LinkDelimited(linkable, object, objectFolder + object);
        if (!NamesMembersOf(linkable, object)) return;
        for (const std::size_t p : index.Members(MemberKind::Property, o)) {
            const std::string reference = object + "::" + objects->PropertyNames[p];
            if (reference != selfReference) {
                LinkDelimited(linkable, reference, objectFolder + object + "_" + objects->PropertyNames[p]);
            }
        }
        for (const MemberKind kind : {MemberKind::Method, MemberKind::Event, MemberKind::Callback}) {
            for (const std::size_t m : index.Members(kind, o)) {
                LinkFunctionMember(linkable, objectFolder, object, objects->MemberNames(kind)[m], selfReference);
            }
        }
    });
    return std::move(linkable).Release();
}

std::string LinkedDefinitionHTML(data::Query& query, std::string text) {
    return LinkedDefinitionHTML(DefinitionNames::Read(query), std::move(text));
}

std::string LinkedDefinitionHTML(const DefinitionNames& names, std::string text) {
    return names.Link(std::move(text), [](const std::string& name) { return HtmlLink(name + ".htm", name); });
}

}  // namespace vt::docs::html
