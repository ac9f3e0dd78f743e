// The help writers: the run over the selected objects, the sub-project files,
// the glossary file and the object file with the topics it is built from.
#pragma once

#include "docs/help/help_run.h"
#include "docs/member_records.h"
#include "text/text_helpers.h"

namespace vt::docs::help {

// What the run reads of the help page's check boxes, each time it needs them.
struct HelpOptions {
    std::function<bool()> SubProjectFiles;  // "Help Project files"
    std::function<bool()> GlossaryFile;     // "Help Glossary files"
    std::function<bool()> ObjectFiles;      // ".RTF"
    std::function<int()> SelectedCount;     // selected entries of the object list
    std::function<void()> ProcessMessages;  // once per object row walked
};

// The walk over the objects in name order: one object file per selected
// object that is not marked Do_Not_Generate, with its reports.
void GenerateObjectFiles(HelpRun& run, const HelpOptions& options);

// The information file, then the contents and help project files.
void GenerateSubProjectHLP(HelpRun& run);
void GenerateContentsAndProjectHLP(HelpRun& run);
void GenerateGlossaryHLP(HelpRun& run);
// The glossary file's name in the help folder.
inline constexpr const char* kGlossaryFile = "Glossary.rtf";
// Whether this run writes the glossary file: it is chosen, its lists exist
// and the glossary has entries.
bool GlossaryFileInRun(HelpRun& run);
// Whether the help folder holds the glossary file once the run is over:
// this run writes it or an earlier run left it there.
bool GlossaryFileAfterRun(HelpRun& run);

// The file of the object on the current row of the objects query.
void GenerateObjectHLP(HelpRun& run);

// Topic writers that append to the object file's lines; `members` are the
// object's listed members (ReadListedMembers, MemberOrder::NameThenKey).
using ObjectTopicWriter = void (*)(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectPropertyLinksHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectMethodLinksHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectEventLinksHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectCallbackLinksHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectSeeAlsoLinksHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectPropertiesHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectMethodsHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectEventsHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);
void GenerateObjectCallbacksHLP(HelpRun& run, const ListedMembers& members, text::StringList& lines);

}  // namespace vt::docs::help
