// Putting the writers' output on disk: the save helpers that return the status
// sentence shown in the generation window, folder creation and a copy that
// never overwrites. Paths are the tool's Windows-form texts; src/platform/fs
// turns them into Linux paths.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "text/text_helpers.h"

namespace vt::text {

// A folder the writers save into, as the tool's path text. A folder named
// after a record (<parent>\<SubProject_Name>...) is refused when that name is
// not a plain file name (a separator, a control character, ".."), as it would
// lead into a nested folder or out of its parent: nothing is saved into it,
// created there or opened there.
class Folder {
public:
    // A folder as the user wrote it in a directory field, any path.
    Folder(std::string path) : path_(std::move(path)) {}
    // <parent>\<name>, refused when `name` is not a plain file name.
    static Folder Named(const std::string& parent, const std::string& name);
    // This folder's path followed by `rest` ("\Source\"); refused when this one is.
    Folder Append(const std::string& rest) const;

    const std::string& Path() const { return path_; }
    bool Refused() const { return refused_; }

private:
    std::string path_;
    bool refused_ = false;
};

// Writes the lines, each followed by CR LF, and returns one of
//   "the file '<path>' was saved successfully."    (no file before)
//   "the file '<path>' was replaced successfully." (a file existed)
//   "could not save the file '<path>': <reason>."
// where <path> is the file's path on this machine, the one written to, and
// <reason> the system's words for what stopped it ("Permission denied").
// Missing folders are created first. The old file stays as it was when the
// write fails. A path with a ".." component (a record's name leaving its
// folder) is refused with the "could not save" sentence and nothing is touched.
std::string SaveListToFile(const StringList& list, const std::string& fileName);

// As SaveListToFile with the lines of the text. An empty text writes nothing,
// deletes a file of that name and returns the "could not save" sentence with
// the reason "Nothing to save"; it is no failed write to a SaveTally.
std::string SaveTextToFile(const std::string& text, const std::string& fileName);

// As SaveListToFile and SaveTextToFile for the file `name` (taken from a
// record) in `folder` (a path ending in "\"). A name that is not a plain file
// name (a separator, a control character, "..") or a refused folder gives the
// "could not save" sentence and nothing is touched.
std::string SaveListToFolder(const StringList& list, const Folder& folder, const std::string& name);
std::string SaveTextToFolder(const std::string& text, const Folder& folder, const std::string& name);

// Counts, while it lives, the files the helpers above were asked to save and
// those they could not, for the report at the end of a run. Tallies nest: a
// run inside another counts for both.
class SaveTally {
public:
    SaveTally();
    ~SaveTally();
    SaveTally(const SaveTally&) = delete;
    SaveTally& operator=(const SaveTally&) = delete;

    // "N of M files could not be saved in <folder>: <reason>", where <folder>
    // is the folder holding every file not saved (on this machine) and
    // <reason> what stopped the first; nullopt when every file was saved.
    std::optional<std::string> FailureReport() const;

    // Records one save into `folder` (a Linux path): done, or failed for `reason`.
    static void Count(const std::string& folder, const std::optional<std::string>& reason);

private:
    SaveTally* outer_;
    int files_ = 0;
    int failed_ = 0;
    std::string failedFolder_;
    std::string firstReason_;
};

// Creates every missing folder of the path; true when it names an existing
// folder afterwards. Never changes the current directory.
bool ForceDirectoryPath(const std::string& path);

// Copies source to destination (destination first). A copy never overwrites:
// an existing destination fails whatever the flag, which every caller sets.
bool CopyFileTo(const std::string& destination, const std::string& source,
                bool failIfExists = true);

}  // namespace vt::text
