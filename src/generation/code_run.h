// What the component writers read of the generation window during a code run:
// the current project and sub-project records, the objects query standing on
// the object being written, the window's member queries, the flag-name lists
// and the status list. The window fills one of these and hands it to a writer.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "generation/run_records.h"
#include "platform/data/dataset.h"
#include "text/file_helpers.h"
#include "text/text_helpers.h"

namespace vt::generation {

struct CodeRun : RunRecords {
    data::Query& VariablesQuery;
    const text::StringList& MangledFlagNames;
    const text::StringList& FlagIndexTexts;
    // Appends a status sentence to the page's status list and selects it.
    std::function<void(const std::string&)> AddStatus;
    // Shows a message box (allocation failures and the like).
    std::function<void(const std::string&)> ShowMessage;
    // Puts the writer's current step into the progress label, in green.
    std::function<void(const std::string&)> ShowProgress = {};
    // The flag lists indexed by FlagIndexTexts entry, when the caller built
    // one (EnumeratorNameIndex); without it the lists are searched.
    const std::unordered_map<std::string, std::string>* EnumeratorNames = nullptr;

    // A writer's step as its status sentence and in the progress label.
    void Announce(const std::string& step) const;
    // <Source_Directory>\<SubProject_Name>\Source\, where the sub-project's files go;
    // refused when SubProject_Name is not a plain file name.
    text::Folder SubProjectSourceFolder() const;
};

// Ends a writer without saving once a section has shown why.
struct WriterStopped {};

// Runs one writer: a WriterStopped ends it quietly, and running out of memory
// shows "Error: Could not allocate temporary strings for <output> output".
void RunWriter(CodeRun& run, const std::string& output, const std::function<void()>& write);

}  // namespace vt::generation
