// The control base: registration with the parent and the form, focus, and
// the click events shared by every kind of control.
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/ui/form.h"

namespace vt::ui {

Control::Control(Control* parent, std::string name)
    : name_(std::move(name)), parent_(parent), form_(parent ? parent->form_ : nullptr) {
    if (parent_) {
        // The new control's tab order is its place among the parent's children at creation: a
        // parent's third child gets 2. A control made with a null parent has no form and is
        // registered with none.
        tabOrder_ = static_cast<int>(parent_->children_.size());
        parent_->children_.push_back(this);
    }
    if (form_) form_->Register(this);
}

Control::~Control() {
    // A control whose form is itself is not unregistered from itself.
    if (form_ && form_ != this) form_->Unregister(this);
    if (parent_) std::erase(parent_->children_, this);
    // A control moved onto another parent may outlive it (members are
    // destroyed in reverse order of declaration, not of parenthood).
    for (Control* child : children_) child->parent_ = nullptr;
}

void PlaceControl(Control& control, int left, int top, int width, int height, const std::string& caption,
                  const std::string& hint) {
    control.SetBounds(left, top, width, height);
    if (!caption.empty()) control.SetCaption(caption);
    if (!hint.empty()) control.SetHint(hint);
}

void Control::SetBounds(int left, int top, int width, int height) {
    const Bounds old = bounds_;
    // Assign returns false when the bounds are unchanged. Old bounds that were empty mean this is
    // the control's first size, and then children are not moved.
    if (!Assign(bounds_, Bounds{left, top, width, height}) || old.Empty()) return;
    const int dw = width - old.width, dh = height - old.height;
    // Only a change of size reaches the children; a move alone leaves them as they are.
    if (dw == 0 && dh == 0) return;
    for (Control* child : children_) child->FollowParent(dw, dh);
}

void Control::FollowParent(int dw, int dh) {
    // A control that fills its parent does not apply anchors to itself; it passes the parent's
    // growth straight on to its own children.
    if (FillsParent()) {
        for (Control* child : children_) child->FollowParent(dw, dh);
        return;
    }
    // One axis: anchored at both ends the size follows, at the far end only the place.
    auto follow = [](bool nearEdge, bool farEdge, int delta, int& place, int& size) {
        if (nearEdge && farEdge) size += delta;
        else if (farEdge) place += delta;
    };
    // Example: anchored left and right with width 100, a parent that grows by 20 gives width 120.
    // Anchored right only with left 10, it gives left 30. Anchored at the near edge only, nothing
    // changes.
    Bounds b = bounds_;
    follow(anchors_.left, anchors_.right, dw, b.left, b.width);
    follow(anchors_.top, anchors_.bottom, dh, b.top, b.height);
    // SetBounds passes this control's own change of size on to its children in turn.
    SetBounds(b.left, b.top, b.width, b.height);
}

void Control::SetParent(Control& parent) {
    // A parent on another form is refused silently, as is the parent it already has.
    if (&parent == parent_ || parent.form_ != form_) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = &parent;
    // The moved control always goes last in the new parent's tab order.
    tabOrder_ = static_cast<int>(parent_->children_.size());
    parent_->children_.push_back(this);
}

void Control::SetVisible(bool visible) { Assign(visible_, visible); }

void Control::SetEnabled(bool enabled) { Assign(enabled_, enabled); }

bool Control::Usable() const {
    // Walks up to the top parent. ShownInParent lets a tab sheet count as hidden while it is not
    // the active page.
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->ShownInParent() || !c->enabled_) return false;
    }
    return true;
}

bool Control::Reachable() const { return Usable() && form_ && form_->TakesInput(); }

void Control::SetFontColor(Color color) {
    Font font = font_;
    font.color = color;
    SetFont(font);
}

void Control::SetFontSize(int points) {
    Font font = font_;
    font.size = points;
    SetFont(font);
}

void Control::SetFixedPitch(bool fixedPitch) {
    Font font = font_;
    font.fixedPitch = fixedPitch;
    SetFont(font);
}

bool Control::Focused() const { return form_ && form_->ActiveControl() == this; }

void Control::SetFocus() {
    if (form_ && CanFocus()) form_->FocusControl(this);
}

void Control::Click() {
    if (OnClick) OnClick();
}

void Control::DblClick() {
    if (OnDblClick) OnDblClick();
}

bool Control::UserClick() {
    if (!Reachable()) return false;
    SetFocus();
    // Pressed rather than Click, so that a check box can toggle before OnClick.
    Pressed();
    return true;
}

bool Control::UserDblClick() {
    if (!Reachable()) return false;
    SetFocus();
    DblClick();
    return true;
}

void Control::DoEnter() {
    if (OnEnter) OnEnter();
}

void Control::DoExit() {
    if (OnExit) OnExit();
}

void Control::Changed(Change what) {
    // Without a form or an observer, a change is announced to no one.
    if (form_ && form_->Observer()) form_->Observer()->ControlChanged(*this, what);
}

}  // namespace vt::ui
