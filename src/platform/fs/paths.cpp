// The file-system boundary: Windows path texts become Linux paths whose
// existing components are found whatever their letter case; writes go through
// a temporary file beside the target so a failed write never loses the old file.
#include "platform/fs/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "platform/fs/folder_names.h"

namespace vt::fs {

namespace stdfs = std::filesystem;

namespace {

// Only ASCII A to Z are folded; every other byte, including those of UTF-8 letters, must match
// exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names in the Linux folder `dir` that pass `keep`, sorted by bytes.
template <typename Keep>
std::vector<std::string> ListEntries(const std::string& dir, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error opening or advancing the folder ends the loop quietly, so the result holds what was
    // read so far, possibly nothing.
    for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (keep(*it)) names.push_back(it->path().filename().string());
    }
    // Sorted by byte value, as std::string compares.
    std::sort(names.begin(), names.end());
    return names;
}

// "*" any run, "?" any one character; letter case is ignored.
bool MatchesMask(const char* name, const char* mask) {
    // Each mask character other than a star uses up one name character. A star tries every rest of
    // the name against the rest of the mask, the longest rest first. Example: "*.db" against
    // "A.DB" fails on "A.DB" ('.' against 'A'), then matches ".DB" character by character,
    // ignoring case.
    for (; *mask != '\0'; ++mask, ++name) {
        if (*mask == '*') {
            for (const char* rest = name;; ++rest) {
                if (MatchesMask(rest, mask + 1)) return true;
                if (*rest == '\0') return false;
            }
        }
        // A name that runs out before the mask fails here, so "?" never matches an empty tail.
        if (*name == '\0' || (*mask != '?' && LowerAscii(*mask) != LowerAscii(*name)))
            return false;
    }
    // Reached once the mask is used up: the name must end too, so "a" does not match "ab".
    return *name == '\0';
}

bool MatchesMask(const std::string& name, const std::string& mask) {
    // "*.*" names every file, also those without a dot, as the tool expects.
    return mask == "*.*" || MatchesMask(name.c_str(), mask.c_str());
}

// A temporary is named kTempPrefix, the process id, "-", a counter and kTempSuffix; TempOwner
// parses exactly this shape back.
constexpr std::string_view kTempPrefix = ".vt-";
constexpr std::string_view kTempSuffix = ".tmp";

// Empty text is not all digits, so ".vt--1.tmp" and ".vt-5-.tmp" are not taken for temporaries.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id of the writer that made a temporary ".vt-PID-N.tmp"; nullopt
// for every other name.
std::optional<pid_t> TempOwner(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return std::nullopt;
    name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    // The first dash splits the process id from the counter. The id may have at most 9 digits, so
    // stol and pid_t hold it. Example: ".vt-1234-7.tmp" yields 1234.
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash > 9 || !AllDigits(name.substr(0, dash)) ||
        !AllDigits(name.substr(dash + 1)))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

// Decided by the name alone, whatever the file holds and whether its writer still lives.
bool IsTemp(const stdfs::directory_entry& entry) { return TempOwner(entry.path().filename().string()).has_value(); }

// kill with signal 0 sends nothing and only checks. Success, or EPERM (the process exists but is
// another user's), counts as alive.
bool ProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A writer killed mid-write leaves its temporary behind. Once per folder and
// run, the first write there removes those whose writer is gone; a later
// sweep would find only what died since, and would cost a reading of the
// whole folder per file written.
void RemoveStaleTemps(const std::string& dir) {
    // Folder texts are kept for the life of the process; insert reports a text already there, so
    // only the first call per folder reads it.
    static std::set<std::string> swept;
    if (!swept.insert(dir).second) return;
    std::error_code ec;
    for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto owner = TempOwner(it->path().filename().string());
        // Temporaries of this process and of any living writer are left in place.
        if (owner && !ProcessAlive(*owner)) stdfs::remove(it->path(), ec);
    }
}

// A new, empty file beside a target, or the error that stopped its making.
struct TempFile {
    // fd is -1 and error holds the reason when making the file failed.
    int fd = -1;
    std::string path;
    int error = 0;
};

TempFile CreateTempBeside(const std::string& target) {
    // The counter is atomic and shared by every target, so together with the process id each name
    // is new within this process, also across threads.
    static std::atomic<unsigned> counter{0};
    const stdfs::path dir = stdfs::path(target).parent_path();
    // O_EXCL fails with EEXIST when the name is taken, for example by a leftover of an earlier
    // process with the same id; the next counter value is then tried, up to 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = std::string(kTempPrefix) + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++) + std::string(kTempSuffix);
        const std::string path = (dir / name).string();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {fd, path, 0};
        // Any error other than a taken name, such as a missing folder or a refused permission,
        // ends the attempts at once.
        if (errno != EEXIST) return {-1, "", errno};
    }
    return {-1, "", EEXIST};
}

// 0, or the error number of the write that failed.
int WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    // write may store fewer bytes than asked; the loop goes on from where it stopped, and a write
    // interrupted by a signal (EINTR) is retried.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Empty unless SetWriteFault set it; being a function-local static, it exists before its first
// use.
std::function<int(const std::string&)>& WriteFault() {
    static std::function<int(const std::string&)> fault;
    return fault;
}

// stat follows links, so a dangling link counts as missing; any failure, EACCES included, reads as
// missing.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string ToLinuxPath(const std::string& pathText) {
    std::string path = pathText;
    // Backslashes become slashes first, so "Dir\X.CPP" is looked up as "Dir/X.CPP".
    std::replace(path.begin(), path.end(), '\\', '/');

    // Most paths exist as written, or all but a new file's name does.
    if (path.empty() || Exists(path)) return path;
    const size_t lastSlash = path.rfind('/');
    // A path without a slash is looked up in the current folder; an absolute path with one
    // component has an empty parent and is looked up in "/".
    const std::string parent = lastSlash == std::string::npos ? "." : path.substr(0, lastSlash);
    const std::string last = lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
    // When the parent exists, only the last name can differ in case, and one look-up settles it.
    // Example: "Src/x.cpp", with "Src" present and holding "X.CPP", gives "Src/X.CPP". A name not
    // found stays as written, for a file yet to be made.
    if (!last.empty() && last != "." && last != ".." && (parent.empty() || Exists(parent))) {
        const auto found = folder_names::Find(parent.empty() ? "/" : parent, last);
        return lastSlash == std::string::npos ? found.value_or(last)
                                              : path.substr(0, lastSlash + 1) + found.value_or(last);
    }

    // Walk the components, swapping each for the existing name under another
    // case; once one is missing, nothing below it can exist.
    std::string resolved;
    size_t pos = 0;
    bool resolving = true;
    // Looping while pos is at most the size, and breaking when the slash is at the end, keeps a
    // trailing "/" as a last empty component: "a/" stays "a/".
    while (pos <= path.size()) {
        const size_t slash = std::min(path.find('/', pos), path.size());
        std::string component = path.substr(pos, slash - pos);
        if (resolving && !component.empty() && component != "." && component != "..") {
            // An empty prefix means the first component of a relative path, which is looked up in
            // the current folder. For an absolute path the prefix is "/" by then.
            const std::string dir = resolved.empty() ? "." : resolved;
            std::error_code ec;
            // A component that exists as written costs no folder listing; a failed check reads as
            // missing and goes to the look-up.
            if (!stdfs::exists(stdfs::path(dir) / component, ec)) {
                if (auto found = folder_names::Find(dir, component)) {
                    component = *found;
                } else {
                    // From here on every component is appended as written.
                    resolving = false;
                }
            }
        }
        resolved += component;
        if (slash == path.size()) break;
        resolved += '/';
        pos = slash + 1;
    }
    return resolved;
}

bool FileExists(const std::string& pathText) {
    std::error_code ec;
    const auto status = stdfs::status(ToLinuxPath(pathText), ec);
    return stdfs::exists(status) && !stdfs::is_directory(status);
}

std::optional<FileIdentity> IdentityOf(const std::string& pathText) {
    struct stat info {};
    if (::stat(ToLinuxPath(pathText).c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

bool DirectoryExists(const std::string& pathText) {
    std::error_code ec;
    return !pathText.empty() && stdfs::is_directory(ToLinuxPath(pathText), ec);
}

int LookUpError(const std::string& pathText) {
    struct stat info {};
    return ::stat(ToLinuxPath(pathText).c_str(), &info) == 0 ? 0 : errno;
}

// Folders are refused. The kept listings are dropped whether or not unlink succeeded.
bool DeleteFile(const std::string& pathText) {
    if (!FileExists(pathText)) return false;
    const bool deleted = ::unlink(ToLinuxPath(pathText).c_str()) == 0;
    folder_names::ForgetAll();
    return deleted;
}

std::string ErrorText(int error) { return std::strerror(error); }

WriteResult ForceDirectories(const std::string& pathText) {
    // Empty text is ENOENT; a folder that is there already succeeds with nothing done.
    if (pathText.empty()) return {ENOENT};
    if (DirectoryExists(pathText)) return {};
    std::error_code ec;
    stdfs::create_directories(ToLinuxPath(pathText), ec);
    // Listings are dropped even on failure, since part of the path may have been made.
    folder_names::ForgetAll();
    // Success is judged by looking again, not by ec, so the folder existing afterwards is all that
    // counts.
    if (DirectoryExists(pathText)) return {};
    // Something that is no folder stands where one must be made.
    return {!ec || ec.value() == EEXIST ? ENOTDIR : ec.value()};
}

bool CopyFileNoOverwrite(const std::string& fromText, const std::string& toText) {
    const std::string from = ToLinuxPath(fromText);
    const std::string to = ToLinuxPath(toText);
    std::error_code ec;
    // A dangling link counts as taken: copying through it would write elsewhere.
    if (!stdfs::is_regular_file(from, ec) || stdfs::exists(stdfs::symlink_status(to, ec)))
        return false;
    const stdfs::path toPath(to);
    // Made before the copy, so it notes whether the target folder's listing was current before the
    // new file changed the folder's time stamps.
    folder_names::Adding adding(toPath.has_parent_path() ? toPath.parent_path().string() : ".");
    // copy_options::none makes copy_file fail rather than overwrite if the target appeared after
    // the check.
    if (!stdfs::copy_file(from, to, stdfs::copy_options::none, ec) || ec) return false;
    adding.Added(toPath.filename().string());
    return true;
}

bool IsWritable(const std::string& pathText) {
    const std::string path = ToLinuxPath(pathText);
    struct stat info {};
    // Both tests must pass; a path that cannot be stat'ed is not writable.
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

WriteResult WriteLinesCRLF(const std::string& pathText, const std::vector<std::string>& lines) {
    const std::string target = ToLinuxPath(pathText);
    struct stat old {};
    // stat follows links; when something is there, its mode is kept for the replacement.
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !IsWritable(target)) return {EACCES};
    std::size_t size = 0;
    // Each line adds its length plus two for CR LF, so the buffer is reserved once: the lines "a"
    // and "bc" give 3 + 4 = 7 bytes.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) bytes.append(line).append("\r\n");

    const stdfs::path targetPath(target);
    const std::string dir = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
    RemoveStaleTemps(dir);
    // Made before the temporary appears, so the folder's changes from the temporary and the rename
    // count as this write's own and the kept listing stays current.
    folder_names::Adding adding(dir);
    const TempFile temp = CreateTempBeside(target);
    if (temp.fd < 0) return {temp.error};
    // A test fault fails the write only once the temporary exists, so the temporary is removed as
    // after a real failure.
    int error = WriteFault() ? WriteFault()(target) : 0;
    // A new file gets 0666 less the umask; a replaced file takes the old permission bits, setuid,
    // setgid and sticky included.
    if (error == 0 && replacing && ::fchmod(temp.fd, old.st_mode & 07777) != 0) error = errno;
    if (error == 0) error = WriteAll(temp.fd, bytes);
    // close can report an error held back from an earlier write; it counts unless an earlier error
    // is already kept.
    if (::close(temp.fd) != 0 && error == 0) error = errno;
    // Within one folder, rename replaces the target in one step, so readers see the old file or
    // the new one, never a half-written one.
    if (error == 0 && std::rename(temp.path.c_str(), target.c_str()) != 0) error = errno;
    if (error == 0) {
        adding.Added(targetPath.filename().string());
        return {};
    }
    ::unlink(temp.path.c_str());
    return {error};
}

void SetWriteFault(std::function<int(const std::string& path)> fault) { WriteFault() = std::move(fault); }

std::optional<std::string> ReadFile(const std::string& pathText) {
    // Binary mode keeps CR LF as stored; nullopt when the file cannot be opened.
    std::ifstream in(ToLinuxPath(pathText), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool IsSafeFileName(const std::string& name) {
    // Bytes of 0x80 and up, as in UTF-8 names, pass: the cast to unsigned char keeps them from
    // reading as negative and so below 0x20.
    const auto unfit = [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), unfit);
}

std::vector<std::string> ListFiles(const std::string& dirText, const std::string& mask) {
    return ListEntries(ToLinuxPath(dirText), [&mask](const stdfs::directory_entry& entry) {
        std::error_code ec;
        // Anything not a folder passes, symbolic links and special files included; an entry whose
        // type cannot be read counts as no folder.
        return !entry.is_directory(ec) && !IsTemp(entry) && MatchesMask(entry.path().filename().string(), mask);
    });
}

std::vector<std::string> ListDirectories(const std::string& dirText) {
    return ListEntries(ToLinuxPath(dirText), [](const stdfs::directory_entry& entry) {
        std::error_code ec;
        // The mask does not apply here; an entry whose type cannot be read is left out.
        return entry.is_directory(ec);
    });
}

}  // namespace vt::fs
