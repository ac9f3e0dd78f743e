// Lines that the make and project files of the build kits and of the example
// projects share: the rules, MAKE's line continuation, the version 1 head and
// tail, the version 3 and 4 IDE head and MAKE section, the link rule, the
// version information and the IDE settings of the package projects.
#pragma once

#include <string>

#include "buildkits/kit.h"
#include "generation/line_builder.h"

namespace vt::buildkits {

inline const std::string kMakeRule = "# " + std::string(75, '-');

// A line that MAKE continues on the next one.
inline std::string Continued(const std::string& line) { return line + " \\"; }

// An element of the version 5 XML project: `    <NAME value="VALUE"/>`, the value as it stands.
inline std::string Macro(const std::string& name, const std::string& value) {
    return "    <" + name + " value=\"" + value + "\"/>";
}

// The version 1 make file's opening: its version between rules and the BCB default.
void AddVersion1Head(generation::LineBuilder& out);

// The version 1 make file from the rule after the flags to the resource rule:
// the linker's lists, the link rule and the suffix rules.
void AddVersion1Tail(generation::LineBuilder& out);

// The version 3 and 4 project files' opening: the BCB default, the IDE
// section's banner and the version line between rules.
void AddIdeSectionHead(generation::LineBuilder& out, bool version4);

// The compile command that passes all three compiler flag sets.
inline const std::string kCompileWithAllFlags = "    $(BCB)\\BIN\\$(BCC32) $(CFLAG1) $(CFLAG2) $(CFLAG3) -n$(@D) {$< }";

// How a version 3 or 4 MAKE section differs between its files.
struct MakeSectionStyle {
    bool preprocessor = false;     // the CPP32 default and the .c.i and .cpp.i rules (version 4)
    bool blankAfterTools = false;  // an empty line after the last tool default
    std::string compileCommand;    // the command of the .cpp.obj and .c.obj rules
};

// The MAKE section of a version 3 or 4 project file: tool defaults, search
// paths, the link rule and the suffix rules, closed by a rule.
void AddMakeSection(generation::LineBuilder& out, const MakeSectionStyle& style);

// The object list after the kit's own object: one continued line per unit,
// the registration unit last and not continued. The version 3 and 4 files
// name the sub-project's functions before its definitions.
void AddObjectFiles(generation::LineBuilder& out, const Kit& kit, bool functionsFirst);

// "$(PROJECT): <prerequisites>" and the linker's response block.
void AddLinkRule(generation::LineBuilder& out, const std::string& prerequisites);

// The values of the "[Version Info]" and "[Version Info Keys]" sections.
struct VersionInfo {
    bool special = false;
    std::string locale;
    std::string internalName;
    std::string fileDescription;
    std::string productName;  // also the comments
    std::string year;
};

// "[Version Info]" to the "Comments=" key, with the company line of the tool.
void AddVersionInfo(generation::LineBuilder& out, const VersionInfo& info);

// The IDE's settings from "[Version Info]" to the "[Parameters]" section,
// as the version 3, 4 and 5 package projects keep them.
void AddIdeSettings(generation::LineBuilder& out, const Kit& kit);

}  // namespace vt::buildkits
