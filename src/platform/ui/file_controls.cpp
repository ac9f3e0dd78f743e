// Directory and file lists over the file-system boundary.
#include "platform/ui/file_controls.h"

#include <filesystem>
#include <stdexcept>

#include "platform/fs/paths.h"

namespace vt::ui {

// Keeps three linked lists of the file system in step: a file list of one directory's entries
// filtered by a mask, a directory list of the current folder's ancestors and sub-folders, and a
// drive box that offers only the root. The directory list holds the current directory as a
// normalised full path, and `paths_` holds the full path of each shown entry at the same index as
// the shown item. Each directory change refills the list, then passes the directory on to an
// attached file list and label, then runs OnChange. The drive box forwards its text to its
// directory list.
FileListBox::FileListBox(Control* parent, std::string name) : ListBox(parent, std::move(name)) {}

void FileListBox::SetDirectory(const std::string& directory) {
    // An unchanged value returns early, so the disk is not read again for it.
    if (directory_ == directory) return;
    directory_ = directory;
    Update();
}

void FileListBox::SetMask(const std::string& mask) {
    if (mask_ == mask) return;
    mask_ = mask;
    Update();
}

void FileListBox::Update() {
    // An empty directory gives an empty list without calling ListFiles.
    Items.Assign(directory_.empty() ? std::vector<std::string>{} : fs::ListFiles(directory_, mask_));
}

DirectoryListBox::DirectoryListBox(Control* parent, std::string name) : ListBox(parent, std::move(name)) {
    std::error_code error;
    // The error_code overload of current_path does not throw; when it fails it yields an empty
    // path.
    directory_ = std::filesystem::current_path(error).string();
    Fill();
}

void DirectoryListBox::SetDirectory(const std::string& pathText) {
    const std::string path = fs::ToLinuxPath(pathText);
    if (path.empty() || !fs::DirectoryExists(path)) throw std::runtime_error("Invalid path '" + path + "'");
    std::error_code error;
    std::string full = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error).string();
    // Strips a trailing slash but keeps the root "/", so "/usr/" and "/usr" both become "/usr" and
    // compare equal on the next line.
    if (full.size() > 1 && full.back() == '/') full.pop_back();
    if (full == directory_) return;
    directory_ = full;
    Fill();
    // Fill runs before the file list, label and OnChange hear of the change, so they see the list
    // already refilled.
    if (files_) files_->SetDirectory(directory_);
    if (label_) label_->SetCaption(directory_);
    if (OnChange) OnChange();
}

void DirectoryListBox::SetFileList(FileListBox* files) {
    files_ = files;
    if (files_) files_->SetDirectory(directory_);
}

void DirectoryListBox::SetDirLabel(Label* label) {
    label_ = label;
    if (label_) label_->SetCaption(directory_);
}

void DirectoryListBox::Fill() {
    // The root and each folder down to the current one, then its sub-folders.
    paths_.clear();
    std::vector<std::string> shown;
    std::filesystem::path path(directory_);
    std::filesystem::path walked;
    // For "/usr/lib" the parts are "/", "usr" and "lib", giving paths "/", "/usr", "/usr/lib" and
    // current = 2; an empty part, such as the one after a trailing slash, adds no entry.
    for (const auto& part : path) {
        walked /= part;
        if (part.empty()) continue;
        paths_.push_back(walked.string());
        shown.push_back(part.string());
    }
    const int current = static_cast<int>(paths_.size()) - 1;
    for (const std::string& sub : fs::ListDirectories(directory_)) {
        paths_.push_back((std::filesystem::path(directory_) / sub).string());
        shown.push_back(sub);
    }
    Items.Assign(shown);
    SetItemIndex(current);
}

bool DirectoryListBox::UserOpenItem(int index) {
    if (!UserClickItem(index)) return false;
    // Opens the entry by its full path from paths_, not by its shown text. An ancestor entry moves
    // the directory up, a sub-folder moves it down.
    SetDirectory(paths_[static_cast<std::size_t>(index)]);
    DblClick();
    return true;
}

DriveComboBox::DriveComboBox(Control* parent, std::string name) : ComboBox(parent, std::move(name)) {
    SetEditable(false);
    Items.Add("/");
    SetItemIndex(0);
    // The box holds only "/", so a change always moves the linked directory list to the root.
    OnChange = [this] {
        if (directories_) directories_->SetDirectory(Text());
    };
}

}  // namespace vt::ui
