// Reads a record's definition forwards from a member declared with array
// brackets. What stands above the member (helper records, "#if" blocks,
// literals, or a nested record the object editor cut at its first ";") only
// counts for the braces the member stands within; what stands after the
// record's own closing brace is no part of the record.
#include "editors/objects/last_member.h"

#include <algorithm>
#include <cctype>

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

    std::string Identifier() {
        const std::size_t start = at_;
        while (!AtEnd() && IsIdentifierChar(Peek())) Step();
        return text_.substr(start, at_ - start);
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

// Whether the text from here on closes no brace it has not opened itself.
bool ClosesOnlyItsOwnBraces(Reader reader) {
    int depth = 0;
    for (reader.SkipBlanksAndDirectives(); !reader.AtEnd(); reader.SkipBlanksAndDirectives()) {
        const char ch = reader.Peek();
        if (ch == '"' || ch == '\'') {
            reader.SkipLiteral();
            continue;
        }
        if (ch == '{') ++depth;
        if (ch == '}' && --depth < 0) return false;
        reader.Step();
    }
    return true;
}

// Whether nothing but closing braces, with the names of the records they
// close, follows a member that stands within `depth` braces: a nested
// record's one name, or any names after the last brace of all (a typedef's).
// The record's own closing brace ends the reading: what follows it is no part
// of the record. Where more braces close after it than open, the object
// editor cut a nested record's "{" above the member, and it closes that one.
bool OnlyClosersFollow(Reader& reader, int depth) {
    for (;;) {
        reader.SkipBlanksDirectivesAndEmptyDeclarations();
        if (reader.AtEnd()) return true;
        if (reader.Peek() != '}') return false;  // a declaration
        reader.Step();
        if (depth == 1 && ClosesOnlyItsOwnBraces(reader)) return true;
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
            if (!EndsItsStatement(after) || !OnlyClosersFollow(after, depth)) return Tail::NotLast;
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
constexpr std::size_t kMostReadings = 256;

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
