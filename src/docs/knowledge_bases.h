// The two indexes the documentation writers link description texts with: every
// glossary reference of the sub-project with its keywords, and every generated
// object with the names of its members. A help or HTML run builds both before
// its first page and frees them after its last (see TCodeGenerationForm).
#pragma once

#include <memory>

#include "docs/glossary_link_index.h"
#include "docs/object_link_index.h"
#include "platform/data/dataset.h"
#include "text/text_helpers.h"

namespace vt::docs {

// Parallel lists: entries at the same position belong together. Index entries
// are record keys written in decimal.
struct GlossaryKnowledgeBase {
    // One entry per Glossary record, in Glossary_Reference order, whatever its
    // Do_Not_Generate; references are kept as stored.
    text::StringList GlossaryReferences;
    text::StringList GlossaryReferenceIndexes;
    // One entry per keyword line of those records, in the same record order.
    // A line is kept (CRs removed, blanks and tabs kept) unless it holds
    // nothing but control characters and characters above code 127.
    text::StringList GlossaryKeywords;
    text::StringList GlossaryKeywordIndexes;

    // Built on first use from the lists, which do not change after that.
    const GlossaryLinkIndex& LinkIndex() const;
    // LinkIndex's index once built; public only so that the lists above can
    // be given in braces.
    mutable std::shared_ptr<const GlossaryLinkIndex> builtLinkIndex = nullptr;
};

// The objects not marked Do_Not_Generate, in table order, and for each of them
// its members not marked Do_Not_Generate. A member's owner entry is the very
// text of its object's ObjectIndexes entry, so owners are matched as texts.
struct OpmecKnowledgeBase {
    text::StringList ObjectNames;
    text::StringList ObjectIndexes;
    text::StringList PropertyNames;
    text::StringList PropertyObjectIndexes;
    text::StringList MethodNames;
    text::StringList MethodObjectIndexes;
    text::StringList EventNames;
    text::StringList EventObjectIndexes;
    text::StringList CallbackNames;
    text::StringList CallbackObjectIndexes;

    const text::StringList& MemberNames(MemberKind kind) const;
    const text::StringList& MemberOwners(MemberKind kind) const;
    // Built on first use from the lists, which do not change after that.
    const ObjectLinkIndex& LinkIndex() const;

private:
    mutable std::shared_ptr<const ObjectLinkIndex> linkIndex_;
};

// Reads the Glossary table through `glossaryQuery` and leaves it closed.
GlossaryKnowledgeBase BuildGlossaryKnowledgeBase(data::Query& glossaryQuery);

// Reads the objects through `objectsQuery` and each member table once through
// `membersQuery`; leaves both closed.
OpmecKnowledgeBase BuildOpmecKnowledgeBase(data::Query& objectsQuery, data::Query& membersQuery);

}  // namespace vt::docs
