// Turns description texts into page text: glossary keywords, object names and
// Object::Member references become links to their pages, line feeds become
// line breaks; and the pointer uses of objects in declarations become links.
#pragma once

#include <optional>
#include <string>

#include "docs/definition_links.h"
#include "docs/knowledge_bases.h"
#include "platform/data/dataset.h"

namespace vt::docs::html {

// Glossary links, then "<BR>\n" for every line feed, then the object links.
// `selfReference` names the page the text is written for (a glossary
// reference, "Obj", "Obj::Prop" or "Obj::Member()"), which is never linked.
// Without the glossary knowledge base the text comes back unchanged.
// Object and member links lead into `objectFolder` ("" beside the object
// pages, "../" from the glossary folder).
std::string LinkedGlossaryDescriptionHTML(const GlossaryKnowledgeBase* glossary, const OpmecKnowledgeBase* objects,
                                          std::string text, const std::string& selfReference,
                                          const std::string& objectFolder = "");

// Object and member links only; without the knowledge base the text comes back unchanged.
std::string LinkedObjectDescriptionHTML(const OpmecKnowledgeBase* objects, std::string text,
                                        const std::string& selfReference, const std::string& objectFolder = "");

// Links every "Name*" of every object of the table, in name order, through
// `query`, which it leaves closed.
std::string LinkedDefinitionHTML(data::Query& query, std::string text);
// The same with the names a run has read.
std::string LinkedDefinitionHTML(const DefinitionNames& names, std::string text);

}  // namespace vt::docs::html
