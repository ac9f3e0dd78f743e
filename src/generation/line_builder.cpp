// The shared line builder of the source writers.
#include "generation/line_builder.h"

#include "app/settings.h"
#include "generation/comment_rules.h"
#include "text/clock.h"
#include "text/file_helpers.h"
#include "text/line_wrap.h"

namespace vt::generation {

void LineBuilder::Add(std::initializer_list<std::string> lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
}

void LineBuilder::AddText(const std::string& text) { text::AddTextLines(lines_, text); }

void LineBuilder::Wrapped(const std::string& text, const std::string& firstPrefix,
                          const std::string& nextPrefix) {
    text::AddWrappedText(lines_, text, kWidth, firstPrefix, nextPrefix);
}

// The same rule opens and closes the block, so the lines sit between two identical rules.
void LineBuilder::Framed(const std::string& rule, std::initializer_list<std::string> lines) {
    Add(rule);
    Add(lines);
    Add(rule);
}

void LineBuilder::Append(const LineBuilder& other) {
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
}

std::string LineBuilder::SaveTo(const text::Folder& folder, const std::string& name) const {
    return text::SaveListToFolder(lines_, folder, name);
}

void AddFileHead(LineBuilder& out, const FileHead& head) {
    out.Add({ThickRule, "// File:         " + head.fileName,
             "// Author:       " + app::AuthorName + ", " + app::ProgramTitle});
    out.Wrapped(head.description, "// ", head.continuation);
    out.Add({"//", "// \"" + head.subProjectName + " v" + head.subProjectVersion + "\"",
             "// (c) " + text::CurrentYearText() + " " + app::CompanyLine + ".", "// All Rights Reserved.", "//",
             "// Refer to the 'Licence.Txt' file for licencing & copyright information.", ThickRule, ""});
}

// Each line is checked against the whole target, including earlier groups' lines and the headings.
// headed_ persists across calls, so the heading is added once, before the first accepted line, and
// is never added when every line is skipped.
void UniqueLineGroup::AddText(const std::string& text) {
    text::StringList lines;
    text::AddTextLines(lines, text);
    for (const std::string& line : lines) {
        if (!text::IsNewEntry(target_.Lines(), line)) continue;
        if (!headed_) {
            for (const std::string& heading : heading_) target_.Add(heading);
            headed_ = true;
        }
        target_.Add(line);
    }
}

}  // namespace vt::generation
