// The program run through the Qt front end over the demo, offscreen, with a
// person's mouse and keys (see support/real_input.h): the main loop runs as
// for people, and the walk goes through the main paths end to end. Every
// window it reaches is saved as a picture in the build directory
// (screenshots/<Window>.png) for people to look at.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/big_memo_form.h"
#include "app/choose_location_form.h"
#include "app/db_form.h"
#include "app/forms.h"
#include "app/global_search_replace_form.h"
#include "app/glossary_form.h"
#include "app/goto_form.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "app/yes_no_form.h"
#include "app_qt/gui_walk.h"
#include "editors/events/callback_param_flags_form.h"
#include "editors/events/callback_params_form.h"
#include "editors/events/callbacks_form.h"
#include "editors/events/event_param_flags_form.h"
#include "editors/events/event_params_form.h"
#include "editors/events/events_form.h"
#include "editors/methods/method_param_flags_form.h"
#include "editors/methods/method_params_form.h"
#include "editors/methods/methods_form.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/properties_form.h"
#include "editors/properties/property_flags_form.h"
#include "editors/properties/select_link_form.h"
#include "examples/example_form.h"
#include "frontend/qt/form_view.h"
#include "frontend/qt/qt_front_end.h"
#include "generation/code_generation_form.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "platform/ui/page_control.h"
#include "support/qt_app.h"
#include "support/real_input.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {
namespace {

// What a widget showed each time it was drawn.
class PaintLog : public QObject {
public:
    // Installs itself as an event filter on the widget, so every event sent to the widget passes
    // through eventFilter first; the log does not own the widget.
    PaintLog(QWidget* widget, std::function<QString()> read) : read_(std::move(read)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter runs before the widget's own paint handler, so `read_` returns what the
        // widget is about to draw at that moment.
        if (event->type() == QEvent::Paint) drawn.push_back(read_());
        // Returning false lets the widget still handle the paint; the log only watches.
        return false;
    }
    // One entry per paint event, in the order they arrived.
    std::vector<QString> drawn;

private:
    std::function<QString()> read_;
};

// A message box or question as the person saw it.
struct Box {
    std::string text;
    std::string owner;  // the form whose window owns it
};

// SetUp builds the demo in a scratch folder and creates the forms; TearDown removes the forms and
// aliases again. The test adds steps to `walk`, then runs the main loop, and checks what the steps
// recorded in `shot`, `boxes` and `questions`.
class MainPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The aliases file comes from the demo's layout, so the demo must be built before it is
        // loaded.
        dbtool::BuildDemo(dir.Path());
        data::Aliases::LoadFile(dbtool::DemoLayoutOf(dir.Path()).aliasesFile);
        app::CreateForms(app);
    }
    void TearDown() override {
        // Forms and aliases are process-wide, so they are cleared here for the next test to start
        // without them.
        app::ForgetForms();
        data::Aliases::Clear();
    }

    // Finds the Qt widget through the view of the form that owns the control.
    QWidget* W(ui::Control& control) { return front.ViewOf(*control.OwnerForm()).WidgetOf(control); }
    template <class T>
    T* W(ui::Control& control) {
        // qobject_cast returns nullptr when the widget is not a T.
        return qobject_cast<T*>(W(control));
    }
    QWidget* Window(ui::Form& form) { return front.WindowOf(form); }

    // The form is the one the person works in: showing, with no modal window above it.
    bool Top(ui::Form& form) {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal form must itself be the active modal widget; a non-modal one needs no modal
        // widget at all. For example, ProjectForm while ObjectsForm is open modally gives false.
        return form.Showing() && (form.Modal() ? modal == Window(form) : modal == nullptr);
    }
    std::string FormOf(QWidget* window) {
        // Linear search over all forms; a null window, or one that no form owns, gives "(none)".
        for (ui::Form* form : app.Forms()) {
            if (window && front.WindowOf(*form) == window) return form->Name();
        }
        return "(none)";
    }

    void Shot(ui::Form& form) {
        // Created on every call; create_directories does nothing when the folder already exists.
        const std::filesystem::path folder = std::filesystem::path(VT_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        // EXPECT rather than ASSERT, so a failed save is reported and the walk goes on.
        EXPECT_TRUE(front.SaveScreenshot(form, (folder / (form.Name() + ".png")).string())) << form.Name();
        // The name is recorded even when the save failed; the final check compares these names
        // with every form.
        shot.insert(form.Name());
    }

    // A click on a control, after the clicks on the tabs of the pages it lies on.
    void Press(ui::Control& control) {
        std::vector<ui::TabSheet*> sheets;
        // Walks up the parents and inserts each tab sheet at the front, so the outermost comes
        // first: a control on sheet B inside sheet A gives [A, B].
        for (ui::Control* up = control.Parent(); up; up = up->Parent()) {
            if (auto* sheet = dynamic_cast<ui::TabSheet*>(up)) sheets.insert(sheets.begin(), sheet);
        }
        for (ui::TabSheet* sheet : sheets) {
            // The sheet's parent is taken to be its page control.
            auto* pages = static_cast<ui::PageControl*>(sheet->Parent());
            // A tab is clicked only when its page is not already active, so an outer tab is shown
            // before an inner one is clicked.
            if (pages->ActivePage() != sheet) ClickTab(W<QTabWidget>(*pages), sheet->PageIndex());
        }
        Click(W(control));
    }

    // Steps: the person clicks a control of the window they work in; the next window opens.
    void Do(const std::string& what, ui::Form& in, std::function<void()> act) {
        // The step's condition is that `in` is the form worked in. `in` is captured by reference,
        // so the form must outlive the run.
        walk.Then(what, [this, &in] { return Top(in); }, std::move(act));
    }
    void Open(ui::Form& in, ui::Control& button, ui::Form& opened) {
        // Two steps: the click, then waiting until `opened` is the form worked in and taking its
        // picture.
        Do("click " + button.Name() + " in " + in.Name(), in, [this, &button] { Press(button); });
        walk.Then(opened.Name() + " opens", [this, &opened] { return Top(opened); }, [this, &opened] { Shot(opened); });
    }
    void Close(ui::Form& form, ui::Control& button, ui::Form& back) {
        Do("close " + form.Name(), form, [this, &button] { Press(button); });
        // This step only waits for `back` to be worked in again; it has no action.
        walk.Then("back in " + back.Name(), [this, &back] { return Top(back); }, [] {});
    }
    // Answers every message box (OK) and question (Yes) until the form is the one worked in again.
    void AnswerAll(ui::Form& until) {
        // The action returns true when it answered or closed something, and false when there was
        // nothing to act on.
        walk.Repeat(
            "answer the boxes over " + until.Name(), [this, &until] { return Top(until); },
            [this, &until] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    boxes.push_back({box->text().toStdString(), FormOf(box->parentWidget())});
                    // The first button in the box's list is clicked.
                    Click(box->buttons().front());
                    return true;
                }
                // YesNoForm is the program's own question window; it is pictured, then answered
                // with its Yes button.
                if (Top(*YesNoForm)) {
                    questions.push_back(YesNoForm->Label1.Caption());
                    Shot(*YesNoForm);
                    Press(YesNoForm->YesButton);
                    return true;
                }
                // Another window the run opened: the person closes it.
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != Window(until)) {
                    // Closed through the window handle, as by its close box.
                    modal->windowHandle()->close();
                    return true;
                }
                return false;
            });
    }
    // Owner names in the order the boxes were answered.
    std::vector<std::string> OwnersOfBoxes() const {
        std::vector<std::string> owners;
        for (const Box& box : boxes) owners.push_back(box.owner);
        return owners;
    }

    // Once the walk is stuck: cancels the topmost modal window, then closes the main window.
    bool CancelTopmost() {
        QWidget* modal = QApplication::activeModalWidget();
        // A message box is closed directly.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->close();
            return true;
        }
        for (ui::Form* form : app.Forms()) {
            if (modal && front.WindowOf(*form) == modal) {
                // A form whose window is the active modal widget is closed through app.Guard.
                app.Guard([&] { form->Close(); });
                return true;
            }
        }
        // With no modal window left, the main window is closed; this returns false even then.
        if (ProjectForm->Showing()) app.Guard([] { ProjectForm->Close(); });
        return false;
    }

    // Members are built in this order: the Qt application before the front end, the front end
    // before `app`, which takes it, and `walk` last, since its stuck handler uses this.
    QApplication& qt = QtApp();
    ScratchDir dir;
    qt::QtFrontEnd front;
    ui::Application app{front};
    // When the walk is stuck, CancelTopmost runs.
    GuiWalk walk{[this] { return CancelTopmost(); }};
    std::set<std::string> shot;
    std::vector<Box> boxes;
    std::vector<std::string> questions;
};

TEST_F(MainPathsTest, APersonWalksTheMainPathsAndTheProgramEndsOnlyWithItsMainWindow) {
    bool walkDoneAtQuit = false;
    // Records, when the program is about to quit, whether every step had run; a quit caused by an
    // earlier window closing leaves it false.
    QObject::connect(&qt, &QCoreApplication::aboutToQuit, &walk, [&] { walkDoneAtQuit = walk.StepsLeft() == 0; });

    // Choose a sub-project, rename an object in the object editor, answer the questions.
    std::string oldName;
    Do("choose the first sub-project", *ProjectForm, [&] {
        Shot(*ProjectForm);
        // The picture is taken before row 0 of the list is clicked.
        ClickRow(W<QListWidget>(ProjectForm->SelectListBox), 0);
    });
    Do("open the object editor", *ProjectForm, [&] {
        EXPECT_FALSE(ProjectForm->ProjectMode);
        // Choosing the first row switches out of project mode onto the demo's first sub-project,
        // ZLib.
        EXPECT_EQ(ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString(), "ZLib");
        Press(ProjectForm->ObjectsButton);
    });
    // Ctrl+A selects the old text so that typing replaces it; Tab then moves focus out of the name
    // field.
    const auto rename = [this](const QString& to) {
        QWidget* name = W(ObjectsForm->NameEdit);
        Click(name);
        Key(name, Qt::Key_A, Qt::ControlModifier);
        Type(name, to);
        Key(name, Qt::Key_Tab);
    };
    walk.Then("the object editor opens", [&] { return Top(*ObjectsForm); }, [&] {
        Shot(*ObjectsForm);
        // The old name is read before the rename, so it can be restored later.
        oldName = ObjectsForm->ObjectsTable.FieldByName("Object_Name").AsString();
        rename("TZRenamed");
    });
    AnswerAll(*ObjectsForm);
    Do("the rename is stored and the editor still open", *ObjectsForm, [&] {
        EXPECT_EQ(ObjectsForm->ObjectsTable.FieldByName("Object_Name").AsString(), "TZRenamed");
        EXPECT_NE(oldName, "TZRenamed");
        // Counts boxes whose text starts with "Adding " and contains "' to database".
        const auto adding = std::count_if(boxes.begin(), boxes.end(), [](const Box& box) {
            return box.text.rfind("Adding ", 0) == 0 && box.text.find("' to database") != std::string::npos;
        });
        EXPECT_GE(adding, 2) << "the rename's pre-generation adds members, one box each";
        // Each box must be owned by the object editor's window.
        EXPECT_EQ(OwnersOfBoxes(), std::vector<std::string>(boxes.size(), "ObjectsForm"));
        // Cleared so that the next checks see only what the rename back raises.
        boxes.clear();
        questions.clear();
        // The name goes back: the generation runs below read files named after the objects.
        rename(QString::fromStdString(oldName));
    });
    AnswerAll(*ObjectsForm);
    Do("the old name is back", *ObjectsForm, [&] {
        // The stored name equals the one read before the first rename.
        EXPECT_EQ(ObjectsForm->ObjectsTable.FieldByName("Object_Name").AsString(), oldName);
        boxes.clear();
        questions.clear();
        Press(ObjectsForm->CloseButton);
    });

    // Create a sub-project and delete it again: the program goes on.
    Do("create a sub-project", *ProjectForm, [&] { Press(ProjectForm->CreateButton); });
    AnswerAll(*ProjectForm);
    Do("delete it", *ProjectForm, [&] {
        boxes.clear();
        // After creating, the current record is the new sub-project, named "New SubProject".
        EXPECT_EQ(ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString(), "New SubProject");
        Press(ProjectForm->DeleteButton);
    });
    AnswerAll(*ProjectForm);
    Do("the sub-project is gone and the program runs", *ProjectForm, [&] {
        // Deleting asks exactly one question; its last box comes from ProjectForm, and the current
        // record is ZLib again.
        EXPECT_EQ(questions, std::vector<std::string>{"Really delete 'New SubProject' SubProject?"});
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().owner, "ProjectForm");
        EXPECT_EQ(boxes.back().text.rfind("This will not delete", 0), 0u) << boxes.back().text;
        EXPECT_EQ(ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString(), "ZLib");
        boxes.clear();
        questions.clear();
    });

    // The glossary and example editors: one command each.
    for (const auto& [opener, editor] : {std::pair<ui::Control*, ui::Form*>{&ProjectForm->GlossaryButton, GlossaryForm},
                                         {&ProjectForm->ExamplesButton, ExampleForm}}) {
        // The loop's pairs live only until the loop ends, but the steps run later in app.Run, so
        // the pointers are copied into locals that the lambdas capture by value.
        ui::Form* form = editor;
        Open(*ProjectForm, *opener, *form);
        // The buttons are looked up by name, since the two editors are different form types.
        Do("next entry", *form, [this, form] { Press(form->Get<ui::Button>("NextButton")); });
        Close(*form, form->Get<ui::Button>("CloseButton"), *ProjectForm);
    }

    // Global search: the status is drawn while the scan runs.
    std::unique_ptr<PaintLog> statusLog;
    Open(*ProjectForm, ProjectForm->GlobalSearchReplaceButton, *GlobalSearchReplaceForm);
    Do("scan for a word", *GlobalSearchReplaceForm, [&] {
        auto* status = W<QLabel>(GlobalSearchReplaceForm->StatusLabel);
        // The log starts just before the scan, so it holds only the scan's drawings.
        statusLog = std::make_unique<PaintLog>(status, [status] { return status->text(); });
        Click(W(GlobalSearchReplaceForm->ReplaceWhatEdit));
        Type(W(GlobalSearchReplaceForm->ReplaceWhatEdit), "ZLib");
        Press(GlobalSearchReplaceForm->ScanAllButton);
    });
    AnswerAll(*GlobalSearchReplaceForm);
    Do("the scan was drawn as it went", *GlobalSearchReplaceForm, [&] {
        // The scan asks exactly one question.
        EXPECT_EQ(questions, std::vector<std::string>{"Are the Search params correct?"});
        questions.clear();
        EXPECT_EQ(GlobalSearchReplaceForm->StatusLabel.Caption(), "Finished Scanning...");
        const auto scanning = std::count_if(statusLog->drawn.begin(), statusLog->drawn.end(),
                                            [](const QString& text) { return text.startsWith("Scanning: "); });
        // More than 10 drawings starting with "Scanning: " show that the label was painted during
        // the scan, not only at its end.
        EXPECT_GT(scanning, 10) << "one drawing per record scanned";
        // Closed by its close box, since the walk then waits for ProjectForm.
        Window(*GlobalSearchReplaceForm)->windowHandle()->close();
    });
    walk.Then("back from the search", [&] { return Top(*ProjectForm); }, [] {});

    // The object editor's member editors, each with its parameter and flag editors.
    Open(*ProjectForm, ProjectForm->ObjectsButton, *ObjectsForm);
    Open(*ObjectsForm, ObjectsForm->PropertiesButton, *PropertiesForm);
    Do("next property", *PropertiesForm, [&] { Press(PropertiesForm->NextButton); });
    Open(*PropertiesForm, PropertiesForm->PropertyFlagsButton, *PropertyFlagsForm);
    Do("next flag", *PropertyFlagsForm, [&] { Press(PropertyFlagsForm->NextButton); });
    Close(*PropertyFlagsForm, PropertyFlagsForm->CloseButton, *PropertiesForm);
    Open(*PropertiesForm, PropertiesForm->BitBtn2, *SelectLinkForm);
    Close(*SelectLinkForm, SelectLinkForm->AbortButton, *PropertiesForm);
    Close(*PropertiesForm, PropertiesForm->CloseButton, *ObjectsForm);

    // The method parameter flag editor opens beside the modal parameter editor and takes input.
    int flagsBefore = 0;
    Open(*ObjectsForm, ObjectsForm->MethodsButton, *MethodsForm);
    Open(*MethodsForm, MethodsForm->MethodParamsButton, *MethodParamsForm);
    Do("open the flag editor beside", *MethodParamsForm, [&] { Press(MethodParamsForm->ParamFlagsButton); });
    walk.Then("the flag editor shows beside the parameter editor",
              [&] { return MethodParamFlagsForm->Showing() && Top(*MethodParamsForm); },
              [&] {
                  Shot(*MethodParamFlagsForm);
                  flagsBefore = MethodParamFlagsForm->SelectListBox.Items.Count();
                  Press(MethodParamFlagsForm->CreateButton);
              });
    walk.Then("a flag is created", [&] { return MethodParamFlagsForm->Showing() && Top(*MethodParamsForm); }, [&] {
        // Creating adds exactly one entry to the flag list.
        EXPECT_EQ(MethodParamFlagsForm->SelectListBox.Items.Count(), flagsBefore + 1);
        Window(*MethodParamFlagsForm)->windowHandle()->close();
    });
    Do("the flag editor is closed", *MethodParamsForm, [&] {
        // The close box hid the flag editor while the parameter editor stayed open.
        EXPECT_FALSE(MethodParamFlagsForm->Showing());
        Press(MethodParamsForm->CloseButton);
    });
    Close(*MethodsForm, MethodsForm->CloseButton, *ObjectsForm);

    // One row each for the event and the callback editors, with their parameter and flag editors.
    struct Closures {
        ui::Button* opener;
        editors::ClosureMemberForm* members;
        editors::ClosureParamForm* params;
        ui::Form* flags;
    };
    for (const Closures& c : {Closures{&ObjectsForm->EventsButton, EventsForm, EventParamsForm, EventParamFlagsForm},
                              Closures{&ObjectsForm->CallbacksButton, CallbacksForm, CallbackParamsForm,
                                       CallbackParamFlagsForm}}) {
        // Copied to locals and captured by value, since `c` refers into a list that ends with the
        // loop.
        auto* members = c.members;
        auto* params = c.params;
        ui::Form* flags = c.flags;
        ui::Button* opener = c.opener;
        Open(*ObjectsForm, *opener, *members);
        Do("next member", *members, [this, members] { Press(members->NextButton); });
        Open(*members, members->ParamsButton, *params);
        Do("next parameter", *params, [this, params] { Press(params->NextButton); });
        Open(*params, params->ParamFlagsButton, *flags);
        // The flag editor is held as a plain form, so its close button is found by name.
        Close(*flags, flags->Get<ui::Button>("CloseButton"), *params);
        Close(*params, params->CloseButton, *members);
        Close(*members, members->CloseButton, *ObjectsForm);
    }
    Close(*ObjectsForm, ObjectsForm->CloseButton, *ProjectForm);

    // The main window's dialogs: the large memo editor and the location picker.
    Do("zoom the overview", *ProjectForm, [&] {
        // Press switches to the memo's tab and clicks it; the double-click goes to the viewport,
        // which takes the mouse input of a QPlainTextEdit.
        Press(ProjectForm->OverviewMemo);
        DoubleClick(W<QPlainTextEdit>(ProjectForm->OverviewMemo)->viewport());
    });
    walk.Then("the large memo editor opens", [&] { return Top(*BigMemoForm); }, [&] { Shot(*BigMemoForm); });
    Close(*BigMemoForm, BigMemoForm->CancelButton, *ProjectForm);
    // Switches to the project view for the folder combo; the view goes back to the sub-project
    // after the picker closes.
    Do("the project view", *ProjectForm, [&] { Press(ProjectForm->ProjectsButton); });
    Do("pick the database folder", *ProjectForm, [&] {
        Press(ProjectForm->DatabaseDirectoryCombo);
        DoubleClick(W(ProjectForm->DatabaseDirectoryCombo));
    });
    walk.Then("the location picker opens", [&] { return Top(*ChooseLocationForm); },
              [&] { Shot(*ChooseLocationForm); });
    Close(*ChooseLocationForm, ChooseLocationForm->CancelButton, *ProjectForm);
    Do("back to the sub-project", *ProjectForm, [&] { Press(ProjectForm->SubProjectsButton); });

    // The raw schema editor and the goto dialog have no button in sight; their openers run.
    for (const auto& [opener, shown] : {std::pair<ui::Control*, ui::Form*>{&ProjectForm->DatabaseOptions, DBForm},
                                        {&ProjectForm->BitBtn16, GotoForm}}) {
        ui::Control* button = opener;
        ui::Form* form = shown;
        // Control::Click is called directly instead of a mouse click.
        Do("open " + form->Name(), *ProjectForm, [button] { button->Click(); });
        walk.Then(form->Name() + " opens", [this, form] { return Top(*form); }, [this, form] {
            Shot(*form);
            auto& list = form->Get<ui::ListBox>("ListBox1");
            // Row 0 is clicked only when the list has entries; the window is then closed by its
            // close box.
            if (list.Items.Count() > 0) ClickRow(W<QListWidget>(list), 0);
            Window(*form)->windowHandle()->close();
        });
        walk.Then("back from " + form->Name(), [this] { return Top(*ProjectForm); }, [] {});
    }

    // The generation window: every run from its own button.
    std::unique_ptr<PaintLog> codeLog;
    Open(*ProjectForm, ProjectForm->GenerateButton, *CodeGenerationForm);
    Do("select every object", *CodeGenerationForm, [&] {
        Press(CodeGenerationForm->SelectAllObjectsButton);
        auto* list = W<QListWidget>(CodeGenerationForm->CodeStatusListBox);
        // Records the status list's row count each time its viewport is painted.
        codeLog = std::make_unique<PaintLog>(list->viewport(), [list] { return QString::number(list->count()); });
    });
    auto& g = *CodeGenerationForm;
    // Each run reports in its own list; "Generate Everything" in all four.
    const std::vector<ui::ListBox*> lists = {&g.PreGenStatusListBox, &g.CodeStatusListBox, &g.HelpStatusListBox,
                                             &g.HTMLStatusListBox};
    // Each run's button with the lists that must get entries; BitBtn16 with all four.
    const std::pair<ui::Button*, std::vector<ui::ListBox*>> runs[] = {
        {&g.PreGenerateButton, {lists[0]}}, {&g.GenerateCodeButton, {lists[1]}},
        {&g.GenerateHelpButton, {lists[2]}}, {&g.GenerateHTMLButton, {lists[3]}},
        {&g.BitBtn16, lists},
    };
    for (const auto& [button, reports] : runs) {
        ui::Button* start = button;
        Do("start " + start->Name(), g, [this, start, lists] {
            // All four lists are cleared before each run, so any count above zero comes from this
            // run.
            for (ui::ListBox* list : lists) list->Items.Clear();
            Press(*start);
        });
        AnswerAll(g);
        // `reports` is copied into the lambda, since the structured binding refers into `runs`.
        Do(start->Name() + " reported", g, [start, reports] {
            for (ui::ListBox* list : reports) EXPECT_GT(list->Items.Count(), 0) << start->Name() << " in " << list->Name();
        });
    }
    Do("the code run was drawn as it went", g, [&] {
        // The final count is read after the last run; this log also covers the earlier code run.
        const int final = CodeGenerationForm->CodeStatusListBox.Items.Count();
        // A count drawn strictly between zero and the final one shows the list was painted during
        // a run: with a final count of 40, a drawn "12" passes, while only "0" and "40" fail.
        EXPECT_TRUE(std::any_of(codeLog->drawn.begin(), codeLog->drawn.end(), [final](const QString& count) {
            return count.toInt() > 0 && count.toInt() < final;
        })) << "the status list drawn during the run";
    });
    Close(g, g.CloseButton, *ProjectForm);

    Do("exit", *ProjectForm, [&] { Press(ProjectForm->ExitButton); });

    // Start comes before Run, which enters the main loop; the steps run inside it, and Run returns
    // once the program quits.
    walk.Start();
    app.Run();

    // The last step is the exit click, so every step has run and the main window is hidden.
    EXPECT_TRUE(walk.Finished());
    EXPECT_TRUE(walkDoneAtQuit) << "the program ended before its main window closed";
    EXPECT_FALSE(ProjectForm->Showing());
    std::set<std::string> every;
    for (ui::Form* form : app.Forms()) every.insert(form->Name());
    // Every form must have been pictured at least once along the walk.
    EXPECT_EQ(shot, every) << "a picture of every window";
}

}  // namespace
}  // namespace vt::test
