// The writers' way to disk. Each save reports one status sentence; the write
// goes through src/platform/fs, which replaces the old file only once the new
// one is complete.
#include "text/file_helpers.h"

#include "platform/fs/paths.h"

namespace vt::text {

namespace {

// Reasons of our own, for saves refused before anything is written; the
// system's words stand for every other failure.
constexpr const char* kNotAPlainName = "Not a plain file name";
constexpr const char* kNothingToSave = "Nothing to save";

// The sentences name the file by its path on this machine.
std::string FailureSentence(const std::string& path, const std::string& reason) {
    return "could not save the file '" + path + "': " + reason + ".";
}

std::string SuccessSentence(const std::string& path, const std::string& verb) {
    return "the file '" + path + "' was " + verb + "d successfully.";
}

// A save that could not be made, counted by the running tally.
std::string Failed(const std::string& folder, const std::string& path, const std::string& reason) {
    SaveTally::Count(folder, reason);
    return FailureSentence(path, reason);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The tool builds every file name as a folder plus names from records, and
// never writes ".." itself; a ".." component can only come from a record's
// name, and would put the file outside the folder meant for it.
bool LeavesItsFolder(const std::string& fileName) {
    size_t start = 0;
    for (size_t i = 0; i <= fileName.size(); ++i) {
        if (i == fileName.size() || IsSeparator(fileName[i])) {
            if (fileName.compare(start, i - start, "..") == 0) return true;
            start = i + 1;
        }
    }
    return false;
}

// The file name up to its last separator ("\" alone for a file in the root);
// empty when the name has no folder part.
std::string FolderOf(const std::string& fileName) {
    const size_t last = fileName.find_last_of("\\/");
    if (last == std::string::npos) return "";
    return fileName.substr(0, last == 0 ? 1 : last);
}

// Linux path without its trailing separator ("/" stays).
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Saves into the folder through `save` when the folder may be written and the
// name is a plain file name.
template <class Save>
std::string SaveInFolder(const Folder& folder, const std::string& name, Save save) {
    const std::string fileName = folder.Path() + name;
    if (folder.Refused() || !fs::IsSafeFileName(name)) {
        return Failed(WithoutTrailingSeparator(fs::ToLinuxPath(folder.Path())), fs::ToLinuxPath(fileName),
                      kNotAPlainName);
    }
    return save(fileName);
}

// The longest folder both Linux paths lie in.
std::string CommonFolder(const std::string& a, const std::string& b) {
    size_t common = 0;
    for (size_t i = 0; i <= a.size() && i <= b.size(); ++i) {
        const bool endA = i == a.size() || a[i] == '/';
        const bool endB = i == b.size() || b[i] == '/';
        if (endA && endB) common = i;
        if (i == a.size() || i == b.size() || a[i] != b[i]) break;
    }
    return common == 0 && !a.empty() && a[0] == '/' ? "/" : a.substr(0, common);
}

SaveTally*& CurrentTally() {
    static SaveTally* current = nullptr;
    return current;
}

}  // namespace

Folder Folder::Named(const std::string& parent, const std::string& name) {
    Folder folder(parent + "\\" + name);
    folder.refused_ = !fs::IsSafeFileName(name);
    return folder;
}

Folder Folder::Append(const std::string& rest) const {
    Folder folder(path_ + rest);
    folder.refused_ = refused_;
    return folder;
}


std::string SaveListToFile(const StringList& list, const std::string& fileName) {
    // Resolved once; the calls below then find the path as it is written.
    const std::string path = fs::ToLinuxPath(fileName);
    const std::string folder = FolderOf(path);
    if (LeavesItsFolder(fileName)) return Failed(folder, path, kNotAPlainName);
    const bool existed = fs::FileExists(path);
    fs::WriteResult written;
    if (!folder.empty()) written = fs::ForceDirectories(folder);
    if (written) written = fs::WriteLinesCRLF(path, list);
    if (!written) return Failed(folder, path, fs::ErrorText(written.error));
    SaveTally::Count(folder, std::nullopt);
    return SuccessSentence(path, existed ? "replace" : "save");
}

std::string SaveTextToFile(const std::string& text, const std::string& fileName) {
    const auto lines = TextToLines(text);
    if (!lines && !LeavesItsFolder(fileName)) {
        // An empty memo leaves no stale file of an earlier run behind.
        fs::DeleteFile(fileName);
        return FailureSentence(fs::ToLinuxPath(fileName), kNothingToSave);
    }
    // A name leaving its folder is refused (and counted) there, empty text or not.
    return SaveListToFile(lines.value_or(StringList{}), fileName);
}

std::string SaveListToFolder(const StringList& list, const Folder& folder, const std::string& name) {
    return SaveInFolder(folder, name, [&](const std::string& fileName) { return SaveListToFile(list, fileName); });
}

std::string SaveTextToFolder(const std::string& text, const Folder& folder, const std::string& name) {
    return SaveInFolder(folder, name, [&](const std::string& fileName) { return SaveTextToFile(text, fileName); });
}

SaveTally::SaveTally() : outer_(CurrentTally()) { CurrentTally() = this; }

SaveTally::~SaveTally() { CurrentTally() = outer_; }

void SaveTally::Count(const std::string& folder, const std::optional<std::string>& reason) {
    for (SaveTally* tally = CurrentTally(); tally; tally = tally->outer_) {
        ++tally->files_;
        if (!reason) continue;
        if (tally->failed_++ == 0) {
            tally->failedFolder_ = folder;
            tally->firstReason_ = *reason;
        } else {
            tally->failedFolder_ = CommonFolder(tally->failedFolder_, folder);
        }
    }
}

std::optional<std::string> SaveTally::FailureReport() const {
    if (failed_ == 0) return std::nullopt;
    return std::to_string(failed_) + " of " + std::to_string(files_) + " files could not be saved in " +
           failedFolder_ + ": " + firstReason_;
}

bool ForceDirectoryPath(const std::string& path) { return static_cast<bool>(fs::ForceDirectories(path)); }

bool CopyFileTo(const std::string& destination, const std::string& source,
                bool /*failIfExists*/) {
    return fs::CopyFileNoOverwrite(source, destination);
}

}  // namespace vt::text
