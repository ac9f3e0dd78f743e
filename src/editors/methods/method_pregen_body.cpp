// Method pre-generation of a "Generated" method: the whole wrapper body
// (wrapped declaration, guards, translated call, result handling, returns)
// and the closing checks of count, description, parameters and see-also's.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/common/pregen_checks.h"
#include "editors/methods/method_arguments.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"
#include "text/line_wrap.h"
#include "text/text_helpers.h"

namespace {

using vt::editors::Text;

struct Returns {
    std::string failure;
    std::string success;
};

Returns ReturnsFor(const std::string& type) {
    if (type == "HRESULT" || type == "ulong" || type == "ULONG") {
        return {"    return fErrorValue;\n", "return fErrorValue;\n"};
    }
    if (type == "bool" || type == "BOOL") return {"    return false;\n", "return true;\n"};
    if (type == "void" || type == "VOID") return {"    return;\n", "return;\n"};
    return {"    return <<unknown_return_type>>; \n", "return <<unknown_return_type>>;\n"};
}

// "if (fErrorValue!=A)" or, for several values, one test per line joined by &&.
std::string SuccessTest(const std::string& values) {
    const auto lines = vt::text::TextToLines(values);
    if (!lines || lines->empty()) return "if (fErrorValue!=" + values + ")\n";
    if (lines->size() == 1) return "if (fErrorValue!=" + lines->front() + ")\n";
    std::string test = "if (";
    for (std::size_t i = 0; i + 1 < lines->size(); ++i) test += "(fErrorValue!=" + (*lines)[i] + ") &&\n";
    return test + "    (fErrorValue!=" + lines->back() + "))\n";
}

std::string ErrorCall(const std::string& method, const std::string& what) {
    return "    if (FOnError) FOnError( this, Name+\"::" + method + "()\", " + what + ");\n";
}

// Whether the object has the Created property whose variable the
// not-created guard tests (object pre-generation gives it to Interfaces).
bool HasCreatedProperty(vt::data::Query& query, std::int64_t object) {
    query.Close();
    query.ClearSQL();
    query.AddSQL("select Property_Index from Properties");
    query.AddSQL(" where Object_Index=" + std::to_string(object));
    query.AddSQL(" and Property_Name='Created'");
    query.AddSQL(" and Do_Not_Generate=0");
    query.Open();
    const bool found = !query.IsEmpty();
    query.Close();
    return found;
}

// Text added to the end of a field, written into it in one piece when
// flushed: before anything that may show a message or a question, and at the
// end, rather than at every addition.
class PendingText {
public:
    explicit PendingText(vt::data::Field& field) : field_(field) {}
    void Add(const std::string& text) { pending_ += text; }
    void Flush() {
        if (pending_.empty()) return;
        field_.SetAsString(field_.AsString() + pending_);
        pending_.clear();
    }

private:
    vt::data::Field& field_;
    std::string pending_;
};

// The statement that calls the wrapped function with `arguments`: through
// the interface member that the component header declares for Interface
// objects, and directly otherwise. Called from a member function, an
// unqualified name finds the component's own member of that name first (the
// method itself, when it is named after the function), so there the call names
// the function in the global scope.
//
// Where a member that is no member function shares the name, the header may
// also define it as a macro. A function-like macro must be called unqualified
// ("::" before its expansion does not compile); an object-like one renames the
// member as well as the function, so only "::" reaches the function. The
// preprocessor tells them apart: pasted onto a marker, the name expands only
// when it is object-like, and then names no marker. The test stays inside the
// body, so a method turned Custom or imported back keeps it whole.
std::string CallStatement(const std::string& originalName, const std::string& arguments,
                          vt::editors::ComponentMemberNames& members, std::int64_t objectKey) {
    const auto call = [&](const std::string& target) { return "fErrorValue = " + target + "( " + arguments + " );\n"; };
    vt::data::Table& object = ObjectsForm->ObjectsTable;
    const std::string interfaceType = Text(object, "Interface_Type");
    if (Text(object, "Object_Type") == "Interface" && !interfaceType.empty()) {
        return call("f" + interfaceType + "->" + originalName);
    }
    switch (members.KindOf(objectKey, originalName)) {
    case vt::editors::MemberKind::None: return call(originalName);
    case vt::editors::MemberKind::Function: return call("::" + originalName);
    case vt::editors::MemberKind::Other: break;
    }
    const std::string marker = "WRAPPED_UNRENAMED_" + originalName;
    return "// A member shares the name: only a macro taking arguments is called unqualified.\n"
           "#ifndef WRAPPED_JOIN\n"
           "#define WRAPPED_JOIN_TOKENS(a, b) a##b\n"
           "#define WRAPPED_JOIN(a, b) WRAPPED_JOIN_TOKENS(a, b)\n"
           "#endif\n"
           "#define " + marker + " 1\n"
           "#if defined(" + originalName + ") && WRAPPED_JOIN(WRAPPED_UNRENAMED_, " + originalName + ")\n" +
           call(originalName) + "#else\n" + call("::" + originalName) + "#endif\n#undef " + marker + "\n";
}

}  // namespace

void TMethodsForm::WriteGeneratedBody(const Prototype& proto) {
    vt::data::Field& code = Table.FieldByName("CPP_Code");
    const std::string method = Field("Method_Name");
    const std::string object = Text(ObjectsForm->ObjectsTable, "Object_Name");
    const std::string subProject = Text(ProjectForm->SubProjectsTable, "SubProject_Name");
    PendingText body(code);
    const std::int64_t objectKey = ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsInteger();
    const bool guarded = CreatedProperty.Get(*TempQuery1.GetDatabase(), objectKey,
                                             [&] { return HasCreatedProperty(TempQuery1, objectKey); });
    const std::vector<vt::editors::MethodParamRow>& rows = ParamRowsByLink();

    if (auto lines = vt::text::TextToLines(code.AsString())) {
        lines->push_back("// Original Function Definition");
        vt::text::AddWrappedText(*lines, Field("Original_Function_Defn"), 80, "// ", "// ");
        code.SetAsString(vt::text::LinesToText(*lines));
    } else {
        body.Add("error: couldn't allocate memory for original defn\n");
    }

    if (guarded) {
        body.Add("\n// if the component internals are not already created, exit\nif (!fCreated)\n    {\n"
                 "    fErrorValue = ULQ_NOTCREATED;\n" +
                 ErrorCall(method,
                           "\"ULQ_NOTCREATED\", \"The \"+Name+\" component has not been created successfully.\" ") +
                 "    return false;\n    }\n");
    }

    std::string checks;
    for (const vt::editors::MethodParamRow& row : rows) {
        if (!row.generated || !row.notMustBe || !row.cannotBeSet) continue;
        const std::string& name = row.name;
        const std::string& value = row.cannotBeValue;
        checks += "if (p" + name + "==" + value + ")\n    {\n    fErrorValue = ULQ_BADPARAMS;\n" +
                  "    if (FOnError) FOnError( this, Name+\"::" + method + "()\", \"ULQ_BADPARAMS\", \"'p" + name +
                  "' cannot be '" + value + "'\");\n    return false;\n    }\n";
    }
    if (!checks.empty()) body.Add("\n// Check Parameters for Accuracy\n" + checks);

    // A copy: translation may search and report, and the rows must stay as read.
    std::vector<vt::editors::MethodParamRow> generated;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(generated),
                 [](const vt::editors::MethodParamRow& row) { return row.generated; });
    body.Flush();
    const vt::editors::CallArguments args =
        vt::editors::TranslateArguments(generated, Table, {SubProjectsQuery, SubProjectDBs});
    if (!args.preCall.empty()) body.Add("\n// Translate Parameters before calling Original Function\n" + args.preCall);
    // The owner variable the source writer declares for the linked callback.
    const std::string linkedCallback = Field("Callback_Link_Name");
    const std::string owner = object + "_" + (linkedCallback.empty() ? "On" + method : linkedCallback) + "Owner";
    body.Add("\n// Call Original Function\n");
    if (args.callback) body.Add(owner + " = this;\n");
    body.Add(CallStatement(proto.originalName, args.list, MemberNames, objectKey));
    if (args.callback) body.Add(owner + " = NULL;\n");
    if (!args.copyBack.empty()) body.Add("\n// Translate Data returned from Function\n" + args.copyBack);

    const Returns returns = ReturnsFor(Field("Method_Return_Type"));
    if (Table.FieldByName("Check_Error_Result").AsBoolean()) {
        body.Add("\n// Handle any Known Results\n" + SuccessTest(Field("Success_Values")) + "    {\n    // Failure.\n" +
                 ErrorCall(method, subProject + "_ErrorString(fErrorValue), " + subProject +
                                       "_ErrorMessage(fErrorValue) "));
        const std::string errors = Field("Linked_Errors");
        if (!errors.empty()) {
            const auto errorLines = vt::text::TextToLines(errors);
            const auto eventLines = vt::text::TextToLines(Field("Linked_Events"));
            if (!errorLines || !eventLines) {
                body.Flush();
                vt::ui::ShowMessage("Error: could not allocate temporary linked error/events during method pre-gen");
            } else if (errorLines->size() != eventLines->size()) {
                body.Flush();
                vt::ui::ShowMessage("Error: " + object + "::" + method +
                                    "() has different number of linked error/event strings");
            } else {
                body.Add("    \n    // Translate Errors to Events\n");
                for (std::size_t i = 0; i < errorLines->size(); ++i) {
                    const std::string& event = (*eventLines)[i];
                    body.Add("    if ((fErrorValue==" + (*errorLines)[i] + ") && (F" + event + ")) F" + event +
                             "(this);\n");
                }
                body.Add("\n");
            }
        }
        body.Add(returns.failure + "    }\n");
    }
    body.Add("\n// Success!\n" + returns.success + "}\n");
    body.Flush();
    Table.Post();
}

void TMethodsForm::RunClosingChecks() {
    vt::editors::CheckCount(ObjectsForm->ObjectsTable, "Num_Methods", Records.List,
                            {"Number of methods is different to what the object reckons", "ObjectNumMethods == ",
                             "Actual Methods == ", "Fixup # of Methods for this Object?"});
    vt::editors::CheckDescription(Field("Method_Description"),
                                  "The Description for the '" + MemberText() + "()' Method is possibly invalid...",
                                  [this] { DescriptionMemoDblClick(); });
    if (CodeGenerationForm->PreGenVerify.Checked()) {
        VerifyButtonClick();
        if (!ParamsValid) OfferParamRepair("Params NOT OK. Auto Insert Best Fit?");
    }
    if (!CodeGenerationForm->PreGenSeeAlso.Checked()) return;
    do {
        PreGenSeeAlsoButtonClick();
        if (SeeAlsoValid) break;
        if (AskYesNo("See Also's are corrupted. Edit now?")) SeeAlsoMemoDblClick();
        vt::editors::AskContinuePreGeneration();
    } while (!vt::editors::PreGenAborted());
}
