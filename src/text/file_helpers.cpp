// The writers' way to disk. Each save reports one status sentence; the write
// goes through src/platform/fs, which replaces the old file only once the new
// one is complete.
#include "text/file_helpers.h"

#include "platform/fs/paths.h"

namespace vt::text {

namespace {

// The sentences name the file by its path on this machine.
std::string FailureSentence(const std::string& path) { return "could not save the file '" + path + "'."; }

// The same for a file refused before writing, named as it is on this machine.
std::string CouldNotSaveSentence(const std::string& fileName) { return FailureSentence(fs::ToLinuxPath(fileName)); }

std::string SuccessSentence(const std::string& path, const std::string& verb) {
    return "the file '" + path + "' was " + verb + "d successfully.";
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

// Saves into the folder through `save` when the folder may be written and the
// name is a plain file name.
template <class Save>
std::string SaveInFolder(const Folder& folder, const std::string& name, Save save) {
    const std::string fileName = folder.Path() + name;
    if (folder.Refused() || !fs::IsSafeFileName(name)) return CouldNotSaveSentence(fileName);
    return save(fileName);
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
    if (LeavesItsFolder(fileName)) return CouldNotSaveSentence(fileName);
    // Resolved once; the calls below then find the path as it is written.
    const std::string path = fs::ToLinuxPath(fileName);
    const bool existed = fs::FileExists(path);
    const std::string folder = FolderOf(path);
    if (!folder.empty()) ForceDirectoryPath(folder);  // a failure shows in the write
    if (!fs::WriteLinesCRLF(path, list)) return FailureSentence(path);
    return SuccessSentence(path, existed ? "replace" : "save");
}

std::string SaveTextToFile(const std::string& text, const std::string& fileName) {
    if (LeavesItsFolder(fileName)) return CouldNotSaveSentence(fileName);
    const auto lines = TextToLines(text);
    if (!lines) {
        // An empty memo leaves no stale file of an earlier run behind.
        fs::DeleteFile(fileName);
        return CouldNotSaveSentence(fileName);
    }
    return SaveListToFile(*lines, fileName);
}

std::string SaveListToFolder(const StringList& list, const Folder& folder, const std::string& name) {
    return SaveInFolder(folder, name, [&](const std::string& fileName) { return SaveListToFile(list, fileName); });
}

std::string SaveTextToFolder(const std::string& text, const Folder& folder, const std::string& name) {
    return SaveInFolder(folder, name, [&](const std::string& fileName) { return SaveTextToFile(text, fileName); });
}

bool ForceDirectoryPath(const std::string& path) { return fs::ForceDirectories(path); }

bool CopyFileTo(const std::string& destination, const std::string& source,
                bool /*failIfExists*/) {
    return fs::CopyFileNoOverwrite(source, destination);
}

}  // namespace vt::text
