// Pre-generation of an event or callback: the record's defaults, its property
// declaration and standard closure declaration, then the object's counter,
// the description, the parameters and the see-also list, each asking the
// user where it finds a fault.
#include "editors/events/closure_member_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/common/pregen_checks.h"
#include "editors/events/closure_templates.h"
#include "editors/events/closure_verify.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"

namespace vt::editors {

namespace {

// The objects editor's table, read here for the object's counter field and Object_Index.
data::Table& Objects() { return ObjectsForm->ObjectsTable; }

}  // namespace

// The order matters: defaults are filled first and FillModeDefault runs after the name, so the
// name and type read below are final. For example, name "OnError" and type "Ulq_Error" give
// "__property Ulq_Error OnError = {read=FOnError, write=FOnError, nodefault};". H_Definition is
// overwritten on every run, while Original_Function_Defn is replaced only when the type has a
// standard declaration.
void ClosureMemberForm::RewriteRecord() {
    const std::string member = Member();
    FalseWhenNull(Table, {"Do_Not_Generate"});
    data::Field& numParams = Table.FieldByName("Num_Parameters");
    // A negative parameter count is clamped to 0; null is not checked here.
    if (numParams.AsInteger() < 0) numParams.SetAsInteger(0);
    DefaultWhenEmpty(Table, member + "_Name", closure_.defaultName);
    FillModeDefault();
    // The default type is the project alias with "_Event" appended.
    DefaultWhenEmpty(Table, member + "_Type", Text(ProjectForm->ProjectsTable, "Project_Alias") + "_Event");
    DefaultWhenEmpty(Table, member + "_Location", "__published:");
    const std::string name = Field(member + "_Name");
    const std::string type = Field(member + "_Type");
    DefaultWhenEmpty(Table, member + "_Description", "The " + name + " " + member + " is ...");
    Table.FieldByName("H_Definition")
        .SetAsString("__property " + type + " " + name + " = {read=F" + name + ", write=F" + name + ", nodefault};");
    if (const auto declaration = StandardClosureDeclaration(type, closure_.templateNamePrefix)) {
        Table.FieldByName("Original_Function_Defn").SetAsString(*declaration);
    }
}

void ClosureMemberForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    // Saves a pending edit before the checks, then lets a subclass stop the run before anything is
    // rewritten.
    Table.PostIfEditing();
    if (!BeginPreGeneration()) return;
    vt::editors::RewriteRecord(Table, [this] { RewriteRecord(); });
    CheckCount(Objects(), Kind().counterField, Records.List, Kind().count);
    CheckDescription(Field(Member() + "_Description"),
                     "The Description for the '" + MemberText() + "()' " + Member() + " is possibly invalid...",
                     [this] { DescriptionMemoDblClick(); });
    // The parameter and see-also checks run only when the matching options are ticked in the code
    // generation form.
    if (CodeGenerationForm->PreGenVerify.Checked()) CheckParams();
    if (CodeGenerationForm->PreGenSeeAlso.Checked()) CheckSeeAlsoLoop();
}

void ClosureMemberForm::CheckParams() {
    VerifyButtonClick();
    // A valid result returns silently; otherwise the user is offered a best-fit insert and then
    // the editor, and is asked whether to continue either way.
    if (ParamsValid) return;
    if (AskYesNo("Params NOT OK. Auto Insert Best Fit?")) AddParamsButtonClick();
    if (AskYesNo("Edit Parameters NOW?")) ParamsButtonClick();
    AskContinuePreGeneration();
}

void ClosureMemberForm::CheckSeeAlsoLoop() {
    // Repeats verify and repair until the see-also list is valid or the abort option gets ticked,
    // so each pass re-checks any edit made in the zoomed memo.
    for (;;) {
        PreGenSeeAlsoButtonClick();
        if (SeeAlsoValid) return;
        if (AskYesNo("See Also's are corrupted. Edit now?")) SeeAlsoMemoDblClick();
        AskContinuePreGeneration();
        if (CodeGenerationForm->PreGenAbort.Checked()) return;
    }
}

void ClosureMemberForm::VerifyButtonClick() {
    // The flag is cleared first, so returning with no records leaves it false.
    ParamsValid = false;
    if (!Records.HasRecords()) return;
    Table.PostIfEditing();
    const ParamInsertionShape& insertion = Kind().insertion;
    ParamsValid = VerifyClosureParams({insertion.paramTable, insertion.memberKey, insertion.paramPrefix,
                                       closure_.verifyByLink},
                                      ParamsQuery, Objects().FieldByName("Object_Index").AsInteger(),
                                      Table.FieldByName(insertion.memberKey).AsInteger(),
                                      Field("Original_Function_Defn"));
}

}  // namespace vt::editors
