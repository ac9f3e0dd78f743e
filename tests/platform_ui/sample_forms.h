// Small windows for the control-model tests, written the way the tool's
// windows are: controls as members, handlers bound in the constructor, and a
// trace of which handlers ran.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/headless.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

namespace vt::ui::testing {

// A yes/no dialog as the tool builds it: the question comes as the caption.
class QuestionForm : public Form {
public:
    QuestionForm() : Form("QuestionForm") {
        SetAsksQuestion(true);
        QuestionLabel.SetCaption("?");
        YesButton.SetCaption("&Yes");
        YesButton.SetModalResult(ModalResult::Yes);
        NoButton.SetCaption("&No");
        NoButton.SetModalResult(ModalResult::No);
        NoButton.SetCancel(true);
        NoButton.SetTabOrder(0);
        YesButton.SetTabOrder(2);
        OnShow = [this] {
            QuestionLabel.SetCaption(Caption());
            SetCaption("Important");
        };
    }
    Label QuestionLabel{this, "QuestionLabel"};
    Button YesButton{this, "YesButton"};
    Button NoButton{this, "NoButton"};
};

// An editor-like window: a name edit with enter/exit handlers, a list, a
// page control and buttons with default and cancel roles.
class EditorForm : public Form {
public:
    explicit EditorForm(std::string name = "EditorForm") : Form(std::move(name)) {
        SetCaption("Editor");
        OkButton.SetCaption("&OK");
        OkButton.SetDefault(true);
        OkButton.SetModalResult(ModalResult::OK);
        HiddenCancelButton.SetCancel(true);
        HiddenCancelButton.SetVisible(false);
        DisabledCancelButton.SetCancel(true);
        DisabledCancelButton.SetEnabled(false);
        CloseButton.SetCaption("E&xit && close");
        CloseButton.SetCancel(true);
        NameEdit.OnEnter = [this] { Trace("NameEditEnter"); };
        NameEdit.OnExit = [this] { Trace("NameEditExit"); };
        NameEdit.OnChange = [this] { Trace("NameEditChange"); };
        NotesMemo.OnEnter = [this] { Trace("NotesMemoEnter"); };
        NotesMemo.OnExit = [this] { Trace("NotesMemoExit"); };
        OkButton.OnClick = [this] { Trace("OkButtonClick"); };
        CloseButton.OnClick = [this] { Trace("CloseButtonClick"); };
        DisabledCancelButton.OnClick = [this] { Trace("DisabledCancelButtonClick"); };
        SelectListBox.OnClick = [this] { Trace("SelectListBoxClick " + std::to_string(SelectListBox.ItemIndex())); };
        SelectListBox.OnDblClick = [this] { Trace("SelectListBoxDblClick"); };
        PageControl1.OnChange = [this] { Trace("PageControl1Change"); };
        OnShow = [this] { Trace("FormShow"); };
        OnHide = [this] { Trace("FormHide"); };
        OnClose = [this] { Trace("FormClose"); };
        OnPaint = [this] { Trace("FormPaint"); };
    }

    void Trace(const std::string& what) { trace.push_back(what); }
    std::vector<std::string> trace;

    Edit NameEdit{this, "NameEdit"};
    ListBox SelectListBox{this, "SelectListBox"};
    PageControl PageControl1{this, "PageControl1"};
    TabSheet NotesSheet{&PageControl1, "NotesSheet"};
    Memo NotesMemo{&NotesSheet, "NotesMemo"};
    TabSheet OtherSheet{&PageControl1, "OtherSheet"};
    Edit OtherEdit{&OtherSheet, "OtherEdit"};
    Button OkButton{this, "OkButton"};
    Button HiddenCancelButton{this, "HiddenCancelButton"};
    Button DisabledCancelButton{this, "DisabledCancelButton"};
    Button CloseButton{this, "CloseButton"};
};

// An application on the headless front end, for one test.
struct HeadlessApp {
    HeadlessFrontEnd ui;
    Application app{ui};
};

}  // namespace vt::ui::testing
