// The base of every control: name, parent, caption, placement, look, focus
// and the click events. A control tells its form's observer (the front end)
// when it changes; setting a property to the value it has changes nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace vt::ui {

class Form;
class Control;

// What changed on a control, so a front end updates only that.
enum class Change {
    Look,     // caption, enabled, visible, hint, font, colour, bounds, read-only ...
    Content,  // text, checked state, selection, active page, modal result
    Items,    // the item list
    Focus,    // the form's focused control
    Paint,    // to be drawn at once, before the handler goes on
};

// The front end's view of one form.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void ControlChanged(Control& control, Change what) = 0;
};

class Control {
public:
    // A control belongs to a parent (a form, page control, tab sheet, or any
    // other control) and is registered under its name with the parent's form.
    Control(Control* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    Form* OwnerForm() const { return form_; }
    const std::vector<Control*>& Children() const { return children_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { Assign(caption_, caption); }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { Assign(hint_, hint); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Visible and enabled, and so are all its parents (a tab sheet counts as
    // visible only while it is its page control's active page).
    bool Usable() const;
    // What a person can use at this moment: usable, on a form that takes input
    // (no modal form shows over it). Every User* action asks this first.
    bool Reachable() const;
    virtual bool ShownInParent() const { return visible_; }

    const Bounds& GetBounds() const { return bounds_; }
    // A control that changes size moves and resizes its children as their
    // anchors say (not when it gets its first size).
    void SetBounds(int left, int top, int width, int height);
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    Align GetAlign() const { return align_; }
    void SetAlign(Align align) { Assign(align_, align); }
    const Anchors& GetAnchors() const { return anchors_; }
    void SetAnchors(const Anchors& anchors) { anchors_ = anchors; }
    // Moves the control to another parent on the same form, last in its
    // children; for windows that show a shared control on one of their pages.
    void SetParent(Control& parent);

    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font) { Assign(font_, font); }
    void SetFontColor(Color color);
    void SetFontSize(int points);
    void SetFixedPitch(bool fixedPitch);
    const std::optional<Color>& GetColor() const { return color_; }  // ground; none: the front end's default
    void SetColor(Color color) { Assign(color_, std::optional<Color>(color)); }

    // Focus. Tab order is creation order within a parent unless set.
    virtual bool TakesFocus() const { return false; }
    // A key the focused control keeps for itself (a memo keeps Enter).
    virtual bool WantsKey(Key) const { return false; }
    bool CanFocus() const { return TakesFocus() && Usable(); }
    bool Focused() const;
    // Moves the form's focus here, running the old control's OnExit and this
    // control's OnEnter; does nothing when the control cannot take the focus.
    void SetFocus();
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }

    Handler OnEnter, OnExit, OnClick, OnDblClick;

    // Code runs the events as the handlers' callers: Click runs OnClick.
    virtual void Click();
    void DblClick();
    // What a person's mouse does: focus moves to the control, then the event
    // runs. Refused (false) when the control is not reachable.
    bool UserClick();
    bool UserDblClick();

    // What a person's click does once the focus is here (a check box toggles first).
    virtual void Pressed() { Click(); }
    // Called by the form when the focus enters or leaves.
    virtual void DoEnter();
    virtual void DoExit();

    // Draws the control at once where a front end draws, so that a change
    // made inside a long loop shows while the loop goes on. A form's repaint
    // runs its paint handler instead.
    virtual void Repaint() { Changed(Change::Paint); }

    // Used by the front end and by derived controls.
    void Changed(Change what = Change::Content);

protected:
    // Sets a member and announces the change, unless the value is already there.
    template <class T>
    bool Assign(T& member, const T& value, Change what = Change::Look) {
        if (member == value) return false;
        member = value;
        Changed(what);
        return true;
    }

private:
    std::string name_;
    Control* parent_;
    Form* form_;
    std::vector<Control*> children_;
    std::string caption_;
    std::string hint_;
    bool visible_ = true;
    bool enabled_ = true;
    Bounds bounds_;
    Align align_ = Align::None;
    Anchors anchors_;
    Font font_;
    std::optional<Color> color_;
    int tabOrder_ = 0;
    bool tabStop_ = true;

    friend class Form;
    // The parent's client area grew by dw, dh: follow the anchors.
    void FollowParent(int dw, int dh);
    // Whether the control's client area is its parent's (it fills it).
    virtual bool FillsParent() const { return align_ == Align::Client; }
};

// Sets a control's bounds, and its caption and hint where they are given:
// the one call with which windows lay out their controls.
void PlaceControl(Control& control, int left, int top, int width, int height, const std::string& caption = "",
                  const std::string& hint = "");

}  // namespace vt::ui
