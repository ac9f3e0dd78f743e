// The cross-linking of definitions and descriptions in the help topics. A term
// is linked at its first occurrence only, found without regard to letter case,
// and only when the characters around it mark it as a word of its own.
#include "docs/help/help_linking.h"

#include "docs/help/help_topics.h"
#include "generation/code_run.h"
#include "docs/linkable_text.h"
#include "docs/object_link_index.h"
#include "text/text_helpers.h"

namespace vt::docs::help {

namespace {

const std::string kBefore = std::string(" '\"\n");
const std::string kGlossaryAfter = std::string(" '\"\n,.:");
const std::string kObjectAfter = std::string(" '\"\n,.");

std::string AnsiUpperCase(std::string text) {
    for (char& ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7)) {
            ch = static_cast<char>(code - 32);
        }
    }
    return text;
}

bool Contains(const std::string& set, std::size_t position, const std::string& text) {
    return position < text.size() && set.find(text[position]) != std::string::npos;
}

// Wraps the first occurrence of term in opening and closing text when it
// qualifies; `anywhere` skips the test of the characters around it.
bool LinkFirst(LinkableText& text, const std::string& term, const std::string& after, bool anywhere,
               const std::string& opening, const std::string& closing) {
    if (term.empty()) return false;
    const std::size_t p = text.Find(term);
    if (p == std::string::npos) return false;
    const std::size_t end = p + term.size();
    if (!anywhere && (p == 0 || !Contains(kBefore, p - 1, text.Text()) || !Contains(after, end, text.Text()))) {
        return false;
    }
    text.Wrap(p, term.size(), opening, closing);
    return true;
}

// A keyword written all in capitals that holds an error-code or status stem
// is linked wherever it occurs.
bool LinkedAnywhere(const std::string& keyword) {
    return keyword == AnsiUpperCase(keyword) &&
           (keyword.find("ULQ_") != std::string::npos || keyword.find("ERR_") != std::string::npos);
}

std::string JumpClosing(const std::string& reference) { return "}{\\v " + ReferencedTopic(reference) + ">Main}"; }

void LinkObjectReference(LinkableText& text, const std::string& reference) {
    LinkFirst(text, reference, kObjectAfter, false, "{\\uldb ", JumpClosing(reference));
}

// A method, event or callback is looked for with "()" first; the bare form
// only when the text holds no form with "()".
void LinkRoutine(LinkableText& text, const std::string& bare, const std::string& self) {
    const std::string withParens = bare + "()";
    if (withParens == self) return;
    if (text.Find(withParens) != std::string::npos) {
        LinkObjectReference(text, withParens);
    } else if (bare != self) {
        LinkObjectReference(text, bare);
    }
}

}  // namespace

// A definition is plain text: its backslashes and braces are escaped.
std::string LinkedDefinitionHLP(data::Query& objectsQuery, std::string text) {
    return LinkedDefinitionHLP(DefinitionNames::Read(objectsQuery), std::move(text));
}

std::string LinkedDefinitionHLP(const DefinitionNames& names, std::string text) {
    text = text::ReplaceAll(RtfEscaped(text), "\n", "{\\par}");
    return names.Link(std::move(text), [](const std::string& n) -> std::optional<std::string> {
        if (n.empty()) return std::nullopt;
        return Jump("", n, n, "Main");
    });
}

std::string LinkedGlossaryDescriptionHLP(const GlossaryKnowledgeBase* glossary, const OpmecKnowledgeBase* objects,
                                         std::string text, const std::string& self) {
    if (glossary == nullptr) return text;
    const GlossaryKnowledgeBase& g = *glossary;
    LinkableText linkable(std::move(text));
    g.LinkIndex().ForEachOccurringKeyword(linkable, [&](std::size_t r, std::size_t k) {
        const std::string& reference = g.GlossaryReferences[r];
        if (!self.empty() && self == reference) return false;
        const std::string& keyword = g.GlossaryKeywords[k];
        const std::string closing = "}{\\v " + ContextString(reference) + "}";
        return LinkFirst(linkable, keyword, kGlossaryAfter, LinkedAnywhere(keyword), "{\\ul ", closing);
    });
    text = text::ReplaceAll(std::move(linkable).Release(), "Note:", "{\\par }Note:");
    text = text::ReplaceAll(text, "\n", "{\\par}");
    return LinkedObjectDescriptionHLP(objects, text, self);
}

std::string LinkedObjectDescriptionHLP(const OpmecKnowledgeBase* objects, std::string text, const std::string& self) {
    if (objects == nullptr) return text;
    const OpmecKnowledgeBase& kb = *objects;
    const ObjectLinkIndex& index = kb.LinkIndex();
    LinkableText linkable(std::move(text));
    index.ForEachNamedObject(linkable, [&](std::size_t object) {
        const std::string& o = kb.ObjectNames[object];
        if (o == self) return;
        LinkObjectReference(linkable, o);
        if (!NamesMembersOf(linkable, o)) return;
        for (const std::size_t p : index.Members(MemberKind::Property, object)) {
            const std::string reference = o + "::" + kb.PropertyNames[p];
            if (reference != self) LinkObjectReference(linkable, reference);
        }
        for (const MemberKind kind : {MemberKind::Method, MemberKind::Event, MemberKind::Callback}) {
            for (const std::size_t m : index.Members(kind, object)) {
                LinkRoutine(linkable, o + "::" + kb.MemberNames(kind)[m], self);
            }
        }
    });
    return std::move(linkable).Release();
}

}  // namespace vt::docs::help
