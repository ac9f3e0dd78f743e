// Method parameter pre-generation: the parameter's name and link tidied, its
// linked type translated into the wrapper's type and label (fixed table,
// callbacks, ignored interfaces, components of any sub-project), then the
// count and description checks.
#include "editors/methods/method_params_form.h"

#include "app/forms.h"
#include "editors/common/pregen_checks.h"
#include "editors/common/wrapper_lookup.h"
#include "editors/methods/method_param_types.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/methods/methods_form.h"
#include "editors/methods/subproject_search.h"
#include "editors/objects/objects_form.h"
#include "text/text_helpers.h"

namespace {

using vt::editors::Text;

// The object editor's current object, which owns the method being pre-generated.
std::string ObjectName() { return Text(ObjectsForm->ObjectsTable, "Object_Name"); }

// The object types whose rows wrap a structure; every other type except "Interface" yields no
// component kind.
bool IsWrapper(const std::string& type) {
    return type == "Wrapper" || type == "MultiWrapper" || type == "DynamicWrapper";
}

// The kind of component parameter a linked type is, for one candidate object; "" for none.
std::string ComponentKind(const std::string& linked, vt::data::DataSet& candidate) {
    // The candidate's own Object_Type picks the structure or interface branch, but the
    // array-of-structures case checks the type of the object being worked on instead.
    const std::string type = Text(candidate, "Object_Type");
    if (IsWrapper(type)) {
        const std::string s = Text(candidate, "Structure_Name");
        if (linked == s) return "Copy of Structure";
        // With Structure_Name "FOO", linked "FOO" is a copy, while "LPFOO" and "LPCFOO" are
        // pointers.
        if (linked == "LP" + s || linked == "LPC" + s) return "Pointer to Structure";
        if ((linked == "LPLP" + s || linked == "LP" + s + "*") &&
            Text(ObjectsForm->ObjectsTable, "Object_Type") == "MultiWrapper") {
            return "Pointer to Array of Structures";
        }
        return "";
    }
    if (type != "Interface") return "";
    const std::string i = Text(candidate, "Interface_Type");
    // Drops the last character of Interface_Type, e.g. "IFoo2" gives "IFoo"; an empty type stays
    // empty.
    const std::string noVersion = i.empty() ? "" : i.substr(0, i.size() - 1);
    if (linked == i) return "Pointer to Interface";
    if (linked == noVersion) return "Pointer to No-Version Interface";
    if (linked == "LP" + i || linked == i + "*") return "Address of Pointer to Interface";
    if (linked == "LP" + noVersion || linked == noVersion + "*") return "Address of Pointer to No-Version Interface";
    return "";
}

// The names a linked type can be built on (see ComponentKind): the type
// itself, without an "LP", "LPC" or "LPLP" prefix, without a "*" suffix, and
// without both "LP" and "*".
std::vector<std::string> LinkedTypeBases(const std::string& linked) {
    // A prefix that is not there leaves the text as it was, so the list can repeat entries:
    // "LPFOO*" gives "LPFOO*", "FOO*", "LPFOO*", "LPFOO*", "LPFOO", "FOO".
    const auto withoutPrefix = [](const std::string& text, const std::string& prefix) {
        return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
    };
    std::string starless = linked;
    // Only one trailing "*" is dropped.
    if (!starless.empty() && starless.back() == '*') starless.pop_back();
    return {linked, withoutPrefix(linked, "LP"), withoutPrefix(linked, "LPC"), withoutPrefix(linked, "LPLP"),
            starless, withoutPrefix(starless, "LP")};
}

}  // namespace

void TMethodParamsForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    // Pending edits are posted first, so the fields read below are the stored ones before this
    // record is reopened for edit.
    Table.PostIfEditing();
    vt::data::Table& method = MemberTable();
    const std::string methodText = ObjectName() + "::" + Text(method, "Method_Name");
    vt::editors::AddPreGenStatus("Pre-generating " + methodText + "()." + Field("MethodParam_Name") + " Parameter");

    Table.Edit();
    // An empty result leaves the name as it was.
    const std::string shortName = vt::text::StripLowerPrefix(Field("MethodParam_Name"));
    if (!shortName.empty()) Table.FieldByName("MethodParam_Name").SetAsString(shortName);
    const std::string linkedName = Field("LinkedParam_Name");
    // A leading "*" moves from the name to the type: name "*ppv" with type "void" becomes "ppv"
    // with "void*".
    if (!linkedName.empty() && linkedName.front() == '*') {
        Table.FieldByName("LinkedParam_Name").SetAsString(linkedName.substr(1));
        Table.FieldByName("LinkedParam_Type").SetAsString(Field("LinkedParam_Type") + "*");
    }
    // Null flags become false, so later steps read them as plain booleans.
    vt::editors::FalseWhenNull(Table, {"Cannot_Be", "Must_Be", "Internals_Adjusted", "Do_Not_Generate"});
    // A custom method keeps its code as written: the mode only records the parameter's type, e.g.
    // "Custom, DWORD", and the count and description checks are skipped.
    if (Text(method, "Method_Mode") == "Custom") {
        Table.FieldByName("MethodParam_Mode").SetAsString("Custom, " + Field("MethodParam_Type"));
        Table.Post();
        return;
    }
    // The fixed rules come first and the sub-project search second; the report, which also sets
    // type and mode, runs only when both fail, and all of it is posted together.
    if (!TranslateByRules() && !FindWrapperObject()) ReportNotTranslated();
    Table.Post();

    // Compares the method's Num_Parameters with the number of parameter records in the view.
    vt::editors::CheckCount(method, "Num_Parameters", Records.List,
                            {"Number of method params is different to what the method reckons",
                             "MethodNumParams == ", "Actual Params == ", "Fixup # of Method Params for this Object?"});
    vt::editors::CheckDescription(Field("MethodParam_Desc"),
                                  "The Description for the '" + methodText + "." + Field("MethodParam_Name") +
                                      "' Parameter is possibly invalid...",
                                  [this] { DescriptionMemoDblClick(); });
}

// The fixed table, callback types and ignored interfaces.
bool TMethodParamsForm::TranslateByRules() {
    const std::string linked = Field("LinkedParam_Type");
    vt::data::Field& mode = Table.FieldByName("MethodParam_Mode");
    vt::data::Field& type = Table.FieldByName("MethodParam_Type");
    // A table match wins over every other rule, so a listed type is never searched for as a
    // component.
    if (const vt::editors::ParamTypeRule* rule = vt::editors::FindParamTypeRule(linked)) {
        mode.SetAsString(rule->mode);
        type.SetAsString(rule->type);
        return true;
    }
    if (linked.find("CALLBACK") != std::string::npos) {
        type.SetAsString(linked);
        Table.FieldByName("Must_Be").SetAsBoolean(true);
        // The callback is fixed to a value named after the method, e.g. "Enum" gives
        // "Internal_EnumCallback".
        Table.FieldByName("Must_Be_Value").SetAsString("Internal_" + Text(MemberTable(), "Method_Name") + "Callback");
        mode.SetAsString("[Callback] " + linked);
        return true;
    }
    // The three IUnknown spellings keep their C type and are marked to be ignored.
    if (linked == "IUnknown" || linked == "IUnknown*" || linked == "LPUNKNOWN") {
        type.SetAsString(linked);
        mode.SetAsString("Ignored Parameter");
        return true;
    }
    return false;
}

// A component of any sub-project that wraps the linked structure or interface.
// Whether a row matches depends on the linked type and on the type of the
// object being worked on (see ComponentKind).
bool TMethodParamsForm::FindWrapperObject() {
    const std::string linked = Field("LinkedParam_Type");
    // The linked type and the current object's type, one per line, handed to the search.
    const std::string question = linked + '\n' + Text(ObjectsForm->ObjectsTable, "Object_Type");
    const vt::editors::WrapperLookup lookup(LinkedTypeBases(linked));
    return vt::editors::SearchSubProjects(
        {SubProjectsQuery, SubProjectDBs},
        [&] {
            // Rows marked not to generate are left out, the lookup's condition on the type bases
            // is joined with "and", and rows come in Object_Name order.
            return std::vector<std::string>{" where Do_Not_Generate=0", lookup.Condition("and"),
                                            " order by Object_Name"};
        },
        [&](vt::data::Query& q) { lookup.Bind(q); },
        [&](vt::data::Query& candidate) {
            const std::string kind = ComponentKind(linked, candidate);
            // A row whose name matched but whose kind does not fit the linked type is not taken.
            if (kind.empty()) return false;
            const std::string object = Text(candidate, "Object_Name");
            Table.FieldByName("MethodParam_Mode").SetAsString(kind);
            Table.FieldByName("MethodParam_Type").SetAsString(object + "*");
            // The wrapped object is forward-declared in the header and its own header is included
            // in the source.
            Table.FieldByName("H_Includes").SetAsString("class " + object + ";\n");
            Table.FieldByName("CPP_Includes").SetAsString("#include \"" + object + ".H\"\n");
            // True for the pointer-address and structure-pointer kinds, false for a structure copy
            // and for a plain interface pointer.
            Table.FieldByName("Internals_Adjusted")
                .SetAsBoolean(kind != "Copy of Structure" && kind != "Pointer to Interface" &&
                              kind != "Pointer to No-Version Interface");
            return true;
        },
        question);
}

void TMethodParamsForm::ReportNotTranslated() {
    vt::data::Table& object = ObjectsForm->ObjectsTable;
    vt::data::Table& method = MemberTable();
    const std::string linked = Field("LinkedParam_Type");
    // The report is built before the fields below are overwritten, so it shows the parameter's
    // type and mode as they were.
    const std::string report =
        "METHOD PARAM PRE-GEN\n--------------\nDid not know how to handle linked method parameter:\n\nObject: " +
        Text(object, "Object_Name") + "\nObject_Type: " + Text(object, "Object_Type") + "\n\nMethod: " +
        Text(method, "Method_Name") + "\nMethod_Return_Type: " + Text(method, "Method_Return_Type") +
        "\nMethod_Mode: " + Text(method, "Method_Mode") + "\n\nParameter: " + Field("MethodParam_Name") +
        "\nParameter_Type: " + Field("MethodParam_Type") + "\nParameter_Linked_Type: " + linked +
        "\nParameter_Mode: " + Field("MethodParam_Mode") + "\n\n\nSetting Parameter_Type to Original_Type (" +
        linked + ")";
    Table.FieldByName("MethodParam_Type").SetAsString(linked);
    Table.FieldByName("MethodParam_Mode").SetAsString("NOT TRANSLATED");
    vt::editors::ReportUntranslated(report);
}
