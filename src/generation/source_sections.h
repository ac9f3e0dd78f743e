// The parts of the component source writer: the object's fields, what several
// sections share, and the sections in file order. Internal to source_*.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generation/code_run.h"
#include "generation/flag_sets.h"
#include "generation/header_rows.h"
#include "generation/line_builder.h"
#include "generation/object_members.h"

namespace vt::generation::source {

// The fields of the Objects record being written.
struct ObjectFields {
    std::int64_t index = 0;
    std::string name, ancestor, type, includeFiles;
    std::string extraVariables, extraCode, constructorCode, destructorCode;
    std::string structureDefn, structureName, interfaceType;
};

ObjectFields ReadObject(data::Query& objects);

// The interface types of an Interface object whose pointers the header
// declares: its Interface_Type and, when that ends in a digit, the type less
// that digit. None for other objects.
std::vector<std::string> InterfaceTypes(const ObjectFields& object);

struct Context {
    CodeRun& run;
    LineBuilder& out;
    ObjectFields object;
    const ObjectMembers& members;
    std::string projectName, subProjectName, subProjectVersion, subProjectAlias;
    // The flag sets that have at least one visible flag, by property name.
    std::vector<FlagSetProperty> flagSets;
};

// An object's generated structure-in-structure properties, by name.
Rows StructureMembers(const Context& c);

// "if (<condition>)" and the block that sets fErrorValue to ULQ_ERROR, calls
// OnError with "<objectName>::<function>()" and `message` (the text between
// its quotes) and returns `returned` (" NULL", or "" in a void function).
void ErrorCheck(LineBuilder& out, const std::string& objectName, const std::string& condition,
                const std::string& function, const std::string& message, const std::string& returned);
// The check that refuses any access while the array holds no element.
void EmptyArrayCheck(LineBuilder& out, const std::string& objectName, const std::string& function,
                     const std::string& returned);
// The check that refuses a pArrayIndex outside the array, as Clear(ArrayIndex) makes it.
void ArrayIndexCheck(LineBuilder& out, const std::string& objectName, const std::string& function,
                     const std::string& returned);

// Sections in file order.
void HeadBlock(Context& c);
void Includes(Context& c);
void LibraryLinks(Context& c);
void ObjectRegistration(Context& c);
void GlobalVariables(Context& c);
void GlobalFunctions(Context& c);
void CallbackOwners(Context& c);
void Constructor(Context& c);
void Destructor(Context& c);
void PropertyCode(Context& c);
void MethodCode(Context& c);
void StructureAccess(Context& c);
void InterfaceAccess(Context& c);
void FlagAccessMethods(Context& c);

}  // namespace vt::generation::source
