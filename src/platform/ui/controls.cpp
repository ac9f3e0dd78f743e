// The plain controls' behaviour: button results, typing, toggling, choosing.
#include "platform/ui/controls.h"

#include "platform/ui/form.h"

namespace vt::ui {

void Button::Click() {
    // The form holds the result before OnClick runs, so the handler can already read it.
    if (modalResult_ != ModalResult::None && OwnerForm()) OwnerForm()->SetModalResult(modalResult_);
    Control::Click();
}

bool TextControl::UserType(const std::string& text) {
    if (!Reachable() || !AcceptsInput()) return false;
    SetFocus();
    // Example: with MaxLength 5, typing "abcdefg" stores "abcde". With 0, the whole text is kept.
    const auto max = static_cast<std::size_t>(MaxLength());
    SetText(max > 0 && text.size() > max ? text.substr(0, max) : text);
    Typed();
    if (OnChange) OnChange();
    return true;
}

void Memo::AddLine(const std::string& line) {
    const std::string& text = Text();
    // An empty memo takes the line alone, with no leading line end.
    SetText(text.empty() ? line : text + "\n" + line);
}

void CheckBox::Pressed() {
    SetChecked(!checked_);
    Toggled();
    Click();
}

ComboBox::ComboBox(Control* parent, std::string name)
    : TextControl(parent, std::move(name)), Items([this] { Changed(Change::Items); }) {}

void ComboBox::SetItemIndex(int index) {
    // An index out of range clears the text.
    SetText(index >= 0 && index < Items.Count() ? Items[index] : std::string());
}

bool ComboBox::UserChoose(int index) {
    if (!Reachable() || !AcceptsInput() || index < 0 || index >= Items.Count()) return false;
    SetFocus();
    SetItemIndex(index);
    Typed();
    Click();
    if (OnChange) OnChange();
    return true;
}

RadioGroup::RadioGroup(Control* parent, std::string name)
    : Control(parent, std::move(name)), Items([this] {
          // After the items change, a selection at or beyond the new count falls back to -1, so
          // the index never points past the list.
          if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
          Changed(Change::Items);
      }) {}

void RadioGroup::SetItemIndex(int index) {
    // Any index out of range is stored as -1.
    Assign(itemIndex_, index >= 0 && index < Items.Count() ? index : -1, Change::Content);
}

bool RadioGroup::UserChoose(int index) {
    if (!Reachable() || index < 0 || index >= Items.Count()) return false;
    SetFocus();
    SetItemIndex(index);
    Click();
    return true;
}

}  // namespace vt::ui
