// The method editor: the shared member editor over Methods, with its mode
// views, the choice of declaration for parameter insertion and the record
// rewrites of method pre-generation.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/common/editor_layout.h"
#include "platform/ui/application.h"

namespace {

vt::editors::MemberEditorKind MethodKind() {
    return {
        "MethodsForm", "Method", "Methods", "Num_Methods", {"MethodParameters", "MethodParameterFlags"},
        "&Create a new method", "&Delete selected method", "Original Function Defn",
        "Enter the original Function Description (with original parameter styles)", "() - Original Function Defn",
        "Auto-Insert Params", {"Method_Description", "H_Definition", "CPP_Code"}, false,
        {"Number of methods is different to what the object reckons", "ObjectNumMethods == ", "Actual Methods == ",
         "Fixup # of Methods for this Object?"},
        {"MethodParameters", "Method_Index", "MethodParam", 1, true,
         {"Number of method parameters is different to what the method reckons.", "Method_Num_Params == ",
          "Actual Params == ", "Fixup # of Params for this Method?"},
         true},
    };
}

}  // namespace

TMethodsForm::TMethodsForm() : MemberEditorForm(MethodKind()) {
    vt::editors::PlaceViewButtons({&BitBtn1, &BitBtn2, &BitBtn3});
    DBText1.SetBounds(vt::editors::kEditorContentLeft + 540, 8, 200, 20);
    BitBtn1.SetCaption("Show Custom Only");
    BitBtn2.SetCaption("Show Auto Only");
    BitBtn3.SetCaption("Show Both");
    DBText1.SetFontColor(vt::ui::colors::Green);
    DBText1.Bind(&Table, "Method_Mode");
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
}

void TMethodsForm::BitBtn1Click() { ShowView(1); }

void TMethodsForm::BitBtn2Click() { ShowView(2); }

void TMethodsForm::BitBtn3Click() { ShowView(0); }

void TMethodsForm::ShowView(int view) {
    ListFilter = view;
    Records.Reopen();
}

std::string TMethodsForm::ViewTerm() const {
    return vt::editors::ModeView("Method_Mode", ListFilter, "Custom", "Generated");
}

// A new method gets its owner and mode only; pre-generation fills the rest.
void TMethodsForm::FillNewRecord() { Table.FieldByName("Method_Mode").SetAsString("Custom"); }

// A generated method takes its parameters from the original definition; for
// any other the user chooses between it and the generated declaration.
std::string TMethodsForm::InsertionSource() {
    const std::string original = Field("Original_Function_Defn");
    if (original.empty() || Field("Method_Mode") == "Generated") return original;
    vt::ui::ShowMessage("Figure out which parameters to insert from either of the following defns :-\n---\n"
                        "Original Defn:\n" + original + "\n---\nNew Defn:\n" + Field("H_Definition") + "\n---");
    if (AskYesNo("Insert params from OriginalDefn? If not, will try new params.")) return original;
    return Field("H_Definition");
}

void TMethodsForm::RewriteRecord() {
    vt::data::Field& mode = Table.FieldByName("Method_Mode");
    const std::string old = mode.AsString();
    if (old == "Interface Method" || old == "Interface" || old == "Normal" || old == "Manual") {
        mode.SetAsString("Custom");
    } else if (old == "Auto") {
        mode.SetAsString("Generated");
    }
    vt::editors::FalseWhenNull(Table, {"Do_Not_Generate", "Return_Type_Translated", "Check_Error_Result"});
    vt::data::Field& success = Table.FieldByName("Success_Values");
    if (success.AsString().empty()) {
        success.SetAsString(vt::editors::Text(ProjectForm->SubProjectsTable, "SubProject_Ok_Value"));
    }
}
