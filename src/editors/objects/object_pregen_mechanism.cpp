// The standard-member mechanism of object pre-generation: one routine that
// finds a standard member of the current object by name, inserts it with a
// notice and a raised counter, rewrites it when exactly one record exists and
// reports duplicates, plus the small writing helpers the member files share.
#include <string>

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

void StandardMemberWriter::OpenMember(const StandardMember& member) {
    const TableTraits& traits = TraitsOf(member.table);
    query_.Close();
    query_.ClearSQL();
    query_.AddSQL(std::string("select * from ") + traits.table);
    query_.AddSQL(" where Object_Index=:Object");
    query_.AddSQL(std::string(" and ") + traits.nameField + "=:Name");
    query_.ParamByName("Object").SetAsInteger(facts_.index);
    query_.ParamByName("Name").SetAsString(member.name);
    query_.RequestLive = true;
    query_.Open();
}

void StandardMemberWriter::RewriteCurrent(const StandardMember& member) {
    if (!Rewrites(member, query_)) return;
    query_.Edit();
    if (member.fields) WriteFields(query_, member.fields());
    query_.Post();
    if (member.afterRewrite) member.afterRewrite(query_);
}

void StandardMemberWriter::Insert(const StandardMember& member) {
    const TableTraits& traits = TraitsOf(member.table);
    query_.Append();
    query_.FieldByName("Object_Index").SetAsInteger(facts_.index);
    query_.FieldByName(traits.nameField).SetAsString(member.name);
    WriteFields(query_, member.insertAlso);
    // A new member's standard fields go into its insertion: the same record
    // as an insertion followed by a rewrite.
    const bool rewritten = Rewrites(member, query_);
    if (rewritten && member.fields) WriteFields(query_, member.fields());
    query_.Post();
    data::Field& counter = object_.FieldByName(traits.counter);
    counter.SetAsInteger(counter.AsInteger() + 1);
    if (rewritten && member.afterRewrite) member.afterRewrite(query_);
}

void StandardMemberWriter::Handle(const StandardMember& member) {
    const TableTraits& traits = TraitsOf(member.table);
    const std::string shownName = facts_.name + "::" + member.name + traits.nameSuffix;

    OpenMember(member);
    if (query_.IsEmpty()) {
        ui::ShowMessage(std::string("Adding ") + traits.kindWord + ":  '" + shownName + " [" + member.scope +
                        "]' to database");
        Insert(member);
    } else if (query_.RecordCount() == 1) {
        query_.First();
        RewriteCurrent(member);
    } else {
        const std::string word = member.duplicateWord.empty() ? traits.noticeWord : member.duplicateWord;
        ui::ShowMessage("ERROR: Multiple " + word + " detected: " + shownName);
    }
    query_.Close();
    query_.RequestLive = false;  // the editor's other uses of the query read only
}

void StandardMemberWriter::Rewrite(const StandardMember& member) {
    OpenMember(member);
    if (query_.RecordCount() == 1) {
        query_.First();
        RewriteCurrent(member);
    }
    query_.Close();
    query_.RequestLive = false;
}

}  // namespace vt::editors::pregen
