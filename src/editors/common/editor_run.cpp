#include "editors/common/editor_run.h"

#include <exception>
#include <utility>

#include "editors/common/counts.h"
#include "platform/ui/application.h"

namespace vt::editors {

EditorRun::EditorRun(data::DataSet& record, std::function<void()> reread)
    : record_(record),
      reread_(std::move(reread)),
      lock_(record.GetDatabase()->WorkOpen() ? nullptr : std::make_unique<data::ExclusiveRun>(record.GetDatabase())),
      work_(*record.GetDatabase(), data::WorkAccess::Writes),
      errorsUnderWay_(std::uncaught_exceptions()) {
    if (!lock_) return;
    SayWhenUnguarded(*lock_);
    changes_ = std::make_unique<data::ChangeRecord>(*record.GetDatabase(), SubProjectCounters());
    changes_->Restart();
}

EditorRun::~EditorRun() {
    if (!changes_ || std::uncaught_exceptions() == errorsUnderWay_) return;
    // A put-back that cannot be written leaves what the notices committed,
    // every counter with its rows; the editor shows what is stored either way.
    try {
        changes_->Undo();
    } catch (...) {
    }
    try {
        record_.Cancel();
        record_.Refresh();
        reread_();
    } catch (...) {
    }
}

void SayWhenUnguarded(const data::ExclusiveRun& lock) {
    if (!lock.Unguarded().empty()) ui::ShowMessage(lock.Unguarded());
}

}  // namespace vt::editors
