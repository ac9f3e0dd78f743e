// The sections that every component source has, in file order: head block,
// includes, library links, the object's registration, the global variables
// and functions kept in the record, callback owners, constructor, destructor.
#include <new>

#include "generation/comment_rules.h"
#include "generation/member_includes.h"
#include "generation/source_sections.h"
#include "generation/source_writer.h"
#include "text/snippets.h"

namespace vt::generation::source {

void HeadBlock(Context& c) {
    const std::string& o = c.object.name;
    c.out.Add({ThinRule, ""});
    AddFileHead(c.out, {o + ".CPP", "Description:  This file contains the code for the " + o + " Component",
                        "//" + std::string(15, ' '), c.subProjectName, c.subProjectVersion});
}

void Includes(Context& c) {
    const std::string& o = c.object.name;
    c.out.Framed(ThinRule, {"// #includes ..."});
    c.out.AddText(text::AncestorSourceIncludes(c.object.ancestor));
    c.out.Add({"#pragma hdrstop", ThinRule, "#include " + Quoted(o + ".H")});
    try {
        LineBuilder block;
        CollectIncludes(c.members, {o, c.object.includeFiles, "CPP_Includes"}, block);
        c.out.Append(block);
    } catch (const std::bad_alloc&) {
        c.run.ShowMessage("error: could not allocate memory for .CPP include_strings");
        throw WriterStopped{};
    }
}

void LibraryLinks(Context& c) {
    c.out.Add({ThinRule, "#pragma link " + Quoted(c.projectName + "_Defns"),
               "#pragma link " + Quoted(c.projectName + "_Functions"),
               "#pragma link " + Quoted(c.subProjectName + "_Defns"),
               "#pragma link " + Quoted(c.subProjectName + "_Functions"), ""});
}

void ObjectRegistration(Context& c) {
    const std::string& o = c.object.name;
    c.out.Framed(ThinRule, {"// Object Registration..."});
    c.out.Add({"#if (__BORLANDC__ >= 0x0530) // BCB Version 3 or 4", "    #pragma package(smart_init)", "#endif",
               ThinRule, "static inline void ValidCtrCheck(" + o + "*)", "{", "    new " + o + "(NULL);", "}",
               ThinRule, "namespace " + RegistrationNamespace(o), "{",
               "    #if (__BORLANDC__ >= 0x0530) // BCB Version 3 or 4", "    void __fastcall PACKAGE Register()",
               "    #else", "    void __fastcall Register()", "    #endif", "    {",
               "        TComponentClass classes[1] = {__classid(" + o + ")};",
               "        RegisterComponents(" + Quoted(c.subProjectAlias) + ", classes, 0);", "    }", "}", ""});
}

// The importers find the variables between this heading and the next one.
void GlobalVariables(Context& c) {
    if (c.object.extraVariables.empty()) return;
    c.out.Framed(ThinRule, {"// Global Variables used internally by the " + c.object.name + " component."});
    c.out.AddText(c.object.extraVariables);
    c.out.Blank();
}

// The importers find the functions from three below this heading to six
// above the constructor's head line.
void GlobalFunctions(Context& c) {
    if (c.object.extraCode.empty()) return;
    c.out.Framed(ThinRule, {"// Global Functions used internally by the " + c.object.name + " component."});
    c.out.Blank();
    c.out.AddText(c.object.extraCode);
    c.out.Blank();
}

void CallbackOwners(Context& c) {
    if (c.members.callbacks.empty()) return;
    const std::string& o = c.object.name;
    c.out.Framed(ThinRule, {"// Extra code for Callback Handling"});
    for (const Row& callback : c.members.callbacks) {
        c.out.Add(o + "* " + o + "_" + callback.Text("Callback_Name") + "Owner = NULL;");
    }
    c.out.Blank();
}

// The stored code holds the head and body without the closing brace, which
// the importers take as the end of the block.
void Constructor(Context& c) {
    const std::string& o = c.object.name;
    c.out.Framed(ThinRule, {"// Constructor: " + o + "::" + o + "()",
                            "// Description: The default constructor for the " + o + " object."});
    c.out.AddText(c.object.constructorCode);
    for (const FlagSetProperty& set : c.flagSets) c.out.Add("f" + set.name + "_Strings=NULL;");
    // The interface setters test the pointers against NULL.
    for (const std::string& type : InterfaceTypes(c.object)) c.out.Add("f" + type + "=NULL;");
    c.out.Add("}");
}

void Destructor(Context& c) {
    const std::string& o = c.object.name;
    c.out.Framed(ThinRule, {"// Destructor:  " + o + "::~" + o + "()",
                            "// Description: The destructor for the " + o + " object."});
    c.out.AddText(c.object.destructorCode);
    for (const FlagSetProperty& set : c.flagSets) {
        c.out.Add("if (f" + set.name + "_Strings!=NULL) delete f" + set.name + "_Strings;");
    }
    c.out.Add("}");
}

}  // namespace vt::generation::source
