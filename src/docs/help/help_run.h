// What the help writers read of the generation window: the current project and
// sub-project records, the window's queries, the two browse counters, the
// object selection, the cross-linking of texts and the status and progress
// reports. The window fills one of these and hands it to a writer.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "generation/run_records.h"
#include "platform/data/dataset.h"
#include "platform/ui/types.h"
#include "text/text_helpers.h"

namespace vt::docs::help {

struct HelpRun : generation::RunRecords {
    data::Query& GlossaryQuery;
    int& HelpObjectOrdinal;  // walk position of the object being written
    int& HelpTopicCounter;   // browse number of the next member topic
    // The Object_Index keys of the objects selected in the window's object
    // list, read afresh; valid until the next call.
    std::function<const std::set<std::int64_t>&()> SelectedObjectKeys;
    // A definition and a description (with its self reference) as RTF with hotspots.
    std::function<std::string(const std::string&)> LinkDefinition;
    std::function<std::string(const std::string&, const std::string&)> LinkDescription;
    // Which glossary lists exist, in the order their absence is reported:
    // references, keywords, reference indexes, keyword indexes.
    std::function<std::array<bool, 4>()> GlossaryListsPresent;
    // Appends a line to the help status list and selects it.
    std::function<void(const std::string&)> AddStatus;
    // Puts a step into the progress label in the given colour.
    std::function<void(const std::string&, ui::Color)> ShowProgress;
    // Shows a message box.
    std::function<void(const std::string&)> ShowMessage;
    // Whether the run is to write the glossary file ("Help Glossary files").
    std::function<bool()> GlossaryFileChosen;
    // The logo files' lines by file name, as AppendLogo read them for the
    // file being built; each object file starts afresh, so that what one
    // object's topics paste in is not kept for the rest of the run.
    mutable std::map<std::string, text::StringList> Logos = {};
};

}  // namespace vt::docs::help
