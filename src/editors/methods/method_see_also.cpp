// "P&re-Gen See-Also's": the method's see-also list built from its own
// object, its parameters' classes, its linked events and callback, with the
// back-references written into the records referred to; then every line
// verified against the sub-project database and put into its proper form.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/objects/objects_form.h"
#include "editors/objects/see_also_verifier.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

namespace {

using vt::editors::Text;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Adds `entry` to the See_Also of the dataset's current record unless it is there.
void AddReference(vt::data::DataSet& record, const std::string& entry) {
    const std::string seeAlso = Text(record, "See_Also");
    if (Contains(seeAlso, entry)) return;
    record.Edit();
    record.FieldByName("See_Also").SetAsString(vt::text::WithLastLine(seeAlso, entry));
    record.Post();
}

// Opens `query` live on the first lines of `sql` with the name bound; true when it found a record.
bool FindByName(vt::data::Query& query, const std::string& sql, const std::string& name) {
    query.Close();
    query.ClearSQL();
    query.AddSQL(sql);
    query.ParamByName("Name").SetAsString(name);
    query.RequestLive = true;
    query.Open();
    return !query.IsEmpty();
}

}  // namespace

void TMethodsForm::PreGenSeeAlsoButtonClick() {
    vt::data::Table& objects = ObjectsForm->ObjectsTable;
    if (objects.FieldByName("Num_Methods").AsInteger() == 0) return;
    const std::string o = Text(objects, "Object_Name");
    const std::string m = Field("Method_Name");
    const std::string objectKey = std::to_string(objects.FieldByName("Object_Index").AsInteger());
    const std::string self = o + "::" + m + "()";
    vt::editors::AddPreGenStatus("Pre-generating " + o + "::" + m + "() See-Also's ");

    std::string w = Field("See_Also");
    if (!Contains(w, o)) w = w.empty() ? o : o + "\n" + w;

    // Back-references in the record of `table` named `name` (of this object unless an object).
    auto backReference = [&](const std::string& sql, const std::string& name) {
        if (FindByName(TempQuery1, sql, name)) AddReference(TempQuery1, self);
        TempQuery1.Close();
    };

    TempQuery.Close();
    for (const vt::editors::MethodParamRow& param : ParamRowsByKey()) {
        const std::string c = vt::text::StripControlChars(
            vt::text::RemoveChars(vt::text::ReplaceAll(param.hIncludes, "class ", ""), ";"));
        if (c.empty() || c == o) continue;
        AddReference(objects, c);
        if (!Contains(w, c)) w = vt::text::WithLastLine(w, c);
        backReference("select * from Objects where Object_Name = :Name", c);
    }

    if (const auto events = vt::text::TextToLines(Field("Linked_Events"))) {
        for (const std::string& e : *events) {
            if (e.empty()) continue;
            if (!Contains(w, e)) w = vt::text::WithLastLine(w, o + "::" + e + "()");
            backReference("select * from Events where Object_Index=" + objectKey + " and Event_Name = :Name", e);
        }
    }
    const std::string b = Field("Callback_Link_Name");
    if (!b.empty()) {
        if (!Contains(w, b)) w = vt::text::WithLastLine(w, o + "::" + b + "()");
        backReference("select * from Callbacks where Object_Index=" + objectKey + " and Callback_Name = :Name", b);
    }

    if (w != Field("See_Also")) {
        Table.Edit();
        vt::data::Field& seeAlso = Table.FieldByName("See_Also");
        seeAlso.SetAsString(w);
        if (Text(objects, "Object_Type") == "Interface" && (m == "Create" || m == "Destroy")) {
            const bool create = m == "Create";
            for (const std::string& entry : {o + "::Created", o + (create ? "::OnCreate()" : "::OnDestroy()"),
                                             o + (create ? "::Destroy()" : "::Create()")}) {
                seeAlso.SetAsString(vt::text::WithLastLine(seeAlso.AsString(), entry));
            }
        }
        Table.Post();
    }
    VerifySeeAlso();
}

void TMethodsForm::VerifySeeAlso() {
    SeeAlsoValid = false;
    const auto lines = vt::text::TextToLines(Field("See_Also"));
    if (!lines) {
        vt::ui::ShowMessage("ERROR: Verify(), Could not allocate memory for see-also strings.");
        return;
    }
    SeeAlsoValid = vt::editors::objects::VerifySeeAlso(TempQuery, *lines, MemberText() + "() See-Also's:\n\n", Table);
}
