// Method pre-generation over methods written for the test: the declaration
// and the whole generated body, the Custom path's head replacement, and the
// runs that end early.
#include <algorithm>

#include "method_editor/method_fixture.h"

namespace vt::test {
namespace {

using data::Value;

// Two linked parameters for the full-body test. The sixth field is the link position, so Flags is
// passed first and Done second. Done's seventh field is true; with that, its "--" LPBOOL mapping
// still gets a copy-back after the call. The same mapping without the flag has none in the
// narrower-pointer test.
const std::vector<TestParam> kFlagsAndDone = {
    {"Flags", "dword", "DWORD -> dword", "dwFlags", "DWORD", 0},
    {"Done", "bool*", "LPBOOL -- bool*", "lpDone", "LPBOOL", 1, true},
};

// The one test that pins the whole generated text, so any change to spacing, headings or brace
// indentation in the generator shows here first.
TEST_F(MethodEditorTest, GeneratedMethodGetsDeclarationAndWholeBody) {
    // An Interface object with Interface_Type LPZSTREAM makes the call go through the member
    // fLPZSTREAM. A Created property with Do_Not_Generate 0 adds the fCreated guard at the top of
    // the body.
    Exec("update Objects set Object_Type='Interface', Interface_Type='LPZSTREAM' where Object_Index=" + ObjectKey());
    Exec("insert into Properties (Object_Index, Property_Name, Do_Not_Generate) values (" + ObjectKey() +
         ", 'Created', 0)");
    // The WINAPI definition without a callback type gives a static __stdcall declaration, unlike
    // the virtual __fastcall of the other cases. Return_Type_Translated swaps HRESULT for bool.
    // Each line of Success_Values becomes one "!=" clause joined by "&&".
    AddMethod("Foo",
              {{"Method_Mode", Value("Generated")},
               {"Original_Function_Defn", Value("HRESULT WINAPI FooBar(DWORD dwFlags, LPBOOL lpDone);")},
               {"Return_Type_Translated", Value(true)},
               {"Check_Error_Result", Value(true)},
               {"Success_Values", Value("DD_OK\nDD_FALSE")},
               {"Linked_Errors", Value("DDERR_X")},
               {"Linked_Events", Value("OnX")}},
              kFlagsAndDone);
    // Each run works on the method row just added through AddMethod, and writes H_Definition and
    // CPP_Code back to that row.
    MethodsForm->PreGenerateButtonClick();

    // Parameter names are the component names prefixed with "p" (Flags becomes pFlags), while the
    // C names dwFlags and lpDone only appear in the copied definition comment.
    EXPECT_EQ(MethodField("H_Definition"), "static bool __stdcall Foo( dword pFlags, bool* pDone );");
    // Read from the tables rather than written out, so the expected call and error helpers follow
    // whatever interface and subproject names the test database holds.
    const std::string interface = Field(ObjectsForm->ObjectsTable, "Interface_Type");
    const std::string sub = Field(ProjectForm->SubProjectsTable, "SubProject_Name");
    // Flags maps with a plain cast, (DWORD) pFlags. Done goes through TempDone because bool* is
    // narrower than LPBOOL. The Linked_Errors value DDERR_X pairs with the Linked_Events value OnX
    // to give the FOnX line inside the failure branch.
    EXPECT_EQ(MethodField("CPP_Code"),
              "bool __stdcall TZStream::Foo( dword pFlags, bool* pDone )\n"
              "{\n"
              "// Original Function Definition\n"
              "// HRESULT WINAPI FooBar(DWORD dwFlags, LPBOOL lpDone); \n"
              "\n"
              "// if the component internals are not already created, exit\n"
              "if (!fCreated)\n"
              "    {\n"
              "    fErrorValue = ULQ_NOTCREATED;\n"
              "    if (FOnError) FOnError( this, Name+\"::Foo()\", \"ULQ_NOTCREATED\", \"The \"+Name+\" component "
              "has not been created successfully.\" );\n"
              "    return false;\n"
              "    }\n"
              "\n"
              "// Translate Parameters before calling Original Function\n"
              "BOOL TempDone;\n"
              "LPBOOL TempDone_Ptr;\n"
              "if (pDone==NULL)\n"
              "    {\n"
              "    TempDone_Ptr = NULL;\n"
              "    }\n"
              "else\n"
              "    {\n"
              "    (*pDone) ? TempDone=TRUE : TempDone=FALSE;\n"
              "    TempDone_Ptr = &TempDone;\n"
              "    }\n"
              "\n"
              "// Call Original Function\n"
              "fErrorValue = f" + interface + "->FooBar( (DWORD) pFlags, TempDone_Ptr );\n"
              "\n"
              "// Translate Data returned from Function\n"
              "if (pDone!=NULL)\n"
              "    {\n"
              "    *pDone = (*TempDone_Ptr == TRUE);\n"
              "    }\n"
              "\n"
              "// Handle any Known Results\n"
              "if ((fErrorValue!=DD_OK) &&\n"
              "    (fErrorValue!=DD_FALSE))\n"
              "    {\n"
              "    // Failure.\n"
              "    if (FOnError) FOnError( this, Name+\"::Foo()\", " + sub + "_ErrorString(fErrorValue), " + sub +
              "_ErrorMessage(fErrorValue) );\n"
              "    \n"
              "    // Translate Errors to Events\n"
              "    if ((fErrorValue==DDERR_X) && (FOnX)) FOnX(this);\n"
              "\n"
              "    return false;\n"
              "    }\n"
              "\n"
              "// Success!\n"
              "return true;\n"
              "}\n");
    // Only the first status line is checked; it names the class and method being pre-generated.
    EXPECT_EQ(Status().front(), "Pre-generating TZStream::Foo() method");
    // A clean run asks nothing and does not mark the run as aborted.
    EXPECT_TRUE(Questions().empty());
    EXPECT_FALSE(Aborted());
}

TEST_F(MethodEditorTest, BodyWithoutParametersOrResultCheck) {
    // The statement bypasses the form's dataset, so the table is refreshed before the run reads
    // it; an empty Interface_Type makes the call name the function directly.
    Exec("update Objects set Interface_Type='' where Object_Index=" + ObjectKey());
    ObjectsForm->ObjectsTable.Refresh();
    // With both flags false and no parameters, the body shrinks to the call and a return of
    // fErrorValue itself. The result type stays HRESULT, as the tail below shows.
    AddMethod("Bar", {{"Method_Mode", Value("Generated")},
                      {"Original_Function_Defn", Value("HRESULT bar();")},
                      {"Return_Type_Translated", Value(false)},
                      {"Check_Error_Result", Value(false)}});
    MethodsForm->PreGenerateButtonClick();
    EXPECT_EQ(MethodField("H_Definition"), "virtual HRESULT __fastcall Bar();");
    const std::string code = MethodField("CPP_Code");
    // Only the head line and the tail are compared, so the guard and comment lines between them
    // may vary without breaking this test.
    EXPECT_EQ(code.substr(0, code.find('\n')), "HRESULT __fastcall TZStream::Bar()");
    const std::string tail = "\n// Call Original Function\nfErrorValue = bar(  );\n\n// Success!\nreturn fErrorValue;\n}\n";
    EXPECT_EQ(code.substr(code.size() - tail.size()), tail);
}

// The not-created guard tests the variable of a Created property, and the call
// goes through the interface member that only Interface objects have.
TEST_F(MethodEditorTest, GuardAndCallFollowWhatTheObjectDeclares) {
    // Each case sets both columns of the object and says whether the guard must appear and which
    // call line must be generated.
    struct Case {
        const char* type;
        const char* interfaceType;
        const char* created;  // Do_Not_Generate of a Created property; none when null
        bool guard;
        const char* call;
    };
    // Only an Interface object with a generated Created property gets the guard. Only an Interface
    // object with a non-empty Interface_Type calls through f plus that type. A Wrapper keeps the
    // plain call even with LPZSTREAM set.
    const Case cases[] = {
        {"Interface", "LPZSTREAM", "0", true, "fErrorValue = fLPZSTREAM->bar(  );"},
        {"Interface", "LPZSTREAM", "1", false, "fErrorValue = fLPZSTREAM->bar(  );"},
        {"Interface", "", "0", true, "fErrorValue = bar(  );"},
        {"Wrapper", "LPZSTREAM", nullptr, false, "fErrorValue = bar(  );"},
        {"Custom", "", nullptr, false, "fErrorValue = bar(  );"},
    };
    int round = 0;
    for (const Case& c : cases) {
        // The Created property is deleted every round so each case starts from no such row, and a
        // null created field leaves it absent.
        Exec("delete from Properties where Property_Name='Created'");
        if (c.created) {
            Exec("insert into Properties (Object_Index, Property_Name, Do_Not_Generate) values (" + ObjectKey() +
                 ", 'Created', " + c.created + ")");
        }
        // Bound parameters carry the type and interface strings, including the empty interface of
        // two cases.
        ProjectForm->SubProjectDatabase.ExecSQL(
            "update Objects set Object_Type=:p0, Interface_Type=:p1 where Object_Index=" + ObjectKey(),
            {Value(c.type), Value(c.interfaceType)});
        // The round number gives each case its own method name, since every AddMethod adds another
        // method to the same object.
        AddMethod("Bar" + std::to_string(round++), {{"Method_Mode", Value("Generated")},
                                                    {"Original_Function_Defn", Value("HRESULT bar();")},
                                                    {"Check_Error_Result", Value(false)}});
        MethodsForm->PreGenerateButtonClick();
        const std::string code = MethodField("CPP_Code");
        // The guard is detected by its condition line alone, and the case's type and interface are
        // printed on failure.
        EXPECT_EQ(code.find("if (!fCreated)") != std::string::npos, c.guard) << c.type << " " << c.interfaceType;
        // Surrounding newlines make the match cover the whole call line, so "fErrorValue = bar(
        // );" cannot match inside the fLPZSTREAM form.
        EXPECT_NE(code.find("\n" + std::string(c.call) + "\n"), std::string::npos) << code;
    }
}

// Inside a member function an unqualified name finds the component's own
// member first: the call names the C function in the global scope wherever
// the component has a member function of its name (the method itself, when
// named after the function, or a property's accessor). Where another member
// shares the name, the header may also define it as a function-like macro,
// which only the unqualified call expands, or as an object-like one, which
// renames the member too: the preprocessor chooses the call by the macro's
// kind. Without a member of its name the call keeps the plain name.
// Each case's member is added after the previous run read the names.
TEST_F(MethodEditorTest, CallNamesTheGlobalFunctionWhereAMemberSharesItsName) {
    // Plain is an unqualified call, Global is the "::" call, and ByMacroKind is the preprocessor
    // block that picks one of the two.
    enum class Call { Plain, Global, ByMacroKind };
    struct Case {
        const char* what;
        const char* table;  // where the case adds its member, none when null
        const char* column;
        const char* member;
        int doNotGenerate;
        const char* method;
        const char* function;
        Call call;
    };
    // Members pile up across cases because nothing is deleted. The Quota4 variable case relies on
    // the method Quota4 added by the setter case, so the order of these rows matters. Hidden has
    // Do_Not_Generate 1 and therefore counts as no member.
    const Case cases[] = {
        {"no member of its name", nullptr, nullptr, nullptr, 0, "Plain", "plain", Call::Plain},
        {"the method typed as the function", nullptr, nullptr, nullptr, 0, "typed", "typed", Call::Global},
        {"the name left to pre-generation", nullptr, nullptr, nullptr, 0, "", "unnamed", Call::Global},
        {"a property", "Properties", "Property_Name", "sized", 0, "Sized", "sized", Call::ByMacroKind},
        {"a property's getter", "Properties", "Property_Name", "Quota", 0, "Quota2", "FGetQuota", Call::Global},
        {"a property's setter", "Properties", "Property_Name", "Quota3", 0, "Quota4", "FSetQuota3", Call::Global},
        {"a property's variable", "Properties", "Generated_Variable_Name", "fSpan", 0, "Span", "fSpan",
         Call::ByMacroKind},
        {"an event's variable", "Events", "Event_Name", "OnSpent", 0, "Spent", "FOnSpent", Call::ByMacroKind},
        {"a callback", "Callbacks", "Callback_Name", "chunked", 0, "Chunked", "chunked", Call::ByMacroKind},
        {"a variable", "Variables", "Variable_Name", "stride", 0, "Stride", "stride", Call::ByMacroKind},
        {"a variable named as a method", "Variables", "Variable_Name", "Quota4", 0, "Quota5", "Quota4", Call::Global},
        {"a member left out of the source", "Properties", "Property_Name", "hidden", 1, "Hidden", "hidden",
         Call::Plain},
    };
    // A Custom object with no interface keeps every call unqualified apart from the name clashes
    // under test.
    Exec("update Objects set Object_Type='Custom', Interface_Type='' where Object_Index=" + ObjectKey());
    ObjectsForm->ObjectsTable.Refresh();
    for (const Case& c : cases) {
        if (c.table) {
            // The table and column names are pasted into the statement, while the member name and
            // flag are bound; the flag is widened to int64 for the binding.
            ProjectForm->SubProjectDatabase.ExecSQL(std::string("insert into ") + c.table + " (Object_Index, " +
                                                        c.column + ", Do_Not_Generate) values (" + ObjectKey() +
                                                        ", :p0, :p1)",
                                                    {Value(c.member), Value(static_cast<std::int64_t>(c.doNotGenerate))});
        }
        // AddMethod gets a placeholder name for the unnamed case, and the name is then cleared in
        // the form's table before the run.
        AddMethod(*c.method ? c.method : "Unnamed",
                  {{"Method_Mode", Value("Generated")},
                   {"Original_Function_Defn", Value(std::string("HRESULT ") + c.function + "();")},
                   {"Check_Error_Result", Value(false)}});
        // With an empty name, pre-generation names the method after the function, "unnamed", which
        // then clashes with the call and needs "::".
        if (!*c.method) {  // the author clears the name
            MethodsForm->MethodsTable.Edit();
            MethodsForm->MethodsTable.FieldByName("Method_Name").SetAsString("");
        }
        MethodsForm->PreGenerateButtonClick();
        const std::string f = c.function;
        const std::string plain = "fErrorValue = " + f + "(  );\n";
        const std::string global = "fErrorValue = ::" + f + "(  );\n";
        // A function-like macro is not expanded without parentheses, so pasting gives
        // WRAPPED_UNRENAMED_f, defined as 1, and the plain call is kept. An object-like macro
        // expands first, since the two-level join expands its arguments before "##". The pasted
        // name is then undefined, counts as 0 in "#if", and "::" is chosen.
        const std::string byMacroKind =
            "// A member shares the name: only a macro taking arguments is called unqualified.\n#ifndef WRAPPED_JOIN\n"
            "#define WRAPPED_JOIN_TOKENS(a, b) a##b\n#define WRAPPED_JOIN(a, b) WRAPPED_JOIN_TOKENS(a, b)\n#endif\n"
            "#define WRAPPED_UNRENAMED_" + f + " 1\n#if defined(" + f + ") && WRAPPED_JOIN(WRAPPED_UNRENAMED_, " + f +
            ")\n" + plain + "#else\n" + global + "#endif\n#undef WRAPPED_UNRENAMED_" + f + "\n";
        // Picks the one expected form for this case from the three built above.
        const std::string call = c.call == Call::Plain ? plain : c.call == Call::Global ? global : byMacroKind;
        // The heading and "// Success!" anchor the match, so the call must be the only line
        // between them.
        EXPECT_NE(MethodField("CPP_Code").find("// Call Original Function\n" + call + "\n// Success!"),
                  std::string::npos)
            << c.what << ":\n" << MethodField("CPP_Code");
    }
}

// The owner variable set around the call is the one the source writer
// declares for the linked callback.
TEST_F(MethodEditorTest, CallbackOwnerIsNamedAfterTheLinkedCallback) {
    struct Case {
        const char *method, *link, *owner;
    };
    // With a Callback_Link_Name the owner is named after the link, "OnItem" giving
    // TZStream_OnItemOwner. With an empty link the method name is used, so Walk gives
    // TZStream_OnWalkOwner.
    const Case cases[] = {{"Enum", "OnItem", "TZStream_OnItemOwner"}, {"Walk", "", "TZStream_OnWalkOwner"}};
    for (const auto& [method, link, owner] : cases) {
        // The ninth field of the callback parameter, Internal_EnumCallback, is what the call
        // passes in place of cb.
        AddMethod(method, {{"Method_Mode", Value("Generated")},
                           {"Original_Function_Defn", Value("HRESULT enumItems(LPENUMCALLBACK cb);")},
                           {"Callback_Link_Name", Value(link)},
                           {"Check_Error_Result", Value(false)}},
                  {{"Callback", "LPENUMCALLBACK", "[Callback] LPENUMCALLBACK", "cb", "LPENUMCALLBACK", 0, false, "",
                    "Internal_EnumCallback"}});
        MethodsForm->PreGenerateButtonClick();
        // The owner is set to this just before the call and reset to NULL just after it.
        EXPECT_NE(MethodField("CPP_Code").find(std::string("\n") + owner + " = this;\nfErrorValue = enumItems( "
                                               "Internal_EnumCallback );\n" + owner + " = NULL;\n"),
                  std::string::npos)
            << MethodField("CPP_Code");
    }
}

TEST_F(MethodEditorTest, CallbackNameInWinapiDefinitionMakesAVirtualFastcallReturningBool) {
    // Verification is switched off for this run.
    CodeGenerationForm->PreGenVerify.SetChecked(false);
    // No parameter rows are given, so the declaration has an empty list even though the definition
    // names cb.
    AddMethod("Enum", {{"Method_Mode", Value("Custom")},
                       {"Original_Function_Defn", Value("DWORD WINAPI EnumItems(LPENUMCALLBACK cb);")},
                       {"Return_Type_Translated", Value(false)}});
    MethodsForm->PreGenerateButtonClick();
    // An LPENUMCALLBACK argument in a WINAPI definition turns the stored Return_Type_Translated
    // from false to True. It also gives bool and virtual __fastcall in place of static __stdcall.
    EXPECT_EQ(MethodField("Return_Type_Translated"), "True");
    EXPECT_EQ(MethodField("H_Definition"), "virtual bool __fastcall Enum();");
    // A Custom method without code gets a minimal body.
    EXPECT_EQ(MethodField("CPP_Code"), "bool __fastcall TZStream::Enum()\n{\nreturn true;\n}");
}

TEST_F(MethodEditorTest, CustomMethodKeepsItsBodyAndGetsAFreshHead) {
    // Manual mode is rewritten to Custom. The stored code carries an old name, an old parameter
    // list and "\r\n" line ends.
    AddMethod("Keep", {{"Method_Mode", Value("Manual")},
                       {"Original_Function_Defn", Value("void keep(DWORD dwX);")},
                       {"CPP_Code", Value("void __fastcall TZStream::OldName(dword pX)\r\n{\r\nDoIt();\r\n}")}},
              {{"X", "dword", "", "dwX", "DWORD", 0}});
    MethodsForm->PreGenerateButtonClick();
    EXPECT_EQ(MethodField("Method_Mode"), "Custom");
    EXPECT_EQ(MethodField("Return_Type_Translated"), "False");
    EXPECT_EQ(MethodField("Method_Return_Type"), "void");
    // Everything up to the first "{" and the line break after it is replaced with the fresh head
    // and "{\n"; the rest keeps its "\r\n".
    EXPECT_EQ(MethodField("CPP_Code"), "void __fastcall TZStream::Keep( dword pX )\n{\nDoIt();\r\n}");
    // An empty description is filled with a default sentence built from the method name.
    EXPECT_EQ(MethodField("Method_Description"), "The Keep method is used to ...");
}

TEST_F(MethodEditorTest, CustomCodeWithoutBraceIsReportedAndKept) {
    // Custom code with no "{" has no head to replace.
    AddMethod("NoBrace", {{"Method_Mode", Value("Custom")},
                          {"Original_Function_Defn", Value("void nobrace();")},
                          {"CPP_Code", Value("nothing here")}});
    MethodsForm->PreGenerateButtonClick();
    // The run reports one error message, leaves the code untouched and still writes the
    // declaration.
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR: freddo the frog!"});
    EXPECT_EQ(MethodField("CPP_Code"), "nothing here");
    EXPECT_EQ(MethodField("H_Definition"), "virtual void __fastcall NoBrace();");
}

TEST_F(MethodEditorTest, GeneratedMethodWithoutDefinitionStopsWithoutAborting) {
    // No Original_Function_Defn stops the run for this method only after changing Auto mode to
    // Generated; the old H_Definition is left as it was.
    AddMethod("Empty", {{"Method_Mode", Value("Auto")}, {"H_Definition", Value("old")}});
    MethodsForm->PreGenerateButtonClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"No original method definition for TZStream::Empty()\n"
                                                   "Aborting Pre-Generation..."});
    EXPECT_EQ(MethodField("Method_Mode"), "Generated");
    EXPECT_EQ(MethodField("H_Definition"), "old");
    EXPECT_FALSE(Aborted());
}

TEST_F(MethodEditorTest, VerifyCustomCodeOnlyOffersTheOriginalDefinition) {
    // With VerifyCustomCode checked, even a Generated method is only offered for a look at its
    // definition.
    CodeGenerationForm->VerifyCustomCode.SetChecked(true);
    AddMethod("Review", {{"Method_Mode", Value("Generated")}, {"Original_Function_Defn", Value("int review();")}});
    MethodsForm->PreGenerateButtonClick();
    // Two questions are asked in this order. Neither code field is written, the definition page is
    // shown, and the run counts as aborted.
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Edit Original Defn?", "Continue Pre-Generation?"}));
    EXPECT_EQ(MethodField("H_Definition"), "");
    EXPECT_EQ(MethodField("CPP_Code"), "");
    EXPECT_EQ(MethodsForm->PageControl1.ActivePage(), &MethodsForm->DefinitionSheet);
    EXPECT_TRUE(Aborted());
}

// A pointer whose component type points at less than its C type (bool* for
// BOOL*) goes through a temporary of the C type, and what the function wrote
// is copied back whether or not the author marked the internals adjusted; the
// other mapped pointers, of the same width, stay casts, and LPBOOL stays as
// it was.
TEST_F(MethodEditorTest, ANarrowerPointerGoesThroughATemporaryOfTheCType) {
    // Builds the expected pre-call block for a pointer of the given C type. A NULL argument gives
    // a NULL temporary pointer; otherwise its bool is turned into TRUE or FALSE.
    const auto temporary = [](const std::string& pointer) {
        return "BOOL TempFlag;\n" + pointer + " TempFlag_Ptr;\nif (pFlag==NULL)\n    {\n    TempFlag_Ptr = NULL;\n    }\n"
               "else\n    {\n    (*pFlag) ? TempFlag=TRUE : TempFlag=FALSE;\n    TempFlag_Ptr = &TempFlag;\n    }\n";
    };
    // The copy-back keeps its NULL check so a null argument is never dereferenced.
    const std::string copyBack = "if (pFlag!=NULL)\n    {\n    *pFlag = (*TempFlag_Ptr == TRUE);\n    }\n";
    const struct {
        TestParam param;
        std::string preCall;  // "" when none
        std::string argument;
        std::string copyBack;  // "" when none
    } cases[] = {
        {{"Flag", "bool*", "BOOL* -> bool*", "flag", "BOOL*", 0}, temporary("BOOL*"), "TempFlag_Ptr", copyBack},
        {{"Flag", "bool*", "BOOL* -> bool*", "flag", "BOOL*", 0, true, "NULL"},
         "BOOL TempFlag;\nBOOL* TempFlag_Ptr;\n(*pFlag) ? TempFlag=TRUE : TempFlag=FALSE;\nTempFlag_Ptr = &TempFlag;\n",
         "TempFlag_Ptr", "*pFlag = (*TempFlag_Ptr == TRUE);\n"},
        {{"Flag", "bool*", "LPBOOL -> bool*", "flag", "LPBOOL", 0}, temporary("LPBOOL"), "TempFlag_Ptr", copyBack},
        {{"Flag", "bool*", "LPBOOL -- bool*", "flag", "LPBOOL", 0}, temporary("LPBOOL"), "TempFlag_Ptr", ""},
        {{"Flag", "dword*", "DWORD* -> dword*", "flag", "DWORD*", 0}, "", "(DWORD*) pFlag", ""},
        {{"Flag", "word*", "LPWORD -> word*", "flag", "LPWORD", 0}, "", "(LPWORD) pFlag", ""},
        {{"Flag", "int*", "BOOL* -> bool*", "flag", "BOOL*", 0}, "", "(BOOL*) pFlag", ""},
    };
    // Headings are matched with their leading newline so each can only match a whole line.
    const std::string preCallHeading = "\n// Translate Parameters before calling Original Function\n";
    const std::string copyBackHeading = "\n// Translate Data returned from Function\n";
    int round = 0;
    for (const auto& c : cases) {
        // One method per case, each with a single flag parameter whose C type is also written into
        // the definition.
        AddMethod("Flagged" + std::to_string(round++),
                  {{"Method_Mode", Value("Generated")},
                   {"Original_Function_Defn", Value("HRESULT flagged(" + c.param.linkedType + " flag);")},
                   {"Check_Error_Result", Value(false)}},
                  {c.param});
        MethodsForm->PreGenerateButtonClick();
        const std::string code = MethodField("CPP_Code");
        const std::string call = "\n// Call Original Function\nfErrorValue = flagged( " + c.argument + " );\n";
        const std::string what = c.param.type + " for " + c.param.linkedType + ":\n" + code;
        // The pre-call block must sit directly before the call heading, or the call heading must
        // follow directly when there is none.
        EXPECT_NE(code.find((c.preCall.empty() ? "" : preCallHeading + c.preCall) + call), std::string::npos) << what;
        // The heading must be absent when the case expects no pre-call block, not just unmatched
        // next to the call.
        EXPECT_EQ(code.find(preCallHeading) != std::string::npos, !c.preCall.empty()) << what;
        // The same pair of checks for the copy-back after the call.
        EXPECT_NE(code.find(call + (c.copyBack.empty() ? "" : copyBackHeading + c.copyBack)), std::string::npos) << what;
        EXPECT_EQ(code.find(copyBackHeading) != std::string::npos, !c.copyBack.empty()) << what;
    }
}

TEST_F(MethodEditorTest, DeclarationLeavesOutFixedAndUngeneratedParametersInLinkOrder) {
    // Link positions 1, 0, 2 are given out of row order. C's ninth field makes it a fixed argument
    // left out of the declaration. The Custom code "x{" gives the brace for the head replacement.
    AddMethod("Order", {{"Method_Mode", Value("Custom")},
                        {"Original_Function_Defn", Value("void order(int a, int b, int c);")},
                        {"CPP_Code", Value("x{\nbody\n}")}},
              {{"B", "int", "", "b", "int", 1}, {"A", "int", "", "a", "int", 0},
               {"C", "int", "", "c", "int", 2, false, "", "0"}});
    MethodsForm->PreGenerateButtonClick();
    // Parameters come out in link order, A before B, whatever order their rows were inserted in.
    EXPECT_EQ(MethodField("H_Definition"), "virtual void __fastcall Order( int pA, int pB );");
    EXPECT_EQ(MethodField("CPP_Code"), "void __fastcall TZStream::Order( int pA, int pB )\n{\nbody\n}");
}

TEST_F(MethodEditorTest, UntranslatedArgumentIsCastReportedAndStopsOnNo) {
    // With PreGenShowMessage off, the untranslated-argument report goes to status lines rather
    // than messages.
    CodeGenerationForm->PreGenShowMessage.SetChecked(false);
    AddMethod("Odd", {{"Method_Mode", Value("Generated")},
                      {"Original_Function_Defn", Value("int odd(WEIRD w, int n);")},
                      {"Return_Type_Translated", Value(false)},
                      {"Check_Error_Result", Value(false)}},
              {{"W", "TWeird*", "Pointer to Structure", "w", "WEIRD", 0}, {"N", "int", "[int]", "n", "int", 1}});
    MethodsForm->PreGenerateButtonClick();
    EXPECT_TRUE(Messages().empty());
    // The run stops after the first untranslated argument, so n never reaches the call.
    EXPECT_NE(MethodField("CPP_Code").find("fErrorValue = odd( (WEIRD) pW );"), std::string::npos);
    const std::vector<std::string> status = Status();
    EXPECT_NE(std::find(status.begin(), status.end(), "METHOD PRE-GEN"), status.end());
    EXPECT_NE(std::find(status.begin(), status.end(), "as a reasonable attempt."), status.end());
    EXPECT_TRUE(Aborted());
}

// One method is reused across all four cases; each run rewrites its code.
TEST_F(MethodEditorTest, AYesToGoOnKeepsTheLaterArgumentsWhateverTheAbortOptionHeld) {
    CodeGenerationForm->PreGenShowMessage.SetChecked(false);
    const struct {
        bool abortBefore;
        bool goOn;
        const char* call;
    } cases[] = {
        {false, true, "odd( (WEIRD) pW, (WEIRD) pV, pN );"},
        {true, true, "odd( (WEIRD) pW, (WEIRD) pV, pN );"},
        {false, false, "odd( (WEIRD) pW );"},
        {true, false, "odd( (WEIRD) pW );"},
    };
    AddMethod("Odd", {{"Method_Mode", Value("Generated")},
                      {"Original_Function_Defn", Value("int odd(WEIRD w, WEIRD v, int n);")},
                      {"Return_Type_Translated", Value(false)},
                      {"Check_Error_Result", Value(false)}},
              {{"W", "TWeird*", "Pointer to Structure", "w", "WEIRD", 0},
               {"V", "TWeird*", "Pointer to Structure", "v", "WEIRD", 1},
               {"N", "int", "[int]", "n", "int", 2}});
    // PreGenAbort is set before each run, and the question log is cleared so the count covers this
    // run only.
    for (const auto& c : cases) {
        CodeGenerationForm->PreGenAbort.SetChecked(c.abortBefore);
        front.ClearLog();
        c.goOn ? (AnswerYes(), AnswerYes()) : AnswerNo();  // one question per untranslated argument asked
        MethodsForm->PreGenerateButtonClick();
        // A yes keeps all three arguments and a no stops after W, whichever way PreGenAbort was
        // set.
        EXPECT_NE(MethodField("CPP_Code").find(c.call), std::string::npos) << c.abortBefore << c.goOn;
        EXPECT_EQ(Questions().size(), c.goOn ? 2u : 1u) << c.abortBefore << c.goOn;
        // The run still counts as aborted when PreGenAbort was set, even after two yes answers
        // that let the code be completed.
        EXPECT_EQ(Aborted(), c.abortBefore || !c.goOn) << c.abortBefore << c.goOn;
    }
}

// The rows one run reads serve its later steps only while nothing wrote
// them: a change between runs, posted through a dataset or made by a
// statement, shows in the next declaration.
TEST_F(MethodEditorTest, DeclarationSeesParameterChangesMadeBetweenRuns) {
    AddMethod("Pair", {{"Method_Mode", Value("Custom")},
                       {"Original_Function_Defn", Value("void pair(int a, int b);")},
                       {"CPP_Code", Value("x{\nbody\n}")}},
              {{"A", "int", "", "a", "int", 0}, {"B", "int", "", "b", "int", 1}});
    MethodsForm->PreGenerateButtonClick();
    EXPECT_EQ(MethodField("H_Definition"), "virtual void __fastcall Pair( int pA, int pB );");

    // A separate query on the subproject database, outside the method form, changes B's type.
    data::Query row(&ProjectForm->SubProjectDatabase);
    row.AddSQL("select * from MethodParameters where MethodParam_Name='B'");
    // The query is opened live so its row can be edited and posted.
    row.RequestLive = true;
    row.Open();
    row.Edit();
    row.FieldByName("MethodParam_Type").SetAsString("long");
    row.Post();
    row.Close();
    // The second run must read the posted type, long, rather than anything kept from the first
    // run.
    MethodsForm->PreGenerateButtonClick();
    EXPECT_EQ(MethodField("H_Definition"), "virtual void __fastcall Pair( int pA, long pB );");

    // A plain statement drops A from generation; the next declaration lists only B.
    Exec("update MethodParameters set Do_Not_Generate=1 where MethodParam_Name='A'");
    MethodsForm->PreGenerateButtonClick();
    EXPECT_EQ(MethodField("H_Definition"), "virtual void __fastcall Pair( long pB );");
}

// Rows of one link position keep their row order in each step's selection,
// and a flag left null passes neither "=0" nor "=1".
TEST_F(MethodEditorTest, TiedLinkPositionsKeepRowOrderAndNullFlagsLeaveRowsOut) {
    // Verification is switched off for this run.
    CodeGenerationForm->PreGenVerify.SetChecked(false);
    // X, Z and W share link position 1 and are inserted in that order. Y and V take position 0. W
    // carries the fixed value 7, and X and Z carry the values 1 and 2 that appear in the "if"
    // tests below.
    AddMethod("Tied", {{"Method_Mode", Value("Generated")},
                       {"Original_Function_Defn", Value("int tied(int x, int y, int z, int w, int v);")},
                       {"Return_Type_Translated", Value(false)},
                       {"Check_Error_Result", Value(false)}},
              {{"X", "int", "", "x", "int", 1, false, "1"},
               {"Y", "int", "", "y", "int", 0},
               {"Z", "int", "", "z", "int", 1, false, "2"},
               {"W", "int", "", "w", "int", 1, false, "", "7"},
               {"V", "int", "", "v", "int", 0, false, "3"}});
    // V's flag is set to null after insertion, which keeps it out of both the "=0" and the "=1"
    // selections.
    Exec("update MethodParameters set Do_Not_Generate=null where MethodParam_Name='V'");
    MethodsForm->PreGenerateButtonClick();
    // Y comes first at position 0, then X and Z in row order. W is left out of the declaration as
    // a fixed argument, and V is gone.
    EXPECT_EQ(MethodField("H_Definition"), "virtual int __fastcall Tied( int pY, int pX, int pZ );");
    const std::string code = MethodField("CPP_Code");
    // X's test must come before Z's, matching their row order at the shared position.
    const std::size_t x = code.find("if (pX==1)"), z = code.find("if (pZ==2)");
    EXPECT_NE(x, std::string::npos);
    EXPECT_LT(x, z);
    // Nothing of V reaches the body, not even its call argument.
    EXPECT_EQ(code.find("pV"), std::string::npos);
    // The fixed value 7 is passed in W's place, after X and Z.
    EXPECT_NE(code.find("fErrorValue = tied( pY, pX, pZ, 7 );"), std::string::npos);
}

}  // namespace
}  // namespace vt::test
