// Builds the glossary and object knowledge bases from the sub-project
// database. Only integer keys and constants stand in the SQL text.
#include "docs/knowledge_bases.h"

#include "docs/member_records.h"
#include "generation/code_run.h"

namespace vt::docs {

// Each Glossary record adds one reference entry plus one entry for each keyword line it keeps. All
// of these carry the record's Glossary_Index as decimal text, so a keyword finds its reference
// through equal index texts.
GlossaryKnowledgeBase BuildGlossaryKnowledgeBase(data::Query& glossaryQuery) {
    GlossaryKnowledgeBase base;
    data::Requery(glossaryQuery, {"select * from Glossary", " order by Glossary_Reference"});
    for (glossaryQuery.First(); !glossaryQuery.Eof(); glossaryQuery.Next()) {
        const std::string index = std::to_string(glossaryQuery.FieldByName("Glossary_Index").AsInteger());
        base.GlossaryReferences.push_back(glossaryQuery.FieldByName("Glossary_Reference").AsString());
        base.GlossaryReferenceIndexes.push_back(index);
        const auto lines = text::TextToLines(glossaryQuery.FieldByName("Glossary_Keywords").AsString());
        // When TextToLines holds no value, the record keeps its reference entry but adds no
        // keywords.
        if (!lines) continue;
        for (const std::string& line : *lines) {
            // The test is made on the stripped line, but the line as stored is the one pushed.
            if (text::StripControlChars(line).empty()) continue;
            base.GlossaryKeywords.push_back(line);
            base.GlossaryKeywordIndexes.push_back(index);
        }
    }
    glossaryQuery.Close();
    return base;
}

// The objects read first set the order. Then each member kind's table is read once, and its names
// are appended object by object, so each object's members of a kind sit together in Object_Index
// order.
OpmecKnowledgeBase BuildOpmecKnowledgeBase(data::Query& objectsQuery, data::Query& membersQuery) {
    OpmecKnowledgeBase base;
    std::vector<std::int64_t> keys;
    data::Requery(objectsQuery,
                  {"select Object_Index, Object_Name from Objects", " where Do_Not_Generate=0",
                   " order by Object_Index"});
    for (objectsQuery.First(); !objectsQuery.Eof(); objectsQuery.Next()) {
        // The integer keys are kept beside their decimal texts: byObject is looked up by integer,
        // while the owner lists take the text.
        keys.push_back(objectsQuery.FieldAt(0).AsInteger());
        base.ObjectIndexes.push_back(std::to_string(keys.back()));
        base.ObjectNames.push_back(objectsQuery.FieldAt(1).AsString());
    }
    objectsQuery.Close();
    // Each member table is read once; each object's members then follow in the object's turn.
    text::StringList* const names[kMemberKinds] = {&base.PropertyNames, &base.MethodNames, &base.EventNames,
                                                   &base.CallbackNames};
    text::StringList* const owners[kMemberKinds] = {&base.PropertyObjectIndexes, &base.MethodObjectIndexes,
                                                    &base.EventObjectIndexes, &base.CallbackObjectIndexes};
    for (std::size_t kind = 0; kind < kMemberKinds; ++kind) {
        const MemberKind memberKind = static_cast<MemberKind>(kind);
        // The order argument sorts each object's members by key. The empty condition leaves
        // Do_Not_Generate as the only filter, so private members are included here.
        const auto byObject =
            ReadMemberNamesByObject(membersQuery, memberKind, "", TableNamesOf(memberKind).prefix + "_Index");
        // Only objects in keys are looked up, so members whose object is marked Do_Not_Generate
        // are not added.
        for (std::size_t o = 0; o < keys.size(); ++o) {
            const text::StringList& members = byObject.Of(keys[o]);
            names[kind]->insert(names[kind]->end(), members.begin(), members.end());
            // An object with key 7 and three properties adds three "7" entries to
            // PropertyObjectIndexes. This keeps each names list and its owners list the same
            // length.
            owners[kind]->insert(owners[kind]->end(), members.size(), base.ObjectIndexes[o]);
        }
    }
    return base;
}

const text::StringList& OpmecKnowledgeBase::MemberNames(MemberKind kind) const {
    const text::StringList* const lists[kMemberKinds] = {&PropertyNames, &MethodNames, &EventNames, &CallbackNames};
    return *lists[static_cast<std::size_t>(kind)];
}

const text::StringList& OpmecKnowledgeBase::MemberOwners(MemberKind kind) const {
    const text::StringList* const lists[kMemberKinds] = {&PropertyObjectIndexes, &MethodObjectIndexes,
                                                         &EventObjectIndexes, &CallbackObjectIndexes};
    return *lists[static_cast<std::size_t>(kind)];
}

// A copy of the base made after the first call shares the built index through the shared pointer.
const GlossaryLinkIndex& GlossaryKnowledgeBase::LinkIndex() const {
    if (!builtLinkIndex) builtLinkIndex = std::make_shared<const GlossaryLinkIndex>(*this);
    return *builtLinkIndex;
}

const ObjectLinkIndex& OpmecKnowledgeBase::LinkIndex() const {
    if (!linkIndex_) linkIndex_ = std::make_shared<const ObjectLinkIndex>(*this);
    return *linkIndex_;
}

}  // namespace vt::docs
