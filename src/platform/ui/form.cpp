// Showing, modal runs, focus, keys and the control registry of a form.
#include "platform/ui/form.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/data/work_unit.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace vt::ui {

namespace {

FrontEnd* CurrentFrontEnd() {
    Application* app = Application::Current();
    return app ? &app->Front() : nullptr;
}

void AddTabStops(const Control& parent, std::vector<Control*>& list) {
    std::vector<Control*> children = parent.Children();
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (Control* child : children) {
        if (child->CanFocus() && child->TabStop()) list.push_back(child);
        AddTabStops(*child, list);
    }
}

}  // namespace

Form::Form(std::string name) : Control(nullptr, std::move(name)) {
    form_ = this;
    visible_ = false;
}

Form::~Form() = default;

void Form::UserResize(int width, int height) {
    if (!Sizeable()) return;
    SetBounds(Left(), Top(), std::max(width, minimum_.width), std::max(height, minimum_.height));
    if (OnResize) OnResize();
}

// The window shows however the handlers on the way end: the form is shown
// from their start, so the person sees what came of them and can close it.
void Form::Show() {
    if (Visible()) return;
    static std::uint64_t showings = 0;
    shownAt_ = ++showings;
    visible_ = true;
    FrontEnd* front = CurrentFrontEnd();
    try {
        if (OnShow) OnShow();
        if (!active_ || !active_->CanFocus()) {
            std::vector<Control*> tabs = TabList();
            if (!tabs.empty()) FocusControl(tabs.front());
        }
        Repaint();
    } catch (...) {
        if (front) front->FormShown(*this);
        throw;
    }
    if (front) front->FormShown(*this);
}

bool Form::TakesInput() const {
    if (!Showing()) return false;
    const Application* app = Application::Current();
    const Form* modal = app ? app->InnermostModal() : nullptr;
    return !modal || shownAt_ >= modal->ShownAt();
}

// OnHide finishes the form's work (an editor posts what was typed): when it
// fails, the form is still shown, with that work in it.
void Form::Hide() {
    if (!Visible()) return;
    visible_ = false;
    try {
        if (OnHide) OnHide();
    } catch (...) {
        visible_ = true;
        throw;
    }
    if (FrontEnd* front = CurrentFrontEnd()) front->FormHidden(*this);
}

ModalResult Form::ShowModal() {
    FrontEnd* front = CurrentFrontEnd();
    if (!front) throw std::logic_error("No application is running");
    if (Visible() || modal_) throw std::logic_error("Cannot make a visible window modal");
    for (;;) {
        RunModally(*front);
        const bool answered = modalResult_ != ModalResult::None;
        for (bool closing = true; closing;) {
            try {
                const ModalResult result = EndModal();
                front->ModalClosed(*this, result);
                return result;
            } catch (...) {
                // The form could not close and still shows. A person's close
                // brings them back to it, modal, with the error shown, to
                // correct what they typed or wait for the cause to end, or lets
                // them close it without its work; a front end that gave up on
                // the showing has no loop to run again.
                if (!answered || !Visible()) throw;
                modal_ = true;
                closing = ClosesWithoutItsWork(std::current_exception());
            }
        }
    }
}

bool Form::ClosesWithoutItsWork(std::exception_ptr error) {
    Application& app = Application::Instance();
    app.HandleException(error);
    bool letGo = false;
    if (OnCloseRefused) app.Guard([&] { letGo = OnCloseRefused(); });
    return letGo;
}

// Runs once per showing, and again after each close that failed, when the
// form shows already. A failure here takes the form down again; should
// hiding fail too, the form stays shown, not modal, and that failure is shown.
void Form::RunModally(FrontEnd& front) {
    modalResult_ = ModalResult::None;
    modal_ = true;
    try {
        front.ModalShowing(*this);
        Show();
        if (modalResult_ == ModalResult::None) {
            data::CommitPendingWork();  // the person sees and answers what is on disk
            Application::Waiting waiting(Application::Instance());
            front.RunModal(*this);
        }
    } catch (...) {
        modal_ = false;
        Application::Instance().Guard([this] { Hide(); });
        throw;
    }
}

ModalResult Form::EndModal() {
    if (modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
    const ModalResult result = modalResult_;
    modal_ = false;
    if (OnClose) OnClose();
    Hide();
    return result;
}

void Form::Close() {
    if (OnCloseQuery && !OnCloseQuery()) return;
    if (modal_) {
        SetModalResult(ModalResult::Cancel);
        return;
    }
    for (bool closed = false; !closed;) {
        try {
            if (OnClose) OnClose();
            Hide();
            closed = true;
        } catch (...) {
            if (!OnCloseRefused || !Visible()) throw;
            if (!ClosesWithoutItsWork(std::current_exception())) return;
        }
    }
    Application* app = Application::Current();
    if (app && app->MainForm() == this) app->Terminate();
}

void Form::CloseWith(ModalResult result) {
    if (modal_) {
        SetModalResult(result);
    } else {
        Close();
    }
}

void Form::Repaint() {
    if (painting_ || !OnPaint) return;
    painting_ = true;
    try {
        OnPaint();
    } catch (...) {
        painting_ = false;
        throw;
    }
    painting_ = false;
}

// The control is the form's active one at once; the one entered last is left
// (OnExit) before the new one is entered (OnEnter). A focus change made by
// one of those handlers supersedes this one: what is left of it does not run.
// A control being left is no longer the entered one, and a change towards the
// active control is under way or done, so no handler runs twice over. When
// OnExit fails, the focus stays where it was.
void Form::FocusControl(Control* control) {
    if (control == active_) return;
    active_ = control;
    const std::uint64_t change = ++focusChanges_;
    Changed(Change::Focus);
    if (Control* leaving = std::exchange(entered_, nullptr)) {
        try {
            leaving->DoExit();
        } catch (...) {
            if (focusChanges_ == change) {
                active_ = entered_ = leaving;
                Changed(Change::Focus);
            }
            throw;
        }
        if (focusChanges_ != change) return;
    }
    entered_ = control;
    if (control) control->DoEnter();
}

std::vector<Control*> Form::TabList() const {
    std::vector<Control*> list;
    AddTabStops(*this, list);
    return list;
}

void Form::SelectNext(bool forward) {
    std::vector<Control*> tabs = TabList();
    if (tabs.empty()) return;
    const int count = static_cast<int>(tabs.size());
    auto at = std::find(tabs.begin(), tabs.end(), active_);
    int index = at == tabs.end() ? (forward ? -1 : 0) : static_cast<int>(at - tabs.begin());
    index = (index + (forward ? 1 : count - 1)) % count;
    FocusControl(tabs[static_cast<std::size_t>(index)]);
}

bool Form::UserKey(Key key) {
    if (!TakesInput() || (active_ && active_->WantsKey(key))) return false;
    switch (key) {
        case Key::Tab:
        case Key::ShiftTab:
            SelectNext(key == Key::Tab);
            return true;
        case Key::Enter: {
            // A focused button that cannot be used now (disabled while a run
            // works) keeps the key from the default button and does nothing.
            Button* button = dynamic_cast<Button*>(active_);
            if (!button) button = FindButton(true);
            if (!button || !button->Reachable()) return false;
            button->Click();
            return true;
        }
        case Key::Escape: {
            Button* button = FindButton(false);
            if (!button) return false;
            button->Click();
            return true;
        }
    }
    return false;
}

bool Form::UserAccelerator(char letter) {
    for (Control* control : controls_) {
        if (control->TakesFocus() && control->Reachable() && AcceleratorOf(control->Caption()) == letter) {
            return control->UserClick();
        }
    }
    return false;
}

Button* Form::FindButton(bool wantDefault) const {
    for (Control* control : controls_) {
        auto* button = dynamic_cast<Button*>(control);
        if (button && (wantDefault ? button->IsDefault() : button->IsCancel()) && button->Reachable()) return button;
    }
    return nullptr;
}

Control* Form::FindControl(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Form::Register(Control* control) {
    controls_.push_back(control);
    if (!control->Name().empty()) byName_.emplace(control->Name(), control);
}

void Form::Unregister(Control* control) {
    std::erase(controls_, control);
    auto it = byName_.find(control->Name());
    if (it != byName_.end() && it->second == control) byName_.erase(it);
    if (active_ == control) active_ = nullptr;
    if (entered_ == control) entered_ = nullptr;
}

}  // namespace vt::ui
