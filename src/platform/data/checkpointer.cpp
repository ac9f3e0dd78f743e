#include "platform/data/checkpointer.h"

#include <sqlite3.h>

#include <utility>

namespace vt::data {

Checkpointer::Checkpointer(sqlite3* writer, std::string file) : writer_(writer), file_(std::move(file)) {
    sqlite3_wal_hook(writer_, &Checkpointer::Committed, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

int Checkpointer::Committed(void* self, sqlite3* writer, const char* schema, int frames) {
    auto* me = static_cast<Checkpointer*>(self);
    if (frames < me->requestedAt_) me->requestedAt_ = 0;  // the log was started anew
    if (frames >= me->requestedAt_ + kLogFramesWanted) {
        me->requestedAt_ = frames;
        me->Request();
    }
    if (frames >= kLogFramesLimit) me->CheckpointHere(writer, schema);
    return SQLITE_OK;
}

void Checkpointer::CheckpointHere(sqlite3* writer, const char* schema) {
    // The thread's checkpoint would make this one give up at once; once it
    // has ended, the thread starts no other while this one runs. Passive:
    // another program's readers make it copy less, never wait. Once the whole
    // log is copied, the next transaction writes it from the start.
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !running_; });
    sqlite3_wal_checkpoint_v2(writer, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void Checkpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        if (requested_) return;
        requested_ = true;
    }
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
    } else {
        wake_.notify_one();
    }
}

void Checkpointer::Run() {
    sqlite3* db = nullptr;
    // A connection learns that the file keeps a log when it first reads it.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;  // the writer's own checkpoints keep the log bounded
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        running_ = true;
        lock.unlock();
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

}  // namespace vt::data
