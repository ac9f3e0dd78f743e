// The six code imports of the object editor: each finds its block in the
// object's generated source, shows it, and on two Yes answers stores it in
// the object's record.
#include "editors/objects/code_import.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/objects/line_breaks.h"
#include "editors/objects/objects_form.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"

namespace vt::editors::objects {

namespace {

// The heading of the callback block that the source writer puts between the
// global functions and the constructor; the ThinRule and the empty line
// before it are not part of the functions.
const char* const kCallbackHeading = "// Extra code for Callback Handling";
// With the callback heading on line i, the Extra Code block ends on line i - 3, so the two lines
// just above the heading are left out.
constexpr int kLinesBeforeCallbackHeading = 3;

// A function from its head line to its closing "}". The Create() and Destroy()
// bodies are stored with that line (and no LF after it); constructor and
// destructor code without it, since the source writer adds it.
CodeImport FunctionImport(const std::string& what, const std::string& question, const std::string& key,
                          const std::string& field, bool withClosingBrace) {
    // firstOffset stays 0, so a function block begins on the head line that holds the key. A
    // lastOffset of 0 ends it on the "}" line, and -1 ends it on the line before.
    CodeImport import;
    import.firstQuestion = question;
    import.what = what;
    import.searchKey = key;
    import.keyMessage = "Did not import " + what + "...\nCould not find any search key:\n1 - '";
    import.endText = "}";
    import.lastOffset = withClosingBrace ? 0 : -1;
    import.lastWithoutLineFeed = withClosingBrace;
    import.secondQuestion = "Import This Code?";
    import.field = field;
    return import;
}

}  // namespace

// The two headings must match the source writer's lines word for word. A start key is found
// anywhere in a line, but the Extra Vars end must equal its whole line.
CodeImport CodeImportOf(CodeImportKind kind, const std::string& o) {
    const std::string variablesHeading = "// Global Variables used internally by the " + o + " component.";
    const std::string functionsHeading = "// Global Functions used internally by the " + o + " component.";
    switch (kind) {
        case CodeImportKind::Create:
            return FunctionImport("Create() Code", "Import Create() Code?", "__fastcall " + o + "::Create(",
                                  "Create_Code", true);
        case CodeImportKind::Destroy:
            return FunctionImport("Destroy() Code", "Import Destry() Code?", "__fastcall " + o + "::Destroy(",
                                  "Destroy_Code", true);
        case CodeImportKind::Destructor:
            return FunctionImport("Destructor() Code", "Import Destructor() Code?",
                                  "__fastcall " + o + "::~" + o + "(", "Destructor_Code", false);
        case CodeImportKind::Constructor:
            return FunctionImport("Constructor() Code", "Import Constructor() Code?",
                                  "__fastcall " + o + "::" + o + "(", "Constructor_Code", false);
        // The block runs from two lines below the variables heading to three lines above the
        // functions heading.
        case CodeImportKind::ExtraDefns: {
            CodeImport import;
            import.firstQuestion = "Import Extra Vars?";
            import.what = "Extra Vars";
            import.searchKey = variablesHeading;
            import.keyMessage = "Did not import Extra Vars...\nCould not find search key: '";
            import.endText = functionsHeading;
            import.firstOffset = 2;
            import.lastOffset = -3;
            import.secondQuestion = "Import This Extra Vars?";
            import.field = "Extra_CPP_Variables";
            return import;
        }
        // The block runs from three lines below the functions heading to six lines above the
        // constructor's head line. That head line is matched by its start because its parameters
        // follow on the same line.
        case CodeImportKind::ExtraCode: {
            CodeImport import;
            import.firstQuestion = "Import Extra Code?";
            import.what = "Extra Code";
            import.searchKey = functionsHeading;
            import.keyMessage = "Did not import Extra Code...\nCould not find search key: '";
            import.endText = "__fastcall " + o + "::" + o + "(";
            import.endIsPrefix = true;
            import.firstOffset = 3;
            import.lastOffset = -6;
            import.stopAtCallbacks = true;
            import.secondQuestion = "Import This Extra Code?";
            import.field = "Extra_CPP_Code";
            return import;
        }
    }
    // Only a value outside the six enumerators gets here.
    return {};
}

CodeBlock FindCodeBlock(const text::StringList& lines, const CodeImport& import) {
    const int count = static_cast<int>(lines.size());
    // The start is the first line that contains the key anywhere. When no line has it, the message
    // is keyMessage followed by the key and a closing quote.
    int start = 0;
    while (start < count && lines[start].find(import.searchKey) == std::string::npos) ++start;
    if (start == count) return {false, import.keyMessage + import.searchKey + "'"};

    auto isEnd = [&](const std::string& line) {
        return import.endIsPrefix ? line.compare(0, import.endText.size(), import.endText) == 0
                                  : line == import.endText;
    };
    // The search for the end begins after the start line, so the start line can never end its own
    // block.
    int end = start + 1;
    while (end < count && !isEnd(lines[end])) ++end;
    if (end >= count) {
        return {false, "Did not import " + import.what + "...\nCould not find a terminator: '" + import.endText + "'"};
    }

    const int first = start + import.firstOffset;
    int last = end + import.lastOffset;
    // Only lines strictly between start and end are checked, and the first callback heading found
    // decides the end. It replaces the lastOffset result whether that result was earlier or later.
    if (import.stopAtCallbacks) {
        for (int i = start + 1; i < end; ++i) {
            if (lines[i] == kCallbackHeading) {
                last = i - kLinesBeforeCallbackHeading;
                break;
            }
        }
    }
    std::string block;
    // Each line gets an LF after it, except the last when lastWithoutLineFeed is set. That is how
    // Create() and Destroy() code ends right on "}".
    for (int i = first; i <= last; ++i) {
        block += lines[i];
        if (i < last || !import.lastWithoutLineFeed) block += "\n";
    }
    return {true, block};
}

std::optional<text::StringList> ReadObjectSource(const std::string& objectName) {
    // The path is built from whatever rows the projects and sub-projects tables stand on now,
    // giving Source_Directory\SubProject_Name\Source\NAME.CPP.
    const std::string file = objectName + ".CPP";
    const std::string path = ProjectForm->ProjectsTable.FieldByName("Source_Directory").AsString() + "\\" +
                             ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString() + "\\Source\\" +
                             file;
    // A name that would lead out of the source folder names no generated source.
    if (!fs::IsSafeFileName(file) || !fs::FileExists(path)) {
        // The name is checked before the file system is asked. A refused name and a missing file
        // show the same message.
        ui::ShowMessage("Failed. File does not exist");
        return std::nullopt;
    }
    const std::optional<std::string> source = fs::ReadFile(path);
    if (!source) {
        // The message shows the path in Linux form.
        ui::ShowMessage("Failed. Could not load from file:\n" + fs::ToLinuxPath(path));
        return std::nullopt;
    }
    // SplitAtLineBreaks gives the line list that FindCodeBlock walks.
    return SplitAtLineBreaks(*source);
}

}  // namespace vt::editors::objects

void TObjectsForm::ImportCodeBlock(vt::editors::objects::CodeImportKind kind) {
    using namespace vt::editors::objects;
    // The object name from the current ObjectsTable row builds the search keys and also names the
    // source file.
    const std::string o = ObjectsTable.FieldByName("Object_Name").AsString();
    const CodeImport import = CodeImportOf(kind, o);
    // Nothing is read unless the first question is answered Yes.
    if (!AskYesNo(import.firstQuestion)) return;

    const std::optional<vt::text::StringList> source = ReadObjectSource(o);
    if (!source) return;
    const CodeBlock block = FindCodeBlock(*source, import);
    if (!block.found) {
        vt::ui::ShowMessage(block.text);
        return;
    }
    // The found block is shown before the second question, so it can be checked before anything is
    // stored.
    vt::ui::ShowMessage("Imported " + import.what + ":\n" + block.text);
    if (!AskYesNo(import.secondQuestion)) return;
    // Edit, set and Post touch only the one field named by the import. The record stays unchanged
    // unless both questions were answered Yes.
    ObjectsTable.Edit();
    ObjectsTable.FieldByName(import.field).SetAsString(block.text);
    ObjectsTable.Post();
    vt::ui::ShowMessage(import.what + " Imported Successfully");
}

// Each button handler only picks its kind; all the work is done in ImportCodeBlock.
void TObjectsForm::ImportCreateButtonClick() { ImportCodeBlock(vt::editors::objects::CodeImportKind::Create); }
void TObjectsForm::ImportDestroyButtonClick() { ImportCodeBlock(vt::editors::objects::CodeImportKind::Destroy); }
void TObjectsForm::ImportDestructorButtonClick() {
    ImportCodeBlock(vt::editors::objects::CodeImportKind::Destructor);
}
void TObjectsForm::ImportConstructorButtonClick() {
    ImportCodeBlock(vt::editors::objects::CodeImportKind::Constructor);
}
void TObjectsForm::ImportExtraDefnsButtonClick() {
    ImportCodeBlock(vt::editors::objects::CodeImportKind::ExtraDefns);
}
void TObjectsForm::ImportExtraCodeButtonClick() { ImportCodeBlock(vt::editors::objects::CodeImportKind::ExtraCode); }
