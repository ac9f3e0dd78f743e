// The structure member scan and the object editor's Auto-Insert Properties
// and Verify Properties, which compare a wrapper object's structure members
// with its property records.
#include "editors/objects/structure_members.h"

#include <cctype>

#include "editors/objects/line_breaks.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/application.h"
#include "text/declaration_reader.h"
#include "text/text_helpers.h"

namespace vt::editors::objects {

namespace {

std::string Lower(std::string text) {
    // Each char is cast to unsigned char before tolower, since passing a negative char value is
    // undefined behaviour.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// "reserved" or "dwreserved" followed by exactly one digit.
bool IsNumberedReserved(const std::string& lowerName, const std::string& stem) {
    // The length must be the stem plus exactly one character: "reserved1" matches, while
    // "reserved" and "reserved12" do not.
    return lowerName.size() == stem.size() + 1 && lowerName.compare(0, stem.size(), stem) == 0 &&
           IsDigit(lowerName.back());
}

// The name is compared in lower case. Unions, plain reserved names and stems with a single digit
// are skipped under both rules. Other names starting with "dwreserved" differ by rule: for
// example, "dwReservedX" is kept by Auto-Insert but skipped by Verify.
bool IsSkipped(const StructureMember& member, ReservedRule rule) {
    const std::string name = Lower(member.name);
    if (member.type == "union" || member.type.starts_with("union ") || name == "reserved" || name == "dwreserved" ||
        IsNumberedReserved(name, "reserved")) {
        return true;
    }
    // "dwreserved" is 10 characters long; a shorter or different name compares unequal and is
    // kept.
    if (name.compare(0, 10, "dwreserved") != 0) return false;
    return rule == ReservedRule::Verify || IsNumberedReserved(name, "dwreserved");
}

StructureMember MemberOf(const text::Declaration& declaration) {
    const std::string name = declaration.name + declaration.array;
    // The array dimension stays in the name, for example "abData[4]", and the property name is
    // derived from that combined text.
    return {declaration.type, name, text::StripLowerPrefix(name)};
}

// Calls `visit` with each named member declared on the lines after the head
// line, skipping braces and empty lines.
template <class Visit>
void ForEachDeclaredMember(const std::string& structureDefn, Visit visit) {
    // Comments are removed before the text is split, and index 0, the head line, is never read.
    const text::StringList lines = SplitAtLineBreaks(text::WithoutComments(structureDefn));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // An empty line (a comment cut away) declares nothing.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // Any line holding a brace is skipped entirely, together with whatever else it declares.
        if (line.find_first_of("{}") != std::string::npos) continue;
        // One line can yield several declarations; only those with a name are passed on.
        for (const text::Declaration& declaration : text::ReadMemberLine(line)) {
            if (!declaration.name.empty()) visit(declaration);
        }
    }
}

}  // namespace

std::vector<StructureMember> ScanStructureMembers(const std::string& structureDefn, ReservedRule rule) {
    std::vector<StructureMember> members;
    ForEachDeclaredMember(structureDefn, [&](const text::Declaration& declaration) {
        StructureMember member = MemberOf(declaration);
        if (!IsSkipped(member, rule)) members.push_back(std::move(member));
    });
    return members;
}

bool IsWrapperKind(const std::string& objectType) {
    return objectType == "Wrapper" || objectType == "MultiWrapper" || objectType == "DynamicWrapper";
}

std::string MemberReference(const std::string& objectType, const std::string& structureName,
                            const std::string& memberName) {
    // The part before "[" drops the dimension: for example, with structure "S", "abData[4]" gives
    // "fS[pArrayIndex].abData" for MultiWrapper, "fS->abData" for DynamicWrapper, and "fS.abData"
    // for any other type.
    const std::string member = text::TextPart(memberName, "[", 0);
    if (objectType == "MultiWrapper") return "f" + structureName + "[pArrayIndex]." + member;
    if (objectType == "DynamicWrapper") return "f" + structureName + "->" + member;
    return "f" + structureName + "." + member;
}

MemberProperties::MemberProperties(data::Query& query, std::int64_t objectIndex) {
    // A single query loads the object's property names and bound member names, and the rows are
    // taken before the query is closed.
    data::Requery(query, {"select Property_Name, Member_Name from Properties where Object_Index=:Object"},
                  {{"Object", objectIndex}});
    for (const std::vector<data::Value>& row : query.TakeRowsAndClose()) {
        // A null name equals nothing, as in the engine's comparison.
        const std::string* name = row[0].Text();
        const std::string* member = row[1].Text();
        if (name) ++byName_[*name];
        if (member) ++byMember_[*member];
        // The pair count needs both values, so it counts exactly the records that the two single
        // counts share.
        if (name && member) ++byBoth_[{*name, *member}];
    }
}

int MemberProperties::Count(const StructureMember& member) const {
    auto countOf = [](const auto& counts, const auto& key) {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    };
    // Records named after the member and bound to it are counted once.
    return countOf(byName_, member.propertyName) + countOf(byMember_, member.name) -
           countOf(byBoth_, std::pair{member.propertyName, member.name});
}

void MemberProperties::NoteInserted(const StructureMember& member) {
    // All three maps are raised together, so Count for this member goes up by exactly one.
    ++byName_[member.propertyName];
    ++byMember_[member.name];
    ++byBoth_[{member.propertyName, member.name}];
}

const std::vector<std::string> kVerifiedPropertyColumns = {"Object_Index", "Property_Name", "Member_Name"};

// Column names and ":name" markers are built in the same order: for example, fields A and B give
// "insert into T (A, B) values (:A, :B)". Each value is then bound by name.
void InsertRecord(data::Query& query, const std::string& table, const FieldValues& fields) {
    std::string names, markers;
    for (const auto& [name, value] : fields) {
        names += (names.empty() ? "" : ", ") + name;
        markers += (markers.empty() ? ":" : ", :") + name;
    }
    query.Close();
    query.ClearSQL();
    query.AddSQL("insert into " + table + " (" + names + ")");
    query.AddSQL(" values (" + markers + ")");
    for (const auto& [name, value] : fields) query.ParamByName(name).value = value;
    query.ExecSQL();
}

}  // namespace vt::editors::objects

// Does nothing for types other than the wrapper kinds. The existing properties are read once; then
// each member with more than one matching record is reported, each with none gets a record
// inserted, and one with exactly one is left as it is.
void TObjectsForm::AddPropertiesButtonClick() {
    using namespace vt::editors::objects;
    const std::string type = ObjectsTable.FieldByName("Object_Type").AsString();
    if (!IsWrapperKind(type)) return;
    const std::int64_t objectIndex = ObjectsTable.FieldByName("Object_Index").AsInteger();
    const std::string objectName = ObjectsTable.FieldByName("Object_Name").AsString();
    const std::string structureName = ObjectsTable.FieldByName("Structure_Name").AsString();
    MemberProperties properties(TempQuery, objectIndex);
    for (const StructureMember& member :
         ScanStructureMembers(ObjectsTable.FieldByName("Structure_Defn").AsString(), ReservedRule::AutoInsert)) {
        const std::string what = "[" + objectName + "] '" + member.type + " " + member.name + "'";
        const int found = properties.Count(member);
        if (found > 1) {
            vt::ui::ShowMessage("Error: Found multiple property records for the member: " + what);
        } else if (found == 0) {
            InsertRecord(TempQuery, "Properties",
                         {{"Object_Index", objectIndex},
                          {"Property_Name", member.propertyName},
                          {"Property_Mode", "Member"},
                          {"Property_Type", "unknown"},
                          {"Property_Description", "..."},
                          {"Member_Mode", ""},
                          {"Member_Name", member.name},
                          {"Member_Type", member.type},
                          {"Member_Reference", MemberReference(type, structureName, member.name)}});
            // Without this note, a later member sharing this property or member name would count 0
            // and insert a second record.
            properties.NoteInserted(member);
            vt::ui::ShowMessage("inserted a property record for the member: " + what);
        }
    }
}

void TObjectsForm::VerifyButtonClick() {
    using namespace vt::editors::objects;
    if (!IsWrapperKind(ObjectsTable.FieldByName("Object_Type").AsString())) return;
    const std::int64_t objectIndex = ObjectsTable.FieldByName("Object_Index").AsInteger();
    // Pre-generation verifies each object before and after its member steps;
    // the second time usually nothing it reads has changed.
    const std::string structureDefn = ObjectsTable.FieldByName("Structure_Defn").AsString();
    // The cache is given the database, a key made of the object index and its definition, and a
    // lambda that computes the verdict from a fresh read of the properties.
    PropertiesValid = verdicts_.Get(*TempQuery.GetDatabase(), {objectIndex, structureDefn}, [&] {
        const MemberProperties properties(TempQuery, objectIndex);
        bool valid = true;
        for (const StructureMember& member : ScanStructureMembers(structureDefn, ReservedRule::Verify)) {
            // Verify fails only on a member with no property; duplicates, which Auto-Insert
            // reports, do not make it fail.
            if (properties.Count(member) == 0) valid = false;
        }
        return valid;
    });
}
