// The component source writer's outline: the object's fields and flag sets
// are read once, then each section appends to one line builder in file order,
// and the file is saved with its status sentence.
#include "generation/source_writer.h"

#include "generation/code_run_driver.h"
#include "generation/comment_rules.h"
#include "generation/source_sections.h"

namespace vt::generation {

using namespace source;

void GenerateObjectCPP(CodeRun& run) {
    // Reads the members of the object that ObjectsQuery currently stands on, looked up by its
    // Object_Index.
    GenerateObjectCPP(run, ReadObjectMembers(run, run.ObjectsQuery.FieldByName("Object_Index").AsInteger()));
}

void GenerateObjectCPP(CodeRun& run, const ObjectMembers& members) {
    RunWriter(run, ".CPP", [&run, &members] {
        LineBuilder out;
        // Each call reads one field of the SubProjectsTable's current record, so the sub-project's
        // name, version and alias all come from the same record.
        auto subProject = [&](const char* field) { return run.SubProjectsTable.FieldByName(field).AsString(); };
        // Aggregate initialization follows the member order of Context, and the trailing {}
        // value-initializes the member that comes after the sub-project alias.
        Context c{run,
                  out,
                  ReadObject(run.ObjectsQuery),
                  members,
                  run.ProjectsTable.FieldByName("Project_Name").AsString(),
                  subProject("SubProject_Name"),
                  subProject("SubProject_Version"),
                  subProject("SubProject_Alias"),
                  {}};
        for (FlagSetProperty& set : FlagSetProperties(members, c.object.name)) {
            // Sets with no visible flags are dropped, so later sections such as FlagAccessMethods
            // see only sets that have something to write. Each kept set is moved out of the
            // temporary list.
            if (!set.visibleFlags.empty()) c.flagSets.push_back(std::move(set));
        }

        // Each section appends to out, so this call order is the order of the generated file.
        // Moving a call here moves its text in the output.
        HeadBlock(c);
        Includes(c);
        LibraryLinks(c);
        ObjectRegistration(c);
        GlobalVariables(c);
        GlobalFunctions(c);
        CallbackOwners(c);
        Constructor(c);
        Destructor(c);
        PropertyCode(c);
        MethodCode(c);
        StructureAccess(c);
        InterfaceAccess(c);
        FlagAccessMethods(c);
        out.Add(ThinRule);

        run.AddStatus(out.SaveTo(run.SubProjectSourceFolder(), c.object.name + ".CPP"));
    });
}

std::string RegistrationNamespace(const std::string& name) {
    // An empty name is returned as it is, because front() on an empty string is undefined.
    // Otherwise "ABC" gives "Abc".
    if (name.empty()) return name;
    return name.front() + AnsiLowerCase(name.substr(1));
}

namespace source {

ObjectFields ReadObject(data::Query& objects) {
    // Reads whichever record the query currently stands on and does not move it, so the caller
    // must position the query first.
    auto text = [&](const char* field) { return objects.FieldByName(field).AsString(); };
    ObjectFields o;
    o.index = objects.FieldByName("Object_Index").AsInteger();
    o.name = text("Object_Name");
    o.ancestor = text("Object_Ancestor");
    o.type = text("Object_Type");
    o.includeFiles = text("CPP_Include_Files");
    o.extraVariables = text("Extra_CPP_Variables");
    o.extraCode = text("Extra_CPP_Code");
    o.constructorCode = text("Constructor_Code");
    o.destructorCode = text("Destructor_Code");
    o.structureDefn = text("Structure_Defn");
    o.structureName = text("Structure_Name");
    o.interfaceType = text("Interface_Type");
    return o;
}

Rows StructureMembers(const Context& c) {
    // Keeps only properties whose Member_Mode is exactly "Structure In Structure". If there are
    // none, the list is empty and the structure sections write no copy lines.
    return RowsHolding(c.members.properties, "Member_Mode", "Structure In Structure");
}

}  // namespace source
}  // namespace vt::generation
