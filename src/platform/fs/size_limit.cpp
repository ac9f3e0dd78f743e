/*
 * Ignores SIGXFSZ so that writes past the file-size limit fail with EFBIG instead of ending the
 * process.
 */
#include "platform/fs/size_limit.h"

#include <csignal>

namespace vt::fs {

void FailWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vt::fs
