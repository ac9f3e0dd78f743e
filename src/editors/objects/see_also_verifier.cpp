// The see-also verifier of the object editor: tests the current object's list
// line by line, repairs member references' parentheses, writes the repaired
// list back and leaves its verdict in SeeAlsoValid.
#include "editors/objects/see_also_verifier.h"

#include <optional>

#include "editors/objects/objects_form.h"
#include "platform/ui/application.h"

namespace vt::editors::objects {

namespace {

// The name is bound as a parameter. If several objects share a name, the one with the lowest
// Object_Index is returned; nullopt means no object has that name.
std::optional<std::int64_t> FindObjectIndex(data::Query& query, const std::string& name) {
    const std::optional<data::Value> index = query.GetDatabase()->FirstValue(
        "select Object_Index from Objects where Object_Name=? order by Object_Index", {name});
    if (!index) return std::nullopt;
    return index->AsInteger();
}

// Table and name field are pasted into the SQL, while the index and name are bound. The result is
// true if at least one row matches.
bool HasMember(data::Query& query, const std::string& table, const std::string& nameField,
               std::int64_t objectIndex, const std::string& name) {
    return query.GetDatabase()
        ->FirstValue("select 1 from " + table + " where Object_Index=? and " + nameField + "=?", {objectIndex, name})
        .has_value();
}

}  // namespace

// The result starts valid and unfixed, with a copy of the lines and the report holding only the
// head. Repairs are made on the copy, and the caller's list is left untouched.
SeeAlsoCheck CheckSeeAlsoLines(data::Query& query, const text::StringList& lines, const std::string& reportHead) {
    SeeAlsoCheck check{true, false, lines, reportHead};
    for (std::size_t i = 0; i < check.lines.size(); ++i) {
        std::string& line = check.lines[i];
        // When SplitText fails, the parts are empty, so the object part is "" and that name is
        // looked up.
        const text::StringList parts = text::SplitText(line, "::").value_or(text::StringList{});
        const std::string objectPart = parts.empty() ? "" : parts[0];
        std::string memberPart = parts.size() < 2 ? "" : parts[1];
        // Lines are numbered from zero in the report: the first is "#0: ...".
        check.report += "#" + std::to_string(i) + ": " + line + "\n";

        const std::optional<std::int64_t> objectIndex = FindObjectIndex(query, objectPart);
        if (!objectIndex) {
            check.report += "ERROR: no object exists\n";
            check.valid = false;
            // The scan stops at the first missing object, so later lines are neither tested nor
            // repaired.
            break;
        }
        // A line without "::" names only an object, and finding that object is enough.
        if (line.find("::") == std::string::npos) continue;

        const bool paren = memberPart.find_first_of("()") != std::string::npos;
        // Parentheses are stripped before lookup, so "TFoo::Bar()" looks up "Bar".
        if (paren) memberPart = text::RemoveChars(memberPart, "()");
        const bool property = HasMember(query, "Properties", "Property_Name", *objectIndex, memberPart);
        const bool callable = HasMember(query, "Methods", "Method_Name", *objectIndex, memberPart) ||
                              HasMember(query, "Events", "Event_Name", *objectIndex, memberPart) ||
                              HasMember(query, "Callbacks", "Callback_Name", *objectIndex, memberPart);
        if (!property && !callable) {
            check.report += "ERROR: no property, method, event or callback exists\nThe_Object='" + objectPart +
                            "'\nThe_Rest='" + memberPart + "'\n\n" + (paren ? "()" : "");
            check.valid = false;
            break;
        }
        // A property reference written with parentheses loses them, and a method, event or
        // callback written without them gains "()"; for example, "TFoo::Run" becomes
        // "TFoo::Run()". Any other combination is left as written.
        if (property && paren) {
            line = objectPart + "::" + memberPart;
        } else if (callable && !paren) {
            line = objectPart + "::" + memberPart + "()";
        } else {
            continue;
        }
        check.report += "fixed\n";
        check.fixed = true;
    }
    return check;
}

bool VerifySeeAlso(data::Query& query, const text::StringList& lines, const std::string& reportHead,
                   data::DataSet& record) {
    const SeeAlsoCheck check = CheckSeeAlsoLines(query, lines, reportHead);
    // When invalid, only the message is shown and the record is not written, even if earlier lines
    // had been repaired.
    if (!check.valid) {
        ui::ShowMessage("NOTE: See-Also's corrupted\n" + check.report);
    } else if (check.fixed) {
        ui::ShowMessage("NOTE: See-Also's WERE corrupted, now FIXED.\n" + check.report);
        // The repaired lines are joined and stored in the See_Also field of `record`'s current
        // record.
        record.Edit();
        record.FieldByName("See_Also").SetAsString(text::LinesToText(check.lines));
        record.Post();
    }
    return check.valid;
}

}  // namespace vt::editors::objects

void TObjectsForm::PreGenSeeAlsoButtonClick() {
    using namespace vt::editors::objects;
    // The flag is cleared first, so the empty-list return below also leaves it false.
    SeeAlsoValid = false;
    const std::string name = ObjectsTable.FieldByName("Object_Name").AsString();
    const vt::text::StringList lines =
        vt::text::TextToLines(ObjectsTable.FieldByName("See_Also").AsString()).value_or(vt::text::StringList{});
    if (lines.empty()) {
        vt::ui::ShowMessage("NOTE: There are ZERO See-Also's for the '" + name + "' Object");
        return;
    }
    // ObjectsTable is passed as the record, so any repairs go to the current object's See_Also.
    SeeAlsoValid = VerifySeeAlso(TempQuery, lines, "'" + name + "' See-Also's:\n\n", ObjectsTable);
}
