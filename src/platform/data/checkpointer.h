// Copies a database file's write-ahead log back into the file on a thread of
// its own. Copying (a checkpoint) syncs the log and then the file to disk;
// done by the connection that writes, as SQLite does by default, the commit
// that fills the log waits for both. Here the writer only asks, once for every
// kLogFramesWanted frames added to the log, and the thread checkpoints through
// a connection of its own. The writer checkpoints itself once the log holds
// kLogFramesLimit frames: the log is written from the start again only after a
// checkpoint has copied all of it while nothing was being added, which a
// writer that never pauses does not leave time for.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace vt::data {

class Checkpointer {
public:
    // Frames (pages of 4 KB by default) added to the log between two requests
    // to the thread: SQLite's own automatic checkpoint size.
    static constexpr int kLogFramesWanted = 1000;
    // Frames from which the writing connection checkpoints as well.
    static constexpr int kLogFramesLimit = 8 * kLogFramesWanted;

    // For the database file `file`, opened by `writer` in write-ahead-log
    // mode: replaces the writer's automatic checkpoints. The thread starts
    // when first needed.
    Checkpointer(sqlite3* writer, std::string file);
    // Stops the thread after the checkpoint it is running, if any.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    // The writer's commit hook: `frames` is the size of the log after the commit.
    static int Committed(void* self, sqlite3* writer, const char* schema, int frames);
    void Request();
    // The writer's own checkpoint.
    void CheckpointHere(sqlite3* writer, const char* schema);
    void Run();

    sqlite3* writer_;
    std::string file_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a request or the stop
    std::condition_variable idle_;  // the thread's checkpoint has ended
    int requestedAt_ = 0;  // the log's size at the last request
    bool requested_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vt::data
