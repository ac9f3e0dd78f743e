// The directory chooser behind the directory fields of the main window and
// the example editor: FSetLocation points it at a path (the root when the path
// cannot be shown); on OK the caller reads DirectoryListBox1's directory.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/file_controls.h"
#include "platform/ui/form.h"

class TChooseLocationForm : public vt::ui::Form {
public:
    TChooseLocationForm();

    void FSetLocation(const std::string& path);

    vt::ui::Label Label1{this, "Label1"};
    vt::ui::Label CurrentLocationLabel{this, "CurrentLocationLabel"};
    vt::ui::Label Label2{this, "Label2"};
    vt::ui::DriveComboBox DriveComboBox1{this, "DriveComboBox1"};
    vt::ui::DirectoryListBox DirectoryListBox1{this, "DirectoryListBox1"};
    vt::ui::Button UseLocationButton{this, "UseLocationButton"};
    vt::ui::Button CancelButton{this, "CancelButton"};
};
