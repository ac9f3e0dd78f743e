// What an editor's own pre-generation holds, outside the generation window's
// runs: the run lock, which keeps other programs' runs off the database as
// those runs do, and one writing unit of work, so that a standard member is
// looked up and inserted in one transaction (committed by the notice that
// tells of it). It is all or nothing: an error that ends it puts back what it
// did, also what the notices on the way committed, as a stopped run of the
// generation window does. Inside a run, which holds all of that already, it
// takes nothing.
#pragma once

#include <functional>
#include <memory>

#include "platform/data/change_record.h"
#include "platform/data/dataset.h"
#include "platform/data/exclusive_run.h"
#include "platform/data/work_unit.h"

namespace vt::editors {

class EditorRun {
public:
    // Waits for another program's run as a run of the generation window does,
    // and is refused the same way. After a put-back the editor's `record` is
    // read again, its unsaved changes dropped, and then `reread` runs (the
    // editor's list).
    EditorRun(data::DataSet& record, std::function<void()> reread);
    // On the way out of an error, puts back what the run did. A put-back that
    // cannot be written leaves what was committed; the error on its way is
    // the one shown.
    ~EditorRun();
    EditorRun(const EditorRun&) = delete;
    EditorRun& operator=(const EditorRun&) = delete;

private:
    data::DataSet& record_;
    std::function<void()> reread_;
    std::unique_ptr<data::ExclusiveRun> lock_;  // none inside a run
    data::WorkUnit work_;
    std::unique_ptr<data::ChangeRecord> changes_;  // none inside a run
    int errorsUnderWay_;
};

// Tells the person, in a message box, that a run goes on without the run lock
// (ExclusiveRun::Unguarded); nothing while the lock is held.
void SayWhenUnguarded(const data::ExclusiveRun& lock);

}  // namespace vt::editors
