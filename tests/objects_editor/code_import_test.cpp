// The six code imports, reading tests/fixtures/objects/TZStream.CPP (written
// in the generated layout, CR LF) as the demo's TZStream source: each block,
// the callback block left out of the extra code, the failures and the answers.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "objects_editor/objects_fixture.h"

namespace vt::test {
namespace {

using ImportButton = void (TObjectsForm::*)();

// Fixture that reads the TZStream source fixture once per test and writes it, or a variant of it,
// where the editor looks for the object's source: ZLib/Source under the project's
// Source_Directory.
class CodeImportTest : public ObjectsEditorTest {
protected:
    void SetUp() override {
        ObjectsEditorTest::SetUp();
        // Binary mode keeps the fixture's CR LF line ends byte for byte, so the imports see the
        // generated layout and not a translated one.
        std::ifstream in(std::string(VT_FIXTURES_DIR) + "/objects/TZStream.CPP", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        fixture = text.str();
        // A missing file gives an empty string rather than an error, so this stops the test before
        // any case can pass or fail on no source.
        ASSERT_FALSE(fixture.empty());
    }

    std::string SourcePath() const {
        return ProjectForm->ProjectsTable.FieldByName("Source_Directory").AsString() + "/ZLib/Source/TZStream.CPP";
    }
    void WriteSource(const std::string& text) {
        // Creating the directories lets the first write succeed in a fresh project directory;
        // trunc drops whatever an earlier case wrote.
        std::filesystem::create_directories(std::filesystem::path(SourcePath()).parent_path());
        std::ofstream(SourcePath(), std::ios::binary | std::ios::trunc) << text;
    }
    // The fixture without the lines that contain `part`.
    std::string Without(const std::string& part) const {
        std::string kept;
        std::istringstream lines(fixture);
        // getline splits on LF only, so each kept line still ends in its CR and gets its LF back,
        // and the result keeps CR LF; Without("}") drops every line holding a closing brace.
        for (std::string line; std::getline(lines, line);) {
            if (line.find(part) == std::string::npos) kept += line + "\n";
        }
        return kept;
    }

    std::string fixture;
};

// One import button and what it must produce: both question texts, the name used in the two
// messages, the Objects field written and the block expected in it.
struct ImportCase {
    ImportButton button;
    const char* question;
    const char* what;
    const char* secondQuestion;
    const char* field;
    const char* block;
};

TEST_F(CodeImportTest, EachImportTakesItsBlockAfterTwoYesAnswers) {
    const ImportCase cases[] = {
        {&TObjectsForm::ImportCreateButtonClick, "Import Create() Code?", "Create() Code", "Import This Code?",
         "Create_Code",
         "bool __fastcall TZStream::Create()\n{\n    if (fz_stream.state != NULL) return true;\n"
         "    return DeflateInit();\n}"},
        {&TObjectsForm::ImportDestroyButtonClick, "Import Destry() Code?", "Destroy() Code", "Import This Code?",
         "Destroy_Code", "bool __fastcall TZStream::Destroy()\n{\n    Reset();\n    return true;\n}"},
        {&TObjectsForm::ImportDestructorButtonClick, "Import Destructor() Code?", "Destructor() Code",
         "Import This Code?", "Destructor_Code",
         "__fastcall TZStream::~TZStream()\n{\n    Reset();\nif (fDataType_Strings!=NULL) delete "
         "fDataType_Strings;\n"},
        {&TObjectsForm::ImportConstructorButtonClick, "Import Constructor() Code?", "Constructor() Code",
         "Import This Code?", "Constructor_Code",
         "__fastcall TZStream::TZStream(TComponent* Owner)\n    : TComponent(Owner)\n{\n    Clear();\n"
         "fDataType_Strings=NULL;\n"},
        {&TObjectsForm::ImportExtraDefnsButtonClick, "Import Extra Vars?", "Extra Vars", "Import This Extra Vars?",
         "Extra_CPP_Variables", "static int gStreams = 0;\nstatic const char* gVersion = ZLIB_VERSION;\n"},
        // The callback block between the functions and the constructor stays out.
        {&TObjectsForm::ImportExtraCodeButtonClick, "Import Extra Code?", "Extra Code", "Import This Extra Code?",
         "Extra_CPP_Code", "static void CountStream()\n{\n    gStreams++;\n}\n"},
    };
    WriteSource(fixture);
    Open("TZStream");
    // Each case clears the log and queues one Yes per question, so it sees only its own questions
    // and messages.
    for (const ImportCase& c : cases) {
        front.ClearLog();
        AnswerYes();
        AnswerYes();
        (form().*c.button)();
        EXPECT_EQ(Questions(), (std::vector<std::string>{c.question, c.secondQuestion}));
        EXPECT_EQ(Messages(), (std::vector<std::string>{"Imported " + std::string(c.what) + ":\n" + c.block,
                                                        std::string(c.what) + " Imported Successfully"}));
        // The stored field must equal the block shown, with nothing before or after it.
        EXPECT_EQ(Stored(c.field, "TZStream"), c.block) << c.field;
    }
}

TEST_F(CodeImportTest, ExtraCodeWithoutCallbacksEndsBeforeTheConstructorHeading) {
    std::string source = fixture;
    // Cuts from the separator line after the callback counter to the next separator, searching
    // from 40 characters past the callback heading's start so the match is a separator after that
    // heading; the callback block goes and the constructor heading follows the functions.
    const std::size_t callbacks = source.find("// ----", source.find("    gStreams++;"));
    const std::size_t constructor = source.find("// ----", source.find("// Extra code for Callback Handling") + 40);
    source.erase(callbacks, constructor - callbacks);
    WriteSource(source);
    Open("TZStream");
    AnswerYes();
    AnswerYes();
    form().ImportExtraCodeButtonClick();
    EXPECT_EQ(Stored("Extra_CPP_Code", "TZStream"), "static void CountStream()\n{\n    gStreams++;\n}\n");
}

TEST_F(CodeImportTest, FailuresEndWithOneMessageAndNoChange) {
    struct FailCase {
        const char* source;  // "" for no file
        ImportButton button;
        const char* message;
    };
    // Each variant takes one search key or terminator out of the source: without the functions
    // heading, Extra Code has no start and Extra Vars no end.
    const std::string noVariables = Without("Global Variables used internally");
    const std::string noFunctions = Without("Global Functions used internally");
    const std::string noClosingBrace = Without("}");
    const FailCase cases[] = {
        {"", &TObjectsForm::ImportCreateButtonClick, "Failed. File does not exist"},
        {noVariables.c_str(), &TObjectsForm::ImportExtraDefnsButtonClick,
         "Did not import Extra Vars...\nCould not find search key: '// Global Variables used internally by the "
         "TZStream component.'"},
        {noFunctions.c_str(), &TObjectsForm::ImportExtraCodeButtonClick,
         "Did not import Extra Code...\nCould not find search key: '// Global Functions used internally by the "
         "TZStream component.'"},
        {noFunctions.c_str(), &TObjectsForm::ImportExtraDefnsButtonClick,
         "Did not import Extra Vars...\nCould not find a terminator: '// Global Functions used internally by the "
         "TZStream component.'"},
        {noClosingBrace.c_str(), &TObjectsForm::ImportDestroyButtonClick,
         "Did not import Destroy() Code...\nCould not find a terminator: '}'"},
        {"nothing here\n", &TObjectsForm::ImportConstructorButtonClick,
         "Did not import Constructor() Code...\nCould not find any search key:\n1 - '__fastcall "
         "TZStream::TZStream('"},
    };
    Open("TZStream");
    for (const FailCase& c : cases) {
        // Removing the file first gives the "" case no source and keeps every other case to
        // exactly its own text.
        std::filesystem::remove(SourcePath());
        if (*c.source) WriteSource(c.source);
        front.ClearLog();
        // Only one Yes is queued, since every failure must end after the first question; no
        // answers left proves it was used.
        AnswerYes();
        (form().*c.button)();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(front.PendingAnswers(), 0);
    }
    // After all the failed imports these fields still hold nothing.
    EXPECT_EQ(Stored("Extra_CPP_Variables", "TZStream"), "");
    EXPECT_EQ(Stored("Constructor_Code", "TZStream"), "");
}

TEST_F(CodeImportTest, NoToEitherQuestionChangesNothing) {
    WriteSource(fixture);
    Open("TZStream");
    // No to the first question ends the import before any block is read or shown.
    AnswerNo();
    form().ImportCreateButtonClick();
    EXPECT_TRUE(Messages().empty());

    // Yes then No shows the block once and then writes nothing.
    AnswerYes();
    AnswerNo();
    form().ImportCreateButtonClick();
    EXPECT_EQ(Messages().size(), 1u) << "the block is shown before the second question";
    EXPECT_EQ(Stored("Create_Code", "TZStream"), "");
}

TEST_F(CodeImportTest, VariablesHeadingRightBeforeTheFunctionsGivesAnEmptyBlock) {
    std::string source = fixture;
    // Removing from the first variable up to the functions heading leaves the variables heading
    // directly before it.
    const std::size_t from = source.find("static int gStreams");
    source.erase(from, source.find("// Global Functions") - from);
    WriteSource(source);
    // Stores 'old' first, so the empty field afterwards shows the empty block replaced it.
    Exec("update Objects set Extra_CPP_Variables='old' where Object_Name='TZStream'");
    Open("TZStream");
    AnswerYes();
    AnswerYes();
    form().ImportExtraDefnsButtonClick();
    EXPECT_EQ(Messages().front(), "Imported Extra Vars:\n");
    EXPECT_EQ(Stored("Extra_CPP_Variables", "TZStream"), "");
}

}  // namespace
}  // namespace vt::test
