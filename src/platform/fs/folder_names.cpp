// The kept folder listings behind the case-free name look-up.
#include "platform/fs/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <mutex>
#include <unordered_map>

namespace vt::fs::folder_names {

namespace {

// Which state of which folder a listing was read from.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<Stamp> StampOf(const std::string& dir) {
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) return std::nullopt;
    return Stamp{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
}

std::string Key(const std::string& name) {
    std::string key = name;
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

struct Listing {
    Stamp stamp;
    std::unordered_map<std::string, std::string> names;  // key -> least name

    void Add(const std::string& name) {
        auto [it, inserted] = names.try_emplace(Key(name), name);
        if (!inserted && name < it->second) it->second = name;
    }
};

// Few folders are written at a time; more than this many listings are dropped.
constexpr std::size_t kKeptFolders = 16;

std::mutex guard;
std::unordered_map<std::string, Listing> listings;

// One key per folder however its path was written: "out/" and "out" are one.
std::string FolderKey(const std::string& dir) {
    std::string key = dir;
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

bool Read(const std::string& dir, Listing& listing) {
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return false;
    listing.names.clear();
    while (const dirent* entry = ::readdir(folder)) listing.Add(entry->d_name);
    ::closedir(folder);
    return true;
}

bool IsCurrent(const std::string& dir, const std::optional<Stamp>& stamp) {
    const auto it = listings.find(dir);
    return stamp && it != listings.end() && it->second.stamp == *stamp;
}

}  // namespace

std::optional<std::string> Find(const std::string& folder, const std::string& name) {
    const std::lock_guard lock(guard);
    const std::string dir = FolderKey(folder);
    const std::optional<Stamp> stamp = StampOf(dir);
    if (!stamp) return std::nullopt;
    if (!IsCurrent(dir, stamp)) {
        if (listings.size() >= kKeptFolders && !listings.count(dir)) listings.clear();
        Listing& listing = listings[dir];
        // The stamp is taken before reading, so a change during the reading
        // makes the listing out of date rather than wrongly current (where the
        // folder's time stamps tell the two moments apart).
        listing.stamp = *stamp;
        if (!Read(dir, listing)) {
            listings.erase(dir);
            return std::nullopt;
        }
    }
    const Listing& listing = listings.at(dir);
    const auto found = listing.names.find(Key(name));
    if (found == listing.names.end()) return std::nullopt;
    return found->second;
}

void ForgetAll() {
    const std::lock_guard lock(guard);
    listings.clear();
}

Adding::Adding(std::string dir) : dir_(FolderKey(dir)) {
    const std::lock_guard lock(guard);
    wasCurrent_ = IsCurrent(dir_, StampOf(dir_));
}

void Adding::Added(const std::string& name) {
    const std::lock_guard lock(guard);
    const auto it = listings.find(dir_);
    if (it == listings.end()) return;
    const std::optional<Stamp> stamp = StampOf(dir_);
    if (!wasCurrent_ || !stamp) {
        listings.erase(it);
        return;
    }
    it->second.Add(name);
    it->second.stamp = *stamp;
}

}  // namespace vt::fs::folder_names
