// The headless script runner: a script read and performed on a small window
// with a control of each kind, a modal dialog and a question.
#include <sstream>
#include <stdexcept>

#include "fuzz_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"
#include "platform/ui/script.h"

namespace {

using namespace vt::ui;

// A modal dialog the script can open through DialogButton; OK and Cancel each close it with their
// own modal result, and Cancel is also marked as the cancel button.
class DialogForm : public Form {
public:
    DialogForm() : Form("DialogForm") {
        OkButton.SetModalResult(ModalResult::OK);
        CancelButton.SetModalResult(ModalResult::Cancel);
        CancelButton.SetCancel(true);
    }
    Edit ValueEdit{this, "ValueEdit"};
    Button OkButton{this, "OkButton"};
    Button CancelButton{this, "CancelButton"};
};

class MainForm : public Form {
public:
    MainForm() : Form("MainForm") {
        ListBox1.Items.Assign({"Alpha", "Beta"});
        ComboBox1.Items.Assign({"One", "Two"});
        RadioGroup1.Items.Assign({"Left", "Right"});
        // DialogForm is looked up by name only when the button is clicked, so this works only
        // because the fuzz entry creates both forms before the script runs.
        DialogButton.OnClick = [] { Application::Instance().FindForm("DialogForm")->ShowModal(); };
        // The list is emptied only on a yes, so a script can take either answer of the question.
        AskButton.OnClick = [this] {
            if (Application::Instance().AskYesNo("Delete?")) ListBox1.Items.Clear();
        };
        // Throws from inside a click handler, so scripts also reach how the runner meets an
        // exception raised by an event.
        FailButton.OnClick = [] { throw std::runtime_error("Key violation"); };
    }
    Edit Edit1{this, "Edit1"};
    Memo Memo1{this, "Memo1"};
    ListBox ListBox1{this, "ListBox1"};
    ComboBox ComboBox1{this, "ComboBox1"};
    CheckBox CheckBox1{this, "CheckBox1"};
    RadioGroup RadioGroup1{this, "RadioGroup1"};
    PageControl PageControl1{this, "PageControl1"};
    TabSheet Sheet1{&PageControl1, "Sheet1"};
    TabSheet Sheet2{&PageControl1, "Sheet2"};
    // A control inside the second page of the page control, reached through its sheet.
    Edit SheetEdit{&Sheet2, "SheetEdit"};
    Button DialogButton{this, "DialogButton"};
    Button AskButton{this, "AskButton"};
    Button FailButton{this, "FailButton"};
};

}  // namespace

// Each input gets a fresh front end, application and pair of forms, so nothing carries over from
// one run to the next; the runner's report goes to a string stream that is then dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::ui::HeadlessFrontEnd front;
    vt::ui::Application app(front);
    app.CreateForm<MainForm>();
    app.CreateForm<DialogForm>();
    std::ostringstream out;
    vt::ui::ScriptRunner runner(app, front, out);
    runner.Load(vt::fuzz::Text(data, size));
    // The script is loaded first and then performed by the application's run.
    app.Run();
    return 0;
}
