// The standard-member mechanism of object pre-generation: one routine that
// finds a standard member of the current object by name, inserts it with a
// notice and a raised counter, rewrites it when exactly one record exists and
// reports duplicates, plus the small writing helpers the member files share.
#include <string>

#include "editors/common/record_commands.h"
#include "editors/objects/object_pregen.h"
#include "platform/ui/application.h"

namespace vt::editors::pregen {
namespace {

struct TableTraits {
    const char* table;        // "Properties"
    const char* nameField;    // "Property_Name"
    const char* counter;      // the object's counter of this table
    const char* kindWord;     // "Property", as the insertion notice names the kind
    const char* noticeWord;   // "property", as the duplicate notice names it
    const char* nameSuffix;   // "()" after the names of methods and events
};

const TableTraits& TraitsOf(MemberTable table) {
    static const TableTraits kProperties{"Properties", "Property_Name", "Num_Properties", "Property", "property", ""};
    static const TableTraits kMethods{"Methods", "Method_Name", "Num_Methods", "Method", "method", "()"};
    static const TableTraits kEvents{"Events", "Event_Name", "Num_Events", "Event", "event", "()"};
    switch (table) {
        case MemberTable::Properties: return kProperties;
        case MemberTable::Methods: return kMethods;
        case MemberTable::Events: return kEvents;
    }
    return kProperties;
}

// Whether the member's standard fields are written into the record.
bool Rewrites(const StandardMember& member, data::DataSet& record) {
    return !member.rewriteWhen || member.rewriteWhen(record);
}

}  // namespace

void WriteFields(data::DataSet& record, const FieldValues& values) {
    for (const auto& [field, value] : values) record.FieldByName(field).SetValue(value);
}

std::string JoinLines(const std::vector<std::string>& lines, bool lineFeedAfterLast) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (lineFeedAfterLast || i + 1 < lines.size()) text += "\n";
    }
    return text;
}

bool NeverRewrite(data::DataSet&) { return false; }

MemberQueries::MemberQueries(data::Database* database)
    : properties_(database), methods_(database), events_(database) {
    for (data::Query* query : {&properties_, &methods_, &events_}) query->RequestLive = true;
}

data::Query& MemberQueries::Of(MemberTable table) {
    switch (table) {
        case MemberTable::Properties: return properties_;
        case MemberTable::Methods: return methods_;
        case MemberTable::Events: return events_;
    }
    return properties_;
}

data::Query& StandardMemberWriter::OpenMember(const StandardMember& member) {
    const TableTraits& traits = TraitsOf(member.table);
    data::Query& query = queries_.Of(member.table);
    query.Close();
    query.ClearSQL();
    query.AddSQL(std::string("select * from ") + traits.table);
    query.AddSQL(" where Object_Index=:Object");
    query.AddSQL(std::string(" and ") + traits.nameField + "=:Name");
    query.ParamByName("Object").SetAsInteger(facts_.index);
    query.ParamByName("Name").SetAsString(member.name);
    query.Open();
    return query;
}

void StandardMemberWriter::RewriteCurrent(const StandardMember& member, data::Query& query) {
    if (!Rewrites(member, query)) return;
    query.Edit();
    if (member.fields) WriteFields(query, member.fields());
    query.Post();
    if (member.afterRewrite) member.afterRewrite(query);
}

void StandardMemberWriter::Insert(const StandardMember& member, data::Query& query) {
    const TableTraits& traits = TraitsOf(member.table);
    query.Append();
    query.FieldByName("Object_Index").SetAsInteger(facts_.index);
    query.FieldByName(traits.nameField).SetAsString(member.name);
    WriteFields(query, member.insertAlso);
    // A new member's standard fields go into its insertion: the same record
    // as an insertion followed by a rewrite.
    const bool rewritten = Rewrites(member, query);
    if (rewritten && member.fields) WriteFields(query, member.fields());
    // The new member and the object record with its raised counter are
    // written all or nothing, and committed together by the notice that
    // follows: no crash or failed put-back leaves a member uncounted. When
    // either is refused, the object record is read again and holds what is
    // stored, not a raised counter that leaving it would post.
    const ParentCounter counter{&object_, traits.counter};
    AllOrNothing(query, counter, [&] {
        query.Post();
        AdjustCounter(counter, +1);
    });
    object_.Edit();  // pre-generation goes on writing the object record
    if (rewritten && member.afterRewrite) member.afterRewrite(query);
}

void StandardMemberWriter::Handle(const StandardMember& member) {
    const TableTraits& traits = TraitsOf(member.table);
    const std::string shownName = facts_.name + "::" + member.name + traits.nameSuffix;

    data::Query& query = OpenMember(member);
    if (query.IsEmpty()) {
        // The notice commits what was done so far: told after the insertion,
        // so that the look-up and the insertion are one transaction and no
        // other program adds the member in between.
        Insert(member, query);
        ui::ShowMessage(std::string("Adding ") + traits.kindWord + ":  '" + shownName + " [" + member.scope +
                        "]' to database");
    } else if (query.RecordCount() == 1) {
        query.First();
        RewriteCurrent(member, query);
    } else {
        const std::string word = member.duplicateWord.empty() ? traits.noticeWord : member.duplicateWord;
        ui::ShowMessage("ERROR: Multiple " + word + " detected: " + shownName);
    }
    query.Close();
}

void StandardMemberWriter::Rewrite(const StandardMember& member) {
    data::Query& query = OpenMember(member);
    if (query.RecordCount() == 1) {
        query.First();
        RewriteCurrent(member, query);
    }
    query.Close();
}

}  // namespace vt::editors::pregen
