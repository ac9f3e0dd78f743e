// The file-system lists: a drive box, a directory list that shows the path of
// the current directory with its sub-directories, and a file list with a mask.
// Tied together (drive -> directories -> files, and a label showing the
// directory), a change in one carries to the next.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"

namespace vt::ui {

class FileListBox : public ListBox {
public:
    FileListBox(Control* parent, std::string name);
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& directory);
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);
    // Reads the directory again.
    void Update();

private:
    std::string directory_;
    std::string mask_ = "*.*";
};

class DirectoryListBox : public ListBox {
public:
    DirectoryListBox(Control* parent, std::string name);
    // The current directory as a full path.
    const std::string& Directory() const { return directory_; }
    // Takes a path text ("\" for the root); throws when it is no directory.
    void SetDirectory(const std::string& pathText);
    void SetFileList(FileListBox* files);
    void SetDirLabel(Label* label);
    // Runs when the directory changes.
    Handler OnChange;
    // A person opens entry i (a double-click): the directory changes to it.
    bool UserOpenItem(int index);

private:
    void Fill();
    std::string directory_;
    std::vector<std::string> paths_;  // the full path of each entry
    FileListBox* files_ = nullptr;
    Label* label_ = nullptr;
};

// Linux has one root, so the drive box offers "/" alone.
class DriveComboBox : public ComboBox {
public:
    DriveComboBox(Control* parent, std::string name);
    void SetDirList(DirectoryListBox* directories) { directories_ = directories; }

private:
    DirectoryListBox* directories_ = nullptr;
};

}  // namespace vt::ui
