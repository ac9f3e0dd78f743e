// The last phases of object pre-generation: the generated component's
// constructor and destructor texts, replaced only with the user's consent when
// they differ from the stored ones, and the closing checks of every call.
#include "app/forms.h"
#include "app/yes_no_form.h"
#include "editors/common/pregen_checks.h"
#include "editors/objects/object_pregen.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"
#include "platform/ui/application.h"
#include "text/snippets.h"

namespace vt::editors::pregen {
namespace {

// The body lines each kind adds after the opening brace of the generated constructor and
// destructor. An empty string adds nothing.
struct KindLines {
    std::string constructor;
    std::string destructor;
};

// An Interface's constructor and destructor take the lines of its generated
// properties, in key order.
KindLines InterfacePropertyLines(std::int64_t objectIndex, data::Query& query) {
    // The query is a shared scratch query, so it is closed and its SQL cleared before the new
    // statement is built.
    KindLines lines;
    query.Close();
    query.ClearSQL();
    query.AddSQL("select Constructor_Code, Destructor_Code from Properties");
    query.AddSQL(" where Object_Index=:Object");
    query.AddSQL(" and Do_Not_Generate=:No");
    query.AddSQL(" order by Property_Index");
    query.ParamByName("Object").SetAsInteger(objectIndex);
    query.ParamByName("No").SetAsInteger(0);
    // The rows are only read, so a non-live result is enough.
    query.RequestLive = false;
    query.Open();
    for (query.First(); !query.Eof(); query.Next()) {
        const std::string constructorCode = query.FieldByName("Constructor_Code").AsString();
        const std::string destructorCode = query.FieldByName("Destructor_Code").AsString();
        // Empty texts are skipped so they leave no blank lines. Properties with "fA = 0;" and ""
        // give a constructor part of "fA = 0;\n".
        if (!constructorCode.empty()) lines.constructor += constructorCode + "\n";
        if (!destructorCode.empty()) lines.destructor += destructorCode + "\n";
    }
    // Closed again so the caller finds the query free.
    query.Close();
    return lines;
}

// Custom and any unrecognised kind get empty lines, so their bodies hold only what
// RebuildConstructorAndDestructor itself writes.
KindLines LinesOfKind(const std::string& kind, const ObjectFacts& f, data::Query& query) {
    const std::string& s = f.structureName;
    if (kind == "Wrapper") return {"Clear();\n", ""};
    if (kind == "MultiWrapper") {
        // The pointer and fArraySize are set before ArraySize=1 and ClearAll() run. The destructor
        // sets ArraySize to 0 only when it is not already 0.
        return {"f" + s + "=NULL;\nfArraySize=0;\nArraySize=1;\nClearAll();\n",
                "// destroy internals\nif (ArraySize!=0) ArraySize = 0;\n"};
    }
    if (kind == "DynamicWrapper") {
        // The Size setter frees and keeps the block that the pointer holds: it starts empty.
        return {"f" + s + "=NULL;\nSize = sizeof(" + s + ");\nClear();\n", "// destroy internals\nSize = 0;"};
    }
    // The Interface constructor body is only its property lines. Its destructor first calls
    // Destroy() when Created, then runs the property destructor lines.
    if (kind == "Interface") {
        const KindLines properties = InterfacePropertyLines(f.index, query);
        return {properties.constructor, "// destroy internals\nif (Created) Destroy();\n" + properties.destructor};
    }
    return {};
}

// Equal texts need no consent; differing ones are shown and the user decides.
bool MayReplace(const std::string& what, const std::string& objectName, const std::string& stored,
                const std::string& generated) {
    // An exact string comparison: any difference, even in whitespace, shows the three messages and
    // asks. The stored code is kept unless the answer is yes.
    if (stored == generated) return true;
    ui::ShowMessage("Warning: " + objectName + "::" + what +
                    "() code differs from auto code... maybe there's been custom changes or it's old generated "
                    "code...");
    ui::ShowMessage("Existing " + what + " Code:\n\n" + stored);
    ui::ShowMessage("Replacement " + what + " Code:\n\n" + generated);
    return AskYesNo("Replace the Existing " + what + " Code?");
}

// The kinds that wrap a structure. Only these get the structure-member verification in
// RunClosingChecks.
bool IsStructureKind(const std::string& kind) {
    return kind == "Wrapper" || kind == "MultiWrapper" || kind == "DynamicWrapper";
}

}  // namespace

// For TFoo with ancestor TComponent, ancestor params P and args A, the constructor text starts
// "__fastcall TFoo::TFoo(P)\n    : TComponent(A)\n{\n" and the kind's lines follow.
void RebuildConstructorAndDestructor(data::DataSet& object, data::Query& query, const ObjectFacts& f) {
    const std::string& o = f.name;
    const std::string ancestor = object.FieldByName("Object_Ancestor").AsString();
    const std::string params = text::AncestorConstructorParams(ancestor);
    const std::string args = text::AncestorConstructorArgs(ancestor);
    const KindLines lines = LinesOfKind(object.FieldByName("Object_Type").AsString(), f, query);

    const std::string constructorCode = "__fastcall " + o + "::" + o + "(" + params + ")\n    : " + ancestor + "(" +
                                        args + ")\n{\n" + lines.constructor;
    // The definition, parameter and ancestor-argument fields are written only together with the
    // accepted code, so they always match it. The constructor and destructor are asked separately,
    // and either may be kept.
    if (MayReplace("Constructor", o, object.FieldByName("Constructor_Code").AsString(), constructorCode)) {
        WriteFields(object, {
            {"Constructor_Defn", "__fastcall " + o + "(" + params + ");"},
            {"Constructor_Code", constructorCode},
            {"Constructor_Params", params},
            {"Ancestor_Params", args},
        });
    }

    const std::string destructorCode = "__fastcall " + o + "::~" + o + "()\n{\n" + lines.destructor;
    if (MayReplace("Destructor", o, object.FieldByName("Destructor_Code").AsString(), destructorCode)) {
        WriteFields(object, {
            {"Destructor_Defn", "virtual __fastcall ~" + o + "();"},
            {"Destructor_Code", destructorCode},
        });
    }
}

// Three checks run in a fixed order, each behind its own option: structure verification, see-also,
// then description. Each failing check ends in AskContinuePreGeneration.
void RunClosingChecks(TObjectsForm& form) {
    const TCodeGenerationForm& settings = *CodeGenerationForm;
    auto field = [&form](const char* name) { return form.ObjectsTable.FieldByName(name).AsString(); };

    // VerifyButtonClick is run first because PropertiesValid is read straight after it.
    if (IsStructureKind(field("Object_Type")) && settings.PreGenVerify.Checked()) {
        form.VerifyButtonClick();
        if (!form.PropertiesValid) {
            // The two questions are independent: the user may auto-insert, then also edit.
            if (AskYesNo("Not all properties exist. Auto Insert Best Fit?")) form.AddPropertiesButtonClick();
            if (AskYesNo("Edit Properties NOW?")) form.PropertiesButtonClick();
            AskContinuePreGeneration();
        }
    }

    if (settings.PreGenSeeAlso.Checked()) {
        form.PreGenSeeAlsoButtonClick();
        if (!form.SeeAlsoValid) {
            if (AskYesNo("See Also's are corrupted. Edit now?")) form.SeeAlsoMemoDblClick();
            AskContinuePreGeneration();
        }
    }

    const std::string description = field("Object_Description");
    // The default description from ApplyObjectDefaults ends in "...", so an untouched default
    // always triggers this check when the option is on.
    if (settings.PreGenDescription.Checked() && description.find("...") != std::string::npos) {
        ui::ShowMessage("The Description for the '" + field("Object_Name") +
                        "' Object is possibly invalid...\nDescription:\n" + description);
        if (AskYesNo("Modify This Description?")) form.DescriptionMemoDblClick();
        AskContinuePreGeneration();
    }
}

}  // namespace vt::editors::pregen
