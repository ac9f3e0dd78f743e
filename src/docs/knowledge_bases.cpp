// Builds the glossary and object knowledge bases from the sub-project
// database. Only integer keys and constants stand in the SQL text.
#include "docs/knowledge_bases.h"

#include "generation/code_run.h"

namespace vt::docs {

GlossaryKnowledgeBase BuildGlossaryKnowledgeBase(data::Query& glossaryQuery) {
    GlossaryKnowledgeBase base;
    data::Requery(glossaryQuery, {"select * from Glossary", " order by Glossary_Reference"});
    for (glossaryQuery.First(); !glossaryQuery.Eof(); glossaryQuery.Next()) {
        const std::string index = std::to_string(glossaryQuery.FieldByName("Glossary_Index").AsInteger());
        base.GlossaryReferences.push_back(glossaryQuery.FieldByName("Glossary_Reference").AsString());
        base.GlossaryReferenceIndexes.push_back(index);
        const auto lines = text::TextToLines(glossaryQuery.FieldByName("Glossary_Keywords").AsString());
        if (!lines) continue;
        for (const std::string& line : *lines) {
            if (text::StripControlChars(line).empty()) continue;
            base.GlossaryKeywords.push_back(line);
            base.GlossaryKeywordIndexes.push_back(index);
        }
    }
    glossaryQuery.Close();
    return base;
}

namespace {

// Appends the names of one object's generated members of one kind.
void AddMembers(data::Query& membersQuery, const std::string& table, const std::string& nameField,
                const std::string& objectIndex, text::StringList& names, text::StringList& owners) {
    data::Requery(membersQuery,
                  {"select * from " + table + " where Object_Index=" + objectIndex + " and Do_Not_Generate=0"});
    for (membersQuery.First(); !membersQuery.Eof(); membersQuery.Next()) {
        names.push_back(membersQuery.FieldByName(nameField).AsString());
        owners.push_back(objectIndex);
    }
    membersQuery.Close();
}

}  // namespace

OpmecKnowledgeBase BuildOpmecKnowledgeBase(data::Query& objectsQuery, data::Query& membersQuery) {
    OpmecKnowledgeBase base;
    data::Requery(objectsQuery, {"select * from Objects where Do_Not_Generate=0"});
    for (objectsQuery.First(); !objectsQuery.Eof(); objectsQuery.Next()) {
        // The index text goes into the SQL, so it is taken from the integer.
        const std::string index = std::to_string(objectsQuery.FieldByName("Object_Index").AsInteger());
        base.ObjectNames.push_back(objectsQuery.FieldByName("Object_Name").AsString());
        base.ObjectIndexes.push_back(index);
        AddMembers(membersQuery, "Properties", "Property_Name", index, base.PropertyNames,
                   base.PropertyObjectIndexes);
        AddMembers(membersQuery, "Methods", "Method_Name", index, base.MethodNames, base.MethodObjectIndexes);
        AddMembers(membersQuery, "Events", "Event_Name", index, base.EventNames, base.EventObjectIndexes);
        AddMembers(membersQuery, "Callbacks", "Callback_Name", index, base.CallbackNames,
                   base.CallbackObjectIndexes);
    }
    objectsQuery.Close();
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

const ObjectLinkIndex& OpmecKnowledgeBase::LinkIndex() const {
    if (!linkIndex_) linkIndex_ = std::make_shared<const ObjectLinkIndex>(*this);
    return *linkIndex_;
}

}  // namespace vt::docs
