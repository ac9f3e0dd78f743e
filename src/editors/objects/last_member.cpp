// Reads a record's definition forwards from a member declared with array
// brackets. What stands above the member (helper records, "#if" blocks,
// literals, or a nested record the object editor cut at its first ";") only
// counts for the braces the member stands within; what stands after the
// record's own closing brace is no part of the record.
#include "editors/objects/last_member.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "editors/objects/comment_readings.h"
#include "text/declaration_reader.h"

namespace vt::editors::objects {

namespace {

bool IsIdentifierChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v'; }

// A cursor over comment-free C text.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    std::size_t Position() const { return at_; }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    void Step() { ++at_; }

    // Blanks and whole preprocessor lines, a line continued by "\" included.
    void SkipBlanksAndDirectives() {
        while (!AtEnd()) {
            if (IsBlank(Peek())) {
                Step();
            } else if (Peek() == '#' && StartsItsLine()) {
                while (!AtEnd() && !(Peek() == '\n' && !Continued())) Step();
            } else {
                return;
            }
        }
    }

    // The same, and the ";" of empty declarations ("char tag[0];;").
    void SkipBlanksDirectivesAndEmptyDeclarations() {
        for (SkipBlanksAndDirectives(); Peek() == ';'; SkipBlanksAndDirectives()) Step();
    }

    // Past a string or character literal that starts here.
    void SkipLiteral() {
        const char quote = Peek();
        for (Step(); !AtEnd() && Peek() != quote; Step()) {
            if (Peek() == '\\') Step();
        }
        Step();
    }

    std::string_view Identifier() {
        const std::size_t start = at_;
        while (!AtEnd() && IsIdentifierChar(Peek())) Step();
        return std::string_view(text_).substr(start, at_ - start);
    }

    // Past the bracket that opens here and the one that closes it.
    void SkipBrackets() {
        int depth = 0;
        do {
            if (Peek() == '[') ++depth;
            if (Peek() == ']') --depth;
            Step();
        } while (!AtEnd() && depth > 0);
    }

private:
    bool StartsItsLine() const {
        for (std::size_t i = at_; i-- > 0;) {
            if (text_[i] == '\n') return true;
            if (!IsBlank(text_[i])) return false;
        }
        return true;
    }

    // Whether the line break here follows a "\" that continues the line.
    bool Continued() const {
        std::size_t i = at_;
        if (i > 0 && text_[i - 1] == '\r') --i;
        return i > 0 && text_[i - 1] == '\\';
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

bool IsOneIdentifier(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return true;  // no name at all, as in "};"
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    for (std::size_t i = first; i <= last; ++i) {
        if (!IsIdentifierChar(text[i])) return false;
    }
    return !std::isdigit(static_cast<unsigned char>(text[first]));
}

// Past the rest of a declarator whose brackets start here, up to and with its
// ";"; false when another declarator or a record follows within the statement.
bool EndsItsStatement(Reader& reader) {
    while (reader.Peek() == '[') {
        reader.SkipBrackets();
        reader.SkipBlanksAndDirectives();
    }
    int parentheses = 0;  // as in "(*handlers[0])(int, int)"
    for (; !reader.AtEnd(); reader.Step()) {
        const char ch = reader.Peek();
        if (ch == '(') ++parentheses;
        if (ch == ')' && parentheses > 0) --parentheses;
        if ((ch == ',' && parentheses == 0) || ch == '{') return false;
        if (ch == '}') return true;  // a record closed without the ";"
        if (ch == ';') {
            reader.Step();
            return true;
        }
    }
    return true;
}

// The braces of a comment-free text, outside literals and preprocessor lines,
// to tell whether the text from a place on closes a brace it has not opened.
// They are counted when first asked about.
class Braces {
public:
    explicit Braces(const std::string& text) : text_(text) {}

    // Whether the text from `position` on closes only braces it opens itself.
    bool ClosesOnlyItsOwnFrom(std::size_t position) {
        if (!counted_) Count();
        const std::size_t next = std::lower_bound(at_.begin(), at_.end(), position) - at_.begin();
        return next == at_.size() || lowestFrom_[next] >= balanceBefore_[next];
    }

private:
    void Count() {
        counted_ = true;
        Reader reader(text_);
        int balance = 0;  // the braces opened, less those closed, up to here
        for (reader.SkipBlanksAndDirectives(); !reader.AtEnd(); reader.SkipBlanksAndDirectives()) {
            const char ch = reader.Peek();
            if (ch == '"' || ch == '\'') {
                reader.SkipLiteral();
                continue;
            }
            if (ch == '{' || ch == '}') {
                at_.push_back(reader.Position());
                balanceBefore_.push_back(balance);
                balance += ch == '{' ? 1 : -1;
            }
            reader.Step();
        }
        lowestFrom_.resize(at_.size() + 1, balance);
        for (std::size_t i = at_.size(); i-- > 0;) lowestFrom_[i] = std::min(lowestFrom_[i + 1], balanceBefore_[i]);
    }

    const std::string& text_;
    bool counted_ = false;
    std::vector<std::size_t> at_;     // where each brace stands
    std::vector<int> balanceBefore_;  // the balance before each brace
    std::vector<int> lowestFrom_;     // the lowest balance from each brace on
};

// Whether nothing but closing braces, with the names of the records they
// close, follows a member that stands within `depth` braces: a nested
// record's one name, or any names after the last brace of all (a typedef's).
// The record's own closing brace ends the reading: what follows it is no part
// of the record. Where more braces close after it than open, the object
// editor cut a nested record's "{" above the member, and it closes that one.
bool OnlyClosersFollow(Reader& reader, int depth, Braces& braces) {
    for (;;) {
        reader.SkipBlanksDirectivesAndEmptyDeclarations();
        if (reader.AtEnd()) return true;
        if (reader.Peek() != '}') return false;  // a declaration
        reader.Step();
        if (depth == 1 && braces.ClosesOnlyItsOwnFrom(reader.Position())) return true;
        depth = std::max(depth - 1, 0);
        std::string names;
        for (; !reader.AtEnd() && reader.Peek() != ';' && reader.Peek() != '}'; reader.Step()) {
            if (reader.Peek() == '{') return false;
            names += reader.Peek();
        }
        if (reader.Peek() == ';') reader.Step();
        if (IsOneIdentifier(names)) continue;
        // "} pairs[4];" or "} a, b;" repeat the record: only the outermost may.
        reader.SkipBlanksDirectivesAndEmptyDeclarations();
        return reader.AtEnd();
    }
}

enum class Tail { Undeclared, Last, NotLast };

// Whether the member named `name` ends the record in a comment-free reading
// of its definition.
Tail ReadTail(const std::string& reading, const std::string& name) {
    // "} __attribute__((packed)) u;" closes a record named u.
    const std::string text = text::WithoutAttributes(reading);
    Braces braces(text);
    Reader reader(text);
    bool declared = false;
    int depth = 0;  // the braces open where the reader stands
    while (!reader.AtEnd()) {
        reader.SkipBlanksAndDirectives();
        const char ch = reader.Peek();
        if (ch == '"' || ch == '\'') {
            reader.SkipLiteral();
        } else if (IsIdentifierChar(ch)) {
            if (reader.Identifier() != name) continue;
            reader.SkipBlanksAndDirectives();
            if (reader.Peek() != '[') continue;
            declared = true;
            Reader after = reader;
            if (!EndsItsStatement(after) || !OnlyClosersFollow(after, depth, braces)) return Tail::NotLast;
        } else if (!reader.AtEnd()) {
            if (ch == '{') ++depth;
            if (ch == '}') depth = std::max(depth - 1, 0);
            reader.Step();
        }
    }
    return declared ? Tail::Last : Tail::Undeclared;
}

// Beyond this many readings of its comments a definition is taken to have a
// member after the one asked about.
constexpr std::size_t kMostReadings = 16;

}  // namespace

bool IsLastStructureMember(const std::string& structureDefn, const std::string& name) {
    bool declared = false;
    const bool readAll = ForEachCommentReading(structureDefn, kMostReadings, [&](const std::string& reading) {
        const Tail tail = ReadTail(reading, name);
        declared = declared || tail == Tail::Last;
        return tail != Tail::NotLast;
    });
    return readAll && declared;
}

}  // namespace vt::editors::objects
