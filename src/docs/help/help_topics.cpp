// The shared shapes of the help source files: headers, paragraph codes,
// hotspots, the navigation bar, logo files and the save of a finished file.
#include "docs/help/help_topics.h"

#include <stdexcept>
#include <string_view>

#include "platform/fs/paths.h"
#include "text/file_helpers.h"

namespace vt::docs::help {

namespace {

// Each literal becomes one line of its own, in the order given.
void AddLines(StringList& out, std::initializer_list<const char*> lines) {
    for (const char* line : lines) out.emplace_back(line);
}

// A file's lines as the string list's load reads them: a line ends at CR LF,
// LF or CR; the text after the last line end counts only when it is not empty.
StringList SplitFileLines(const std::string& content) {
    // Example: "a\r\nb\n\nc" splits into "a", "b", "" and "c". A final "c" with no line end still
    // counts, but an empty tail after the last line end does not.
    StringList lines;
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char ch = content[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(line);
            line.clear();
            // A CR followed by LF is one line end, not two.
            if (ch == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        } else {
            line += ch;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Field(data::DataSet& set, const char* name) { return set.FieldByName(name).AsString(); }

}  // namespace

// The colour table starts with ";", which is the automatic colour 0. That makes \cf1 black, \cf2
// dark blue and \cf3 green. The header leaves the "{\rtf1" group open for the writer to close.
// Only the object header ends with a page break.
void AddObjectFileHeader(StringList& out) {
    AddLines(out, {"{\\rtf1\\ansi \\deff0\\deflang1024", "{\\fonttbl;", "  {\\f0\\froman Times New Roman;}",
                   "  {\\f1\\froman Symbol;}", "  {\\f2\\fswiss System;}", "  {\\f3\\froman MS Serif;}",
                   "  {\\f4\\fswiss MS Sans Serif;}", "}", "{", "\\colortbl;", "  \\red0\\green0\\blue0;",
                   "  \\red0\\green0\\blue180;", "  \\red0\\green142\\blue0;", "}", "{\\f0\\page}"});
}

void AddInformationFileHeader(StringList& out) {
    AddLines(out, {"{\\rtf1\\ansi \\deff0\\deflang1024", "", "{\\fonttbl;", "{\\f0\\froman Times New Roman;}",
                   "{\\f1\\froman Symbol;}", "{\\f2\\fswiss System;}", "{\\f3\\froman MS Serif;}",
                   "{\\f4\\fswiss MS Sans Serif;}", "}", "", "{\\colortbl;", "\\red0\\green0\\blue0;",
                   "\\red0\\green0\\blue180;", "\\red0\\green142\\blue0;", "}"});
}

void AddGlossaryFileHeader(StringList& out) {
    AddLines(out, {"{\\rtf1\\ansi \\deff0\\deflang1024", "", "", "{\\fonttbl;", "{\\f0\\froman Times New Roman;}",
                   "{\\f1\\froman Symbol;}", "{\\f2\\fswiss System;}", "{\\f3\\froman MS Serif;}",
                   "{\\f4\\fswiss MS Sans Serif;}", "}", "", "{\\colortbl;", "\\red0\\green0\\blue0;",
                   "\\red0\\green0\\blue180;", "\\red0\\green142\\blue0;", "}", ""});
}

std::string RtfEscaped(const std::string& text) {
    // Text with nothing to escape is returned as it is. Example: "a{b}" becomes "a\{b\}".
    if (text.find_first_of("\\{}") == std::string::npos) return text;
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (const char ch : text) {
        if (ch == '\\' || ch == '{' || ch == '}') escaped += '\\';
        escaped += ch;
    }
    return escaped;
}

std::string ContextString(const std::string& name) {
    std::string context = name;
    for (char& ch : context) {
        // Each character is replaced in place, so the length stays the same and "::" is kept.
        // Example: "Obj::Get Value" becomes "Obj::Get_Value".
        if (std::string_view(" {}\\#=+@*%!>").find(ch) != std::string_view::npos) ch = '_';
    }
    return context;
}

std::string Footnote(char mark, const std::string& text) {
    // For a "#" mark, ContextString has already removed every brace and backslash, so escaping
    // changes nothing. Example: Footnote('$', "A{b}") gives "${\footnote A\{b\}}".
    return std::string(1, mark) + "{\\footnote " + RtfEscaped(mark == '#' ? ContextString(text) : text) + "}";
}

std::string SectionHeading(const std::string& name) { return "{\\f0\\fs20\\b " + RtfEscaped(name) + "\\par}"; }

std::string BodyParagraph(const std::string& text) { return "{\\f0\\fs20 " + text + "\\par}"; }

std::string IndentedParagraph(const std::string& text) { return "{\\f0\\fs20\\li300\\widctlpar " + text + "\\par}"; }

std::string TitleLine(const std::string& title) {
    return "{\\f0\\cf2\\fs35   " + RtfEscaped(title) + "\\pard\\fs15\\par}";
}

std::string Jump(const std::string& codes, const std::string& shown, const std::string& context,
                 const std::string& window) {
    return "{" + codes + "\\uldb " + RtfEscaped(shown) + "}{\\v " + ContextString(context) + ">" + window + "}";
}

std::string BrowseNumber(int value) { return text::PadNumber(value, 3); }

// Example: "Obj::Method()" names the topic "Obj::Method". This is how a link written with "()"
// reaches the member's topic.
std::string ReferencedTopic(const std::string& reference) {
    return ContextString(text::ReplaceAll(reference, "()", ""));
}

void AddBarEnd(StringList& out) {
    out.push_back(kSpacer);
    out.push_back(kRule);
    out.push_back(kSpacer);
}

// The folder is refused when SubProject_Name is not a plain file name, and SaveHelpFile then
// writes nothing into it.
text::Folder HelpOutputFolder(const HelpRun& run) {
    return text::Folder::Named(Field(run.ProjectsTable, "Help_Directory"), Field(run.SubProjectsTable, "SubProject_Name"))
        .Append("\\Help\\");
}

std::string LogoFolder(const HelpRun& run) {
    return Field(run.ProjectsTable, "Help_Directory") + "\\Veltrane\\TEXT RES files\\";
}

// Logos is mutable, so the const run still keeps what it has read. A failed read throws before
// anything is stored, so a later call tries the file again. A name that fails IsSafeFileName
// leaves content empty and raises the same error.
void AppendLogo(const HelpRun& run, const std::string& fileName, StringList& out) {
    auto kept = run.Logos.find(fileName);
    if (kept == run.Logos.end()) {
        const std::string path = LogoFolder(run) + fileName;
        std::optional<std::string> content;
        if (fs::IsSafeFileName(fileName)) content = fs::ReadFile(path);
        if (!content) throw std::runtime_error("Cannot open file " + fs::ToLinuxPath(path));
        kept = run.Logos.emplace(fileName, SplitFileLines(*content)).first;
    }
    out.insert(out.end(), kept->second.begin(), kept->second.end());
}

void SaveHelpFile(const HelpRun& run, const StringList& lines, const std::string& fileName) {
    // The status sentence comes from SaveListToFolder and is added to the status list whether or
    // not the file was written.
    run.AddStatus(text::SaveListToFolder(lines, HelpOutputFolder(run), fileName));
}

// The bar reads the current row of the objects query, so the caller must place that query on the
// object first.
void AddNavigationBar(const HelpRun& run, const NavigationBar& bar, StringList& out) {
    data::Query& object = run.ObjectsQuery;
    const std::string o = Field(object, "Object_Name");
    const std::string codes = "\\f0\\fs15";
    out.push_back(bar.components);
    if (bar.objectJump) out.push_back(Jump(codes, o, o, "Main") + "    ");
    const std::pair<const char*, const char*> kinds[] = {
        {"Num_Properties", "Properties"}, {"Num_Methods", "Methods"}, {"Num_Events", "Events"},
        {"Num_Callbacks", "Callbacks"}};
    for (const auto& [counter, kind] : kinds) {
        // A member kind gets an entry only when its counter is above 0. Example: object "Grid"
        // with Num_Methods 2 gets "Methods" jumping to "Grid_Methods" in the Links window.
        if (object.FieldByName(counter).AsInteger() > 0) out.push_back(Jump(codes, kind, o + "_" + kind, "Links") + "    ");
    }
    if (!bar.seeAlsoTarget.empty()) out.push_back(Jump(codes, "See Also", bar.seeAlsoTarget, "Links") + "    ");
    AddBarEnd(out);
}

}  // namespace vt::docs::help
