// The top of a component header: include guard, head comment block, include
// lines (ancestor, project, sub-project and those the object and its members
// need) and the class head with its two compiler-version branches.
#include <new>

#include "generation/comment_rules.h"
#include "generation/header_sections.h"
#include "generation/member_includes.h"
#include "text/snippets.h"

namespace vt::generation::header {

// Writes the include guard and the head comment block. The guard macro is the object name followed
// by "H", so an object TFoo gives TFooH, and ClassEnd closes it with its "#endif". The head lines
// passed on are the file name, the description, a continuation prefix, and the sub-project's name
// and version.
void GuardAndHead(Context& c) {
    const std::string& o = c.object.name;
    c.out.Add({"#ifndef " + o + "H", "#define " + o + "H", ""});
    AddFileHead(c.out, {o + ".H", "Description:  This file defines the " + o + " Component", "//              ",
                        c.subProjectName, c.subProjectVersion});
}

void Includes(Context& c) {
    // The ancestor's include lines come only with the object's own include files. The project and
    // sub-project _Defns.H and _Functions.H lines below are written in every case.
    if (!c.object.includeFiles.empty()) {
        c.out.Framed(ThinRule, {"// #includes"});
        c.out.AddText(text::AncestorHeaderIncludes(c.object.ancestor));
    }
    c.out.Add({ThinRule, "#include " + Quoted(c.projectName + "_Defns.H"),
               "#include " + Quoted(c.projectName + "_Functions.H"), ThinRule,
               "#include " + Quoted(c.subProjectName + "_Defns.H"),
               "#include " + Quoted(c.subProjectName + "_Functions.H")});
}

void CollectedIncludes(Context& c) {
    try {
        // Includes gather in a builder of their own and are appended only once collection
        // succeeds. A failed allocation reaches the output with nothing half-written, is shown as
        // a message, and stops the writer through WriterStopped.
        LineBuilder includes;
        CollectIncludes(c.members, {c.object.name, c.object.includeFiles, "H_Includes"}, includes);
        c.out.Append(includes);
    } catch (const std::bad_alloc&) {
        c.run.ShowMessage("error: could not allocate memory for .H include_strings");
        throw WriterStopped{};
    }
    c.out.Blank();
}

void ClassHead(Context& c) {
    const std::string& o = c.object.name;
    c.out.Add({ThickRule, "// Class:       " + o});
    c.out.Wrapped(c.object.description, "// Description: ", "//              ");
    // The class head appears once per compiler branch: PACKAGE and a thin rule only for version 3
    // and later. Both branches end at "{", so a single class body follows either one.
    c.out.Add({ThickRule, "#if (__BORLANDC__ >= 0x0530) // BCB Version 3 +",
               "class PACKAGE " + o + " : public " + c.object.ancestor, "{", ThinRule, "#else // BCB Version 1",
               "class " + o + " : public " + c.object.ancestor, "{", "#endif"});
}

}  // namespace vt::generation::header
