// The item list of list boxes, combo boxes and radio groups: a list of texts
// that tells its control when it changes, so the front end can mirror it.
// Each entry may carry a key beside its text, the record it stands for, so
// that entries of equal text still name their own records. A revision number
// grows with every change of the texts or keys, so that what is derived from
// the list can be kept until the list changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vt::ui {

class Strings {
public:
    explicit Strings(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}
    Strings(const Strings&) = delete;
    Strings& operator=(const Strings&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    const std::string& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
    const std::vector<std::string>& Items() const { return items_; }
    // First index of an equal text, or -1.
    int IndexOf(const std::string& text) const;

    // The key given with the entry; 0 for an entry added without one.
    std::int64_t Key(int i) const { return keys_.at(static_cast<std::size_t>(i)); }

    // Grows with every change of a text or a key.
    std::uint64_t Revision() const { return revision_; }

    int Add(const std::string& text, std::int64_t key = 0);  // returns the new index
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Set(int index, const std::string& text);
    void Clear();
    void Assign(const std::vector<std::string>& items);
    // The texts joined by LF; setting splits at LF and drops every CR.
    std::string Text() const;
    void SetText(const std::string& text);

private:
    void Changed() {
        ++revision_;
        if (onChange_) onChange_();
    }
    std::vector<std::string> items_;
    std::vector<std::int64_t> keys_;  // one per item
    std::uint64_t revision_ = 0;
    std::function<void()> onChange_;
};

// Splits at LF, dropping every CR; "" gives no line and a final LF no empty last line.
std::vector<std::string> SplitLines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace vt::ui
