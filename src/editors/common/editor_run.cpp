#include "editors/common/editor_run.h"

#include "platform/ui/application.h"

namespace vt::editors {

EditorRun::EditorRun(data::Database& db)
    : lock_(db.WorkOpen() ? nullptr : std::make_unique<data::ExclusiveRun>(&db)),
      work_(db, data::WorkAccess::Writes) {
    if (lock_) SayWhenUnguarded(*lock_);
}

void SayWhenUnguarded(const data::ExclusiveRun& lock) {
    if (!lock.Unguarded().empty()) ui::ShowMessage(lock.Unguarded());
}

}  // namespace vt::editors
