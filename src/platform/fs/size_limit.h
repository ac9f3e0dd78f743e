// A program that writes files is started with SIGXFSZ ignored.
#pragma once

namespace vt::fs {

// Makes a write past the process's file-size limit (`ulimit -f`) fail with
// EFBIG, reported as any failed write ("File too large"), instead of the
// system ending the program by SIGXFSZ. Called at the start of every program
// that writes a database or the files it generates.
void FailWritesPastTheSizeLimit();

}  // namespace vt::fs
