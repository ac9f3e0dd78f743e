// The goto dialog: path templates for the twelve kinds of record, a list of
// the objects, and "GO", which checks that the object named in the path exists.
// One instance, GotoForm, is created at start-up (app/forms.h).
#pragma once

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

class TGotoForm : public vt::ui::Form {
public:
    TGotoForm();

    void RadioGroup1Click();
    void BitBtn1Click();
    void PageControl1Change();

    vt::ui::Label Label1{this, "Label1"};
    vt::ui::ComboBox ComboBox1{this, "ComboBox1"};
    vt::ui::Label Label2{this, "Label2"};
    vt::ui::RadioGroup RadioGroup1{this, "RadioGroup1"};
    vt::ui::Label Label3{this, "Label3"};
    vt::ui::PageControl PageControl1{this, "PageControl1"};
    vt::ui::TabSheet ObjectSheet{&PageControl1, "ObjectSheet"};
    vt::ui::ListBox ListBox1{&ObjectSheet, "ListBox1"};
    vt::ui::Label ObjectNameLabel{&ObjectSheet, "ObjectNameLabel"};
    vt::ui::Edit ObjectNameEdit{&ObjectSheet, "ObjectNameEdit"};
    vt::ui::TabSheet PropertySheet{&PageControl1, "PropertySheet"};
    vt::ui::Edit PropertyObjectEdit{&PropertySheet, "PropertyObjectEdit"};
    vt::ui::TabSheet MethodSheet{&PageControl1, "MethodSheet"};
    vt::ui::Edit MethodObjectEdit{&MethodSheet, "MethodObjectEdit"};
    vt::ui::TabSheet EventSheet{&PageControl1, "EventSheet"};
    vt::ui::Edit EventObjectEdit{&EventSheet, "EventObjectEdit"};
    vt::ui::TabSheet CallbackSheet{&PageControl1, "CallbackSheet"};
    vt::ui::Edit CallbackObjectEdit{&CallbackSheet, "CallbackObjectEdit"};
    vt::ui::Button BitBtn1{this, "BitBtn1"};

    // Opened only while "GO" or the object page looks through the objects.
    vt::data::Query ObjectsQuery;

private:
    void LayOut();
    void OpenObjectsQuery();
};
