// A window of the tool: a Form subclass holds its controls as members and
// sets their handlers in its constructor. The form shows and hides itself,
// runs modally through the front end, keeps the focus, handles Enter, Escape
// and Tab, and finds its controls by name for the script runner.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace vt::ui {

class Button;
class FrontEnd;

class Form : public Control {
public:
    explicit Form(std::string name);
    ~Form() override;

    // Showing. Show runs OnShow, gives the focus to the first control in tab
    // order unless OnShow placed it, and repaints; the form shows even when
    // one of these fails. Hide runs OnHide; when that fails, the form still
    // shows. The window system is told whenever the form shows or hides.
    void Show();
    void Hide();
    void SetVisible(bool visible) override { visible ? Show() : Hide(); }
    bool Showing() const { return Visible(); }
    // Whether a person's input reaches the form: it shows, and no modal form
    // shows over it (a form shown after the innermost modal one stands beside
    // it and takes input as that one does).
    bool TakesInput() const;
    // The order of showings: a form shown later has a greater number.
    std::uint64_t ShownAt() const { return shownAt_; }
    // Shows the form and lets the front end run it until it has a modal
    // result; then runs OnClose, hides it and returns the result. When OnClose
    // or the hiding fails, the error is shown and, unless OnCloseRefused lets
    // the form close without its work, the form is run again, still shown and
    // modal; when the front end gave up on it (no result), the error is thrown
    // and the form stays shown, not modal.
    ModalResult ShowModal();
    bool Modal() const { return modal_; }
    ModalResult GetModalResult() const { return modalResult_; }
    // While the form is modal, a result other than None ends its showing.
    void SetModalResult(ModalResult result) { Assign(modalResult_, result, Change::Content); }
    // A modal form closes with Cancel; another runs OnClose and hides, and the
    // main form ends the program. When another's closing fails, the error goes
    // on, unless OnCloseRefused is set: then it is shown and the handler lets
    // the form close without its work or keeps it shown.
    void Close();
    // An Exit button's close: a modal showing ends with `result`; a form shown
    // without being modal (beside a modal one) has no modal loop to end and
    // closes as by Close.
    void CloseWith(ModalResult result);
    // A window that asks one yes/no question (the tool's yes/no dialog): a
    // script answers it No unless its next line acts on it.
    bool AsksQuestion() const { return asksQuestion_; }
    void SetAsksQuestion(bool asks) { asksQuestion_ = asks; }
    Position GetPosition() const { return position_; }
    void SetPosition(Position position) { Assign(position_, position); }

    // Sizing by a person. A sizeable form may be resized down to its minimum
    // size, the size it had when made sizeable (its design); other forms keep
    // the size they are shown at.
    void MakeSizeable() { minimum_ = Bounds{0, 0, Width(), Height()}; }
    bool Sizeable() const { return !minimum_.Empty(); }
    const Bounds& MinimumSize() const { return minimum_; }
    // A person resized the window: the form takes the size (never below its
    // minimum), its controls follow their anchors, and OnResize runs.
    void UserResize(int width, int height);

    Handler OnCreate, OnShow, OnHide, OnClose, OnPaint, OnResize;
    // Asked first by Close: false keeps the form as it is.
    std::function<bool()> OnCloseQuery;
    // Asked when a person's close failed (OnClose or OnHide could not finish
    // the form's work: an editor could not store its record), once the error
    // has been shown: true when the form may close without that work, which
    // the handler has undone; false keeps the form shown for the person to
    // correct it or wait. Without it the form stays, as on false.
    std::function<bool()> OnCloseRefused;
    // Runs OnPaint at once. A paint that asks for another paint is not nested.
    void Repaint() override;
    // Called once by the application after construction.
    void Created() { if (OnCreate) OnCreate(); }

    // Focus and keys.
    Control* ActiveControl() const { return active_; }
    // Makes the control the active one, leaving the one entered before
    // (OnExit) and entering it (OnEnter); null leaves the form without focus.
    void FocusControl(Control* control);
    // The focusable controls in tab order (depth first, by tab order within a parent).
    std::vector<Control*> TabList() const;
    void SelectNext(bool forward = true);
    // What a person's keys do: Enter clicks the focused button, or the default
    // button when no button has the focus; Escape clicks the first cancel
    // button; Tab and Shift+Tab move the focus. A key reaches only what a
    // person can use (Control::Reachable): on a form under a modal one, or
    // aimed at a hidden or disabled button, it does nothing. Returns false
    // when no control took the key.
    bool UserKey(Key key);
    // Alt + letter: clicks the first reachable control, in creation order,
    // whose caption marks that letter. Controls that share the letter after
    // it are never reached by it, as with the class library the windows were
    // designed for.
    bool UserAccelerator(char letter);
    // The window's close box.
    void UserClose() { Close(); }

    // Controls by name, in creation order.
    Control* FindControl(const std::string& name) const;
    template <class T>
    T& Get(const std::string& name) const {
        T* control = dynamic_cast<T*>(FindControl(name));
        if (!control) throw std::invalid_argument("No control '" + name + "' of that kind on " + Name());
        return *control;
    }
    const std::vector<Control*>& AllControls() const { return controls_; }

    FormObserver* Observer() const { return observer_; }
    void SetObserver(FormObserver* observer) { observer_ = observer; }

private:
    friend class Control;
    void Register(Control* control);
    void Unregister(Control* control);
    Button* FindButton(bool wantDefault) const;
    void RunModally(FrontEnd& front);
    ModalResult EndModal();
    bool ClosesWithoutItsWork(std::exception_ptr error);
    std::uint64_t shownAt_ = 0;

    std::vector<Control*> controls_;
    std::map<std::string, Control*> byName_;
    Control* active_ = nullptr;
    Control* entered_ = nullptr;     // whose OnEnter ran last, until it is left
    std::uint64_t focusChanges_ = 0;  // counts FocusControl's changes
    FormObserver* observer_ = nullptr;
    ModalResult modalResult_ = ModalResult::None;
    Position position_ = Position::Designed;
    Bounds minimum_;
    bool modal_ = false;
    bool asksQuestion_ = false;
    bool painting_ = false;
};

}  // namespace vt::ui
