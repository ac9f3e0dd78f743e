// Walks a definition as text::WithoutComments does, forking the walk at each
// block comment that may end early. Each text is kept with its runs of blanks
// made one blank, a line break where the run holds one, so that walks whose
// comments ended at different places but left the same text meet again at
// the next comment or the end, and only the first goes on: a run of comments
// the object editor cut ("/* one;", "/* two;", ...) is read a few ways, not
// in every combination. The walks taken and the texts read are both bounded,
// so the work stays within a bounded number of passes over the definition.
#include "editors/objects/comment_readings.h"

#include <algorithm>
#include <set>
#include <utility>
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

// Where the block comment that opens at `open` may end: first where C ends it,
// after its "*/" or at the end of the text; then after each ";" that ends one
// of its lines before the next "/*", where that "/*" comes before the
// comment's "*/" or the comment has none: a comment cut short holds no other
// comment's "/*", and a "*/" before the next "/*" is its own.
std::vector<std::size_t> CommentEnds(const std::string& text, std::size_t open) {
    const std::size_t close = text.find("*/", open + 2);
    const std::size_t nextOpen = text.find("/*", open + 2);
    const std::size_t cutBefore = nextOpen < close ? nextOpen : close == std::string::npos ? text.size() : open;
    std::vector<std::size_t> ends = {close == std::string::npos ? text.size() : close + 2};
    for (std::size_t at = text.find(';', open + 2); at < cutBefore; at = text.find(';', at + 1)) {
        if (EndsItsLine(text, at)) ends.push_back(at + 1);
    }
    return ends;
}

// How many comments that may end early the walk to each text goes through at most.
constexpr std::size_t kMostForks = 256;

// The walks that may be taken: a few for each text that may be read, and one
// for each comment, which a run of comments cut short ("/* one;", "/* two;")
// takes.
std::size_t WalksFor(const std::string& text, std::size_t most) {
    std::size_t walks = 8 * most;
    for (std::size_t at = text.find("/*"); at != std::string::npos; at = text.find("/*", at + 2)) ++walks;
    return walks;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v'; }
bool IsLineBreak(char ch) { return ch == '\r' || ch == '\n'; }

class CommentReadings {
public:
    CommentReadings(const std::string& text, std::size_t most, const std::function<bool(const std::string&)>& read)
        : text_(text), textsLeft_(most), walksLeft_(WalksFor(text, most)), read_(read) {}

    // Reads on from `at` with the text kept on the way, `forks` comments deep
    // in comments that may end early; false once the walk stops.
    bool Walk(std::size_t at, std::size_t forks) {
        if (walksLeft_ == 0 || forks > kMostForks) return false;
        --walksLeft_;
        const std::size_t keptSize = kept_.size();
        const bool keptAsWritten = keptAsWritten_;
        const bool goesOn = WalkFrom(at, forks);
        kept_.resize(keptSize);
        keptAsWritten_ = keptAsWritten;
        return goesOn;
    }

private:
    bool WalkFrom(std::size_t at, std::size_t forks) {
        while (at < text_.size()) {
            if (text_.compare(at, 2, "/*") == 0) {
                if (!FirstHere(at)) return true;
                Keep(' ');
                const std::vector<std::size_t> ends = CommentEnds(text_, at);
                for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
                    if (!Walk(ends[i], forks + 1)) return false;
                }
                at = ends.back();
            } else if (text_.compare(at, 2, "//") == 0) {
                Keep(' ');
                at = std::min(text_.find_first_of("\r\n", at), text_.size());
            } else {
                // A literal as a whole, or the text up to where a comment or literal may start.
                const std::size_t literalEnd = text::NextOutsideLiterals(text_, at);
                at = KeepUpTo(at, literalEnd > at + 1 ? literalEnd
                                                      : std::min(text_.find_first_of("/\"'", at + 1), text_.size()));
            }
        }
        if (!FirstHere(at)) return true;
        if (textsLeft_ == 0) return false;
        --textsLeft_;
        return read_(kept_);
    }

    // Keeps the text from `at` up to `end`; returns `end`.
    std::size_t KeepUpTo(std::size_t at, std::size_t end) {
        while (at < end) {
            const std::size_t blank = std::min(text_.find_first_of(" \t\r\n\f\v", at), end);
            kept_.append(text_, at, blank - at);
            for (at = blank; at < end && IsBlank(text_[at]); ++at) Keep(text_[at]);
        }
        return end;
    }

    // Keeps a character; a run of blanks is kept as one blank, a line break
    // where the run holds one. A run right after a "\" is kept as written:
    // its line breaks tell how far a preprocessor line goes on.
    void Keep(char ch) {
        if (!IsBlank(ch)) {
            kept_ += ch;
            return;
        }
        const bool inRun = !kept_.empty() && IsBlank(kept_.back());
        if (!inRun) keptAsWritten_ = !kept_.empty() && kept_.back() == '\\';
        if (keptAsWritten_) {
            kept_ += ch;
        } else if (!inRun) {
            kept_ += IsLineBreak(ch) ? '\n' : ' ';
        } else if (IsLineBreak(ch)) {
            kept_.back() = '\n';
        }
    }

    // Whether no walk came here before with the same text kept.
    bool FirstHere(std::size_t at) { return seen_.emplace(at, kept_).second; }

    const std::string& text_;
    std::size_t textsLeft_;
    std::size_t walksLeft_;
    const std::function<bool(const std::string&)>& read_;
    std::string kept_;            // the text read on the way here
    bool keptAsWritten_ = false;  // the run of blanks kept_ ends in follows a "\\"
    std::set<std::pair<std::size_t, std::string>> seen_;
};

}  // namespace

bool ForEachCommentReading(const std::string& definition, std::size_t most,
                           const std::function<bool(const std::string&)>& read) {
    return CommentReadings(definition, most, read).Walk(0, 0);
}

}  // namespace vt::editors::objects
