// The demo's generated component sources compile: pre-generation over every
// object with every option, answered as a careful author would, then the code,
// project, sub-project and registration files, each .CPP checked by g++
// against the stand-in of the component library. And the check itself fails
// where a property's type or accessor is missing.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/yes_no_form.h"
#include "compile_check/compile_check.h"
#include "generation_window/window_fixture.h"

namespace vt::test {
namespace {

// A careful author lets pre-generation write what it offers to and goes on;
// the editors it offers to open are left for later.
bool CarefulAnswer(const std::string& question) {
    const std::vector<std::string> yes = {"Pre-Generate database fields for Selected Objects?",
                                          "Replace the Existing Constructor Code?",
                                          "Replace the Existing Destructor Code?", "Continue Pre-Generation?"};
    return std::find(yes.begin(), yes.end(), question) != yes.end() || question.rfind("Fixup # of", 0) == 0;
}

class CompileCheckTest : public GenerationWindowTest {
protected:
    void PreGenerateAndGenerate() {
        front.FallbackModal = [](ui::Form& modal) {
            const auto* question = dynamic_cast<TYesNoForm*>(&modal);
            if (!question) return modal.SetModalResult(ui::ModalResult::Cancel);
            modal.SetModalResult(CarefulAnswer(question->Label1.Caption()) ? ui::ModalResult::Yes
                                                                            : ui::ModalResult::No);
        };
        front.FallbackQuestion = CarefulAnswer;
        Act([&] {
            form().SelectAllObjectsButtonClick();
            form().PreGenAllButtonClick();
            form().PreGenerateButtonClick();
        });
        for (ui::CheckBox* box : {&form().CodeCheckBox, &form().ProjectCheckBox, &form().SubProjectCheckBox,
                                  &form().InstallCheckBox}) {
            box->SetChecked(true);
        }
        Act([&] { form().GenerateCodeButtonClick(); });
    }
};

TEST_F(CompileCheckTest, TheDemosGeneratedSourcesCompile) {
    PreGenerateAndGenerate();
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;

    const CompileCheck check(SourcePath(""), dir.Path("check/source"));
    const std::vector<std::string> sources = check.Sources();
    EXPECT_EQ(sources, (std::vector<std::string>{
                           "Source/ZLibVCL_Defns.CPP", "Source/ZLibVCL_Functions.CPP", "ZLib/Source/TGzFile.CPP",
                           "ZLib/Source/TGzHeaderList.CPP", "ZLib/Source/TZCompressor.CPP",
                           "ZLib/Source/TZDictionary.CPP", "ZLib/Source/TZLibInfo.CPP", "ZLib/Source/TZStream.CPP",
                           "ZLib/Source/ZLib_Defns.CPP", "ZLib/Source/ZLib_Functions.CPP",
                           "ZLib/Source/ZLib_Install.CPP"}));
    for (const std::string& source : sources) {
        const CompileResult result = check.Compile(source);
        EXPECT_TRUE(result.ok) << source << ":\n" << result.output;
    }
}

// Each DynamicWrapper of the demo, built from its generated source with a
// main() that resizes it (below its structure's size too), clears and
// destroys it, runs clean under AddressSanitizer: its block keeps what was
// written into it and is freed.
TEST_F(CompileCheckTest, TheDemosDynamicWrappersKeepAndFreeTheirBlocks) {
    // The variable part that ends each wrapped structure.
    const std::map<std::string, std::string> variablePart = {{"z_dictionary", "dictionary"}};
    PreGenerateAndGenerate();
    const CompileCheck check(SourcePath(""), dir.Path("check/source"));
    const std::string main = ReadFile(VT_FIXTURES_DIR "/compile_check/dynamic_wrapper_main.cpp");
    data::Query wrappers(&ProjectForm->SubProjectDatabase);
    wrappers.AddSQL("select Object_Name, Structure_Name from Objects where Object_Type='DynamicWrapper'");
    wrappers.Open();
    std::vector<std::string> ran;
    for (wrappers.First(); !wrappers.Eof(); wrappers.Next()) {
        const std::string o = wrappers.FieldByName("Object_Name").AsString();
        const std::string s = wrappers.FieldByName("Structure_Name").AsString();
        const std::string names = "#include <cstddef>\n#include <vcl\\vcl.h>\n#include \"" + o + ".H\"\ntypedef " + o +
                                  " Component;\ntypedef " + s + " Structure;\n"
                                  "Structure* StructureOf(Component* c) { return c->Internal_" + s + "_Ptr; }\n"
                                  "const dword kTail = offsetof(Structure, " + variablePart.at(s) + ");\n";
        const std::string source = "ZLib/Source/" + o + ".CPP";
        const CompileResult result = check.Run(source, names + main);
        EXPECT_TRUE(result.ok) << source << ":\n" << result.output;
        ran.push_back(o);
    }
    EXPECT_EQ(ran, std::vector<std::string>{"TZDictionary"});
}

// A generated pair of files holding one component with one property.
struct PropertyCase {
    const char* what;
    const char* members;   // declared in the class besides the property
    const char* property;  // the property declaration
    bool compiles;
};

TEST(CompileCheck, FailsWhereAPropertysTypeOrAccessorIsMissing) {
    const std::string accessors =
        "    unsigned long __fastcall FGetSize();\n    void __fastcall FSetSize( unsigned long pSize );\n";
    const PropertyCase cases[] = {
        {"sound", accessors.c_str(), "__property unsigned long Size = { read=FGetSize, write=FSetSize, nodefault };",
         true},
        {"wrapped over lines", accessors.c_str(),
         "__property unsigned long Size = { read=FGetSize, \n    write=FSetSize, nodefault };", true},
        {"on a field", "    unsigned long fSize;\n", "__property unsigned long Size = { read=fSize, write=fSize };", true},
        {"indexed", "    AnsiString __fastcall FGetItem( unsigned long pArrayIndex );\n",
         "__property AnsiString Item[unsigned long pArrayIndex] = { read=FGetItem };", true},
        {"no getter", "    void __fastcall FSetSize( unsigned long pSize );\n",
         "__property unsigned long Size = { read=FGetSize, write=FSetSize, nodefault };", false},
        {"no setter", "    unsigned long __fastcall FGetSize();\n",
         "__property unsigned long Size = { read=FGetSize, write=FSetSize, nodefault };", false},
        {"undeclared type", accessors.c_str(),
         "__property UNDECLARED Size = { read=FGetSize, write=FSetSize, nodefault };", false},
        {"getter of another type", "    TStringList* __fastcall FGetSize();\n",
         "__property unsigned long Size = { read=FGetSize };", false},
    };
    for (const PropertyCase& c : cases) {
        ScratchDir dir;
        dir.WriteFile("source/TDemo.H", "#include <vcl\\Classes.hpp>\nclass PACKAGE TDemo : public TComponent\n{\n"
                                        "__published:\n    " + std::string(c.property) + "\npublic:\n" +
                                            "    __fastcall TDemo(TComponent* Owner) : TComponent(Owner) {}\n" +
                                            c.members + "};\n");
        dir.WriteFile("source/TDemo.CPP", "#include <vcl\\vcl.h>\n#include \"TDemo.H\"\n"
                                          "TComponentClass classes[1] = {__classid(TDemo)};\n");
        const CompileCheck check(dir.Path("source"), dir.Path("check/source"));
        const CompileResult result = check.Compile("TDemo.CPP");
        EXPECT_EQ(result.ok, c.compiles) << c.what << ":\n" << result.output;
    }
}

// The run goes through the properties' accessors and reports a block that is never freed.
TEST(CompileCheck, RunReportsABlockTheDestructorLeaves) {
    const struct {
        const char* destructor;
        bool clean;
    } cases[] = {{"Block = 0;", true}, {"", false}};
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.WriteFile("source/TDemo.H",
                      "#include <vcl\\Classes.hpp>\nclass PACKAGE TDemo : public TComponent\n{\npublic:\n"
                      "    __property int Block = { read=FGetBlock, write=FSetBlock };\n"
                      "    __fastcall TDemo(TComponent* Owner);\n    __fastcall ~TDemo();\nprivate:\n"
                      "    int __fastcall FGetBlock();\n    void __fastcall FSetBlock( int pBlock );\n"
                      "    char* fBlock;\n    int fBlockSize;\n};\n");
        dir.WriteFile("source/TDemo.CPP",
                      "#include <vcl\\vcl.h>\n#include \"TDemo.H\"\n"
                      "__fastcall TDemo::TDemo(TComponent* Owner) : TComponent(Owner)\n"
                      "{\nfBlock = NULL;\nfBlockSize = 0;\nBlock = 16;\n}\n"
                      "__fastcall TDemo::~TDemo()\n{\n" + std::string(c.destructor) + "\n}\n"
                      "int __fastcall TDemo::FGetBlock() { return fBlockSize; }\n"
                      "void __fastcall TDemo::FSetBlock( int pBlock )\n"
                      "{\ndelete[] fBlock;\nfBlock = pBlock ? new char[pBlock] : NULL;\nfBlockSize = pBlock;\n}\n");
        const CompileCheck check(dir.Path("source"), dir.Path("check/source"));
        const CompileResult result =
            check.Run("TDemo.CPP", "#include \"TDemo.H\"\nint main() { delete new TDemo(NULL); }\n");
        EXPECT_EQ(result.ok, c.clean) << c.destructor << ":\n" << result.output;
        if (!c.clean) {
            EXPECT_NE(result.output.find("LeakSanitizer: detected memory leaks"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vt::test
