// Property pre-generation: the order of its steps, the defaults and
// migrations every property gets, and the texts of a Custom property.
#include "editors/properties/property_pregen.h"

#include "app/forms.h"
#include "editors/common/pregen_checks.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/properties_form.h"
#include "generation/code_generation_form.h"
#include "text/text_helpers.h"

namespace vt::editors::properties {

// Pre-generates the current property record. PreGenerateButtonClick posts any pending edit, reads
// the owning object's facts, logs a line to the code generation form, puts the record in edit and
// applies the defaults every property gets. A Custom property then gets its definition, accessors
// and constructor line from BuildCustom. A Member property is reset and translated by the member
// type table, or else by the sub-project's objects; it gets its code only when no untranslated
// report was made. Get and Set read and write fields as text, and Set skips a text the field
// already holds. RunClosingChecks ends every run.
std::string Get(data::DataSet& record, std::string_view field) { return record.FieldByName(field).AsString(); }

// A text that the field holds already is not set again: the post then
// writes only what changed, and nothing when nothing did.
void Set(data::DataSet& record, std::string_view field, const std::string& value) {
    data::Field& target = record.FieldByName(field);
    // Only Text and Memo fields are compared; a field of any other kind is written every time.
    const bool text = target.Kind() == data::FieldKind::Text || target.Kind() == data::FieldKind::Memo;
    const std::string* held = target.Text();
    // When the field gives no held text, the value is written.
    if (text && held && *held == value) return;
    target.SetAsString(value);
}

OwnerFacts ReadOwner(data::DataSet& object) {
    return {Get(object, "Object_Name"), Get(object, "Object_Type"), Get(object, "Structure_Name"),
            Get(object, "Structure_Defn")};
}

namespace {

std::string Lower(std::string value) {
    // Each char is cast to unsigned char first, because tolower on a negative char value is
    // undefined.
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value;
}

// "nodefault", or exactly one "default=" before the value.
std::string NormalDefault(const std::string& value) {
    // Traced: "" gives "nodefault", "5" gives "default=5", a lone "default=" falls back to
    // "nodefault", and "default=null" in any case gives "default=NULL".
    std::string result = value.empty() ? "nodefault" : value;
    if (result != "nodefault") result = "default=" + text::RemoveText(result, "default=");
    if (Lower(result) == "default=") result = "nodefault";
    if (Lower(result) == "default=null") result = "default=NULL";
    return result;
}

std::string AccessClause(const std::string& access, const std::string& name) {
    if (access == "readonly") return "read=FGet" + name;
    if (access == "writeonly") return "write=FSet" + name;
    if (access == "read/write") return "read=FGet" + name + ", write=FSet" + name;
    return "";
}

bool Readable(const std::string& access) { return access == "readonly" || access == "read/write"; }
bool Writable(const std::string& access) { return access == "writeonly" || access == "read/write"; }

// Both texts are kept while both hold something, so hand edits survive.
void BuildAccessorPair(data::DataSet& property, bool wanted, const char* defnField, const char* codeField,
                       const std::string& defn, const std::string& code) {
    // An access that does not use this accessor clears both its texts.
    if (!wanted) {
        Set(property, defnField, "");
        Set(property, codeField, "");
    } else if (Get(property, defnField).empty() || Get(property, codeField).empty()) {
        Set(property, defnField, defn);
        Set(property, codeField, code);
    }
}

}  // namespace

void ApplyDefaults(data::DataSet& property) {
    // A Normal property is turned into a Custom one. This runs before the empty-mode default
    // below, so both cases end as Custom.
    if (Get(property, "Property_Mode") == "Normal") Set(property, "Property_Mode", "Custom");
    DefaultWhenEmpty(property, "Property_Name", "NewProperty");
    DefaultWhenEmpty(property, "Property_Type", "bool");
    DefaultWhenEmpty(property, "Property_Access", "read/write");
    DefaultWhenEmpty(property, "Property_Location", "__published:");
    // Uses the name defaulted just above, for example "The NewProperty property is used to ...".
    DefaultWhenEmpty(property, "Property_Description",
                     "The " + Get(property, "Property_Name") + " property is used to ...");
    DefaultWhenEmpty(property, "Property_Mode", "Custom");
    FalseWhenNull(property, {"Linked_Object_Array", "Insert_New_Delete", "Do_Not_Generate"});
    // The default is normalised on every run, so the field never stays empty after this step.
    Set(property, "Property_Default_Value", NormalDefault(Get(property, "Property_Default_Value")));
}

void BuildCustom(data::DataSet& property, const OwnerFacts& owner) {
    const std::string name = Get(property, "Property_Name");
    const std::string type = Get(property, "Property_Type");
    const std::string access = Get(property, "Property_Access");
    const std::string defaultValue = Get(property, "Property_Default_Value");
    // Filled only when empty, so a variable name or type that was edited by hand is kept.
    DefaultWhenEmpty(property, "Generated_Variable_Name", "f" + name);
    DefaultWhenEmpty(property, "Generated_Variable_Type", type);
    // Rewritten on every run. Name Count, type int, read/write and the default "nodefault" give
    // "__property int Count = { read=FGetCount, write=FSetCount, nodefault };".
    Set(property, "Property_Definition", "__property " + type + " " + name + " = { " + AccessClause(access, name) +
                                             (defaultValue.empty() ? "" : ", " + defaultValue) + " };");
    // Filled only when empty and there is a default; "default=0" for Count gives "fCount = 0;".
    if (Get(property, "Constructor_Code").empty() && defaultValue != "nodefault") {
        Set(property, "Constructor_Code", "f" + name + " = " + text::RemoveText(defaultValue, "default=") + ";");
    }
    // For owner TFoo, property Count and type int, the getter definition is "int __fastcall
    // FGetCount();" and its code returns fCount from TFoo::FGetCount().
    BuildAccessorPair(property, Readable(access), "FGet_Defn", "FGet_Code", type + " __fastcall FGet" + name + "();",
                      type + " __fastcall " + owner.name + "::FGet" + name + "()\n{\nreturn f" + name + ";\n}\n");
    const std::string parameter = "( " + type + " p" + name + " )";
    BuildAccessorPair(property, Writable(access), "FSet_Defn", "FSet_Code", "void __fastcall FSet" + name + parameter + ";",
                      "void __fastcall " + owner.name + "::FSet" + name + parameter + "\n{\nf" + name + " = p" + name +
                          ";\n}\n");
}

}  // namespace vt::editors::properties

void TPropertiesForm::PreGenerateButtonClick() {
    using namespace vt::editors::properties;
    // Nothing is done without a current record.
    if (!HasRecords()) return;
    // A pending edit is posted before the record is put in edit again below.
    PropertiesTable.PostIfEditing();
    const OwnerFacts owner = ReadOwner(ObjectsForm->ObjectsTable);
    CodeGenerationForm->PreGenStatusListBox.Items.Add("Pre-generating " + PropertyText() + " property");
    PropertiesTable.Edit();
    ApplyDefaults(PropertiesTable);
    // The mode is read after ApplyDefaults, so a property that was Normal takes the Custom path.
    const std::string mode = vt::editors::properties::Get(PropertiesTable, "Property_Mode");
    if (mode == "Custom") {
        BuildCustom(PropertiesTable, owner);
    } else if (mode == "Member") {
        MemberWork work = ResetMember(PropertiesTable);
        // The search among objects runs only when the type table has no row for the member type.
        if (!TranslateByTable(PropertiesTable, owner, work)) TranslateByObjects(Candidates, PropertiesTable, owner, work);
        // Member code is built only when ReportUntranslated made no report.
        if (!ReportUntranslated(PropertiesTable, owner)) BuildMemberCode(PropertiesTable, owner, work);
    }
    // Runs for every mode, including modes other than Custom and Member, which get only the
    // defaults.
    RunClosingChecks(*this);
}
