#include "docs/linkable_text.h"

#include <algorithm>

#include "generation/code_run_driver.h"

namespace vt::docs {

LinkableText::LinkableText(std::string text) : text_(std::move(text)), lower_(generation::AnsiLowerCase(text_)) {}

std::size_t LinkableText::Find(const std::string& term) const {
    lowerTerm_.assign(term);
    lowerTerm_ = generation::AnsiLowerCase(std::move(lowerTerm_));
    return lower_.find(lowerTerm_);
}

void LinkableText::Wrap(std::size_t at, std::size_t length, const std::string& opening, const std::string& closing) {
    const std::size_t added = opening.size() + closing.size();
    text_.insert(at + length, closing);
    text_.insert(at, opening);
    lower_.insert(at + length, generation::AnsiLowerCase(closing));
    lower_.insert(at, generation::AnsiLowerCase(opening));
    // An earlier span that reaches past `at` moves on by what was put in; its
    // start may stay where it was, as the span only has to hold the changes.
    if (changedBegin_ < changedEnd_) {
        if (changedEnd_ > at) changedEnd_ += added;
        changedBegin_ = std::min(changedBegin_, at);
        changedEnd_ = std::max(changedEnd_, at + length + added);
    } else {
        changedBegin_ = at;
        changedEnd_ = at + length + added;
    }
}

std::pair<std::size_t, std::size_t> LinkableText::TakeChanged() {
    const std::pair<std::size_t, std::size_t> changed{changedBegin_, changedEnd_};
    changedBegin_ = changedEnd_ = 0;
    return changed;
}

}  // namespace vt::docs
