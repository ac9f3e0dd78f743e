// Walks a definition as text::WithoutComments does, forking the walk at each
// block comment that may end early. Each text is kept with its runs of blanks
// made one blank, a line break where the run holds one, so that walks whose
// comments ended at different places but left the same text meet again at
// the next comment or the end, and only the first goes on: a run of comments
// the object editor cut ("/* one;", "/* two;", ...) is read a few ways, not
// in every combination. The walks taken and the texts read are both bounded,
// so the work stays within a bounded number of passes over the definition.
//
// Whether a walk has come to a place with the same text before is asked at
// every comment, so the answer must not cost the text's length: each text
// kept is a node of a trie, the same text always the same node, and a place
// is noted as its position and that node; while no walk has forked, nothing
// is noted at all. The definition's "/*" and "*/" are found once, and every
// search stops where the stretch it reads ends, so a pass over a long
// definition costs time and memory in proportion to its length.
#include "editors/objects/comment_readings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/declaration_reader.h"

namespace vt::editors::objects {

namespace {

// Where the "/*" and "*/" of a text stand.
class CommentMarks {
public:
    explicit CommentMarks(const std::string& text) {
        for (std::size_t at = 0; at + 1 < text.size(); ++at) {
            if (text[at] == '/' && text[at + 1] == '*') opens_.push_back(at);
            if (text[at] == '*' && text[at + 1] == '/') closes_.push_back(at);
        }
    }

    std::size_t Opens() const { return opens_.size(); }
    // The first "/*" or "*/" at `from` or after it; npos when there is none.
    std::size_t OpenFrom(std::size_t from) const { return First(opens_, from); }
    std::size_t CloseFrom(std::size_t from) const { return First(closes_, from); }

private:
    static std::size_t First(const std::vector<std::size_t>& marks, std::size_t from) {
        const auto found = std::lower_bound(marks.begin(), marks.end(), from);
        return found == marks.end() ? std::string::npos : *found;
    }

    std::vector<std::size_t> opens_;
    std::vector<std::size_t> closes_;
};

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
std::vector<std::size_t> CommentEnds(const std::string& text, const CommentMarks& marks, std::size_t open) {
    const std::size_t close = marks.CloseFrom(open + 2);
    const std::size_t nextOpen = marks.OpenFrom(open + 2);
    const std::size_t cutBefore = nextOpen < close ? nextOpen : close == std::string::npos ? text.size() : open;
    std::vector<std::size_t> ends = {close == std::string::npos ? text.size() : close + 2};
    const std::string_view cuttable = std::string_view(text).substr(0, cutBefore);
    for (std::size_t at = cuttable.find(';', open + 2); at != std::string::npos; at = cuttable.find(';', at + 1)) {
        if (EndsItsLine(text, at)) ends.push_back(at + 1);
    }
    return ends;
}

// How many comments that may end early the walk to each text goes through at most.
constexpr std::size_t kMostForks = 256;

// The walks that may be taken: a few for each text that may be read, and one
// for each comment, which a run of comments cut short ("/* one;", "/* two;")
// takes.
std::size_t WalksFor(const CommentMarks& marks, std::size_t most) { return 8 * most + marks.Opens(); }

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v'; }
bool IsLineBreak(char ch) { return ch == '\r' || ch == '\n'; }

// Every text the walks keep, as the nodes of a trie: two walks kept the same
// text exactly when they stand on the same node.
class TextTrie {
public:
    using Node = std::uint32_t;
    static constexpr Node kEmpty = 0;

    // The node of the text of `node` with `ch` after it.
    Node After(Node node, char ch) {
        for (Node child = entries_[node].firstChild; child != kEmpty; child = entries_[child].nextSibling) {
            if (entries_[child].ch == ch) return child;
        }
        if (entries_.size() > std::numeric_limits<Node>::max()) {
            throw std::length_error("comment readings: too many characters kept");
        }
        const Node added = static_cast<Node>(entries_.size());
        entries_.push_back({ch, kEmpty, entries_[node].firstChild});
        entries_[node].firstChild = added;
        return added;
    }

private:
    struct Entry {
        char ch = 0;  // the last character of the node's text
        Node firstChild = kEmpty;
        Node nextSibling = kEmpty;
    };
    std::vector<Entry> entries_ = {Entry{}};  // the empty text first; no node leads to it
};

// A place a walk has come to: where in the definition, with which text kept.
struct Place {
    std::size_t at;
    TextTrie::Node kept;
    bool operator==(const Place&) const = default;
};

struct PlaceHash {
    std::size_t operator()(const Place& place) const noexcept {
        return place.at * 0x9E3779B97F4A7C15u ^ place.kept;
    }
};

class CommentReadings {
public:
    CommentReadings(const std::string& text, std::size_t most, const std::function<bool(const std::string&)>& read)
        : text_(text), marks_(text), literals_(text), textsLeft_(most), walksLeft_(WalksFor(marks_, most)),
          read_(read) {}

    // Reads on from `at` with the text kept on the way, `forks` comments deep
    // in comments that may end early; false once the walk stops.
    bool Walk(std::size_t at, std::size_t forks) {
        if (walksLeft_ == 0 || forks > kMostForks) return false;
        --walksLeft_;
        const std::size_t keptSize = kept_.size();
        const bool keptAsWritten = keptAsWritten_;
        const bool goesOn = WalkFrom(at, forks);
        kept_.resize(keptSize);
        ForgetNodesBeyond(keptSize);
        keptAsWritten_ = keptAsWritten;
        return goesOn;
    }

private:
    bool WalkFrom(std::size_t at, std::size_t forks) {
        while (at < text_.size()) {
            if (text_.compare(at, 2, "/*") == 0) {
                if (!FirstHere(at)) return true;
                Keep(' ');
                const std::vector<std::size_t> ends = CommentEnds(text_, marks_, at);
                alone_ = alone_ && ends.size() == 1;
                for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
                    if (!Walk(ends[i], forks + 1)) return false;
                }
                at = ends.back();
            } else if (text_.compare(at, 2, "//") == 0) {
                Keep(' ');
                at = std::min(text_.find_first_of("\r\n", at), text_.size());
            } else {
                // A literal as a whole, or the text up to where a comment or literal may start.
                const std::size_t literalEnd = literals_.Next(at);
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
        const std::string_view stretch = std::string_view(text_).substr(0, end);
        while (at < end) {
            const std::size_t blank = std::min(stretch.find_first_of(" \t\r\n\f\v", at), end);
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
            ForgetNodesBeyond(kept_.size() - 1);
            kept_.back() = '\n';
        }
    }

    // Whether no walk came here before with the same text kept. Until the
    // first fork the walk is alone, and no walk comes later to where it has
    // been (walks go on from after the comment they fork at): nothing is noted.
    bool FirstHere(std::size_t at) {
        if (alone_) return true;
        for (std::size_t i = nodes_.size() - 1; i < kept_.size(); ++i) {
            nodes_.push_back(trie_.After(nodes_.back(), kept_[i]));
        }
        return seen_.insert({at, nodes_.back()}).second;
    }

    // Forgets the nodes of the starts of kept_ longer than `size`: kept_ is
    // cut there or its character there changes.
    void ForgetNodesBeyond(std::size_t size) {
        if (nodes_.size() > size + 1) nodes_.resize(size + 1);
    }

    const std::string& text_;
    const CommentMarks marks_;
    text::LiteralSteps literals_;
    std::size_t textsLeft_;
    std::size_t walksLeft_;
    const std::function<bool(const std::string&)>& read_;
    std::string kept_;            // the text read on the way here
    bool keptAsWritten_ = false;  // the run of blanks kept_ ends in follows a "\\"
    bool alone_ = true;           // no walk has forked yet
    TextTrie trie_;
    // The node of each start of kept_ ("", its first character, ...), as far
    // as a place has been noted since kept_ last changed there.
    std::vector<TextTrie::Node> nodes_ = {TextTrie::kEmpty};
    std::unordered_set<Place, PlaceHash> seen_;
};

}  // namespace

bool ForEachCommentReading(const std::string& definition, std::size_t most,
                           const std::function<bool(const std::string&)>& read) {
    return CommentReadings(definition, most, read).Walk(0, 0);
}

}  // namespace vt::editors::objects
