// The property see-also builder: seeds the current property's list with its
// object, cross-links the object whose header the property includes, adds the
// Create() and Destroy() of an interface's "Created" property, then checks
// every line against the database and repairs the member endings.
#include "app/forms.h"
#include "editors/objects/objects_form.h"
#include "editors/objects/see_also_verifier.h"
#include "editors/properties/properties_form.h"
#include "editors/properties/property_pregen.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

namespace {

namespace pg = vt::editors::properties;
using pg::Get;
using pg::Set;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Adds `entry` as the list's last line unless the list already contains it.
std::string WithEntry(const std::string& list, const std::string& entry) {
    return Contains(list, entry) ? list : vt::text::WithLastLine(list, entry);
}

// The object named by the property's include lines: "#include \"TFoo.H\"" gives TFoo.
// A library's header, included in angle brackets ("#include <map>"), names none.
std::string LinkedName(const std::string& includes) {
    if (Contains(includes, "<")) return "";
    std::string name = vt::text::ReplaceAll(includes, "#include", "");
    name = vt::text::ReplaceAll(name, ".h", "");
    name = vt::text::ReplaceAll(name, ".H", "");
    return vt::text::StripControlChars(vt::text::RemoveChars(name, " \""));
}

// The linked object's list gains the reference to this property.
void LinkBack(vt::data::Query& query, const std::string& linkedName, const std::string& reference) {
    query.Close();
    query.ClearSQL();
    query.AddSQL("select * from Objects");
    query.AddSQL(" where Object_Name=:Name");
    query.ParamByName("Name").SetAsString(linkedName);
    query.RequestLive = true;
    query.Open();
    if (!query.IsEmpty()) {
        query.First();
        const std::string list = Get(query, "See_Also");
        query.Edit();
        Set(query, "See_Also", WithEntry(list, reference));
        query.PostIfEditing();
    }
    query.Close();
}

}  // namespace

void TPropertiesForm::PreGenSeeAlsoButtonClick() {
    vt::data::Table& object = ObjectsForm->ObjectsTable;
    if (!HasRecords() || object.FieldByName("Num_Properties").AsInteger() == 0) return;
    const std::string objectName = pg::Get(object, "Object_Name");
    const std::string propertyName = pg::Get(PropertiesTable, "Property_Name");
    CodeGenerationForm->PreGenStatusListBox.Items.Add("Pre-generating " + PropertyText() + " See-Also's ");

    std::string working = pg::Get(PropertiesTable, "See_Also");
    if (!Contains(working, objectName)) working = objectName + "\n" + working;
    const std::string includes = pg::Get(PropertiesTable, "H_Includes");
    if (Contains(includes, "class ")) return;
    const std::string linked = LinkedName(includes);
    if (!linked.empty() && linked != objectName) {
        object.Edit();
        pg::Set(object, "See_Also", WithEntry(pg::Get(object, "See_Also"), linked));
        object.PostIfEditing();
        working = WithEntry(working, linked);
        LinkBack(TempQuery1, linked, objectName + "::" + propertyName);
    }
    if (working != pg::Get(PropertiesTable, "See_Also")) {
        PropertiesTable.Edit();
        pg::Set(PropertiesTable, "See_Also", working);
        const std::string kind = pg::Get(object, "Object_Type");
        if ((kind == "Interface" || kind == "COM Interface") && propertyName == "Created") {
            // The seeded list may end in LF: the two lines follow without an empty one.
            pg::Set(PropertiesTable, "See_Also",
                    vt::text::WithLastLine(working, objectName + "::Create()\n" + objectName + "::Destroy()"));
        }
        PropertiesTable.PostIfEditing();
    }

    SeeAlsoValid = false;
    const std::optional<vt::text::StringList> lines = vt::text::TextToLines(pg::Get(PropertiesTable, "See_Also"));
    if (!lines || lines->empty()) {
        vt::ui::ShowMessage("NOTE: There are ZERO See-Also's for " + PropertyText() + "()");
        return;
    }
    SeeAlsoValid =
        vt::editors::objects::VerifySeeAlso(TempQuery, *lines, PropertyText() + "() See-Also's:\n\n", PropertiesTable);
}
