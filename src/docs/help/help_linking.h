// Turning texts from the records into help RTF: definitions get their braces
// escaped and jumps on object names written before "*"; descriptions get one
// glossary popup per glossary entry and one jump per object and member named.
#pragma once

#include <string>

#include "docs/definition_links.h"
#include "docs/knowledge_bases.h"
#include "platform/data/dataset.h"

namespace vt::docs::help {

// Reads every object through `objectsQuery` and leaves it closed.
std::string LinkedDefinitionHLP(data::Query& objectsQuery, std::string text);
// The same with the names a run has read.
std::string LinkedDefinitionHLP(const DefinitionNames& names, std::string text);

// `glossary` or `objects` absent: that linking leaves the text as it is. The
// topic named by `self` is never linked.
std::string LinkedGlossaryDescriptionHLP(const GlossaryKnowledgeBase* glossary, const OpmecKnowledgeBase* objects,
                                         std::string text, const std::string& self);
std::string LinkedObjectDescriptionHLP(const OpmecKnowledgeBase* objects, std::string text, const std::string& self);

}  // namespace vt::docs::help
