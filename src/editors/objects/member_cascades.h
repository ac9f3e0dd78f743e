// The walk behind the object editor's member pre-generation cascades: it
// drives member, parameter and flag editors as a person would, children first,
// and stops on the abort option.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/data/dataset.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace vt::editors {

// One editor of a cascade, from the member editor down to the flag editor.
struct CascadeLevel {
    ui::Form& editor;
    // The editor's table, whose unsaved change a failed step leaves is dropped.
    data::DataSet& table;
    ui::ListBox& list;
    // Pre-generates the entry that the list's click handler made current.
    std::function<void()> preGenerate;
    // The current entry's counter of the level below; not read at the last level.
    std::function<std::int64_t()> children = {};
};

// When memberCount is above 0, walks the first level's list: shows the editor,
// and for each entry selects it, runs the list's click handler, walks the
// level below when the entry's counter is above 0, pre-generates the entry and
// stops when `aborted` says so; then hides the editor, also when a step fails. An entry whose
// pre-generation raised its counter has its new children walked and is
// pre-generated once more. The number of turns is the list's current number
// of entries, read again before every turn.
void RunCascade(std::int64_t memberCount, const std::vector<CascadeLevel>& levels,
                const std::function<bool()>& aborted);

}  // namespace vt::editors
