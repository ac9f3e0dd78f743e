// What an editor's own pre-generation holds, outside the generation window's
// runs: the run lock, which keeps other programs' runs off the database as
// those runs do, and one writing unit of work, so that a standard member is
// looked up and inserted in one transaction (committed by the notice that
// tells of it). Inside a run, which holds both already, it takes nothing.
#pragma once

#include <memory>

#include "platform/data/exclusive_run.h"
#include "platform/data/work_unit.h"

namespace vt::editors {

class EditorRun {
public:
    // Waits for another program's run as a run of the generation window does,
    // and is refused the same way.
    explicit EditorRun(data::Database& db);
    EditorRun(const EditorRun&) = delete;
    EditorRun& operator=(const EditorRun&) = delete;

private:
    std::unique_ptr<data::ExclusiveRun> lock_;  // none inside a run
    data::WorkUnit work_;
};

// Tells the person, in a message box, that a run goes on without the run lock
// (ExclusiveRun::Unguarded); nothing while the lock is held.
void SayWhenUnguarded(const data::ExclusiveRun& lock);

}  // namespace vt::editors
