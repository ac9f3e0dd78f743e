// The shapes every help source file shares: folders, the three RTF file
// headers, footnotes, paragraph codes, headings, hotspots, the navigation bar
// and the logo files pasted into topic headings.
#pragma once

#include <string>

#include "docs/help/help_run.h"
#include "text/file_helpers.h"
#include "text/text_helpers.h"

namespace vt::docs::help {

using text::StringList;

inline const std::string kSpacer = "{\\f0\\fs15\\par}";
inline const std::string kRule = "{\\f0\\fs1\\pard\\par\\brdrb\\par\\pard}";
inline const std::string kPageBreak = "{\\f0\\page}";

// The RTF file headers of the object, information and glossary files.
void AddObjectFileHeader(StringList& out);
void AddInformationFileHeader(StringList& out);
void AddGlossaryFileHeader(StringList& out);

// A plain text as RTF shows it: "\", "{" and "}" escaped with a backslash.
// Record names go into the topics through this; texts converted to RTF go
// in as they are.
std::string RtfEscaped(const std::string& text);

// The context string of the topic named `name`: a blank, a character that
// RTF reads as markup ("{", "}", "\") or one the help compiler reads as a
// separator or does not take in a context string ("#", "=", "+", "@", "*",
// "%", "!", ">") each becomes "_". Every context string of the help files
// (the topics' "#" footnotes, the jumps and popups, the contents) is made by
// this, so a topic and what jumps to it always agree.
std::string ContextString(const std::string& name);

// mark + "{\footnote " + text + "}", the text plain; a "#" footnote holds
// the ContextString of the text.
std::string Footnote(char mark, const std::string& text);
// "{\f0\fs20\b " + name + "\par}", the name plain: a section's heading,
// and the line that names a parameter or a flag.
std::string SectionHeading(const std::string& name);
// "{\f0\fs20 " + text + "\par}" and its indented form.
std::string BodyParagraph(const std::string& text);
std::string IndentedParagraph(const std::string& text);
// The title line of a topic heading, the title plain: dark blue, 17.5 points.
std::string TitleLine(const std::string& title);
// "{" + codes + "\uldb " + shown + "}{\v " + context + ">" + window + "}",
// the shown text plain and the context made a ContextString.
std::string Jump(const std::string& codes, const std::string& shown, const std::string& context,
                 const std::string& window);
// The browse number: at least three digits.
std::string BrowseNumber(int value);
// The context string of the topic a reference names ("Obj", "Obj::Prop",
// "Obj::Method()", a see-also line): every "()" removed.
std::string ReferencedTopic(const std::string& reference);

// Spacer paragraph, rule line, spacer paragraph: the end of a bar or heading.
void AddBarEnd(StringList& out);

// <Help_Directory>\<SubProject_Name>\Help\ (refused when SubProject_Name is
// not a plain file name) and <Help_Directory>\Veltrane\TEXT RES files\.
text::Folder HelpOutputFolder(const HelpRun& run);
std::string LogoFolder(const HelpRun& run);

// Appends the lines of a logo file, read once per file built (HelpRun::Logos).
// A missing or unreadable file, or a name that would leave the logo folder,
// raises "Cannot open file " + path, which ends the help run.
void AppendLogo(const HelpRun& run, const std::string& fileName, StringList& out);

// Saves a help file in the output folder and reports the status sentence. A
// name from a record that would leave the folder, or a refused folder, is not written.
void SaveHelpFile(const HelpRun& run, const StringList& lines, const std::string& fileName);

// The entries of the object's navigation bar after "Components" (and after the
// jump back to the object in member topics), then the bar's end.
struct NavigationBar {
    std::string components = "{\\f0\\fs15\\uldb Components}{\\v Components>Links}    ";
    bool objectJump = false;      // member topics jump back to their object
    std::string seeAlsoTarget;    // empty: no "See Also" entry
};
void AddNavigationBar(const HelpRun& run, const NavigationBar& bar, StringList& out);

}  // namespace vt::docs::help
