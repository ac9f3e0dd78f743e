// The import of hand-finished code blocks from an object's generated source
// back into its record: the six blocks, where each begins and ends in the
// source's layout, and the texts of their questions and messages.
#pragma once

#include <optional>
#include <string>

#include "text/text_helpers.h"

namespace vt::editors::objects {

enum class CodeImportKind { Create, Destroy, Destructor, Constructor, ExtraDefns, ExtraCode };

struct CodeImport {
    std::string firstQuestion;
    std::string what;        // "Create() Code", "Extra Vars", ...
    std::string searchKey;   // the start line is the first line containing it
    std::string keyMessage;  // followed by the key and "'" when no line has it
    std::string endText;     // the end line equals it, or with endIsPrefix begins with it
    bool endIsPrefix = false;
    int firstOffset = 0;  // the block's first line, counted from the start line
    int lastOffset = 0;   // the block's last line, counted from the end line
    bool lastWithoutLineFeed = false;
    // Ends the block before the callback block when one lies within the range.
    bool stopAtCallbacks = false;
    std::string secondQuestion;
    std::string field;
};

CodeImport CodeImportOf(CodeImportKind kind, const std::string& objectName);

// The block taken from the source's lines, or the message why there is none.
struct CodeBlock {
    bool found = false;
    std::string text;  // the block when found, else the failure message
};

CodeBlock FindCodeBlock(const text::StringList& lines, const CodeImport& import);

// The lines of the object's generated source in the current sub-project's
// Source folder; nothing, after a message saying why, when it cannot be read.
std::optional<text::StringList> ReadObjectSource(const std::string& objectName);

}  // namespace vt::editors::objects
