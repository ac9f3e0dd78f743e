// The window of one form and its bond with the model.
#include "frontend/qt/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

#include "frontend/qt/eight_bit.h"
#include "frontend/qt/widgets.h"
#include "platform/ui/application.h"
#include "platform/ui/page_control.h"

namespace vt::qt {

namespace {

// Where a control with no bounds of its own goes: one under another.
constexpr int kMargin = 8;
// Vertical space between two controls placed one under another.
constexpr int kFlowGap = 6;
// The least width a control placed one under another gets; a wider size hint wins.
constexpr int kFlowWidth = 160;

}  // namespace

FormView::FormView(ui::Form& form) : form_(form), window_(std::make_unique<QWidget>()) {
    window_->setObjectName(ToQt(form.Name()));
    // Closing this window does not count towards Qt quitting the application; the model decides
    // when the program ends.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    Build(form, nullptr);
    // The view becomes the observer only after Build, so ControlChanged never runs against a
    // half-filled widgets_ map.
    form_.SetObserver(this);
    // Installed on qApp, the filter sees the events of every object in the program; eventFilter
    // narrows them to this view's window.
    qApp->installEventFilter(this);
}

FormView::~FormView() {
    // The filter goes first, so no event reaches a view that is being torn down.
    qApp->removeEventFilter(this);
    // The windows this one owns belong to their own views.
    for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Reparenting with the same flags keeps each owned window a top-level window, so deleting
        // window_ does not delete it.
        if (child->isWindow()) child->setParent(nullptr, child->windowFlags());
    }
    // The observer is cleared only while it is still this view.
    if (form_.Observer() == this) form_.SetObserver(nullptr);
    // Tearing the widgets down must not reach the model through their signals.
    for (auto& [control, widget] : widgets_) widget->blockSignals(true);
}

QWidget* FormView::WidgetOf(const ui::Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

// A widget made inside a control's widget, such as a memo's viewport or a combo box's line edit,
// resolves to its nearest ancestor that draws a control. The form's window resolves to the form
// itself. Each level is a linear search over widgets_.
ui::Control* FormView::ControlOf(QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
        for (const auto& [control, drawn] : widgets_) {
            if (drawn == widget) return const_cast<ui::Control*>(control);
        }
        if (widget == window_.get()) break;
    }
    return nullptr;
}

void FormView::Build(ui::Control& control, QWidget* parent) {
    // The form is drawn by window_; every other control gets a new widget under its parent's
    // widget, so a child is always built after its parent.
    QWidget* widget = &control == &form_ ? window_.get() : MakeWidget(control, parent);
    widgets_[&control] = widget;
    for (ui::Control* child : control.Children()) Build(*child, widget);
    // Tab order follows the model's.
    if (&control == &form_) {
        QWidget* previous = nullptr;
        for (ui::Control* stop : form_.TabList()) {
            // A stop with no widget breaks the chain. For stops A, X (no widget), B, previous
            // becomes null at X, so B is not ordered after A.
            if (QWidget* next = WidgetOf(*stop); next && previous) QWidget::setTabOrder(previous, next);
            previous = WidgetOf(*stop);
        }
    }
}

void FormView::Arrange(const ui::Control& parent) {
    QWidget* area = WidgetOf(parent);
    if (!area) return;
    // Controls without bounds go one under another, below those with bounds.
    int flowTop = kMargin;
    for (const ui::Control* child : parent.Children()) {
        const ui::Bounds& b = child->GetBounds();
        // Example: a bounded child with top 10 and height 20 moves flowTop to 10+20+8 = 38.
        if (child->GetAlign() == ui::Align::None && !b.Empty()) flowTop = std::max(flowTop, b.top + b.height + kMargin);
    }
    for (const ui::Control* child : parent.Children()) {
        QWidget* widget = WidgetOf(*child);
        // A tab sheet's page is placed by its QTabWidget, not here.
        if (!widget || dynamic_cast<const ui::TabSheet*>(child)) continue;
        const ui::Bounds& b = child->GetBounds();
        if (child->GetAlign() == ui::Align::Client) {
            // A client-aligned child fills the parent's contents rectangle, whatever its own
            // bounds.
            widget->setGeometry(area->contentsRect());
        } else if (b.Empty()) {
            const QSize hint = widget->sizeHint();
            widget->setGeometry(kMargin, flowTop, std::max(hint.width(), kFlowWidth), hint.height());
            // Example: the first flowed control sits at 38; with a hint height of 22 the next sits
            // at 38+22+6 = 66.
            flowTop += hint.height() + kFlowGap;
        } else {
            widget->setGeometry(b.left, b.top, b.width, b.height);
        }
    }
}

void FormView::SetOwner(QWidget* owner) {
    if (window_->parentWidget() == owner) return;
    // The modality is read before the reparent and set again after it, so a modal window stays
    // modal under its new owner.
    const Qt::WindowModality modality = window_->windowModality();
    // Qt::Window keeps it a top-level window above its owner, not a child drawn inside it.
    window_->setParent(owner, window_->windowFlags() | Qt::Window);
    window_->setWindowModality(modality);
}

void FormView::Shown() {
    window_->setWindowTitle(ToQt(form_.Caption()));
    SizeWindow();
    const ui::Bounds& b = form_.GetBounds();
    if (form_.GetPosition() == ui::Position::ScreenCenter && window_->screen()) {
        QRect frame = window_->frameGeometry();
        // The frame geometry includes the window's decorations, so the whole frame is centred in
        // the screen's available area.
        frame.moveCenter(window_->screen()->availableGeometry().center());
        window_->move(frame.topLeft());
    } else {
        window_->move(b.left, b.top);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    // A window hidden and shown again in one turn (the yes/no dialog asking
    // twice) is still the window system's focus window, which then reports no
    // activation; Qt Widgets, which dropped it as its active window when it
    // was hidden, would leave the keys with no widget.
    if (QGuiApplication::focusWindow() == window_->windowHandle() && QApplication::activeWindow() != window_.get()) {
        QApplication::setActiveWindow(window_.get());
    }
    ShowFocus();
}

void FormView::SizeWindow() {
    // A fixed size from an earlier showing would otherwise stop resize from taking the new size.
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const ui::Bounds& b = form_.GetBounds();
    if (!b.Empty()) {
        window_->resize(b.width, b.height);
    } else {
        // No size given: enough for the controls.
        QRect used;
        for (const ui::Control* child : form_.Children()) {
            if (QWidget* widget = WidgetOf(*child)) used = used.united(widget->geometry());
        }
        // Example: controls ending at x 200 and y 90 give 320 by 200; a control reaching x 400
        // makes the width 408.
        window_->resize(std::max(used.right() + kMargin, 320), std::max(used.bottom() + kMargin, 200));
    }
    if (form_.Sizeable()) {
        window_->setMinimumSize(form_.MinimumSize().width, form_.MinimumSize().height);
    } else {
        window_->setFixedSize(window_->size());
    }
}

void FormView::WindowResized() {
    const QSize size = window_->size();
    // After the model's own size was applied the sizes match, so SizeWindow's resize is not
    // reported back as a person's.
    if (!form_.Showing() || (size.width() == form_.Width() && size.height() == form_.Height())) return;
    Guarded([&] { form_.UserResize(size.width(), size.height()); });
}

void FormView::Hidden() {
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    // Quitting the nested loop lets RunModal's exec return.
    if (modalLoop_) modalLoop_->quit();
}

void FormView::RunModal() {
    QEventLoop loop;
    modalLoop_ = &loop;
    // The loop is entered only if the form is still unfinished; a result or a hide that came
    // earlier has no loop left to quit. modalLoop_ points at a stack object and is cleared before
    // it goes.
    if (form_.GetModalResult() == ui::ModalResult::None && form_.Showing()) loop.exec();
    modalLoop_ = nullptr;
}

void FormView::ControlChanged(ui::Control& control, ui::Change what) {
    if (&control == &form_) {
        if (what == ui::Change::Look) window_->setWindowTitle(ToQt(form_.Caption()));
        if (what == ui::Change::Focus) ShowFocus();
        // A modal result set on the form ends the loop RunModal is waiting in.
        if (what == ui::Change::Content && modalLoop_ && form_.GetModalResult() != ui::ModalResult::None) {
            modalLoop_->quit();
        }
        return;
    }
    QWidget* widget = WidgetOf(control);
    if (!widget) return;
    switch (what) {
        case ui::Change::Look:
            SyncLook(control, widget);
            // A change of look can change the widget's size hint or bounds, so its siblings are
            // placed again.
            if (control.Parent()) Arrange(*control.Parent());
            break;
        case ui::Change::Content: SyncContent(control, widget); break;
        case ui::Change::Items: SyncItems(control, widget); break;
        // A child's focus is shown when the form reports Focus.
        case ui::Change::Focus: break;
        // repaint draws at once, unlike update, which waits for the event loop.
        case ui::Change::Paint: widget->repaint(); break;
    }
}

void FormView::FocusIn(QWidget* widget, Qt::FocusReason reason) {
    if (reason != Qt::MouseFocusReason || !form_.Showing()) return;
    ui::Control* control = ControlOf(widget);
    if (!control || control == form_.ActiveControl() || !control->CanFocus()) return;
    Guarded([&] { control->SetFocus(); });
}

std::optional<ui::Key> FormView::KeyOf(const QKeyEvent& key) {
    // A key with Ctrl or Alt is never one of the model's keys; it stays with Qt.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return ui::Key::Enter;
        case Qt::Key_Escape: return ui::Key::Escape;
        case Qt::Key_Tab: return key.modifiers() & Qt::ShiftModifier ? ui::Key::ShiftTab : ui::Key::Tab;
        case Qt::Key_Backtab: return ui::Key::ShiftTab;
        default: return std::nullopt;
    }
}

char FormView::AcceleratorOf(const QKeyEvent& key) {
    // The mask check passes only with Alt held and Ctrl not held; Shift may be held. Example:
    // Alt+Shift+F still gives 'f'.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::AltModifier) return 0;
    // Qt::Key_A to Key_Z are consecutive codes, so Alt+F maps to 'a' + 5 = 'f'.
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) return static_cast<char>('a' + (key.key() - Qt::Key_A));
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) return static_cast<char>('0' + (key.key() - Qt::Key_0));
    return 0;
}

bool FormView::WritesWithAlt(const QKeyEvent& key) {
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::AltModifier) return false;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

bool FormView::UserKey(const QKeyEvent& key) {
    bool taken = false;
    // Accelerators are tried first. Alt+Enter is neither an accelerator nor a model key, because
    // KeyOf refuses Alt.
    if (const char letter = AcceleratorOf(key)) {
        Guarded([&] { taken = form_.UserAccelerator(letter); });
    } else if (const std::optional<ui::Key> named = KeyOf(key)) {
        Guarded([&] { taken = form_.UserKey(*named); });
    }
    return taken;
}

void FormView::ShowFocus() {
    const ui::Control* active = form_.ActiveControl();
    QWidget* widget = active ? WidgetOf(*active) : nullptr;
    if (!widget || !window_->isVisible() || widget->hasFocus()) return;
    widget->setFocus(Qt::OtherFocusReason);
    // OtherFocusReason is not a mouse reason, so FocusIn does not pass this focus back to the
    // model.
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close && form_.Showing()) {
        // Qt keeps the window open, and the model decides whether to hide it. A close while the
        // form is not showing passes through.
        event->ignore();
        Guarded([&] { form_.UserClose(); });
        return true;
    }
    // No return here: the check below also places the window's children.
    if (event->type() == QEvent::Resize && watched == window_.get()) WindowResized();
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        for (const auto& [control, widget] : widgets_) {
            if (widget == watched) {
                Arrange(*control);
                break;
            }
        }
        // Returning false lets the widget still handle its own resize.
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Every view's filter sees every event, so widgets of other windows are left to their own
    // views.
    if (widget->window() != window_.get()) return false;
    if (event->type() == QEvent::FocusIn) {
        FocusIn(widget, static_cast<QFocusEvent*>(event)->reason());
        return false;
    }
    // The focused widget sees a key first; its parents would see it again.
    if (widget != QApplication::focusWidget()) return false;
    // Qt's own shortcuts for the "&" marks would act before the model does,
    // and for a letter that several controls share only move the focus.
    if (event->type() == QEvent::ShortcutOverride && AcceleratorOf(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as a KeyPress to the focused widget
        // instead of firing a shortcut, so it reaches the model below.
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // True swallows the key. Alt with a printing key is swallowed even when no control took it, so
    // it is never typed.
    return UserKey(key) || WritesWithAlt(key);
}

}  // namespace vt::qt
