// The Qt window of one form: builds a widget for every control, places them
// (bounds, or filling the parent, or one under another when a control has
// none), mirrors the model's changes at once (a control's repaint draws it
// there and then), and brings a person's clicks into controls, the Enter,
// Escape, Tab and Shift+Tab keys, the accelerators (Alt + letter, which never
// type) and the close box back to the model.
#pragma once

#include <QObject>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "platform/ui/form.h"

class QEventLoop;
class QKeyEvent;

namespace vt::qt {

class FormView : public QObject, public ui::FormObserver {
public:
    explicit FormView(ui::Form& form);
    ~FormView() override;

    ui::Form& Model() const { return form_; }
    QWidget* Window() const { return window_.get(); }
    QWidget* WidgetOf(const ui::Control& control) const;
    // The control a widget (or a widget inside it) draws, or null.
    ui::Control* ControlOf(QWidget* widget) const;

    // The window is kept above its owner, and beside a modal owner it takes
    // input; null makes it a window of its own.
    void SetOwner(QWidget* owner);
    void Shown();
    void Hidden();
    // Runs a nested event loop until the form has a modal result or is hidden.
    void RunModal();
    // Places the children of a control's widget.
    void Arrange(const ui::Control& parent);

    void ControlChanged(ui::Control& control, ui::Change what) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(ui::Control& control, QWidget* parent);
    // Qt moves the focus by itself too: to the window's focused widget when a
    // box or window closes or the window is activated again, to another widget
    // when the focused one is hidden or disabled. Only a click moves it for a
    // person and reaches the model (Tab and Shift+Tab reach it as keys, an
    // accelerator as the click it makes).
    void FocusIn(QWidget* widget, Qt::FocusReason reason);
    // The keys the model takes: Enter, Escape, Tab and Shift+Tab.
    static std::optional<ui::Key> KeyOf(const QKeyEvent& key);
    // Alt + a letter or digit: the accelerator the model takes (lower case), else 0.
    static char AcceleratorOf(const QKeyEvent& key);
    // Alt with a key that writes a character: never typed into a text
    // widget, whether or not a control took it as an accelerator. AltGr,
    // which Qt does not report as Alt, types its characters.
    static bool WritesWithAlt(const QKeyEvent& key);
    // A key the model takes goes to it, not to the widget; false when the
    // model did nothing with it.
    bool UserKey(const QKeyEvent& key);
    // Gives the model's focused control Qt's focus. A single-line edit given
    // the focus so (by the program, by Tab or Shift+Tab, or as its window
    // shows) has its whole text selected, so that what is typed replaces it;
    // a click, which gave the focus before the model heard of it, leaves the
    // cursor where the person clicked.
    void ShowFocus();
    // Gives the window the form's size; a sizeable form's window may then be
    // resized down to its minimum size, any other keeps its size.
    void SizeWindow();
    // The window was resized: a size the model does not have yet came from a person.
    void WindowResized();

    ui::Form& form_;
    std::unique_ptr<QWidget> window_;
    std::map<const ui::Control*, QWidget*> widgets_;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace vt::qt
