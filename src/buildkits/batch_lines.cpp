// The batch files' shared header blocks and the deletes of compile leftovers.
#include "buildkits/batch_lines.h"

#include "app/settings.h"

namespace vt::buildkits {
namespace {

void AddAuthorship(generation::LineBuilder& out, const Kit& kit) {
    out.Add({"rem    Author:       " + app::AuthorName + ", " + app::ProgramTitle,
             "rem    Copyright:    (c) " + kit.year + " " + app::CompanyLine + ".", Rem("All Rights Reserved.")});
}

}  // namespace

void AddRebuildHeader(generation::LineBuilder& out, const Kit& kit, const std::string& file,
                      const std::string& target) {
    // The rebuild header puts one empty line after "@echo off"; the step header at 26 puts two.
    out.Add({"@echo off", "", kRemRule, "rem", "rem    File:         " + file});
    AddAuthorship(out, kit);
    // The description runs over two lines: "rebuilds the <Titled>", then `target` in column 22,
    // for example "for Borland C++ Builder 4" in a version's Build.BAT.
    out.Add({"rem    Description:  This file rebuilds the " + kit.Titled(), Rem(target), kRemRule, ""});
}

void AddStepHeader(generation::LineBuilder& out, const Kit& kit, const std::string& file, const std::string& when,
                   const text::StringList& description) {
    out.Add({"@echo off", "", "", kRemRule, "rem", "rem    File:         " + file});
    AddAuthorship(out, kit);
    // `when` goes into the sentence as given, so "BEFORE" yields "...immediately BEFORE you". The
    // description lines that follow are added unchanged, so callers must already pass them through
    // Rem.
    out.Add({"rem", "rem    Description:  This file should be executed immediately " + when + " you",
             Rem("build " + kit.Titled() + " for " + kit.Tag()), "rem"});
    for (const std::string& line : description) out.Add(line);
    out.Add({"rem", kRemRule, ""});
}

void AddLeftoverDeletes(generation::LineBuilder& out, const Kit& kit, const std::string& gap) {
    // The host program's executable is deleted in every version, package versions included.
    text::StringList leftovers = {kit.subProjectName + "_Build.EXE", "*.H", "*.OBJ", "*.~??", "*.TDS", "*.IL?",
                                  "*.DLL"};
    // Package versions append the package patterns after the seven shared ones, giving ten
    // deletes.
    if (kit.BuildsPackage()) leftovers.insert(leftovers.end(), {"*.BPL", "*.BPI", "*.LIB"});
    out.Add("rem --- " + kit.Tag() + " temporary / project files");
    // `gap` sits between the deleted name and the log redirection, for example "if exist *.OBJ del
    // *.OBJ >>Name_Build.txt" when the gap is one blank.
    for (const std::string& file : leftovers) out.Add("if exist " + file + " del " + file + gap + kit.ToLog());
}

}  // namespace vt::buildkits
