// The raw schema editor: lists the tables of the current sub-project's
// database folder with their fields, field types and records, adds a field to
// any number of tables at once and drops a field from the open table.
// One instance, DBForm, is created at start-up (app/forms.h).
#pragma once

#include <string>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/file_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

class TDBForm : public vt::ui::Form {
public:
    TDBForm();

    void FormShow();
    void FileListBox1Click();
    void ListBox1Click();
    void ComboBox1Exit();
    void BitBtn1Click();
    void Button1Click();
    void Button2Click();

    // A connection of the window's own, pointed at the folder shown, on which
    // the open table is read and the alter statements run. Declared before the
    // controls so that DBGrid1, bound to Table1, is destroyed first.
    vt::data::Database TableDatabase;
    vt::data::Table Table1;
    vt::data::Query Query1;

    vt::ui::Label Label3{this, "Label3"};
    vt::ui::DirectoryListBox DirectoryListBox1{this, "DirectoryListBox1"};
    vt::ui::Label Label1{this, "Label1"};
    // The tables of the folder shown ("Objects.DB", ...); several may be selected.
    vt::ui::ListBox FileListBox1{this, "FileListBox1"};
    vt::ui::Button BitBtn1{this, "BitBtn1"};
    vt::ui::Label Label2{this, "Label2"};
    vt::ui::ListBox ListBox1{this, "ListBox1"};
    vt::ui::Button Button2{this, "Button2"};
    vt::ui::Label Label5{this, "Label5"};
    vt::ui::ListBox ListBox2{this, "ListBox2"};
    vt::ui::Label Label4{this, "Label4"};
    vt::ui::DBGrid DBGrid1{this, "DBGrid1"};
    vt::ui::Label Label6{this, "Label6"};
    vt::ui::ComboBox ComboBox1{this, "ComboBox1"};
    vt::ui::RadioGroup RadioGroup1{this, "RadioGroup1"};
    vt::ui::Button Button1{this, "Button1"};
    vt::ui::Label Label7{this, "Label7"};
    vt::ui::Label StatusLabel{this, "StatusLabel"};
    vt::ui::ListBox StatusListBox{this, "StatusListBox"};

private:
    void LayOut();
    // Lists the tables of the folder shown when the connection is not there yet.
    void ListTables();
    // The folder shown, a backslash and a table of the list: the path in the status texts.
    std::string PathOf(const std::string& file) const;
    // The name in ComboBox1 when it can stand in a statement; shows "Error: No Name" otherwise.
    bool CheckName();
};
