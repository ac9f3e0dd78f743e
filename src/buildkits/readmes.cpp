// The readme of the Build folder, which points to every version's batch files
// and readmes, and the readme of each version folder: what to install first
// and the steps to rebuild and install the components by hand.
#include "buildkits/kit_files.h"

namespace vt::buildkits {
namespace {

// kDashes is the full-width separator of both readmes; kShortDashes only frames the title in
// AddBackground.
const std::string kDashes = std::string(100, '-');
const std::string kShortDashes = std::string(29, '-');
// The order of the Build.BAT and Readme.TXT lines. Every kit lists all four versions, whatever its
// own version.
const char* const kAllVersions[] = {"BCB1", "BCB3", "BCB4", "BCB5"};

// For example, Indent(8, "(2) close all open files") gives eight blanks and then the text.
std::string Indent(int blanks, const std::string& text) { return std::string(blanks, ' ') + text; }

}  // namespace

// Only the title, the shown folder and the sub-project name vary by kit. With a shown build folder
// F, each list line reads "    F\BCB3\Build.BAT" and so on.
void AddBuildFolderReadme(LineBuilder& out, const Kit& kit) {
    const std::string folder = "    " + kit.ShownBuildFolder() + "\\";
    out.Add({kDashes, "Instructions for Rebuilding the " + kit.Titled(), kDashes, "",
             "The directory tree starting at " + kit.ShownBuildFolder() + " contains",
             "various batch (*.BAT) files that you can use to rebuild the " + kit.subProjectName,
             "source code for each version of Borland C++ Builder currently available on your pc.", "", kDashes, "",
             "To rebuild the source code for all versions of BCB, execute the file:", "", folder + "Build_ALL.BAT",
             "", "To rebuild the source code for one BCB version, execute the relevant file:", ""});
    // One line per entry of kAllVersions, in its order.
    for (const char* version : kAllVersions) out.Add(folder + version + "\\Build.BAT");
    out.Add({"", kDashes, "", "To manually rebuild the source code for one BCB version, view the relevant instructions at:",
             ""});
    for (const char* version : kAllVersions) out.Add(folder + version + "\\Readme.TXT");
    out.Add({"", kDashes, ""});
}

namespace {

// The title box, what must be installed first and where to edit the sources.
void AddBackground(LineBuilder& out, const Kit& kit) {
    // The tag fills the tool's name in the heading and in step (1).
    const std::string tag = kit.Tag();
    const std::string& sub = kit.subProjectName;
    // Versions 4 and up get the plural "Notes:" heading. Version 1 alone gets "highly
    // recommended".
    out.Add({kShortDashes, kit.Titled(), kShortDashes, "", kDashes,
             "This file contains the steps you should follow to manually rebuild the library source code for " +
                 tag + ".",
             kDashes, "", "Background:", "", "  In order for you to build the " + kit.Titled() + " source code,", "",
             "\t(1) You need to have " + tag + " installed on your computer.",
             "\t(2) You need to have the DirectX 7.0a SDK or better installed on your computer.",
             "\t(3) You need to have the " + sub + " files correctly installed on your computer.", "",
             "  If you need more information on (1), refer to the C++ Builder " + kit.Digit() + " Installation Guide",
             "  If you need more information on (2), refer to the DXReadme.txt from the DirectX SDK.",
             "  If you need more information on (3), refer to README.TXT in the " + sub + ".ZIP file", "", kDashes, "",
             kit.version >= 4 ? "Notes:" : "Note:", "",
             std::string(kit.version == 1 ? "  It is highly recommended" : "  It is recommended") +
                 " that you modify the component source code within the lowest",
             "  common denominator environment, BCB1, before rebuilding in BCB3, BCB4 or BCB5.", "", kDashes, ""});
}

// Steps (1) to (5): one editor, no open files, the old components removed,
// the folder cleaned and the project opened.
void AddPreparationSteps(LineBuilder& out, const Kit& kit) {
    // The tag also builds the menu paths, such as "[tag->File->Close All]".
    const std::string tag = kit.Tag();
    const std::string& sub = kit.subProjectName;
    // Version 1 differs in wording, in step (3)'s menu and indent, and in an extra blank line
    // before step (4).
    const bool first = kit.version == 1;
    // With shown build folder F and tag T this is "F\T\", the prefix of step (4)'s batch file and
    // step (5)'s project.
    const std::string kitFolder = kit.ShownBuildFolder() + "\\" + tag + "\\";
    // Step (3) begins with a tab for version 1 and eight blanks otherwise. Its example name ends
    // in "_Install" only for version 1.
    out.Add({"Build Steps:", "",
             std::string(first ? "  In order to rebuild" : "  In order to build") +
                 " the source code, you should complete the following steps.",
             "",
             Indent(8, "(1) you need to have only 1 " + tag + " editor open. Close or open " + tag +
                           " editors so that 1 remains."),
             "", Indent(8, "(2) close all open files"), "", Indent(16, "[" + tag + "->File->Close All]"), "",
             (first ? "\t" : Indent(8, "")) + "(3) If you already have " + sub +
                 " components installed, you must now remove them.",
             "", Indent(16, first ? "[BCB1->Component->Install->" : "[" + tag + "->Component->Install Packages->"),
             "", Indent(19, "locate your currently installed version of the " + sub + ","),
             Indent(19, "eg. \"" + sub + (first ? "_Install" : "") + "\""), "", Indent(19, "->Remove->Ok]"), ""});
    // The extra blank in version 1's text between steps (3) and (4).
    if (first) out.Blank();
    // Step (5) opens "<sub>_Build.MAK" in version 1 and "<sub>.BPK" in every other version.
    out.Add({Indent(8, "(4) run the \"Before_Build.bat\" batch file to remove all non-replaceable files so that"),
             Indent(12, "only files required for a clean " + tag + " build remain."), "",
             Indent(16, kitFolder + "Before_Build.BAT"), "",
             Indent(8, "(5) open the " + tag + " package file used to build the source code"), "",
             Indent(16, "[" + tag + "->File->Open Project->"), "",
             Indent(20, "\"" + kitFolder + sub + (first ? "_Build.MAK" : ".BPK") + "\""), "", Indent(20, "->Open]"),
             ""});
}

// Step (6); versions 4 and 5 warn against the IDE's install button and name
// two other ways to build.
void AddBuildStep(LineBuilder& out, const Kit& kit) {
    const std::string tag = kit.Tag();
    // Both versions 4 and 5 get the warning and the two alternative build paths.
    const bool warns = kit.version >= 4;
    // Only version 4 gets this line, ahead of step (6).
    if (kit.version == 4) {
        out.Add({Indent(16, "You may need to use the [BCB4->Project->Add Existing Project] to properly access the "
                            "library."),
                 ""});
    }
    out.Add({Indent(8, "(6) build all the source code"), ""});
    if (warns) {
        out.Add({Indent(16, "SPECIAL NOTE: DO NOT CLICK ON THE " + tag + " INSTALL BUTTON."),
                 Indent(16, "PLEASE FOLLOW THE COMPILE/INSTALL STEPS BELOW."), ""});
    }
    // Version 1's menu builds all; the others build the named sub-project.
    out.Add(Indent(16, kit.version == 1 ? "[BCB1->Project->Build All]"
                                        : "[" + tag + "->Project->Build " + kit.subProjectName + "]"));
    if (warns) {
        out.Add({Indent(17, "or"), Indent(16, "[" + tag + "->View->Project Manager->Compile]"), Indent(17, "or"),
                 Indent(16, "[" + tag + "->View->Project Manager->(Right Click)Contains->Build")});
    }
    // This blank ends step (6) in every version, so AddInstallationSteps can start directly with
    // step (7).
    out.Blank();
}

// Steps (7) to (11): the results delivered, copied into the compiler's
// folders and installed; version 3 alone ends with two notes.
void AddInstallationSteps(LineBuilder& out, const Kit& kit) {
    const std::string tag = kit.Tag();
    const std::string& sub = kit.subProjectName;
    const bool first = kit.version == 1;
    // Steps (9) and (10) put this folder before "\Include", "\Lib" and the installed file.
    const std::string compiler = kit.InstallFolder();
    // The source of step (9)'s copies: the tag's folder under the shown root's Pre-Compiled
    // folder, with a trailing backslash so that "*.H" can follow.
    const std::string precompiled = kit.ShownRoot() + "\\Pre-Compiled\\" + tag + "\\";
    // Step (8) names the Pre-Compiled directory for version 1 and common directories otherwise.
    // Step (10) adds "<sub>_Install.CPP" for version 1 and "<sub>.BPL" for the others.
    out.Add({Indent(8, "(7) close all open files"), "", Indent(16, "[" + tag + "->File->Close All]"), "",
             Indent(8, "(8) run the \"After_Build.bat\" batch file to copy recently compiled files"),
             Indent(12, first ? "to the " + kit.projectName +
                                    " Pre-Compiled directory and cleanup BCB-created temporary files."
                              : "to common " + kit.projectName +
                                    " directories and cleanup BCB-created temporary files."),
             "", Indent(16, kit.ShownBuildFolder() + "\\" + tag + "\\After_Build.BAT"), "",
             Indent(8, "(9) copy all files in the Pre-Compiled directory to the " + tag + " directories:"), "",
             Indent(16, "copy " + precompiled + "*.H"), Indent(18, "to " + compiler + "\\Include\\*.H"), "",
             Indent(16, "copy " + precompiled + "*.*  (not *.H)"), Indent(18, "to " + compiler + "\\Lib\\*.*"), "",
             Indent(8, "(10) install the components into your component palette"), "",
             Indent(16, first ? "[BCB1->Component->Install->Add->Browse->"
                              : "[" + tag + "->Component->Install Packages->Add->"),
             "", Indent(20, "\"" + compiler + "\\Lib\\" + sub + (first ? "_Install.CPP" : ".BPL") + "\""), "",
             Indent(20, "->Ok]"), ""});
    const std::string installed = "(11) the latest " + sub + " components are now installed.";
    // Only version 3 ends with the two notes. Every other version ends step (11) with "enjoy ;)"
    // on the same line.
    if (kit.version == 3) {
        out.Add({Indent(8, installed), "", Indent(13, "Notes:"),
                 Indent(13, "(a) Some component libraries contain too many components for the " + tag +
                                " component palette."),
                 Indent(13, "For those libraries, the components appear on two or more tabs with the same name."), "",
                 Indent(13, "(b) When rebuilding the examples using some versions of " + tag +
                                ", you may notice 8 similar linker"),
                 Indent(13, "warnings regarding duplicate Guid's being declared in import32.lib and dxguid.lib."),
                 Indent(13, "These warnings should not affect your development and may usually be ignored.")});
    } else {
        out.Add(Indent(8, installed + " enjoy ;)"));
    }
    out.Add({"", kDashes, ""});
}

}  // namespace

// The four parts are joined as they are written. Each ends with a blank line or a separator and a
// blank, so none adds a gap between them.
void AddVersionReadme(LineBuilder& out, const Kit& kit) {
    AddBackground(out, kit);
    AddPreparationSteps(out, kit);
    AddBuildStep(out, kit);
    AddInstallationSteps(out, kit);
}

}  // namespace vt::buildkits
