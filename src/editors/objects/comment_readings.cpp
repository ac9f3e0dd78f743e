// Walks a definition as text::WithoutComments does, forking the walk at each
// block comment that may end early. A fork has at least two ways on, each of
// which reads at least one text, so a walk more than `most` forks deep stands
// for more than `most` texts and stops there: the work stays within `most`
// walks over the definition whatever it holds.
#include "editors/objects/comment_readings.h"

#include <algorithm>
#include <vector>

#include "text/declaration_reader.h"

namespace vt::editors::objects {

namespace {

// Whether the ";" at `at` ends its line: only blanks follow it up to a line
// break or the end of the text.
bool EndsItsLine(const std::string& text, std::size_t at) {
    const std::size_t next = text.find_first_not_of(" \t", at + 1);
    return next == std::string::npos || text[next] == '\n' || text[next] == '\r';
}

// Where the block comment that opens at `open` may end: after each ";" that
// ends one of its lines and is followed by a "/*" before the comment's "*/",
// or by no "*/" at all; then after its "*/", or at the end of the text.
std::vector<std::size_t> CommentEnds(const std::string& text, std::size_t open) {
    const std::size_t close = text.find("*/", open + 2);
    const std::size_t lastOpen = close == std::string::npos ? text.size() : text.rfind("/*", close - 1);
    const std::size_t cutBefore = lastOpen > open ? lastOpen : open;  // a cut "*/" needs a "/*" after it
    std::vector<std::size_t> ends;
    for (std::size_t at = text.find(';', open + 2); at < cutBefore; at = text.find(';', at + 1)) {
        if (EndsItsLine(text, at)) ends.push_back(at + 1);
    }
    ends.push_back(close == std::string::npos ? text.size() : close + 2);
    return ends;
}

class CommentReadings {
public:
    CommentReadings(const std::string& text, std::size_t most, const std::function<bool(const std::string&)>& read)
        : text_(text), left_(most), read_(read) {}

    // Reads on from `at`, `forks` comments having ended early on the way;
    // false once the walk stops.
    bool Walk(std::size_t at, std::size_t forks) {
        while (at < text_.size()) {
            if (text_.compare(at, 2, "/*") == 0) {
                kept_ += ' ';
                const std::vector<std::size_t> ends = CommentEnds(text_, at);
                const std::size_t keptSize = kept_.size();
                for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
                    if (forks + 1 > left_ || !Walk(ends[i], forks + 1)) return false;
                    kept_.resize(keptSize);
                }
                at = ends.back();
            } else if (text_.compare(at, 2, "//") == 0) {
                kept_ += ' ';
                at = std::min(text_.find_first_of("\r\n", at), text_.size());
            } else {
                const std::size_t next = text::NextOutsideLiterals(text_, at);
                kept_.append(text_, at, next - at);
                at = next;
            }
        }
        if (left_ == 0) return false;
        --left_;
        return read_(kept_);
    }

private:
    const std::string& text_;
    std::size_t left_;  // the texts that may still be read
    const std::function<bool(const std::string&)>& read_;
    std::string kept_;  // the text read on the way here
};

}  // namespace

bool ForEachCommentReading(const std::string& definition, std::size_t most,
                           const std::function<bool(const std::string&)>& read) {
    return CommentReadings(definition, most, read).Walk(0, 0);
}

}  // namespace vt::editors::objects
