// The component header writer's outline: the object's fields and shared
// records are read once, then each section appends to one line builder in
// file order, and the file is saved with its status sentence.
#include "generation/header_writer.h"

#include "generation/comment_rules.h"
#include "generation/header_sections.h"

namespace vt::generation {

using namespace header;

// Reads the Object_Index of the record ObjectsQuery stands on, reads that object's members for
// this header alone, and passes them to the two-argument overload.
void GenerateObjectH(CodeRun& run) {
    GenerateObjectH(run, ReadObjectMembers(run, run.ObjectsQuery.FieldByName("Object_Index").AsInteger()));
}

void GenerateObjectH(CodeRun& run, const ObjectMembers& members) {
    RunWriter(run, ".H", [&run, &members] {
        LineBuilder out;
        // The object's fields and the project and sub-project names come from the current records
        // of ObjectsQuery and the two tables. flagProperties starts empty because
        // FlagSetProperties needs c.object.name, which exists only once ReadObject has filled the
        // context.
        Context c{run, out, ReadObject(run.ObjectsQuery), members,
                  run.ProjectsTable.FieldByName("Project_Name").AsString(),
                  run.SubProjectsTable.FieldByName("SubProject_Name").AsString(),
                  run.SubProjectsTable.FieldByName("SubProject_Version").AsString(),
                  {}};
        c.flagProperties = FlagSetProperties(members, c.object.name);

        // Each section appends to the same builder, so this call order is the order of the file;
        // moving a call moves its text in the saved header.
        GuardAndHead(c);
        Includes(c);
        CollectedIncludes(c);
        FlagEnumerations(c);
        CallbackTypes(c);
        ClassHead(c);
        PublishedSection(c);
        PublicSection(c);
        ConstructorAndDestructor(c);
        PublicInternalAccess(c);
        ProtectedSection(c);
        PrivateSection(c);
        ClassEnd(c);

        // The file is named after the object, e.g. "Foo" gives "Foo.H". SaveTo's status sentence
        // goes straight to the run.
        run.AddStatus(out.SaveTo(run.SubProjectSourceFolder(), c.object.name + ".H"));
    });
}

namespace header {

// Only the three wrapper kinds qualify, and only with a structure definition; a "Wrapper" whose
// Structure_Defn is empty gives false.
bool ObjectFields::StructureBacked() const {
    return (type == "Wrapper" || type == "MultiWrapper" || type == "DynamicWrapper") && !structureDefn.empty();
}

bool ObjectFields::InterfaceBacked() const { return type == "Interface" && !interfaceType.empty(); }

// A trailing digit is dropped, e.g. "IFoo8" gives "IFoo". An empty type, or one ending in a
// non-digit such as "IFoo", gives no value. A lone "7" gives an empty string.
std::optional<std::string> ObjectFields::BaseInterface() const {
    if (interfaceType.empty() || interfaceType.back() < '0' || interfaceType.back() > '9') return std::nullopt;
    return interfaceType.substr(0, interfaceType.size() - 1);
}

ObjectFields ReadObject(data::Query& objects) {
    auto text = [&](const char* field) { return objects.FieldByName(field).AsString(); };
    ObjectFields o;
    o.index = objects.FieldByName("Object_Index").AsInteger();
    o.name = text("Object_Name");
    o.ancestor = text("Object_Ancestor");
    o.description = text("Object_Description");
    o.type = text("Object_Type");
    o.includeFiles = text("H_Include_Files");
    o.structureDefn = text("Structure_Defn");
    o.structureName = text("Structure_Name");
    o.interfaceType = text("Interface_Type");
    o.constructorDefn = text("Constructor_Defn");
    o.destructorDefn = text("Destructor_Defn");
    return o;
}

void Banner(LineBuilder& out, const std::string& keyword) {
    out.Add({ThickRule, keyword, ThickRule, ""});
}

void Heading(LineBuilder& out, const std::string& text) { out.Framed(IndentedThinRule, {Indent + text}); }

void Declaration(LineBuilder& out, const std::string& text) { out.Wrapped(text, Indent); }

}  // namespace header
}  // namespace vt::generation
