// The directory chooser: a drive list tied to a directory list, whose current
// directory the label always shows.
#include "app/choose_location_form.h"

TChooseLocationForm::TChooseLocationForm() : vt::ui::Form("ChooseLocationForm") {
    SetCaption("Choose a Directory Location");
    SetPosition(vt::ui::Position::ScreenCenter);
    SetBounds(0, 0, 545, 344);
    Label1.SetCaption("The current location is:");
    Label1.SetBounds(8, 8, 200, 16);
    CurrentLocationLabel.SetBounds(8, 28, 529, 16);
    Label2.SetCaption("Choose the new location:");
    Label2.SetBounds(8, 56, 200, 16);
    DriveComboBox1.SetBounds(8, 76, 529, 24);
    DirectoryListBox1.SetBounds(8, 104, 529, 188);
    UseLocationButton.SetCaption("E&xit && Use the current location");
    UseLocationButton.SetModalResult(vt::ui::ModalResult::OK);
    UseLocationButton.SetBounds(8, 300, 300, 36);
    CancelButton.SetCaption("&Cancel");
    CancelButton.SetModalResult(vt::ui::ModalResult::Cancel);
    CancelButton.SetBounds(416, 300, 121, 36);

    DriveComboBox1.SetDirList(&DirectoryListBox1);
    DirectoryListBox1.SetDirLabel(&CurrentLocationLabel);
}

// A path the list cannot show falls back to the root, silently.
void TChooseLocationForm::FSetLocation(const std::string& path) {
    try {
        DirectoryListBox1.SetDirectory(path);
    } catch (const std::exception&) {
        DirectoryListBox1.SetDirectory("\\");
    }
}
