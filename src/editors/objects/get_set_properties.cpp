// Auto-Translate Get/Set Methods to Properties: each pair of generated
// one-parameter methods Get<X> and Set<X> whose getter takes a "dword*",
// "word*" or "long*" becomes a Custom property X whose accessors call them.
#include <string>
#include <vector>

#include "editors/objects/objects_form.h"
#include "editors/objects/structure_members.h"
#include "platform/ui/application.h"

namespace {

using vt::editors::objects::FieldValues;

// A method's name and the Method_Index that locates its parameter records.
struct Method {
    std::string name;
    std::int64_t index;
};

// Reuses the shared query, closing it before and after, and returns the object's generated
// one-parameter methods in Method_Index order. Because of that order, the lookup in Button1Click
// finds the lowest-indexed method when two have the same name.
std::vector<Method> OneParameterGeneratedMethods(vt::data::Query& query, std::int64_t objectIndex) {
    query.Close();
    query.ClearSQL();
    query.AddSQL("select * from Methods where Object_Index=" + std::to_string(objectIndex));
    query.AddSQL(" and Num_Parameters=1");
    query.AddSQL(" and Method_Mode='Generated'");
    query.AddSQL(" order by Method_Index");
    query.Open();
    std::vector<Method> methods;
    for (query.First(); !query.Eof(); query.Next()) {
        methods.push_back({query.FieldByName("Method_Name").AsString(), query.FieldByName("Method_Index").AsInteger()});
    }
    query.Close();
    return methods;
}

// The type of the method's first parameter record; empty when it has none.
std::string FirstParameterType(vt::data::Query& query, std::int64_t objectIndex, std::int64_t methodIndex) {
    query.Close();
    query.ClearSQL();
    query.AddSQL("select MethodParam_Type from MethodParameters");
    query.AddSQL(" where Object_Index=" + std::to_string(objectIndex));
    query.AddSQL(" and Method_Index=" + std::to_string(methodIndex));
    query.AddSQL(" order by MethodParam_Index");
    query.Open();
    // The parameters are ordered by MethodParam_Index, so only the first row is read; a method
    // with no parameter records gives an empty type.
    const std::string type = query.IsEmpty() ? "" : query.FieldByName("MethodParam_Type").AsString();
    query.Close();
    return type;
}

// The name is bound as a parameter rather than concatenated, so a quote in the name cannot break
// the SQL. The result is how many Custom properties of that name the object already has.
int CountCustomProperties(vt::data::Query& query, std::int64_t objectIndex, const std::string& name) {
    query.Close();
    query.ClearSQL();
    query.AddSQL("select Property_Index from Properties where Object_Index=" + std::to_string(objectIndex));
    query.AddSQL(" and Property_Name=:Name and Property_Mode='Custom'");
    query.ParamByName("Name").SetAsString(name);
    query.Open();
    const int count = query.RecordCount();
    query.Close();
    return count;
}

// The property record of X with type T on object O.
FieldValues GetSetProperty(std::int64_t objectIndex, const std::string& o, const std::string& x,
                           const std::string& t) {
    // For example, o "TFoo", x "Width" and t "dword" give the definition "__property dword Width =
    // { read=FGetWidth, write=FSetWidth, nodefault };". FGetWidth declares a dword temp_Width,
    // passes &temp_Width to GetWidth and returns it. This is why t must be the value type while
    // the getter takes a pointer.
    return {
        {"Object_Index", objectIndex},
        {"Property_Name", x},
        {"Property_Mode", "Custom"},
        {"Property_Type", t},
        {"Property_Description", "The " + x + " property can be used as an alternative to calling the " + o +
                                     "::Get" + x + "() and " + o + "::Set" + x + "() methods.\n" +
                                     "Retrieving this property calls the Get" + x +
                                     "() method and returns the result.\n" + "Setting this property calls the Set" +
                                     x + "() method and passes the supplied property value as the method parameter."},
        {"Property_Location", "public:"},
        {"Property_Definition",
         "__property " + t + " " + x + " = { read=FGet" + x + ", write=FSet" + x + ", nodefault };"},
        {"Property_Access", "read/write"},
        {"Property_Default_Value", "nodefault"},
        {"Duplicate_Flags_Index", 0},
        {"FSet_Defn", "void __fastcall FSet" + x + "( " + t + " p" + x + " );"},
        {"FSet_Code", "void __fastcall " + o + "::FSet" + x + "( " + t + " p" + x + " )\n{\nSet" + x + "(p" + x +
                          ");\n}\n"},
        {"FGet_Defn", t + " __fastcall FGet" + x + "();"},
        {"FGet_Code", t + " __fastcall " + o + "::FGet" + x + "()\n{\n" + t + " temp_" + x + ";\nGet" + x +
                          "(&temp_" + x + ");\nreturn temp_" + x + ";\n}\n"},
        {"Insert_New_Delete", false},
        {"Num_Flags", 0},
        {"Do_Not_Generate", false},
    };
}

// Every '*' is removed, so "dword*" becomes "dword", the type the property carries.
std::string WithoutStars(std::string text) {
    std::erase(text, '*');
    return text;
}

}  // namespace

// Collects the Get and Set suffixes, pairs equal ones, and checks the getter's first parameter
// type. It reports each pair and inserts a Custom property only for a dword*, word* or long*
// getter with no property of that name yet.
void TObjectsForm::Button1Click() {
    const std::int64_t objectIndex = ObjectsTable.FieldByName("Object_Index").AsInteger();
    const std::string o = ObjectsTable.FieldByName("Object_Name").AsString();
    const std::vector<Method> methods = OneParameterGeneratedMethods(TempQuery, objectIndex);
    std::vector<std::string> getters, setters;
    for (const Method& method : methods) {
        // A name shorter than three characters yields the whole name, which equals neither prefix.
        // A method named just "Get" or "Set" yields an empty suffix.
        const std::string prefix = method.name.substr(0, 3);
        if (prefix == "Get") getters.push_back(method.name.substr(3));
        if (prefix == "Set") setters.push_back(method.name.substr(3));
    }
    // A getter suffix is handled once for each setter with the same suffix.
    for (const std::string& x : getters) {
        for (const std::string& setter : setters) {
            if (setter != x) continue;
            // The search always finds a method, because x was cut from a "Get" method's name; when
            // names repeat, the first one in index order is used.
            std::int64_t getterIndex = 0;
            for (const Method& method : methods) {
                if (method.name == "Get" + x) {
                    getterIndex = method.index;
                    break;
                }
            }
            const std::string getterType = FirstParameterType(TempQuery, objectIndex, getterIndex);
            // Any other type, including the empty type of a getter with no parameter records, is
            // only reported as a possible property and is never inserted.
            if (getterType != "dword*" && getterType != "word*" && getterType != "long*") {
                vt::ui::ShowMessage("Found possible: Get" + x + "() and Set" + x + "() methods...\nMAYBE? Property: " +
                                    o + "::" + x + " [" + getterType + "]");
                continue;
            }
            vt::ui::ShowMessage("Found matching: Get" + x + "() and Set" + x +
                                "() methods...\nAuto-Inserting Property: " + o + "::" + x);
            // An existing Custom property of the same name blocks insertion, so pressing the
            // button again adds no duplicate.
            if (const int existing = CountCustomProperties(TempQuery, objectIndex, x); existing > 0) {
                vt::ui::ShowMessage(std::to_string(existing) + " Properties exist in the database:   " + o + "::" + x);
                continue;
            }
            vt::ui::ShowMessage("Adding " + x + " to properties table");
            // The type passed in has its stars removed, matching the value the generated FGet
            // returns.
            vt::editors::objects::InsertRecord(TempQuery, "Properties",
                                               GetSetProperty(objectIndex, o, x, WithoutStars(getterType)));
        }
    }
}
