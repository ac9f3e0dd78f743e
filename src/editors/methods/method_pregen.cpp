// Method pre-generation, up to the declaration: the record brought up to
// date and given its defaults, the original definition parsed, the optional
// reviews and parameter check, the declaration and head, and the Custom path.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/common/pregen_checks.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"
#include "text/declaration_reader.h"
#include "text/prototype_parser.h"

namespace {

using vt::editors::DefaultWhenEmpty;
using vt::editors::Text;

// This is the name of the record that is current in the objects editor, which the methods belong
// to.
std::string ObjectName() { return Text(ObjectsForm->ObjectsTable, "Object_Name"); }

// The wrapper's return type for an original one, "" when it is not known.
std::string TranslatedReturnType(const std::string& original) {
    // HRESULT becomes bool, and ULONG stays ULONG. Any other type, such as DWORD, gives "" and
    // leads to the unknown-return-type message.
    if (original == "HRESULT" || original == "BOOL" || original == "bool") return "bool";
    if (original == "void" || original == "VOID") return "void";
    if (original == "ulong" || original == "ULONG") return original;
    return "";
}

}  // namespace

void TMethodsForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    // Pending edits are posted first, so PrepareRecord reads saved values.
    Table.PostIfEditing();
    vt::editors::AddPreGenStatus("Pre-generating " + MemberText() + "() method");
    Prototype proto;
    // PrepareRecord returns false on an error and also after the review or verify stops. In both
    // cases nothing more is written.
    if (!PrepareRecord(proto)) return;
    // The declaration is built before Table.Edit because WriteDeclaration may rewrite the record
    // for a WINAPI definition that contains CALLBACK.
    WriteDeclaration(proto);
    Table.Edit();
    if (Field("Method_Mode") == "Custom") {
        WriteCustomCode(proto);
        return;
    }
    Table.FieldByName("H_Definition").SetAsString(proto.declaration);
    // CPP_Code is reset to the head alone. WriteGeneratedBody then appends the commented original
    // definition and the body after it.
    Table.FieldByName("CPP_Code").SetAsString(proto.head);
    WriteGeneratedBody(proto);
    RunClosingChecks();
}

bool TMethodsForm::PrepareRecord(Prototype& proto) {
    vt::editors::RewriteRecord(Table, [this] { RewriteRecord(); });

    // A Custom method without an original definition is rescued by copying its H_Definition into
    // the original definition. Any other method without one aborts.
    if (Field("Original_Function_Defn").empty()) {
        if (Field("Method_Mode") != "Custom" || Field("H_Definition").empty()) {
            vt::ui::ShowMessage("No original method definition for " + MemberText() +
                                "()\nAborting Pre-Generation...");
            return false;
        }
        vt::ui::ShowMessage("Copying custom defn for to original defn for : " + MemberText() + "()");
        vt::editors::RewriteRecord(Table, [this] {
            Table.FieldByName("Original_Function_Defn").SetAsString(Field("H_Definition"));
        });
    }
    const auto parsed = vt::text::ParsePrototype(Field("Original_Function_Defn"));
    // An empty parse, or fewer than the three parts (return type, convention words, name), stops
    // pre-generation.
    if (!parsed || parsed->size() < 3) {
        vt::ui::ShowMessage("Error: Could not allocate memory required to parse original function header");
        return false;
    }
    proto.returnType = (*parsed)[0];
    proto.conventionWords = (*parsed)[1];
    proto.originalName = (*parsed)[2];

    Table.Edit();
    const bool custom = Field("Method_Mode") == "Custom";
    // Only null flags are set: true for Generated methods and false for Custom ones. Existing
    // choices are kept.
    for (const char* flag : {"Return_Type_Translated", "Check_Error_Result"}) {
        vt::data::Field& f = Table.FieldByName(flag);
        if (f.IsNull()) f.SetAsBoolean(!custom);
    }
    vt::editors::FalseWhenNull(Table, {"Do_Not_Generate"});
    DefaultWhenEmpty(Table, "Method_Name", proto.originalName);
    // This default only applies when the parsed name was empty as well.
    DefaultWhenEmpty(Table, "Method_Name", "Method");
    DefaultWhenEmpty(Table, "Method_Return_Type", "bool");
    DefaultWhenEmpty(Table, "Method_Location", "public:");
    // The default text ends in "...". CheckDescription later flags that for review until it is
    // rewritten.
    DefaultWhenEmpty(Table, "Method_Description", "The " + Field("Method_Name") + " method is used to ...");
    DefaultWhenEmpty(Table, "Success_Values", Text(ProjectForm->SubProjectsTable, "SubProject_Ok_Value"));
    if (Table.FieldByName("Num_Parameters").AsInteger() < 0) Table.FieldByName("Num_Parameters").SetAsInteger(0);

    // An unknown type leaves Method_Return_Type as it was, which is "bool" when it had been empty.
    if (Table.FieldByName("Return_Type_Translated").AsBoolean()) {
        const std::string translated = TranslatedReturnType(proto.returnType);
        if (translated.empty()) {
            vt::ui::ShowMessage(ObjectName() + "::" + Field("Method_Name") + " has an unknown return type.");
        } else {
            Table.FieldByName("Method_Return_Type").SetAsString(translated);
        }
    } else {
        Table.FieldByName("Method_Return_Type").SetAsString(proto.returnType);
    }
    Table.Post();

    // With custom-code review on, this method is not pre-generated further, whatever the answers.
    if (CodeGenerationForm->VerifyCustomCode.Checked()) {
        PageControl1.SetActivePage(&DefinitionSheet);
        if (AskYesNo("Edit Original Defn?")) OriginalFunctionMemoDblClick();
        vt::editors::AskContinuePreGeneration();
        return false;
    }
    if (CodeGenerationForm->PreGenVerify.Checked()) {
        // VerifyButtonClick sets ParamsValid, which is read next.
        VerifyButtonClick();
        if (!ParamsValid) {
            vt::editors::AddPreGenStatus(MemberText() +
                                         "() not pre-generated: its parameters do not match its original definition");
            OfferParamRepair("Params NOT OK. Auto Insert?");
            return false;
        }
    }
    return true;
}

// Both stops share this helper with different questions: first an automatic insert of parameters,
// then manual editing, then whether to go on.
void TMethodsForm::OfferParamRepair(const std::string& autoQuestion) {
    if (AskYesNo(autoQuestion)) AddParamsButtonClick();
    if (AskYesNo("Edit Parameters NOW?")) MethodParamsButtonClick();
    vt::editors::AskContinuePreGeneration();
}

void TMethodsForm::WriteDeclaration(Prototype& proto) {
    // The default is virtual __fastcall. WINAPI without CALLBACK in the definition, or the
    // CALLBACK convention itself, gives static __stdcall. A WINAPI definition that contains
    // CALLBACK keeps virtual __fastcall and is forced to a translated bool return.
    std::string storage = "virtual";
    std::string convention = "__fastcall";
    if (proto.conventionWords == "WINAPI") {
        if (Field("Original_Function_Defn").find("CALLBACK") != std::string::npos) {
            vt::editors::RewriteRecord(Table, [this] {
                Table.FieldByName("Return_Type_Translated").SetAsBoolean(true);
                Table.FieldByName("Method_Return_Type").SetAsString("bool");
            });
        } else {
            storage = "static";
            convention = "__stdcall";
        }
    } else if (proto.conventionWords == "CALLBACK") {
        storage = "static";
        convention = "__stdcall";
    }

    std::string params;
    // Only generated rows that are not must-be become parameters, each named with a "p" prefix.
    // The list is padded to "( a, b )", and an empty list gives "()".
    for (const vt::editors::MethodParamRow& row : ParamRowsByLink()) {
        if (!row.generated || !row.notMustBe) continue;
        params += (params.empty() ? " " : ", ") + vt::text::Declarator(row.type, "p" + row.name);
    }
    if (!params.empty()) params += " ";
    const std::string returnType = Field("Method_Return_Type");
    const std::string name = Field("Method_Name");
    // The declaration ends with ";" for the header. The head qualifies the name with the object
    // and opens the brace that the body closes.
    proto.declaration = storage + " " + returnType + " " + convention + " " + name + "(" + params + ");";
    proto.head = returnType + " " + convention + " " + ObjectName() + "::" + name + "(" + params + ")\n{\n";
}

// A Custom method keeps its body: only the head before the first "{" is renewed.
void TMethodsForm::WriteCustomCode(const Prototype& proto) {
    vt::data::Field& code = Table.FieldByName("CPP_Code");
    // An empty body gets a stub: return true when the return type is translated, otherwise a NULL
    // cast of the return type unless it is void.
    if (code.AsString().empty()) {
        std::string body = proto.head;
        if (Table.FieldByName("Return_Type_Translated").AsBoolean()) {
            body += "return true;\n";
        } else if (Field("Method_Return_Type") != "void") {
            body += "return (" + Field("Method_Return_Type") + ") NULL;\n";
        }
        code.SetAsString(body + "}");
    }
    Table.FieldByName("H_Definition").SetAsString(proto.declaration);
    const std::string text = code.AsString();
    // Everything up to and including the first "{\n" is replaced by the new head. A bare "{" skips
    // the brace and two more characters, clamped to the text's end.
    if (const auto brace = text.find("{\n"); brace != std::string::npos) {
        code.SetAsString(proto.head + text.substr(brace + 2));
    } else if (const auto bare = text.find('{'); bare != std::string::npos) {
        code.SetAsString(proto.head + text.substr(std::min(text.size(), bare + 3)));
    } else {
        // Without any brace the code is left as it was, but the new declaration is still posted.
        vt::ui::ShowMessage("ERROR: freddo the frog!");
    }
    Table.Post();
}
