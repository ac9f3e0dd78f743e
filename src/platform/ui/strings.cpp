// The item list of the list controls and the LF line helpers they share.
#include "platform/ui/strings.h"

#include <algorithm>
#include <stdexcept>

namespace vt::ui {

int Strings::IndexOf(const std::string& text) const {
    // Linear search for the first exact match, case included.
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int Strings::Add(const std::string& text, std::int64_t key) {
    items_.push_back(text);
    // keys_ stays parallel to items_ through every change, one key per item.
    keys_.push_back(key);
    Changed();
    // Index of the new last entry, e.g. 0 for the first Add to an empty list.
    return Count() - 1;
}

void Strings::Insert(int index, const std::string& text) {
    // Inserting at Count() appends; an inserted item always gets key 0.
    if (index < 0 || index > Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, text);
    keys_.insert(keys_.begin() + index, 0);
    Changed();
}

void Strings::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    items_.erase(items_.begin() + index);
    keys_.erase(keys_.begin() + index);
    Changed();
}

void Strings::Set(int index, const std::string& text) {
    // at() throws std::out_of_range for a bad index; setting the text an item already has signals
    // nothing.
    std::string& item = items_.at(static_cast<std::size_t>(index));
    if (item == text) return;
    item = text;
    Changed();
}

void Strings::Clear() {
    // Clearing an empty list signals nothing.
    if (items_.empty()) return;
    items_.clear();
    keys_.clear();
    Changed();
}

void Strings::Assign(const std::vector<std::string>& items) {
    std::vector<std::int64_t> keys(items.size(), 0);
    // Every key becomes 0; a list whose keys are already all 0 keeps its revision here.
    if (keys != keys_) {
        keys_ = std::move(keys);
        ++revision_;  // keys are not shown: no change to tell the control
    }
    // Equal items end here, so assigning the same lines again signals no change.
    if (items_ == items) return;
    items_ = items;
    Changed();
}

std::string Strings::Text() const { return JoinLines(items_); }

// Goes through Assign, so every key becomes 0.
void Strings::SetText(const std::string& text) { Assign(SplitLines(text)); }

// Every '\r' is dropped; the text between them is taken a run at a time.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    // A lone CR is dropped, not a break: "a\r\nb" gives a and b, while "a\rb\n" gives ab.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        line.append(text, at, end - at);
        // A last line without a newline is pushed after the loop.
        if (end == text.size()) break;
        if (text[end] == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        }
        at = end + 1;
    }
    // A trailing newline adds no empty line, so "a\n" gives one line and an empty text none, while
    // "a\n\nb" keeps the empty middle line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // No newline follows the last line, so SplitLines(JoinLines(x)) returns x whenever x does
        // not end with an empty line.
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace vt::ui
