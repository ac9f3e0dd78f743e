// The parts of the component header writer: the object's fields, the records
// that several sections share, the sections in file order and the small
// formatting pieces they have in common. Internal to header_*.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "generation/code_run.h"
#include "generation/flag_sets.h"
#include "generation/header_rows.h"
#include "generation/line_builder.h"
#include "generation/object_members.h"

namespace vt::generation::header {

// The fields of the Objects record being written.
struct ObjectFields {
    std::int64_t index = 0;
    std::string name, ancestor, description, type, includeFiles;
    std::string structureDefn, structureName, interfaceType;
    std::string constructorDefn, destructorDefn;

    bool IsMultiWrapper() const { return type == "MultiWrapper"; }
    // A wrapper kind with a structure definition.
    bool StructureBacked() const;
    // An Interface object with an interface type.
    bool InterfaceBacked() const;
    // The interface type without its last character when that is a digit.
    std::optional<std::string> BaseInterface() const;
};

struct Context {
    CodeRun& run;
    LineBuilder& out;
    ObjectFields object;
    const ObjectMembers& members;
    std::string projectName, subProjectName, subProjectVersion;
    std::vector<FlagSetProperty> flagProperties;  // dword flag properties, by name
};

ObjectFields ReadObject(data::Query& objects);

// Sections in file order.
void GuardAndHead(Context& c);
void Includes(Context& c);
void CollectedIncludes(Context& c);
void FlagEnumerations(Context& c);
void CallbackTypes(Context& c);
void ClassHead(Context& c);
void PublishedSection(Context& c);
void PublicSection(Context& c);
void ConstructorAndDestructor(Context& c);
void PublicInternalAccess(Context& c);
void ProtectedSection(Context& c);
void PrivateSection(Context& c);
void ClassEnd(Context& c);

// Formatting shared by the sections.
void Banner(LineBuilder& out, const std::string& keyword);  // rule, keyword, rule, empty line
void Heading(LineBuilder& out, const std::string& text);    // indented rule, text, indented rule
void Declaration(LineBuilder& out, const std::string& text);  // wrapped, indented

// The member comment blocks of one access section: properties, methods (not
// for "__published:"), events and callbacks whose location is `location`.
// `methodTitle` is the method label of that section.
void MemberBlocks(Context& c, const std::string& location, const std::string& methodTitle);

}  // namespace vt::generation::header
