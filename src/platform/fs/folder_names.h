// The names in a folder by letter-case-free key, as read from the folder and
// kept while it stays unchanged. Writing a file into a folder of n files must
// not read all n names again, or filling a folder would cost n².
#pragma once

#include <optional>
#include <string>

namespace vt::fs::folder_names {

// The name in the Linux folder `dir` equal to `name` apart from ASCII letter
// case; the least in byte order when there are several.
std::optional<std::string> Find(const std::string& dir, const std::string& name);

// Drops what is kept, after a change this process made (a file deleted, a
// folder made). Changes made outside are seen by the folder's time stamps;
// where the file system keeps them to a coarse clock, a change made by
// another program within the same tick as the reading can go unseen until
// the folder next changes.
void ForgetAll();

// Brackets a change this process makes in a folder: `Before` notes whether the
// kept names are current, `Added` then adds the new name and keeps them
// current, instead of dropping them because the folder changed.
class Adding {
public:
    explicit Adding(std::string dir);
    void Added(const std::string& name);

private:
    std::string dir_;
    bool wasCurrent_;
};

}  // namespace vt::fs::folder_names
