// The list of lines that a source writer builds its file in: plain lines, memo
// texts split into lines, texts wrapped at the writers' width under prefixes,
// comment blocks framed by a rule, and the save that yields the status sentence.
#pragma once

#include <initializer_list>
#include <string>

#include "text/file_helpers.h"
#include "text/text_helpers.h"

namespace vt::generation {

class LineBuilder {
public:
    // Generated sources wrap their comments and declarations at 80 columns.
    static constexpr int kWidth = 80;

    void Add(const std::string& line) { lines_.push_back(line); }
    void Add(std::initializer_list<std::string> lines);
    void Blank() { lines_.emplace_back(); }

    // The lines of a memo text as AddTextLines splits them.
    void AddText(const std::string& text);

    // The text word-wrapped at kWidth; the first line emitted gets firstPrefix,
    // the others nextPrefix. An empty text adds nothing.
    void Wrapped(const std::string& text, const std::string& firstPrefix, const std::string& nextPrefix);
    void Wrapped(const std::string& text, const std::string& prefix) { Wrapped(text, prefix, prefix); }

    // rule, each line, rule: the comment blocks that head sections and members.
    void Framed(const std::string& rule, std::initializer_list<std::string> lines);

    // Appends another builder's lines.
    void Append(const LineBuilder& other);

    const text::StringList& Lines() const { return lines_; }

    // Saves the lines (CR LF after each) as the file `name` in `folder` and
    // returns the status sentence (see text::SaveListToFolder).
    std::string SaveTo(const text::Folder& folder, const std::string& name) const;

private:
    text::StringList lines_;
};

// The text in double quotes, as include and link lines name files.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The comment block that opens a generated file: thick rule, file and author
// lines, the description wrapped under "// " and `continuation`, the
// sub-project's version line, the rights lines, thick rule and an empty line.
struct FileHead {
    std::string fileName;
    std::string description;
    std::string continuation;
    std::string subProjectName;
    std::string subProjectVersion;
};
void AddFileHead(LineBuilder& out, const FileHead& head);

// A group of lines added to a builder each at most once (include lines): a
// line that is empty or already in the builder is skipped, and the group's
// heading goes in just before the first line the group contributes.
class UniqueLineGroup {
public:
    UniqueLineGroup(LineBuilder& target, std::initializer_list<std::string> heading)
        : target_(target), heading_(heading) {}

    // Takes each line of the text in turn.
    void AddText(const std::string& text);

private:
    LineBuilder& target_;
    text::StringList heading_;
    bool headed_ = false;
};

}  // namespace vt::generation
