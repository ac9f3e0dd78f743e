// The file-system boundary. The tool builds paths as Windows texts
// ("<Source_Directory>\<SubProject_Name>\Source\X.CPP"); here they become Linux
// paths, and existing names are found without regard to letter case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vt::fs {

// How a write or a folder creation ended: done, or the system's error number
// that stopped it.
struct WriteResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// The system's words for an error number ("Permission denied").
std::string ErrorText(int error);

// "\" becomes "/"; each component that exists under another letter case is
// replaced by the existing name; missing components stay as written.
std::string ToLinuxPath(const std::string& pathText);

bool FileExists(const std::string& pathText);

// Which file a path names (device and inode), to tell a file from one made
// anew under the same name; nullopt when nothing is there.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& pathText);
bool DirectoryExists(const std::string& pathText);
// 0 when something is found at the path, else the system's error number that
// says why not: ENOENT, ELOOP for a loop of symbolic links, EACCES for a
// folder on the way the user may not read.
int LookUpError(const std::string& pathText);
bool DeleteFile(const std::string& pathText);

// Creates every missing directory of the path; never changes the current
// directory. A file standing where a folder must be is ENOTDIR.
WriteResult ForceDirectories(const std::string& pathText);

// Copies a file; refuses (false) when the target exists.
bool CopyFileNoOverwrite(const std::string& fromText, const std::string& toText);

// Whether a file or folder may be written: the user may write it, and it is
// not marked read-only for everyone. That mark holds for root as well, as the
// read-only attribute did on the tool's first system.
bool IsWritable(const std::string& pathText);

// Writes each line followed by CR LF. The file is written beside the target
// and renamed over it, so a failed write leaves the old file as it was. A
// file that may not be written is not replaced; a replaced file keeps its
// mode (EACCES). The first write into a folder removes the temporaries that
// writers which died mid-write left there.
WriteResult WriteLinesCRLF(const std::string& pathText, const std::vector<std::string>& lines);

// For tests: while set, a write whose Linux target path `fault` gives a
// non-zero error number for fails with that error once its temporary is made
// (a full disk, a refused write). An empty function ends it.
void SetWriteFault(std::function<int(const std::string& path)> fault);

std::optional<std::string> ReadFile(const std::string& pathText);

// A name taken from a record may name a file inside a folder, but not leave it:
// no "..", no separator ("/" or "\"), no control character, not empty.
bool IsSafeFileName(const std::string& name);

// Entries of a directory matching a mask ("*.DB", "*.*"), sorted; folders or
// files. The temporaries of writes are never listed.
std::vector<std::string> ListFiles(const std::string& dirText, const std::string& mask);
std::vector<std::string> ListDirectories(const std::string& dirText);

}  // namespace vt::fs
