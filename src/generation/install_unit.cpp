// The registration unit writer. The selection is matched to the objects by
// name, so an object is taken whatever its position among the others.
#include "generation/install_unit.h"

#include <vector>

#include "generation/comment_rules.h"
#include "generation/header_rows.h"
#include "generation/line_builder.h"
#include "generation/source_writer.h"

namespace vt::generation {
namespace {

// One selected object as the unit needs it; its type alone decides which registration array, if
// any, it joins.
struct Component {
    std::string name, type;
};

struct Unit {
    std::string projectName, subProjectName, version, alias, libraries;
    std::vector<Component> components;  // selected and generated, in name order
};

// Every Objects record is selected and the filter runs afterwards, so the components keep the
// Object_Name, Object_Index order. A key in selectedKeys that matches no record simply adds
// nothing.
Unit ReadUnit(CodeRun& run, const std::set<std::int64_t>& selectedKeys) {
    auto subProject = [&](const char* field) { return run.SubProjectsTable.FieldByName(field).AsString(); };
    Unit unit{run.ProjectsTable.FieldByName("Project_Name").AsString(), subProject("SubProject_Name"),
              subProject("SubProject_Version"), subProject("SubProject_Alias"), subProject("SubProject_Library_Name"),
              {}};
    const Rows objects = Select(run.ObjectsQuery, {"select * from Objects", " order by Object_Name, Object_Index"});
    for (const Row& object : objects) {
        if (selectedKeys.count(object.Int("Object_Index")) == 0 || object.Int("Do_Not_Generate") != 0) continue;
        unit.components.push_back({object.Text("Object_Name"), object.Text("Object_Type")});
    }
    return unit;
}

// The continuation prefix is "//" plus 15 spaces, 17 columns, the width of "// " plus
// "Description:  ". Wrapped lines therefore line up under the description's first word.
void AddHead(LineBuilder& out, const Unit& unit, const std::string& extension, const std::string& verb) {
    AddFileHead(out, {unit.subProjectName + "_Install." + extension,
                      "Description:  This file " + verb + " all files required by the " + unit.subProjectName + " v" +
                          unit.version + ".",
                      "//" + std::string(15, ' '), unit.subProjectName, unit.version});
}

// With a sub-project "Foo", the guard is "#ifndef Foo_Install_H", and every component's header is
// included after the fixed project and sub-project headers.
void BuildHeader(LineBuilder& out, const Unit& unit) {
    const std::string& sp = unit.subProjectName;
    out.Add({ThinRule, "#ifndef " + sp + "_Install_H", "#define " + sp + "_Install_H", ""});
    AddHead(out, unit, "H", "includes");
    out.Add({"#ifndef WIN32_LEAN_AND_MEAN", "#define WIN32_LEAN_AND_MEAN", "#endif", ThinRule,
             "#include " + Quoted(unit.projectName + "_Defns.H"), "#include " + Quoted(unit.projectName + "_Functions.H"),
             "#include " + Quoted(sp + "_Defns.H"), "#include " + Quoted(sp + "_Functions.H"), ThinRule});
    for (const Component& component : unit.components) out.Add("#include " + Quoted(component.name + ".H"));
    out.Add({ThinRule, "#endif"});
}

// Keeps the unit's name order. Types are compared exactly, so a component of any other type is in
// no array, though it is still included and linked.
std::vector<std::string> NamesOfKinds(const Unit& unit, std::initializer_list<const char*> kinds) {
    std::vector<std::string> names;
    for (const Component& component : unit.components) {
        for (const char* kind : kinds) {
            if (component.type == kind) names.push_back(component.name);
        }
    }
    return names;
}

// An array of the classes and its registration on the sub-project's palette page.
void ClassArray(LineBuilder& out, const std::string& array, const std::vector<std::string>& names,
                const std::string& alias) {
    // The callers pass only non-empty lists. Three names give "[3]" in the array and "3-1" as the
    // last argument.
    const std::string count = std::to_string(names.size());
    out.Add({Indent + "TComponentClass " + array + "[" + count + "] =", Indent + Indent + "{"});
    for (std::size_t i = 0; i < names.size(); ++i) {
        out.Add(Indent + Indent + "__classid(" + names[i] + ")" + (i + 1 < names.size() ? "," : ""));
    }
    // The last argument is the index of the last class, hence the count less one.
    out.Add({Indent + Indent + "};",
             Indent + "RegisterComponents( " + Quoted(alias) + ", " + array + ", " + count + "-1 );"});
}

// Without any interface or wrapper component, the source gets no namespace and no Register
// function at all. The rule between the two arrays appears only when interfaces come first.
void RegisterFunction(LineBuilder& out, const Unit& unit) {
    const std::vector<std::string> interfaces = NamesOfKinds(unit, {"Interface"});
    const std::vector<std::string> wrappers = NamesOfKinds(unit, {"Wrapper", "MultiWrapper", "DynamicWrapper"});
    if (interfaces.empty() && wrappers.empty()) return;
    out.Add({"namespace " + RegistrationNamespace(unit.subProjectName) + "_install", "{", "void __fastcall Register()",
             Indent + "{"});
    if (!interfaces.empty()) {
        ClassArray(out, "interface_classes", interfaces, unit.alias);
        out.Add(IndentedThinRule);
    }
    if (!wrappers.empty()) ClassArray(out, "wrapper_classes", wrappers, unit.alias);
    out.Add({Indent + "}", "}"});
}

void BuildSource(LineBuilder& out, const Unit& unit) {
    const std::string& sp = unit.subProjectName;
    out.Add({ThinRule, "#include <vcl\\vcl.h>", "#pragma hdrstop", ""});
    AddHead(out, unit, "CPP", "links");
    out.Add({"#include " + Quoted(sp + "_Install.H"), ThinRule, "#pragma resource " + Quoted(sp + "_Icons.res"),
             ThinRule, "#pragma link \"dxguid.lib\"", ThinRule});
    // Library link lines, and the rule after them, appear only when TextToLines yields a list for
    // the sub-project's library memo.
    if (const auto libraries = text::TextToLines(unit.libraries)) {
        for (const std::string& library : *libraries) out.Add("#pragma link " + Quoted(library));
        out.Add(ThinRule);
    }
    out.Add({"#pragma link " + Quoted(unit.projectName + "_Defns"),
             "#pragma link " + Quoted(unit.projectName + "_Functions"), "#pragma link " + Quoted(sp + "_Defns"),
             "#pragma link " + Quoted(sp + "_Functions"), ThinRule});
    for (const Component& component : unit.components) out.Add("#pragma link " + Quoted(component.name));
    out.Add(ThinRule);
    RegisterFunction(out, unit);
    out.Add(ThinRule);
}

}  // namespace

void GenerateInstallFiles(CodeRun& run, const std::set<std::int64_t>& selectedKeys) {
    RunWriter(run, "INSTALL", [&] {
        run.Announce("Generating Install Files");
        // The unit is read once, and both files are built from the same component list.
        const Unit unit = ReadUnit(run, selectedKeys);
        const text::Folder folder = run.SubProjectSourceFolder();

        // The header is saved before the source is built, as two separate files.
        LineBuilder header;
        BuildHeader(header, unit);
        run.AddStatus(header.SaveTo(folder, unit.subProjectName + "_Install.H"));
        LineBuilder source;
        BuildSource(source, unit);
        run.AddStatus(source.SaveTo(folder, unit.subProjectName + "_Install.CPP"));
    });
}

}  // namespace vt::generation
