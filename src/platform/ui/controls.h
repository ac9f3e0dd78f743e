// The plain controls: label, button, edit, memo, check box, combo box and
// radio group. Values set by code run no handler; the User* actions are what
// a person does and run the handlers a person's action runs.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/strings.h"

namespace vt::ui {

class Label : public Control {
public:
    using Control::Control;
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { Assign(wordWrap_, wrap); }

private:
    bool wordWrap_ = false;
};

class Button : public Control {
public:
    using Control::Control;
    bool TakesFocus() const override { return true; }

    // Enter clicks the default button, Escape the first usable cancel button.
    bool IsDefault() const { return default_; }
    void SetDefault(bool isDefault) { Assign(default_, isDefault); }
    bool IsCancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    // A result other than None is given to the form before OnClick runs.
    ModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(ModalResult result) { modalResult_ = result; }

    void Click() override;

private:
    bool default_ = false;
    bool cancel_ = false;
    ModalResult modalResult_ = ModalResult::None;
};

// The text part shared by edits, memos and combo boxes.
class TextControl : public Control {
public:
    using Control::Control;
    bool TakesFocus() const override { return true; }

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { Assign(text_, text, Change::Content); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly); }

    Handler OnChange;
    // A person replaces the text: the focus moves here, the text changes and
    // OnChange runs. Refused when hidden, disabled or read-only. Text beyond
    // MaxLength is not taken.
    bool UserType(const std::string& text);
    // The most characters a person can type in; 0: no limit.
    virtual int MaxLength() const { return 0; }

protected:
    // Whether a person may change the text.
    virtual bool AcceptsInput() const { return !readOnly_; }
    // Runs after a person changed the text, before OnChange.
    virtual void Typed() {}

private:
    std::string text_;
    bool readOnly_ = false;
};

class Edit : public TextControl {
public:
    using TextControl::TextControl;
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

// Several lines of text. The text keeps its line ends as they were set.
class Memo : public TextControl {
public:
    using TextControl::TextControl;
    bool WantsKey(Key key) const override { return key == Key::Enter; }

    std::vector<std::string> Lines() const { return SplitLines(Text()); }
    void SetLines(const std::vector<std::string>& lines) { SetText(JoinLines(lines)); }
    void AddLine(const std::string& line);
    void Clear() { SetText(""); }

    ScrollBars GetScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollBars bars) { Assign(scrollBars_, bars); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { Assign(wordWrap_, wrap); }

private:
    ScrollBars scrollBars_ = ScrollBars::None;
    bool wordWrap_ = true;
};

class CheckBox : public Control {
public:
    using Control::Control;
    bool TakesFocus() const override { return true; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { Assign(checked_, checked, Change::Content); }
    // A person's click toggles the box, then OnClick runs.
    void Pressed() override;

protected:
    virtual void Toggled() {}

private:
    bool checked_ = false;
};

// An editable combo box (or, with Editable false, a drop-down list).
class ComboBox : public TextControl {
public:
    ComboBox(Control* parent, std::string name);
    Strings Items;
    bool Editable() const { return editable_; }
    void SetEditable(bool editable) { Assign(editable_, editable); }
    // The index of the item equal to the text, or -1.
    int ItemIndex() const { return Items.IndexOf(Text()); }
    void SetItemIndex(int index);
    // A person picks item i from the drop-down list: the text becomes the
    // item, then OnClick and OnChange run.
    bool UserChoose(int index);

private:
    bool editable_ = true;
};

class RadioGroup : public Control {
public:
    RadioGroup(Control* parent, std::string name);
    bool TakesFocus() const override { return true; }
    Strings Items;
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns) { Assign(columns_, columns); }
    // A person picks button i; OnClick runs.
    bool UserChoose(int index);

private:
    int itemIndex_ = -1;
    int columns_ = 1;
};

}  // namespace vt::ui
