// A description text while links are put into it: its lower-case form is
// kept beside it, so that every search ignoring case costs the search alone,
// and the span changed since it was last asked is tracked, so that a caller
// can look again at what a link brought into the text and nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace vt::docs {

class LinkableText {
public:
    explicit LinkableText(std::string text);

    const std::string& Text() const { return text_; }
    // The text in lower case (the tool's byte-wise ANSI case), position for position.
    const std::string& Lower() const { return lower_; }
    std::string Release() && { return std::move(text_); }

    // The first occurrence of `term` ignoring case, or npos.
    std::size_t Find(const std::string& term) const;
    // Puts `opening` before and `closing` after the characters at [at, at + length).
    void Wrap(std::size_t at, std::size_t length, const std::string& opening, const std::string& closing);

    // The span [begin, end) that holds every character put in since the last
    // call (empty when none was); the next call starts afresh.
    std::pair<std::size_t, std::size_t> TakeChanged();

private:
    std::string text_;
    std::string lower_;
    mutable std::string lowerTerm_;  // Find's scratch, kept for its capacity
    std::size_t changedBegin_ = 0;
    std::size_t changedEnd_ = 0;
};

}  // namespace vt::docs
